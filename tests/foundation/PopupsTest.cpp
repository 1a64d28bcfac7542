/*
 * Checks which popup is shown for an id, and how the main scene's popups and unmatch panel answer
 * events, taps and passing frames. The first test builds a small hierarchy by hand and calls the
 * manager directly. The others load the game's screens with the popup layer on top, raise an event
 * on the bus, step frames through the slide and tap buttons. Results are read from the active
 * state and position of scene objects, from the screen manager's overlays and from a recorder of
 * confirmed unmatches. LoadPopups comes first in each scene test, because it also adds the photo
 * service and that recorder.
 */
#include "app/scenes/MainScenePopups.h"
#include "characters/NpcModel.h"
#include "characters/photos/IPhotoDataService.h"
#include "characters/popups/UnmatchPopup.h"
#include "foundation/events/EventBus.h"
#include "foundation/popups/Popup.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/popups/UnmatchPopupView.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/IGameErrorListener.h"
#include "foundation/types/IUnmatchRequestConfirmedListener.h"
#include "foundation/types/IUnmatchRequestListener.h"
#include "foundation/ui/style/Style.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/foundation/ScreenTestScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Parlune::Core::Events::EventBus;
using Parlune::Core::Popups::UnmatchPopupView;
using Parlune::Popups::PopupManager;
using Parlune::Types::PopupId;
using ScreenTesting::GameScreenId;

// A popup that counts its calls.
class CountingPopup : public Parlune::Popups::Popup {
public:
    // The id comes from outside so that two instances can claim the same one, which the duplicate
    // case needs.
    explicit CountingPopup(Parlune::Types::PopupId id) : _id(id) {}
    Parlune::Types::PopupId PopupId() const override { return _id; }
    void Show() override { ++Shows; }
    void Hide() override {}
    int Shows = 0;

private:
    Parlune::Types::PopupId _id;
};

// The photo service as the unmatch panel uses it: one small avatar per name.
class FakePhotos : public Engine::Component, public Parlune::Tools::IPhotoDataService {
public:
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }
    // Registered under the interface type, so code that asks the locator for IPhotoDataService
    // gets this fake while it is enabled.
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<IPhotoDataService>(this); }
    void UnregisterService() override { Parlune::Core::ServiceLocator::RemoveService<IPhotoDataService>(); }
    // The sprite's name carries the character's: "Mira Sollen" gives "Mira Sollen-small". A test
    // can thus tell whose avatar is shown without image data.
    Parlune::Tools::SpritePtr GetSmallAvatar(std::string_view npcName) const override {
        return std::make_shared<const Assets::Sprite>(Assets::Sprite{std::string(npcName) + "-small", nullptr});
    }
    void UpdateCardAvatarForNpcAsync(const std::string&) override {}
    void GetChatPhoto(const std::string&) override {}
    void CheckPhotoExistsByKey(const std::string&, const std::function<void(bool)>&) override {}
    Parlune::MulticastEvent<const std::string&, const Parlune::Tools::SpritePtr&>& OnCardAvatarLoaded() override {
        return _cardAvatar;
    }
    Parlune::MulticastEvent<const Parlune::Tools::SpritePtr&>& OnChatPhotoLoaded() override { return _chatPhoto; }
    Parlune::MulticastEvent<const std::string&>& OnChatPhotoLoadFailed() override { return _chatPhotoFailed; }
    Parlune::MulticastEvent<>& OnAvatarDataLoadFailed() override { return _avatarFailed; }
    void ReleaseChatPhotoHandles() override {}

private:
    // The accessors return references, so the events have to be members. Nothing in this class
    // raises them.
    Parlune::MulticastEvent<const std::string&, const Parlune::Tools::SpritePtr&> _cardAvatar;
    Parlune::MulticastEvent<const Parlune::Tools::SpritePtr&> _chatPhoto;
    Parlune::MulticastEvent<const std::string&> _chatPhotoFailed;
    Parlune::MulticastEvent<> _avatarFailed;
};

// The character set's side of the unmatch: every confirmed character, by name.
class ConfirmedRecorder : public Engine::Component, public Parlune::Types::IUnmatchRequestConfirmedListener {
public:
    void OnEnable() override { EventBus::Subscribe(this); }
    void OnDisable() override { EventBus::Unsubscribe(this); }
    // Copies the name instead of keeping the reference, so the record does not depend on the
    // model's lifetime.
    void OnUnmatchRequestConfirmed(Parlune::Types::INpcModel& npcModel) override {
        Confirmed.push_back(npcModel.NpcName());
    }
    // In order of arrival with duplicates kept, so a character confirmed twice appears twice.
    std::vector<std::string> Confirmed;
};

