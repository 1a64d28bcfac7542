/*
 * Checks the panels shown when a chat's character is offline: advice with a button to confirm it,
 * a choice of other chats, and a card leading back to swiping. LoadFollowUps builds the views
 * under one canvas, next to a fake photo source and a recorder of selections, and keeps pointers
 * to them, so a test calls it before anything else. The test then calls Show, moves time on in
 * fixed frames with Run, and reads texts, sprites, positions and active flags from the scene. What
 * a button sets off is read from the recorders.
 */
#include "characters/NpcData.h"
#include "conversations/followups/NextChatElement.h"
#include "conversations/followups/NextSwipeView.h"
#include "conversations/followups/RewardAdviceView.h"
#include "conversations/followups/SelectNextChatView.h"
#include "foundation/types/INpcSelectListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/characters/FakePhotos.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/foundation/ScreenTestScene.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Parlune::Chat::RewardAdviceView;
using Parlune::Npc::NpcData;
using Parlune::Npc::NpcModel;
using Parlune::UI::NextChatElement;
using Parlune::UI::NextSwipeView;
using Parlune::UI::SelectNextChatView;
using ScreenTesting::GameScreenId;

// At 0.02 s a frame, the 1.1 s wait is 55 frames and the end of the slide at 1.6 s is 80.
constexpr double FRAME = 1.0 / 50.0;
// Also sets how far down a waiting card starts: -960 - 400 puts it at y = -1360, from where it
// rises to -300.
constexpr float CARD_HEIGHT = 400.0f;
constexpr Ui::Vector2 REST = {0.0f, -300.0f};

// Small avatars named after their character, so a test can see whose avatar a button shows.
class NamedAvatars : public Testing::FakePhotos {
public:
    // Each call makes a new sprite, so tests compare the sprite's name and not its pointer.
    Parlune::Tools::SpritePtr GetSmallAvatar(std::string_view npcName) const override {
        auto sprite = std::make_shared<Assets::Sprite>();
        sprite->Name = std::string(npcName);
        return sprite;
    }
};

// Listens on the event bus only while enabled, and keeps the names in the order the selections
// came.
class SelectRecorder : public Engine::Component, public Parlune::Types::INpcSelectListener {
public:
    void OnEnable() override { Parlune::Core::Events::EventBus::Subscribe(this); }
    void OnDisable() override { Parlune::Core::Events::EventBus::Unsubscribe(this); }
    void OnNpcSelected(Parlune::Types::INpcModel& npc) override { Selected.push_back(npc.NpcName()); }
    std::vector<std::string> Selected;
};

// The views are handed raw pointers to these models, so a test keeps the returned shared pointer
// for as long as the view may use it.
std::shared_ptr<NpcModel> Character(const std::string& name) {
    auto npc = std::make_shared<NpcModel>();
    npc->SetNpcName(name);
    return npc;
}

// The child must be called "Message", since CardOf and HeaderOf find it by that name. It is laid
// out at REST, where the tests expect the view to bring it back after the slide.
Ui::RectTransform& Card(Engine::GameObject& view) {
    Engine::GameObject& card = view.CreateChild("Message");
    Ui::RectTransform& rect = card.AddComponent<Ui::RectTransform>();
    rect.SetSizeDelta({900.0f, CARD_HEIGHT});
    rect.SetAnchoredPosition(REST);
    return rect;
}

