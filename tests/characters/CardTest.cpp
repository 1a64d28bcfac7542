/*
 * Plays the swipe deck by finger and by button and follows a swipe to its end: the front card
 * passes a threshold or a button is clicked, a lock shared by the whole Card class is taken, the
 * card flies out, and on arrival the like is raised and the card returns to rest. Most tests turn
 * on that lock, which drops further input and, after a like on a matchable character, stays until
 * the swipe screen shows. Time moves only when a test steps the frame loop, so flights, fades and
 * spinners can be inspected halfway. Build makes the whole scene anew, and the pointers kept from
 * an earlier one are then replaced.
 */
#include "characters/cards/Card.h"

#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "characters/cards/CardManager.h"
#include "characters/cards/CharacterInfoView.h"
#include "characters/cards/NpcTag.h"
#include "characters/cards/Tutorial.h"
#include "characters/photos/IPhotoDataService.h"
#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/types/ILikeListener.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Parlune::Npc::NpcData;
using Parlune::Npc::NpcModel;
using Parlune::Prototype::Card;
using Parlune::Prototype::CardState;
using Parlune::Prototype::CharacterInfoView;
using Ui::Vector2;
using Names = std::vector<std::string>;

// Seconds in one frame. Durations below are counted in it: 30 frames make 0.6 s.
constexpr double FRAME = 0.02;

// The photo service as far as a card asks it: it records the avatars asked for and answers when told.
class FakePhotos : public Engine::Component, public Parlune::Tools::IPhotoDataService {
public:
    // In the order of asking, repeats included.
    Names Asked;

    Parlune::Tools::SpritePtr GetSmallAvatar(std::string_view) const override { return nullptr; }
    // Nothing is answered here. A picture or a failure comes when the test calls Deliver or Fail,
    // which leaves room to look at the waiting state.
    void UpdateCardAvatarForNpcAsync(const std::string& npcName) override { Asked.push_back(npcName); }
    void GetChatPhoto(const std::string&) override {}
    void CheckPhotoExistsByKey(const std::string&, const std::function<void(bool)>&) override {}
    Parlune::MulticastEvent<const std::string&, const Parlune::Tools::SpritePtr&>& OnCardAvatarLoaded() override {
        return _loaded;
    }
    Parlune::MulticastEvent<const Parlune::Tools::SpritePtr&>& OnChatPhotoLoaded() override { return _chat; }
    Parlune::MulticastEvent<const std::string&>& OnChatPhotoLoadFailed() override { return _chatFailed; }
    Parlune::MulticastEvent<>& OnAvatarDataLoadFailed() override { return _failed; }
    void ReleaseChatPhotoHandles() override {}
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<IPhotoDataService>(this); }
    void UnregisterService() override { Parlune::Core::ServiceLocator::RemoveService<IPhotoDataService>(); }
    // Being enabled makes it known to the service locator, under the interface rather than this
    // class.
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }

    // The event reaches all who subscribed, whatever name is given, so a card has to compare the
    // name with its own. The sprite carries just a name for the tests to compare.
    void Deliver(const std::string& name) {
        _loaded.Invoke(name, std::make_shared<const Assets::Sprite>(Assets::Sprite{name + " card", nullptr}));
    }
    void Fail() { _failed.Invoke(); }

private:
    Parlune::MulticastEvent<const std::string&, const Parlune::Tools::SpritePtr&> _loaded;
    Parlune::MulticastEvent<const Parlune::Tools::SpritePtr&> _chat;
    Parlune::MulticastEvent<const std::string&> _chatFailed;
    Parlune::MulticastEvent<> _failed;
};

// Hears every like, as the character set and the statistics would; the first one may refill the cards first.
struct LikeSpy : Parlune::Types::ILikeListener {
    Names Likes; // "<name> like" / "<name> nope"
    std::function<void()> Before;
    // Before runs ahead of reading the name, so npc has to remain the swiped character even when
    // the refill has already put another one on the card.
    void OnLike(Parlune::Types::INpcModel& npc, bool isLiked) override {
        if (Before) {
            Before();
        }
        Likes.push_back(npc.NpcName() + (isLiked ? " like" : " nope"));
    }
};