// Goes through the bus instead of calling a popup, so the screens react to the same event:
// DateRequest opens the date overlay, LoadFailed the popup.
void RaiseDateState(Parlune::Types::DateState state) {
    EventBus::RaiseEvent<Parlune::Types::IDateStateListener>(
        [state](Parlune::Types::IDateStateListener& listener) { listener.OnDateStateChanged(state); });
}

TEST(PopupManagerTest, RegistersTheFirstActivePopupOfEachIdInHierarchyOrder) {
    // There is no fixture here to clean up, so the test resets the process state itself at both
    // ends.
    Engine::ProcessState::ResetAll();
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Popups");
    Engine::GameObject& root = scene.CreateGameObject("Popups");
    Engine::GameObject& group = root.CreateChild("Rewards");
    auto& reward = group.CreateChild("RewardPopup").AddComponent<CountingPopup>(PopupId::RewardPopup);
    // Same id as its sibling despite the object's name. It comes second in the hierarchy, so it
    // must not be shown.
    auto& relation = group.CreateChild("RelationPopup").AddComponent<CountingPopup>(PopupId::RewardPopup);
    Engine::GameObject& off = root.CreateChild("WelcomePopup");
    // Switched off before the manager is added, so this popup is inactive at the one moment the
    // manager collects popups.
    off.SetActive(false);
    auto& welcome = off.AddComponent<CountingPopup>(PopupId::WelcomePopup);
    auto& manager = root.AddComponent<PopupManager>(); // wakes now: the scene is loaded

    manager.ShowPopup(PopupId::RewardPopup);
    EXPECT_EQ(reward.Shows, 1);
    EXPECT_EQ(relation.Shows, 0);
    off.SetActive(true); // found only when the manager woke
    try {
        // The popup is active by now and the lookup still fails, because the manager does not
        // search again. The exception is caught by hand so that its text can be compared as well
        // as its type.
        manager.ShowPopup(PopupId::WelcomePopup);
        ADD_FAILURE() << "an unregistered id was shown";
    } catch (const std::out_of_range& failure) {
        EXPECT_STREQ(failure.what(), "No popup with id WelcomePopup found");
    }
    EXPECT_EQ(welcome.Shows, 0);
    {
        // From the date event the bus catches and logs the failure.
        Testing::ExpectedErrors expected({"No popup with id DatingLoadFailPopup found"});
        // LoadFailed asks for a popup that this small hierarchy does not contain. The expected
        // error has to be declared before the event is raised.
        RaiseDateState(Parlune::Types::DateState::LoadFailed);
    }
    Engine::ProcessState::ResetAll();
}

// The main scene's screens with the game's popup layer over them, and a photo service.
class PopupsTest : public ScreenTesting::ScreenScene {
protected:
    // Taken from the view, so the waits below follow a change of the slide's length.
    static constexpr double SLIDE = UnmatchPopupView::SLIDE_SECONDS;

