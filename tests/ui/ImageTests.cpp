/*
 * Checks how an image loads sprites by address, which references it holds on the asset store
 * meanwhile, and how its size and fill amount are set. The fixture fills the store with two sprite
 * entries and a loader that builds them in memory. Requests finish during a stepped frame, so a
 * test can issue several before any of them is answered.
 */
#include "UiTestScene.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "tests/common/ExpectedErrors.h"

#include <memory>

namespace {

class ImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Assets::AssetStore& store = Assets::AssetStore::Instance();
        store.Reset();
        store.LoadCatalogue(R"({"assets": {"A": {"file": "a.png", "type": "Sprite"},
                                            "B": {"file": "b.png", "type": "Sprite"}}})",
                            "/nonexistent");
        // The loader never opens a file, so the catalogue's directory need not exist. The 64 × 32
        // texture is what the native size is checked against.
        store.RegisterLoader<Assets::Sprite>([](const Assets::ResourceLocation&) {
            auto sprite = std::make_shared<Assets::Sprite>();
            sprite->Texture = std::make_shared<Assets::Texture>(Assets::Texture{"t", {}, 64, 32});
            return sprite;
        });
    }
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        UiTest::TearDown();
    }
    // Counts are kept per address and type, so the type name must match the catalogue's.
    static int References(const char* address) {
        return Assets::AssetStore::Instance().ReferenceCount(address, "Sprite");
    }
};

TEST_F(ImageTest, OnlyTheLatestSpriteRequestShowsAndEveryHandleIsReleased) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::GameObject& object = Panel("Avatar", {0, 0}, {10, 10}, false);
    auto& image = object.AddComponent<Ui::Image>();
    image.LoadSprite("A");
    bool loaded = false;
    // Asked for while "A" is still pending, so this request replaces it.
    image.LoadSprite("B", [&](bool ok) { loaded = ok; });
    EXPECT_TRUE(image.IsLoading());
    Engine::FrameLoop::Step(0.016);
    ASSERT_TRUE(loaded);
    ASSERT_NE(image.Sprite(), nullptr);
    EXPECT_EQ(References("A"), 0); // overtaken: released unseen
    EXPECT_EQ(References("B"), 1);
    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), Ui::Vector2(64, 32));

    Engine::LogCapture log;
    bool failed = false;
    image.LoadSprite("Missing", [&](bool ok) { failed = !ok; });
    Engine::FrameLoop::Step(0.016);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Missing"));
    EXPECT_NE(image.Sprite(), nullptr); // a failed load keeps what was shown
    EXPECT_EQ(References("B"), 1);

    Engine::Destroy(object);
    // The image's reference is checked only after a frame has followed the destruction.
    Engine::FrameLoop::Step(0.016);
    EXPECT_EQ(References("B"), 0);
}

TEST_F(ImageTest, FillAmountStaysWithinRange) {
    auto& image = Panel("Ring", {0, 0}, {10, 10}, false).AddComponent<Ui::Image>();
    // Values are clamped to 0..1. The first pair is spelled out because it fixes the element type
    // for the braced ones after it.
    for (const auto& [set, expected] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}}) {
        image.SetFillAmount(set);
        EXPECT_EQ(image.FillAmount(), expected);
    }
}

} // namespace