std::shared_ptr<NpcModel> Record(const std::string& name, float age, bool matchable = true, Names tags = {}) {
    auto record = std::make_shared<NpcModel>();
    record->SetNpcName(name);
    record->SetAge(age);
    record->SetIsMatchable(matchable);
    record->SetDescription(name + " likes long walks");
    record->SetHashTags(std::move(tags));
    return record;
}

// The deck at its smallest: a canvas at the phone's 1080 x 1920 pixels with the front card over the background
// card, each with its stamps, avatar, texts and two hashtag slots, the two buttons below, the card manager and
// the hint, the photo service stand-in, and two like listeners.
class CardTest : public ::testing::Test {
protected:
    // Non-owning pointers into the scene, valid until the next reset or until the card is
    // destroyed.
    struct Built {
        Parlune::Prototype::Card* Card;
        CharacterInfoView* View;
        Ui::Image* Avatar;
        Ui::Text* Name;
        Ui::Text* Like;
        Ui::Text* Nope;
        Engine::GameObject* Spinner;
        Engine::GameObject* Reload;
        std::vector<Parlune::UI::NpcTag*> Tags;
    };

    void SetUp() override { Build(true); }

    // A run of the game: the first start or a later one.
    void Build(bool firstStart) {
        Engine::ProcessState::ResetAll();
        first.Likes.clear();
        second.Likes.clear();
        Ui::Screen::SetResolution(Ui::Screen::DEFAULT_WIDTH, Ui::Screen::DEFAULT_HEIGHT);
        Card::SetSwipeInProgress(true); // a lock left from an earlier scene: the card manager frees it
        // Set before the hint is created, since the hint shows or hides depending on it.
        Parlune::Core::ApplicationStats::SetIsFirstStart(firstStart);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
        // The photo service comes before the cards, which ask it for avatars as soon as they get
        // data.
        photos = &scene.CreateGameObject("Photos").AddComponent<FakePhotos>();
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        // Both buttons have to exist before the cards, because MakeCard hands them to the front
        // card.
        likeButton = &MakeButton(canvas, "BtnLike", 200.0f);
        nopeButton = &MakeButton(canvas, "BtnNope", -200.0f);
        // The background card is made first, so the front card lies over it and gets the touch.
        back = MakeCard(canvas, "BackgroundCard", CardState::Bottom, backData);
        front = MakeCard(canvas, "ActiveCard", CardState::Top, frontData);

        Engine::GameObject& hint = canvas.CreateChild("Hint");
        hint.AddComponent<Ui::RectTransform>();
        hintGroup = &hint.AddComponent<Ui::CanvasGroup>();
        // The hint must not catch the touch, or it would never reach the card below.
        hintGroup->SetBlocksRaycasts(false);
        hint.AddComponent<Parlune::Tutorial>().SetParts(*front.Card, *hintGroup);
        hintObject = &hint;

        scene.CreateGameObject("CardManager")
            .AddComponent<Parlune::Prototype::CardManager>()
            .SetCards(*front.Card, *back.Card);
        Parlune::Core::Events::EventBus::Subscribe(&first);
        Parlune::Core::Events::EventBus::Subscribe(&second);
        // Filling the data is what makes a card ask for its avatar, so Asked begins with these two
        // names in every run.
        frontData->FillData(Record("Ana", 24.0f));
        backData->FillData(Record("Bea", 31.0f));
        // The first frame lets the components start, and with them the card manager that frees the
        // lock set above.
        Engine::FrameLoop::Step(FRAME);
    }

    void TearDown() override { Engine::ProcessState::ResetAll(); }

    Ui::Button& MakeButton(Engine::GameObject& canvas, const char* name, float x) {
        Engine::GameObject& object = canvas.CreateChild(name);
        Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
        // Below the cards, whose lower edge lies 350 units under the centre.
        rect.SetAnchoredPosition({x, -500.0f});
        object.AddComponent<Ui::Image>();
        return object.AddComponent<Ui::Button>();
    }