    void LoadPopups() {
        Load({}, [this](Engine::Scene& scene) {
            _popups = Parlune::App::BuildMainScenePopups(*scene.Find("Canvas"));
            scene.CreateGameObject("Photos").AddComponent<FakePhotos>();
            _recorder = &scene.CreateGameObject("CharacterSet").AddComponent<ConfirmedRecorder>();
        });
    }
    // Rounds to the nearest whole number of frames. With a FRAME of 0.1, say, 0.5 seconds gives 5
    // + 0.5, cut to 5 frames; without the added half, a quotient of 4.9999 would lose one.
    static void StepSeconds(double seconds) {
        for (int frames = static_cast<int>(seconds / FRAME + 0.5); frames > 0; --frames) {
            Engine::FrameLoop::Step(FRAME);
        }
    }
    // The first two colours differ, so a gradient with its ends swapped would fail the comparison.
    static std::shared_ptr<Parlune::Npc::NpcModel> Character(const std::string& name) {
        auto npc = std::make_shared<Parlune::Npc::NpcModel>();
        npc->SetNpcName(name);
        npc->SetNpcColor({Ui::Color{1.0f, 0.5f, 0.4f, 1.0f}, Ui::Color{0.9f, 0.2f, 0.4f, 1.0f}, Ui::Color::White()});
        return npc;
    }
    // Passes the model by reference, so the caller keeps it alive; the tests hold the shared
    // pointer to their end.
    static void RequestUnmatch(Parlune::Types::INpcModel& npc) {
        EventBus::RaiseEvent<Parlune::Types::IUnmatchRequestListener>(
            [&npc](Parlune::Types::IUnmatchRequestListener& listener) { listener.OnUnmatchRequest(npc); });
    }
    // Two levels: VIEW carries the component, PANEL is the child that moves. Both must be inactive
    // after a slide-out.
    static constexpr const char* VIEW = "Canvas/Popups/UnmatchPopup/UnmatchPopupView";
    static constexpr const char* PANEL = "Canvas/Popups/UnmatchPopup/UnmatchPopupView/View";
    UnmatchPopupView& View() const { return *Find(VIEW).GetComponent<UnmatchPopupView>(); }
    Ui::Vector2 PanelPosition() const { return Find(PANEL).GetComponent<Ui::RectTransform>()->AnchoredPosition(); }
    std::string Header() const { return Find(std::string(PANEL) + "/TxtHeader").GetComponent<Ui::Text>()->GetText(); }
    // The position is compared exactly, so this is false during a slide, and the slide has to
    // finish on the end position itself, not close to it.
    bool PanelShown() const { return Active(VIEW) && Active(PANEL) && PanelPosition() == View().EndViewPosition(); }

    Parlune::App::MainScenePopups _popups;
    // Owned by the scene and null until LoadPopups has run.
    ConfirmedRecorder* _recorder = nullptr;
};

// The Store overlay lies under the date overlay so that popping one can be told from popping all.
TEST_F(PopupsTest, AFailedDateLoadOpensThePopupAndItsOkPopsExactlyOneOverlay) {
    LoadPopups();
    const std::string root = "Canvas/Popups/DatingLoadFailedPopup/UiRoot";
    Manager().ShowOverlayScreen(GameScreenId::Store);
    RaiseDateState(Parlune::Types::DateState::DateRequest);
    ASSERT_TRUE(Manager().IsScreenOverlay(GameScreenId::Dating));
    EXPECT_FALSE(Active(root));

    RaiseDateState(Parlune::Types::DateState::LoadFailed);
    ASSERT_TRUE(Active(root));
    EXPECT_TRUE(Tap(root + "/Card/BtnOk"));
    EXPECT_FALSE(Active(root));
    EXPECT_FALSE(Manager().IsScreenOverlay(GameScreenId::Dating));
    EXPECT_TRUE(Manager().IsScreenOverlay(GameScreenId::Store)) << "more than the date overlay was popped";

    // Shown again, OK still answers once.
    RaiseDateState(Parlune::Types::DateState::LoadFailed);
    // Only the Store overlay is left by now, so this OK takes that one and none remains.
    EXPECT_TRUE(Tap(root + "/Card/BtnOk"));
    EXPECT_FALSE(Manager().HasOverlayScreen());
}

TEST_F(PopupsTest, ThePhotoErrorOpensOnItsOwnErrorAndOkClosesIt) {
    LoadPopups();
    const std::string root = "Canvas/Popups/PhotoBuyGameErrorPopup/UiRoot";
    EventBus::RaiseEvent<Parlune::Types::IGameErrorListener>([](Parlune::Types::IGameErrorListener& listener) {
        listener.OnGameError(Parlune::Types::GameError::PhotoLoadError);
    });
    ASSERT_TRUE(Active(root));
    EXPECT_TRUE(Tap(root + "/Card/BtnOk"));
    EXPECT_FALSE(Active(root));
}