class ChatFollowUpsTest : public ScreenTesting::ScreenScene {
protected:
    void LoadFollowUps() {
        // Filled before the scene is built; the advice view gets this same object and takes the
        // name and the avatar from it.
        _selected->FillData(Character("Mira Sollen"));
        Load({.Screens = {GameScreenId::Select, GameScreenId::MatchList, GameScreenId::Chat}},
             [this](Engine::Scene& scene) {
                 scene.CreateGameObject("Photos").AddComponent<NamedAvatars>();
                 _recorder = &scene.CreateGameObject("Selections").AddComponent<SelectRecorder>();
                 Engine::GameObject& chat = scene.CreateGameObject("ChatOverlays");
                 chat.AddComponent<Ui::Canvas>();
                 BuildAdvice(chat);
                 BuildNextChat(chat);
                 BuildNextSwipe(chat);
             });
    }
    void BuildAdvice(Engine::GameObject& parent) {
        Engine::GameObject& view = parent.CreateChild("RewardAdviceView");
        view.AddComponent<Ui::RectTransform>();
        Engine::GameObject& root = view.CreateChild("UiRoot");
        root.AddComponent<Ui::RectTransform>();
        Engine::GameObject& header = root.CreateChild("TxtViewHeader");
        header.AddComponent<Ui::RectTransform>();
        Engine::GameObject& avatar = root.CreateChild("ImgAvatar");
        avatar.AddComponent<Ui::RectTransform>();
        Engine::GameObject& button = root.CreateChild("BtnGotIt");
        button.AddComponent<Ui::RectTransform>().SetSizeDelta({300.0f, 100.0f});
        button.AddComponent<Ui::Image>();
        _advice = &view.AddComponent<RewardAdviceView>();
        _advice->SetParts({&root, &header.AddComponent<Ui::Text>(), &avatar.AddComponent<Ui::Image>(),
                           &button.AddComponent<Ui::Button>(), _selected});
        // The panel starts hidden, so the test can tell that it appears only after the wait.
        root.SetActive(false);
        view.SetActive(false);
    }
    void BuildNextChat(Engine::GameObject& parent) {
        Engine::GameObject& view = parent.CreateChild("SelectNextChatView");
        view.AddComponent<Ui::RectTransform>();
        Ui::RectTransform& card = Card(view);
        Engine::GameObject& header = card.GetGameObject().CreateChild("TxtHeader");
        header.AddComponent<Ui::RectTransform>();
        std::vector<NextChatElement*> elements;
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& button = card.GetGameObject().CreateChild("NextChat" + std::to_string(i));
            Ui::RectTransform& place = button.AddComponent<Ui::RectTransform>();
            place.SetSizeDelta({120.0f, 120.0f});
            // The centres lie at x = -200, 0 and 200; with a width of 120 that leaves gaps of 80,
            // so the buttons do not overlap.
            place.SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 0.0f});
            NextChatElement& element = button.AddComponent<NextChatElement>();
            element.SetParts(button.AddComponent<Ui::Image>(), button.AddComponent<Ui::Button>());
            elements.push_back(&element);
        }
        _nextChat = &view.AddComponent<SelectNextChatView>();
        _nextChat->SetParts(header.AddComponent<Ui::Text>(), card, elements);
        // Same order as the object names: _elements[1] is the button "NextChat1".
        _elements = elements;
        view.SetActive(false);
    }
    void BuildNextSwipe(Engine::GameObject& parent) {
        Engine::GameObject& view = parent.CreateChild("NextSwipeView");
        view.AddComponent<Ui::RectTransform>();
        Ui::RectTransform& card = Card(view);
        Engine::GameObject& header = card.GetGameObject().CreateChild("TxtHeader");
        header.AddComponent<Ui::RectTransform>();
        _nextSwipe = &view.AddComponent<NextSwipeView>();
        _nextSwipe->SetParts(header.AddComponent<Ui::Text>(), card);
        // Unlike the next-chat card, which stays active and waits out of sight, this one is
        // switched off itself; the test expects it to be still off just before 1.1 s.
        card.GetGameObject().SetActive(false);
        view.SetActive(false);
    }
    // Steps whole frames. The small margin absorbs the rounding of the repeated addition: Run(1.0)
    // makes 50 steps, not a 51st when the sum ends a hair below 1.0.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FRAME) {
            Engine::FrameLoop::Step(FRAME);
        }
    }
    // Works for a view built with Card only: the result of Find is used unchecked, and the advice
    // view has no "Message" child.
    static Ui::RectTransform& CardOf(Engine::Component& view) {
        return *view.GetGameObject().Find("Message")->GetComponent<Ui::RectTransform>();
    }
    static std::string HeaderOf(Engine::Component& view) {
        return view.GetGameObject().Find("Message/TxtHeader")->GetComponent<Ui::Text>()->GetText();
    }

    std::shared_ptr<NpcData> _selected = std::make_shared<NpcData>("SelectedNpc");
    // Null until LoadFollowUps has run; a second call points them at the new scene's views.
    RewardAdviceView* _advice = nullptr;
    SelectNextChatView* _nextChat = nullptr;
    NextSwipeView* _nextSwipe = nullptr;
    std::vector<NextChatElement*> _elements;
    SelectRecorder* _recorder = nullptr;
};

TEST_F(ChatFollowUpsTest, TheAdviceNamesTheCharacterAndNeverComesBackOnceConfirmedAlsoAfterARestart) {
    LoadFollowUps();
    EXPECT_FALSE(_advice->IsAdsAdviceReceived()) << "a fresh install gives the advice";
    int hided = 0;
    _advice->OnHided.AddListener([&hided] { ++hided; });

    _advice->Show();
    Engine::GameObject& root = *_advice->GetGameObject().Find("UiRoot");
    Run(1.0);
    EXPECT_FALSE(root.ActiveSelf()) << "the panel waits 1.1 s";
    // 1.2 s in all, just past the wait.
    Run(0.2);
    ASSERT_TRUE(root.ActiveSelf());
    EXPECT_EQ(root.Find("TxtViewHeader")->GetComponent<Ui::Text>()->GetText(), "Mira Sollen is offline. Why wait?");
    EXPECT_EQ(root.Find("ImgAvatar")->GetComponent<Ui::Image>()->Sprite()->Name, "Mira Sollen");

    EXPECT_TRUE(Ui::EventSystem::Tap(*root.Find("BtnGotIt")));
    EXPECT_TRUE(_advice->IsAdsAdviceReceived());
    EXPECT_FALSE(_advice->GetGameObject().ActiveSelf());
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(hided, 1);

    // A new run: a second view over the same save, asked before it was ever shown.
    ResetRuntime();
    // Set again after the reset and before the new views exist, because the last check must be
    // answered from what the first run saved in this folder.
    _tempFolder.UseAsDataFolder("screens-test-phrase");
    ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" /
                                                             "catalogue.json"));
    LoadFollowUps();
    EXPECT_TRUE(_advice->IsAdsAdviceReceived());
}