    static Ui::Text& Label(Engine::GameObject& parent, const char* name) {
        Engine::GameObject& object = parent.CreateChild(name);
        object.AddComponent<Ui::RectTransform>();
        Ui::Text& text = object.AddComponent<Ui::Text>();
        // Otherwise a press on the text would hit the label instead of the card.
        text.SetRaycastTarget(false);
        return text;
    }

    Built MakeCard(Engine::GameObject& canvas, const char* name, CardState state, std::shared_ptr<NpcData> data) {
        Engine::GameObject& object = canvas.CreateChild(name);
        Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
        rect.SetSizeDelta({500.0f, 700.0f});
        Built built{};
        built.Avatar = &object.AddComponent<Ui::Image>();
        built.Card = &object.AddComponent<Card>();
        built.View = &object.AddComponent<CharacterInfoView>();
        built.Name = &Label(object, "Name");
        built.Like = &Label(object, "Like");
        built.Nope = &Label(object, "Nope");
        Engine::GameObject& spinner = object.CreateChild("Spinner");
        spinner.AddComponent<Ui::RectTransform>();
        Ui::Image& spinnerImage = spinner.AddComponent<Ui::Image>();
        built.Spinner = &spinner;
        Engine::GameObject& reload = object.CreateChild("Reload");
        reload.AddComponent<Ui::RectTransform>();
        Ui::Button& reloadButton = reload.AddComponent<Ui::Button>();
        built.Reload = &reload;
        for (const char* tagName : {"Tag0", "Tag1"}) {
            Engine::GameObject& chip = object.CreateChild(tagName);
            chip.AddComponent<Ui::RectTransform>();
            auto& tag = chip.AddComponent<Parlune::UI::NpcTag>();
            tag.SetLabel(Label(chip, "Text"));
            built.Tags.push_back(&tag);
        }
        // The background card gets no buttons, so a click swipes the front card alone.
        const bool top = state == CardState::Top;
        built.Card->SetParts(
            {&rect, built.Like, built.Nope, top ? nopeButton : nullptr, top ? likeButton : nullptr, built.View, state});
        CharacterInfoView::Parts view;
        view.BtnReload = &reloadButton;
        view.LoadingInfo = &reload;
        view.ImgLoading = &spinnerImage;
        view.Name = built.Name;
        view.HashTags = built.Tags;
        view.Image = built.Avatar;
        view.Card = built.Card;
        // The view shares this object with the test, so a later FillData on the test's side
        // changes what the card shows.
        view.Data = std::move(data);
        built.View->SetParts(view);
        return built;
    }

    Ui::RectTransform& FrontRect() const { return *front.Card->GetGameObject().GetComponent<Ui::RectTransform>(); }

    // Measured anew at each call, so a press lands on the card wherever it is, also in the middle
    // of a flight.
    Vector2 FrontCenter() const {
        Vector2 center;
        EXPECT_TRUE(Ui::EventSystem::ScreenCenterOf(front.Card->GetGameObject(), center));
        return center;
    }

    // Presses the front card and moves the finger by `by` pixels in one frame (the finger stays down).
    void Hold(Vector2 by) {
        const Vector2 start = FrontCenter();
        Ui::EventSystem::PointerDown(start);
        Engine::FrameLoop::Step(FRAME);
        Ui::EventSystem::PointerMove(start + by);
        Engine::FrameLoop::Step(FRAME);
        finger = start + by;
    }
    void Release() { Ui::EventSystem::PointerUp(finger); }
    // Past the 0.5 s fly-out.
    void FlyOutEnds() {
        // 30 frames of 0.02 s make 0.6 s, enough for a flight that has only just begun.
        for (int i = 0; i < 30; ++i) {
            Engine::FrameLoop::Step(FRAME);
        }
    }

    std::shared_ptr<NpcData> frontData = std::make_shared<NpcData>("ActiveCard");
    std::shared_ptr<NpcData> backData = std::make_shared<NpcData>("BackgroundCard");
    FakePhotos* photos = nullptr;
    Ui::Button* likeButton = nullptr;
    Ui::Button* nopeButton = nullptr;
    Built front{};
    Built back{};
    Ui::CanvasGroup* hintGroup = nullptr;
    Engine::GameObject* hintObject = nullptr;
    LikeSpy first;
    LikeSpy second;
    Vector2 finger;
};

