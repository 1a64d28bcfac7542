#pragma once

#include "platform/engine/Component.h"

#include <memory>

namespace Parlune::Store {
class GemData;
}

namespace Parlune::Screens {

// The developer's gem panel: one button adds gems to the wallet, one closes the panel. Developer builds only:
// it grants gems without any check.
class CheatScreen : public Engine::Component {
public:
    static constexpr int GEMS_PER_TAP = 1000;

    void SetGemData(std::shared_ptr<Store::GemData> gemData) { _gemData = std::move(gemData); }

    void AddGems();
    void Close();

private:
    std::shared_ptr<Store::GemData> _gemData;
};

} // namespace Parlune::Screens
