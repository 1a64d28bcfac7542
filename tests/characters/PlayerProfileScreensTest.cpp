/*
 * Plays through the login, portrait and profile screens by tapping and typing on named objects,
 * and checks the screen shown, the widgets and the saved profile. Load registers and loads a scene
 * made of the profile service, the canvas and the screens, then runs its first frame; the helpers
 * below it find objects in that scene by name. A second Load is a restart that keeps the data
 * folder, so objects and components found earlier belong to the old scene and must be looked up
 * again. The real service suits most of this, but a fresh profile already has portrait 0, so the
 * case without a portrait needs the fake one.
 */
#include "app/scenes/MainSceneProfile.h"
#include "app/scenes/MainSceneScreens.h"
#include "characters/player/AvatarScreen.h"
#include "characters/player/PlayerAvatarData.h"
#include "characters/player/PlayerInfoService.h"
#include "characters/player/PlayerInfoView.h"
#include "foundation/save/SaveManager.h"
#include "foundation/types/NotificationData.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/common/FakePlayerInfo.h"
#include "tests/common/TestFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Parlune::Core::SaveManager;
using Parlune::Player::PlayerAvatarData;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Services::PlayerInfoService;
using Parlune::UI::Style;

constexpr double FRAME = 0.02;

// Compares exactly, with no tolerance, so it suits colours that are set outright and not ones
// caught halfway through a fade.
bool SameColor(Ui::Color a, Ui::Color b) {
    return a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A;
}

// The main scene's screen layer with the player's screens as the game builds them, over three portraits, with
// the game's own profile service (or a fake one without a portrait).
class PlayerProfileScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        _folder.UseAsDataFolder("profile-test-phrase");
        // Loads the game's own catalogue from the source tree, so these tests depend on the real
        // content and not on files they write.
        ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" /
                                                                 "catalogue.json"));
        for (const char* name : {"Fox", "Owl", "Cat"}) {
            // The sprites have no texture; the tests only compare which sprite object is shown.
            _portraits.push_back(std::make_shared<const Assets::Sprite>(Assets::Sprite{name, nullptr}));
        }
        // The screen manager is ordered relative to the profile service, so the service registers
        // its own place first.
        PlayerInfoService::RegisterExecutionOrder();
        ScreenManager::RegisterExecutionOrder(typeid(PlayerInfoService));
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // Loads the scene (a second load is the next run of the game) and runs its first frame.
    void Load(bool fakeProfile = false) {
        // The builder runs inside LoadScene and sets _manager, and _fake if asked for. A test that
        // uses _fake must call Load(true), otherwise the pointer stays null.
        Engine::SceneManager::RegisterScene("ProfileTest", [this, fakeProfile](Engine::Scene& scene) {
            auto data = std::make_shared<const PlayerAvatarData>(_portraits);
            if (fakeProfile) {
                _fake = &scene.CreateGameObject("PlayerInfo").AddComponent<Testing::FakePlayerInfo>();
            } else {
                // Setting the table after AddComponent is early enough, because the service reads
                // it in its first frame, which Load steps after the scene is built. The avatar
                // screen gets the same table, so ids mean the same portrait in both.
                scene.CreateGameObject("PlayerInfo").AddComponent<PlayerInfoService>().SetPlayerAvatarData(data);
            }
            Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
            canvas.AddComponent<Ui::Canvas>();
            const Parlune::App::MainSceneScreens screens =
                Parlune::App::BuildMainSceneScreens(scene, canvas, std::make_shared<Parlune::NotificationData>());
            Parlune::App::BuildMainSceneProfile(screens, data);
            _manager = screens.Manager;
        });
        _scene = Engine::SceneManager::LoadScene("ProfileTest");
        Engine::FrameLoop::Step(FRAME);
    }

    // Searches depth first and looks at an object before its children, so with equal names the
    // outermost of a branch wins. Inactive objects are found too, which the checks of hidden marks
    // rely on.
    static Engine::GameObject* FindIn(Engine::GameObject& object, const std::string& name) {
        if (object.Name() == name) {
            return &object;
        }
        for (size_t index = 0; index < object.ChildCount(); ++index) {
            if (Engine::GameObject* found = FindIn(object.Child(index), name)) {
                return found;
            }
        }
        return nullptr;
    }
    // The first object of that name in the scene.
    Engine::GameObject& Find(const std::string& name) const {
        Engine::GameObject* found = nullptr;
        for (size_t index = 0; found == nullptr && index < _scene->RootCount(); ++index) {
            found = FindIn(_scene->Root(index), name);
        }
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The named object must carry a component of type T, as the result is dereferenced directly.
    template <class T>
    T& Part(const std::string& name) const {
        return *Find(name).GetComponent<T>();
    }
    // The frame after the tap lets the screens react before the test looks at them.
    void Tap(const std::string& name) const {
        EXPECT_TRUE(Ui::EventSystem::Tap(Find(name))) << name;
        Engine::FrameLoop::Step(FRAME);
    }
    // Taps the input and types the text through the text-input path.
    void Type(const std::string& input, const std::string& text) const {
        // The tap gives the field the focus, which the text input needs. No frame runs after the
        // typing, so what the tests check next must have happened inside the input call.
        Tap(input);
        Ui::EventSystem::TextInput(text);
    }
    GameScreenId Current() const { return _manager->CurrentScreenId(); }
    Ui::Color Outline(int index) const { return Part<Ui::Image>("Avatar" + std::to_string(index)).GetColor(); }
    // Reads the saved file and not the service, which tells a name that is just held in memory
    // from one that was written. A missing name comes back empty.
    static std::string SavedName() { return SaveManager::Load<std::string>("PlayerName", "PlayerData.sav"); }

    // The login as the onboarding's end opens it: the name typed and confirmed.
    void LogIn(const std::string& name) {
        // With a name that is long enough this ends on the portrait screen; nothing has been saved
        // by then.
        _manager->ShowScreen(GameScreenId::Login);
        Type("InputName", name);
        Tap("BtnConfirm");
    }

    Testing::TestFolder _folder{"profile"};
    std::vector<PlayerAvatarData::Picture> _portraits;
    Engine::Scene* _scene = nullptr;
    ScreenManager* _manager = nullptr;
    Testing::FakePlayerInfo* _fake = nullptr;
};