// Canvas units a finger's pixels move the card on a 1080-pixel-wide screen.
constexpr float UNITS_PER_PIXEL = 750.0f / 1080.0f * 0.85f;

TEST_F(CardTest, TheFrontCardFollowsTheFingerTiltsAndShowsItsStamp) {
    EXPECT_FALSE(Card::SwipeInProgress()); // the card manager's start freed the lock
    struct Case {
        const char* Label;
        Vector2 By;
        float X, Angle, LikeAlpha, NopeAlpha;
    };
    // 540 units need about 914.8 pixels. The extra pixel carries the card just past 540, which
    // shows that the tilt stops at 15 degrees while the position goes on.
    const float halfWidthPixels = 540.0f / UNITS_PER_PIXEL + 1.0f;
    // 0.09 x 540 = 48.6 units, or about 82.3 pixels. The tilt is then 0.09 x 15 = 1.35 degrees,
    // still too little for a stamp to appear.
    const float smallTilt = 0.09f * 540.0f / UNITS_PER_PIXEL; // a tilt of 0.09 x 15 degrees
    // A move to the right tilts by a negative angle and shows the like stamp; a move to the left
    // does the reverse. One pixel is within the dead zone, but 1.1 pixels count in full: 1.1 x
    // 0.59 = 0.65 units, not just the 0.1 beyond the limit.
    for (const Case& c : {
             Case{"one pixel moves nothing", {1.0f, 0.0f}, 0.0f, 0.0f, 0.0f, 0.0f},
             Case{"1.1 pixels move",
                  {1.1f, 0.0f},
                  1.1f * UNITS_PER_PIXEL,
                  -1.1f * UNITS_PER_PIXEL / 540.0f * 15.0f,
                  0.0f,
                  0.0f},
             Case{"half a width to the right", {halfWidthPixels, 0.0f}, 540.0f + UNITS_PER_PIXEL, -15.0f, 1.0f, 0.0f},
             Case{"far to the left",
                  {-2.0f * halfWidthPixels, 0.0f},
                  -1080.0f - 2.0f * UNITS_PER_PIXEL,
                  15.0f,
                  0.0f,
                  1.0f},
             Case{"a small tilt shows no stamp", {-smallTilt, 0.0f}, -0.09f * 540.0f, 1.35f, 0.0f, 0.0f},
         }) {
        SCOPED_TRACE(c.Label);
        Hold(c.By);
        EXPECT_NEAR(FrontRect().AnchoredPosition().X, c.X, 1e-3f);
        EXPECT_NEAR(front.Card->Angle(), c.Angle, 1e-3f);
        EXPECT_NEAR(FrontRect().LocalRotation(), c.Angle, 1e-3f);
        EXPECT_FLOAT_EQ(front.Like->GetColor().A, c.LikeAlpha);
        EXPECT_FLOAT_EQ(front.Nope->GetColor().A, c.NopeAlpha);
        // Released inside the thresholds (or swiped): in any case back at rest afterwards.
        Release();
        FlyOutEnds();
        // The two wide drags end as swipes, and the one to the right likes a matchable character,
        // which keeps the lock. Card and lock are therefore put back by hand before the next case.
        front.Card->ResetCard();
        Card::SetSwipeInProgress(false);
    }
}