// Position, header, avatar and colours are checked before a frame is stepped, so the request
// itself has to fill the panel; the slide only moves it.
TEST_F(PopupsTest, AnUnmatchRequestSlidesThePanelUpWithTheCharacter) {
    LoadPopups();
    EXPECT_FALSE(Active(VIEW));
    const auto npc = Character("Mira Sollen");
    RequestUnmatch(*npc);
    EXPECT_EQ(PanelPosition(), View().StartViewPosition());
    // The panel rests below the bottom edge: half the screen down from the middle, and its own height further.
    EXPECT_EQ(View().StartViewPosition(),
              Ui::Vector2(0.0f, static_cast<float>(-(Ui::Screen::Height() / 2)) - Parlune::UI::Style::SHEET_HEIGHT));
    EXPECT_EQ(Header(), "Unmatch Mira Sollen?");
    const Ui::Image& avatar = *Find(std::string(PANEL) + "/Avatar").GetComponent<Ui::Image>();
    ASSERT_NE(avatar.Sprite(), nullptr);
    EXPECT_EQ(avatar.Sprite()->Name, "Mira Sollen-small");
    const Ui::Gradient& cancel = *Find(std::string(PANEL) + "/BtnCancel").GetComponent<Ui::Gradient>();
    EXPECT_EQ(cancel.Color1(), npc->NpcColor().ColorA);
    EXPECT_EQ(cancel.Color2(), npc->NpcColor().ColorB);
    StepSeconds(SLIDE + FRAME);
    EXPECT_TRUE(PanelShown());
}

// The confirmation and the change of screen happen at the tap, with no frame between; the
// slide-out follows.
TEST_F(PopupsTest, ConfirmingUnmatchesOnceAndReturnsToTheMatchList) {
    LoadPopups();
    const auto npc = Character("Mira Sollen");
    RequestUnmatch(*npc);
    StepSeconds(SLIDE + FRAME);
    ASSERT_TRUE(Tap(std::string(PANEL) + "/BtnUnmatch"));
    EXPECT_EQ(_recorder->Confirmed, std::vector<std::string>{"Mira Sollen"});
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::MatchList);
    // Stops 0.1 seconds short of the end, so the view must still be active; the next step goes one
    // frame past it.
    StepSeconds(SLIDE - 0.1);
    EXPECT_TRUE(Active(VIEW)) << "still sliding out";
    StepSeconds(0.1 + FRAME);
    EXPECT_FALSE(Active(VIEW));
    EXPECT_FALSE(Active(PANEL));
    EXPECT_EQ(PanelPosition(), View().StartViewPosition());
    // Counted again, because the end of the slide-out must not confirm a second time.
    EXPECT_EQ(_recorder->Confirmed.size(), 1u);
}

TEST_F(PopupsTest, CancelAndCloseOnlySlideThePanelOut) {
    LoadPopups();
    const GameScreenId base = Manager().CurrentScreenId();
    // Created after loading, so it is there only for what the two buttons cause.
    ScreenTesting::NavigationRecorder navigation;
    const auto npc = Character("Mira Sollen");
    for (const char* button : {"BtnCancel", "BtnClose"}) {
        SCOPED_TRACE(button);
        RequestUnmatch(*npc);
        StepSeconds(SLIDE + FRAME);
        ASSERT_TRUE(Tap(std::string(PANEL) + "/" + button));
        StepSeconds(SLIDE + FRAME);
        EXPECT_FALSE(Active(VIEW));
        EXPECT_EQ(PanelPosition(), View().StartViewPosition());
    }
    EXPECT_TRUE(_recorder->Confirmed.empty());
    EXPECT_TRUE(navigation.Events.empty());
    EXPECT_EQ(Manager().CurrentScreenId(), base);
}

TEST_F(PopupsTest, ARequestDuringTheSlideOutLeavesThePanelShownForTheNewCharacter) {
    LoadPopups();
    const auto first = Character("Mira Sollen");
    const auto second = Character("Tavi Orlen");
    RequestUnmatch(*first);
    StepSeconds(SLIDE + FRAME);
    ASSERT_TRUE(Tap(std::string(PANEL) + "/BtnCancel"));
    StepSeconds(SLIDE / 2);
    RequestUnmatch(*second);
    // Long enough for the remaining half of the old slide-out and for a whole slide-in. An old
    // slide that was not dropped would have hidden the panel by now.
    StepSeconds(SLIDE * 2);
    EXPECT_TRUE(PanelShown()) << "the old slide-out hid the panel";
    EXPECT_EQ(Header(), "Unmatch Tavi Orlen?");
    ASSERT_TRUE(Tap(std::string(PANEL) + "/BtnUnmatch"));
    // The tap has to act on the latest request; the first character was cancelled and must not
    // appear.
    EXPECT_EQ(_recorder->Confirmed, std::vector<std::string>{"Tavi Orlen"});
}

} // namespace