TEST_F(PlayerProfileScreensTest, TheLoginMovesOnWithTwoUtf16UnitsAndTheConfirmTextTurnsBlackOnceTyped) {
    struct Case {
        const char* Name;
        bool MovesOn;
    };
    // The four names separate the ways of counting length. An e with an acute accent is two bytes
    // but one UTF-16 unit and is refused, so bytes aren't counted. The emoji is one code point but
    // a surrogate pair, two units, and is accepted, so code points aren't counted either.
    for (const Case& c :
         {Case{"a", false}, Case{"\xC3\xA9", false}, Case{"ab", true}, Case{"\xF0\x9F\x98\x80", true}}) {
        SCOPED_TRACE(c.Name);
        Load();
        _manager->ShowScreen(GameScreenId::Login);
        const Ui::Text& confirmText = Part<Ui::Text>("TxtConfirm");
        EXPECT_FALSE(Part<Ui::Button>("BtnConfirm").Interactable());
        EXPECT_TRUE(SameColor(confirmText.GetColor(), Style::CONFIRM_TEXT_IDLE));
        // The female mark is lit although a fresh profile has a male player, so the marks don't
        // show the player's own gender.
        EXPECT_FALSE(Find("MaleGenderOn").ActiveSelf());
        EXPECT_TRUE(Find("FemaleGenderOn").ActiveSelf());
        const Ui::Vector2 confirmAt = Part<Ui::RectTransform>("BtnConfirm").AnchoredPosition();
        // These are exact layout positions, so moving the confirm button or the view means
        // changing them here too.
        EXPECT_EQ(confirmAt.Y, -857.0f);
        EXPECT_EQ(Part<Ui::RectTransform>("PlayerInfoView").AnchoredPosition().Y, -750.0f);

        Type("InputName", c.Name);
        // The button is enabled by the first character, even for a name the confirm then refuses;
        // the length is checked on the tap.
        EXPECT_TRUE(Part<Ui::Button>("BtnConfirm").Interactable());
        EXPECT_TRUE(SameColor(confirmText.GetColor(), Ui::Color::Black()));
        Tap("BtnConfirm");
        EXPECT_EQ(Current(), c.MovesOn ? GameScreenId::Avatar : GameScreenId::Login);
        if (!c.MovesOn) {
            // Types nothing and serves to focus the field again for the Backspace. One Backspace
            // empties it in both refused cases, although the accented letter takes two bytes.
            Type("InputName", "");
            Ui::EventSystem::Backspace();
            EXPECT_TRUE(Part<Ui::InputField>("InputName").GetText().empty());
            EXPECT_TRUE(SameColor(confirmText.GetColor(), Style::CONFIRM_TEXT_IDLE)) << "empty again";
            EXPECT_TRUE(Part<Ui::Button>("BtnConfirm").Interactable()) << "the button stays interactable";
            Tap("BtnMale");
            EXPECT_TRUE(Find("MaleGenderOn").ActiveSelf());
            EXPECT_FALSE(Find("FemaleGenderOn").ActiveSelf());
            Tap("BtnFemale");
            EXPECT_FALSE(Find("MaleGenderOn").ActiveSelf());
            EXPECT_TRUE(Find("FemaleGenderOn").ActiveSelf());
        }
    }
}