TEST_F(CardTest, AReleaseBeyondAQuarterWidthFliesTheCardOutAndRaisesTheLike) {
    struct Case {
        float X;
        Names Likes;
    };
    // A quarter of the 1080-unit width is 270. Exactly 270 on either side still snaps back and
    // raises nothing; half a unit more is a swipe.
    for (const Case& c :
         {Case{270.0f, {}}, Case{-270.0f, {}}, Case{270.5f, {"Ana like"}}, Case{-270.5f, {"Ana nope"}}}) {
        SCOPED_TRACE(c.X);
        first.Likes.clear();
        // The case at 270.5 likes a matchable character and leaves the lock on, which would
        // swallow the press of the case after it.
        Card::SetSwipeInProgress(false);
        // The press makes the card active without moving it. The position is then set directly,
        // because a pixel distance would not land exactly on 270.
        Hold({0.0f, 0.0f});
        FrontRect().SetAnchoredPosition({c.X, 10.0f});
        Release();
        EXPECT_EQ(Card::SwipeInProgress(), !c.Likes.empty());
        if (c.Likes.empty()) {
            EXPECT_EQ(FrontRect().AnchoredPosition().X, 0.0f); // snapped back at once
        } else {
            Engine::FrameLoop::Step(FRAME);
            // Together with the frame before it this is 0.27 s, about half of the 0.5 s flight:
            // the card has moved on, but the like waits for the arrival.
            Engine::FrameLoop::Step(0.25);
            EXPECT_GT(std::abs(FrontRect().AnchoredPosition().X), std::abs(c.X)); // on its way out
            EXPECT_TRUE(first.Likes.empty());
        }
        FlyOutEnds();
        EXPECT_EQ(first.Likes, c.Likes);
        EXPECT_EQ(FrontRect().AnchoredPosition().X, 0.0f);
        // The 10 units of height given above have to be gone too.
        EXPECT_EQ(FrontRect().AnchoredPosition().Y, 0.0f);
        EXPECT_FALSE(front.Card->IsActive());
    }
}

TEST_F(CardTest, InputDuringTheFlyOutDoesNothing) {
    likeButton->OnClick().Invoke();
    Engine::FrameLoop::Step(FRAME);
    // 0.22 s into the flight, so the other inputs below all fall within its 0.5 s.
    Engine::FrameLoop::Step(0.2);
    const float midway = FrontRect().AnchoredPosition().X;
    nopeButton->OnClick().Invoke();
    likeButton->OnClick().Invoke();
    // A drag to the left, against a card flying to the right. If it had any effect, the comparison
    // with midway below would fail.
    Hold({-400.0f, 0.0f}); // the tween keeps moving it; the finger adds nothing
    EXPECT_TRUE(front.Card->IsActive());
    Release();
    EXPECT_TRUE(front.Card->IsActive()); // a release under the lock is ignored entirely
    EXPECT_GT(FrontRect().AnchoredPosition().X, midway);
    FlyOutEnds();
    // One like in spite of three clicks and a release, and it is the first click that counted.
    EXPECT_EQ(first.Likes, (Names{"Ana like"}));
    EXPECT_EQ(second.Likes, (Names{"Ana like"}));
}

TEST_F(CardTest, ALikeThatMatchesKeepsTheLockUntilTheSwipeScreenShows) {
    struct Case {
        bool Matchable;
        bool LockedAfterFlyOut;
    };
    // A liked character who can match keeps the lock after the flight, since the match screen is
    // about to come; one who cannot match frees it at once.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.Matchable);
        first.Likes.clear();
        frontData->FillData(Record("Cid", 29.0f, c.Matchable));
        likeButton->OnClick().Invoke();
        FlyOutEnds();
        EXPECT_EQ(first.Likes, (Names{"Cid like"}));
        EXPECT_EQ(Card::SwipeInProgress(), c.LockedAfterFlyOut);
        likeButton->OnClick().Invoke(); // under the lock: nothing; free: the next like
        // Showing any screen but the swipe screen must not free the lock.
        Parlune::Screens::ScreenManager::OnShowScreen().Invoke(Parlune::Screens::GameScreenId::Match, false);
        // True in both cases for different reasons: in the first the old lock still holds, in the
        // second the new like has just started a flight.
        EXPECT_EQ(Card::SwipeInProgress(), true);
        FlyOutEnds();
        // The locked case dropped the second click and keeps one like; the free case has two.
        EXPECT_EQ(first.Likes.size(), c.LockedAfterFlyOut ? 1u : 2u);
        // Showing the swipe screen is what ends the wait for the match.
        Parlune::Screens::ScreenManager::OnShowScreen().Invoke(Parlune::Screens::GameScreenId::Select, true);
        EXPECT_FALSE(Card::SwipeInProgress());
    }
}

