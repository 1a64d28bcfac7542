/*
 * Checks two components that tie scene objects to screen navigation: a link that asks the screen
 * manager for a switch, and a pair of objects toggled by a screen id or a number. The fixture adds
 * both while the scene is being built, so they are loaded together with the manager; the tests
 * then call them directly and read the recorded events, the manager and the active flags.
 */
#include "ScreenTestScene.h"

namespace {

using namespace ScreenTesting;
using Parlune::Screens::LinkToScreen;
using Parlune::Screens::ToggleByScreen;
using Strings = std::vector<std::string>;

class ScreenLinkTest : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        Load({}, [this](Engine::Scene& scene) {
            Engine::GameObject& links = scene.CreateGameObject("Links");
            _link = &links.AddComponent<LinkToScreen>(GameScreenId::NpcProfile);
            Engine::GameObject& pair = scene.CreateGameObject("Pair");
            _toggle = &pair.AddComponent<ToggleByScreen>();
            _toggle->SetObjects(pair.CreateChild("First"), pair.CreateChild("Second"));
            _toggle->SetTargetScreen(GameScreenId::Chat);
        });
    }
    LinkToScreen* _link = nullptr;
    ToggleByScreen* _toggle = nullptr;
};

TEST_F(ScreenLinkTest, ALinkRunsItsWiringBeforeItSwitches) {
    NavigationRecorder recorder;
    _link->OnBeforeSwitch().AddListener([&] { recorder.Events.push_back("wiring"); });
    _link->GoToScreen();
    _link->SetTargetScreenId(GameScreenId::NpcPhoto);
    _link->GoToScreenOverlay();
    EXPECT_EQ(recorder.Events, (Strings{"wiring", "before NpcProfile", "show NpcProfile", "wiring", "before NpcPhoto",
                                        "show NpcPhoto overlay"}));

    _link->HideCurrentScreen();
    // The first call pops the NpcPhoto overlay; the second finds the stack empty and has nothing
    // to hide.
    _link->HideCurrentScreen();
    EXPECT_FALSE(Manager().HasOverlayScreen());
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::NpcProfile) << "the base screen is never hidden by it";
    EXPECT_TRUE(Shown(ScreenOf(GameScreenId::NpcProfile)));
}

TEST_F(ScreenLinkTest, APairIsToggledByScreenOrByNumber) {
    const auto state = [this] { return std::make_pair(Active("Pair/First"), Active("Pair/Second")); };
    _toggle->Toggle(GameScreenId::Chat);
    EXPECT_EQ(state(), std::make_pair(false, true));
    _toggle->Toggle(GameScreenId::MatchList);
    EXPECT_EQ(state(), std::make_pair(true, false));
    struct Case {
        int Num;
        bool First;
        bool Second;
    };
    // Only 0 and 1 pick an object of the pair; 2 and -1 match neither, so both go inactive.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}, Case{-1, false, false}}) {
        _toggle->Toggle(c.Num);
        EXPECT_EQ(state(), std::make_pair(c.First, c.Second)) << c.Num;
    }
}

} // namespace