TEST_F(PlayerProfileScreensTest, AFreshInstallShowsPortraitZeroChosenAndTheConfirmSavesAndGoesToTheSwipeScreen) {
    Load();
    LogIn("Ann");
    ASSERT_EQ(Current(), GameScreenId::Avatar);
    EXPECT_TRUE(SavedName().empty()) << "the name is saved with the portrait";
    EXPECT_TRUE(SameColor(Outline(0), Style::PORTRAIT_SELECTED));
    EXPECT_TRUE(SameColor(Outline(1), Ui::Color::White()));
    EXPECT_EQ(Part<Ui::Text>("TxtAvatarConfirm").GetText(), Style::Bold("Continue")) << "the login's own text";

    // Choosing another portrait must also clear the outline of the previous one, since one outline
    // is lit at a time.
    Tap("Avatar2");
    EXPECT_TRUE(SameColor(Outline(0), Ui::Color::White()));
    EXPECT_TRUE(SameColor(Outline(2), Style::PORTRAIT_SELECTED));
    Tap("BtnAvatarConfirm");
    EXPECT_EQ(Current(), GameScreenId::Select);
    EXPECT_EQ(SavedName(), "Ann");
    // The confirm writes the name typed on the login screen and the portrait id together.
    EXPECT_EQ(SaveManager::Load<int>("AvatarId", "PlayerData.sav"), 2);
}

TEST_F(PlayerProfileScreensTest, TheConfirmWithoutAPortraitOnlyPulsesAndFromTheProfileItReturnsThere) {
    Load(true);
    _fake->Name = "Odalie";
    _manager->ShowScreen(GameScreenId::Profile);
    // Opening the portrait screen from the profile changes both its button text, "Save" instead of
    // "Continue", and the screen the confirm leads to.
    Tap("BtnPortrait");
    ASSERT_EQ(Current(), GameScreenId::Avatar);
    EXPECT_EQ(Part<Ui::Text>("TxtAvatarConfirm").GetText(), "Save");

    const Ui::RectTransform& area = Part<Ui::RectTransform>("ChooseAvatar");
    Tap("BtnAvatarConfirm");
    EXPECT_EQ(Current(), GameScreenId::Avatar);
    // The largest scale over the frames is kept, because the pulse is back at 1 by the end. It is
    // sampled every 0.02 s and may be missed at its very top, hence the tolerance of 0.03.
    float peak = 1.0f;
    for (int frame = 0; frame < 30; ++frame) { // 0.6 s: up and back
        Engine::FrameLoop::Step(FRAME);
        peak = std::max(peak, area.LocalScale().X);
    }
    EXPECT_NEAR(peak, Parlune::Screens::AvatarScreen::CHOICE_PULSE_SCALE, 0.03f);
    EXPECT_FLOAT_EQ(area.LocalScale().X, 1.0f);

    Tap("Avatar1");
    // The tap hands the portrait to the service at once; the confirm afterwards finds one and lets
    // the player leave.
    EXPECT_EQ(_fake->Avatar(), _portraits[1]);
    Tap("BtnAvatarConfirm");
    EXPECT_EQ(Current(), GameScreenId::Profile);
    EXPECT_EQ(Part<Ui::Image>("ImgPortrait").Sprite(), _portraits[1]);
}

TEST_F(PlayerProfileScreensTest, AOneCharacterRenameSavesButTheProfileShowsOnlyLongerNamesAsTyped) {
    Load();
    // Tags in the name test that it is shown letter by letter. If the label read them as markup,
    // its plain text would be "Ann".
    LogIn("<b>Ann</b>");
    // No portrait was tapped, but the real service starts with portrait 0, so the confirm goes
    // through.
    Tap("BtnAvatarConfirm");
    _manager->ShowScreen(GameScreenId::Profile);
    const Ui::Text& name = Part<Ui::Text>("TxtName");
    EXPECT_EQ(name.GetText(), "<b>Ann</b>");
    EXPECT_EQ(name.PlainText(), "<b>Ann</b>") << "the tags are the player's letters";
    EXPECT_FALSE(Part<Ui::Text>("TxtInput").RichTextEnabled());
    EXPECT_EQ(Part<Ui::Image>("ImgPortrait").Sprite(), _portraits[0]);

    Tap("InputEditName");
    EXPECT_FALSE(Find("TxtName").ActiveSelf());
    EXPECT_FALSE(Find("TxtTap").ActiveSelf());
    Ui::EventSystem::TextInput("Z");
    Ui::EventSystem::Submit();
    EXPECT_TRUE(Find("TxtName").ActiveSelf());
    EXPECT_TRUE(Find("TxtTap").ActiveSelf());
    // The rename is shown as typed for the rest of this run, even with one character; the length
    // rule shows after the restart below.
    EXPECT_EQ(name.GetText(), "Z");
    EXPECT_TRUE(Part<Ui::InputField>("InputEditName").GetText().empty());
    EXPECT_EQ(SavedName(), "Z");

    Tap("InputEditName");
    Ui::EventSystem::Submit(); // an empty edit changes nothing
    EXPECT_EQ(SavedName(), "Z");

    Load(); // the next run: a one-character name is not shown
    _manager->ShowScreen(GameScreenId::Profile);
    // The label is looked up again because name refers to the scene before the Load. "Z" is still
    // in the file, yet one character is too short for the profile to show.
    EXPECT_EQ(Part<Ui::Text>("TxtName").GetText(), "");
}

} // namespace