TEST_F(CardTest, EveryLikeListenerGetsTheSwipedCharacterAfterTheCardsAreRefilled) {
    // The first listener deals the next profiles, as the character set does.
    first.Before = [this] {
        frontData->FillData(Record("Bea", 31.0f));
        backData->FillData(Record("Cid", 29.0f));
    };
    // The second listener refills as well, so it too would notice a character taken from the
    // card's current data.
    second.Before = first.Before;
    nopeButton->OnClick().Invoke();
    FlyOutEnds();
    EXPECT_EQ(first.Likes, (Names{"Ana nope"}));
    EXPECT_EQ(second.Likes, (Names{"Ana nope"}));
    EXPECT_EQ(front.Name->GetText(), "Bea, 31");
    EXPECT_EQ(FrontRect().AnchoredPosition().X, 0.0f);
}

TEST_F(CardTest, AnEmptyDeckIsInertUntilProfilesComeBack) {
    // Both cards get a picture first, so that the count of 0 has something to clear.
    photos->Deliver("Ana");
    photos->Deliver("Bea");
    ASSERT_NE(front.Avatar->Sprite(), nullptr);
    Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Types::IAvailableNpcProfileListener>(
        [](auto& listener) { listener.OnProfileCountChanged(0); });
    EXPECT_EQ(front.Avatar->Sprite(), nullptr);
    EXPECT_EQ(back.Avatar->Sprite(), nullptr);
    EXPECT_EQ(front.Name->GetText(), "Ana, 24"); // the texts stay

    likeButton->OnClick().Invoke();
    nopeButton->OnClick().Invoke();
    Hold({600.0f, 0.0f});
    EXPECT_EQ(FrontRect().AnchoredPosition().X, 0.0f);
    // 500 is well past the 270 limit, so this release would be a swipe if the card were live.
    FrontRect().SetAnchoredPosition({500.0f, 0.0f});
    Release();
    FlyOutEnds();
    EXPECT_TRUE(first.Likes.empty());
    EXPECT_FALSE(Card::SwipeInProgress());

    Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Types::IAvailableNpcProfileListener>(
        [](auto& listener) { listener.OnProfileCountChanged(1); });
    // The card was moved by hand, so it is also put back by hand before the like.
    FrontRect().SetAnchoredPosition({0.0f, 0.0f});
    likeButton->OnClick().Invoke();
    FlyOutEnds();
    // The same character is still on the card: a count above zero wakes the deck without new data.
    EXPECT_EQ(first.Likes, (Names{"Ana like"}));
}

TEST_F(CardTest, AFlyOutThatEndsWithoutArrivingFreesTheLockAndRaisesNothing) {
    likeButton->OnClick().Invoke();
    Engine::FrameLoop::Step(FRAME);
    Engine::FrameLoop::Step(0.2);
    ASSERT_TRUE(Card::SwipeInProgress());
    // One running tween is found and killed. The lock must be free right after the call, with no
    // frame in between, or the deck would stay locked for good.
    EXPECT_EQ(Tween::Tweens::Kill(&FrontRect()), 1);
    EXPECT_FALSE(Card::SwipeInProgress());
    FlyOutEnds();
    EXPECT_TRUE(first.Likes.empty());

    // The card destroyed mid-flight: the same.
    nopeButton->OnClick().Invoke();
    Engine::FrameLoop::Step(FRAME);
    ASSERT_TRUE(Card::SwipeInProgress());
    // From here on the pointers in front refer to a destroyed card, so what follows looks at the
    // shared lock and the listener alone.
    Engine::Destroy(front.Card->GetGameObject());
    FlyOutEnds();
    EXPECT_FALSE(Card::SwipeInProgress());
    EXPECT_TRUE(first.Likes.empty());
}