TEST_F(ChatFollowUpsTest, BothCardsWaitBelowTheScreenStartAt1point1SecondsAndRestAt1point6) {
    LoadFollowUps();
    auto mira = Character("Ines Varro");
    // The first argument is the offline character named in the header; the list holds the matches
    // offered instead, here Ines Varro.
    _nextChat->Show("Mira Sollen", {mira.get()});
    _nextSwipe->Show("Mira Sollen");
    // The two view types differ, so the list is spelled out with their common base.
    for (Engine::Component* view : std::vector<Engine::Component*>{_nextChat, _nextSwipe}) {
        SCOPED_TRACE(view->GetGameObject().Name());
        EXPECT_EQ(HeaderOf(*view), "Mira Sollen is offline");
        // No frame has run yet: the header and the starting place must come from Show itself.
        EXPECT_EQ(CardOf(*view).AnchoredPosition(), (Ui::Vector2{0.0f, -960.0f - CARD_HEIGHT}));
    }
    // 54 frames, 1.08 s: the last frame before the slide may start.
    Run(1.1 - FRAME);
    EXPECT_FALSE(CardOf(*_nextSwipe).GetGameObject().ActiveSelf()) << "the back-to-swiping card stays hidden";
    EXPECT_EQ(CardOf(*_nextChat).AnchoredPosition().Y, -960.0f - CARD_HEIGHT);
    // Now at 1.38 s, about the middle of the slide, so the card must be strictly between its two
    // ends.
    Run(0.3);
    for (Engine::Component* view : std::vector<Engine::Component*>{_nextChat, _nextSwipe}) {
        SCOPED_TRACE(view->GetGameObject().Name());
        EXPECT_TRUE(CardOf(*view).GetGameObject().ActiveSelf());
        EXPECT_GT(CardOf(*view).AnchoredPosition().Y, -960.0f - CARD_HEIGHT) << "sliding";
        EXPECT_LT(CardOf(*view).AnchoredPosition().Y, REST.Y) << "not there yet";
    }
    // Ends at 1.70 s, past the 1.6 s mark, so the comparison with REST can be exact.
    Run(0.3 + FRAME);
    for (Engine::Component* view : std::vector<Engine::Component*>{_nextChat, _nextSwipe}) {
        SCOPED_TRACE(view->GetGameObject().Name());
        EXPECT_EQ(CardOf(*view).AnchoredPosition(), REST);
    }
    _nextChat->Hide();
    _nextSwipe->Hide();
    // Hiding is checked on different objects: the whole view for the next chat, the card for the
    // way back to swiping.
    EXPECT_FALSE(_nextChat->GetGameObject().ActiveSelf());
    EXPECT_FALSE(CardOf(*_nextSwipe).GetGameObject().ActiveSelf());
}

TEST_F(ChatFollowUpsTest, ANextChatButtonOpensItsCharacterThroughTheMatchListAndOneWithoutACharacterLogs) {
    LoadFollowUps();
    auto ines = Character("Ines Varro");
    auto tavi = Character("Tavi Orlo");
    _nextChat->Show("Mira Sollen", {ines.get(), tavi.get()});
    EXPECT_TRUE(_elements[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(_elements[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(_elements[2]->GetGameObject().ActiveSelf()) << "two matches online fill two buttons";
    EXPECT_EQ(_elements[1]->Avatar()->Sprite()->Name, "Tavi Orlo");

    // Shown again with no Hide between, so the second button, filled a moment ago, has to be
    // switched off.
    _nextChat->Show("Mira Sollen", {ines.get()});
    EXPECT_TRUE(_elements[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(_elements[1]->GetGameObject().ActiveSelf()) << "one match online fills one button";
    // Lets the slide finish, so that the tap meets a card at rest.
    Run(1.7);

    // Created just before the tap, so that the showing of the view is not among its events.
    ScreenTesting::NavigationRecorder navigation;
    EXPECT_TRUE(Tap("ChatOverlays/SelectNextChatView/Message/NextChat0"));
    EXPECT_EQ(navigation.Events,
              (std::vector<std::string>{"before MatchList", "show MatchList", "before Chat", "show Chat"}));
    EXPECT_EQ(_recorder->Selected, std::vector<std::string>{"Ines Varro"});

    navigation.Events.clear();
    _elements[1]->SetNpcModel(nullptr);
    {
        Testing::ExpectedErrors expected({"Cached npc is not setted"});
        _elements[1]->OnBtnClicked();
    }
    // Without a character the click still leads to the match list but goes no further: no chat
    // opens, and the one recorded selection is the earlier tap's.
    EXPECT_EQ(navigation.Events, (std::vector<std::string>{"before MatchList", "show MatchList"}));
    EXPECT_EQ(_recorder->Selected.size(), 1u);
}

} // namespace
