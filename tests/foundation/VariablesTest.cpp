#include "foundation/variables/IMutableAsset.h"
#include "foundation/variables/Variable.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace {

using namespace Korvexa::Variables;

static_assert(std::is_abstract_v<Korvexa::IMutableAsset>);

// Each kind starts at its type's empty value, keeps what is written and hands it back unchanged.
TEST(VariablesTest, EachValueAssetKeepsWhatIsWritten) {
    BoolVariable flag;
    FloatVariable volume;
    IntVariable level;
    StringVariable name;
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(volume.Value(), 0.0f);
    EXPECT_EQ(level.Value(), 0);
    EXPECT_EQ(name.Value(), "");

    flag.SetValue(true);
    volume.SetValue(0.75f);
    level.SetValue(-3);
    name.SetValue("Mira Sollen");
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(volume.Value(), 0.75f);
    EXPECT_EQ(level.Value(), -3);
    EXPECT_EQ(name.Value(), "Mira Sollen");
    EXPECT_EQ(StringVariable("Ada").Value(), "Ada");
}

} // namespace