TEST_F(CardTest, TheCardShowsNameAgeAndAsManyHashtagsAsItHasSlots) {
    struct Case {
        float Age;
        Names Tags;
        const char* Name;
        std::vector<bool> Shown;
    };
    // A whole age is written without decimals and 24.5 keeps its fraction, while 777 leaves the
    // age and the comma out. Three hashtags on two slots lose the third, and a slot without a
    // hashtag is hidden.
    for (const Case& c : {Case{24.0f, {"Jazz", "Vinyl", "Tea"}, "Mia, 24", {true, true}},
                          Case{777.0f, {"Jazz"}, "Mia", {true, false}}, Case{24.5f, {}, "Mia, 24.5", {false, false}}}) {
        SCOPED_TRACE(c.Name);
        frontData->FillData(Record("Mia", c.Age, true, c.Tags));
        EXPECT_EQ(front.Name->GetText(), c.Name);
        for (size_t i = 0; i < front.Tags.size(); ++i) {
            EXPECT_EQ(front.Tags[i]->GetGameObject().ActiveSelf(), c.Shown[i]);
            if (c.Shown[i]) {
                EXPECT_EQ(front.Tags[i]->Text(), c.Tags[i]);
            }
        }
    }
    // Each FillData asks for the avatar again, even for a name asked for before: two requests from
    // Build, then three from the cases.
    EXPECT_EQ(photos->Asked, (Names{"Ana", "Bea", "Mia", "Mia", "Mia"}));
}

TEST_F(CardTest, ASlowAvatarShowsTheSpinnerAndAFailedOneTheReloadOnTheFrontCardOnly) {
    // 90 frames are 1.8 s, or 1.82 s with the frame in Build. Ten more bring it to 2.02 s, just
    // past the 2 s after which the spinner appears.
    for (int i = 0; i < 90; ++i) {
        Engine::FrameLoop::Step(FRAME); // short of 2 s
    }
    EXPECT_FALSE(front.Spinner->ActiveSelf());
    for (int i = 0; i < 10; ++i) {
        Engine::FrameLoop::Step(FRAME);
    }
    EXPECT_TRUE(front.Spinner->ActiveSelf());
    EXPECT_FALSE(back.Spinner->ActiveSelf());

    photos->Deliver("Someone else"); // stops every spinner, sets no picture
    EXPECT_FALSE(front.Spinner->ActiveSelf());
    EXPECT_EQ(front.Avatar->Sprite(), nullptr);

    // The failure names no character, so both cards hear it, and the background card has to stay
    // quiet by itself.
    photos->Fail();
    EXPECT_TRUE(front.Reload->ActiveSelf());
    EXPECT_FALSE(back.Reload->ActiveSelf());
    // The click hides the reload part at once and asks for the same avatar again.
    front.Reload->GetComponent<Ui::Button>()->OnClick().Invoke();
    EXPECT_FALSE(front.Reload->ActiveSelf());
    EXPECT_EQ(photos->Asked.back(), "Ana");
    photos->Deliver("Ana");
    EXPECT_EQ(front.Avatar->Sprite()->Name, "Ana card");
    // The delivered name is not that of the background card, so its avatar stays empty.
    EXPECT_EQ(back.Avatar->Sprite(), nullptr);
}

TEST_F(CardTest, TheHintFadesOnceAtTheFirstTouchOrSwipeAndNeverShowsOnLaterStarts) {
    // A press without any movement is enough to start the fade.
    Hold({0.0f, 0.0f});
    Release();
    likeButton->OnClick().Invoke(); // a second cause while fading changes nothing
    Engine::FrameLoop::Step(FRAME);
    // About 0.2 s into the fade the hint is still there but fainter; 0.2 s later it is switched
    // off as an object, not just transparent.
    Engine::FrameLoop::Step(0.2);
    EXPECT_TRUE(hintObject->ActiveSelf());
    EXPECT_LT(hintGroup->Alpha(), 1.0f);
    Engine::FrameLoop::Step(0.2);
    EXPECT_FALSE(hintObject->ActiveSelf());

    // A later start of the game. hintObject now points to the new scene's hint, which has to be
    // hidden after the first frame without any touch.
    Build(false);
    EXPECT_FALSE(hintObject->ActiveSelf());
}

} // namespace
