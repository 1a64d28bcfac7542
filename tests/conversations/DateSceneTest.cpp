#include "StoryTesting.h"
#include "characters/NpcData.h"
#include "conversations/DatingContainer.h"
#include "conversations/DatingController.h"
#include "conversations/dating/DatingMessage.h"
#include "conversations/dating/DatingScreen.h"
#include "conversations/dating/DatingView.h"
#include "conversations/dating/GradientDatingMessage.h"
#include "economy/gems/GemData.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/RemoteConfigData.h"
#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/common/ExpectedErrors.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Parlune::Chat::DatingContainer;
using Parlune::Chat::DatingController;
using Parlune::Chat::DatingData;
using Parlune::Chat::DatingView;
using Parlune::Chat::Message;
using Parlune::Chat::SpriteRef;
using Parlune::Types::DateState;
using Parlune::UI::DatingMessage;
using Parlune::UI::GradientDatingMessage;

constexpr float FRAME = 0.01f;
constexpr int PRICE = 7;

class FixedRemote : public Engine::Component, public Parlune::Remote::IRemoteConfig {
public:
    Parlune::Remote::RemoteConfigData Data = Parlune::Remote::RemoteConfigDefaults::DefaultsRecord();
    const Parlune::Remote::IRemoteConfigData& ConfigData() const override { return Data; }
    int SubscribeOnConfigInitialized(ConfigInitializedHandler) override { return 0; }
    void UnsubscribeOnConfigInitialized(int) override {}
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<IRemoteConfig>(this); }
    void UnregisterService() override { Parlune::Core::ServiceLocator::RemoveService<IRemoteConfig>(); }
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }
};

class OutOfGems : public Parlune::Types::IOutOfGemsListener {
public:
    OutOfGems() { Parlune::Core::Events::EventBus::Subscribe(this); }
    ~OutOfGems() override { Parlune::Core::Events::EventBus::Unsubscribe(this); }
    OutOfGems(const OutOfGems&) = delete;
    OutOfGems& operator=(const OutOfGems&) = delete;
    void OnOutOfGems(int) override { ++Count; }
    int Count = 0;
};

SpriteRef SpriteNamed(const std::string& name) {
    auto sprite = std::make_shared<Assets::Sprite>();
    sprite->Name = name;
    return sprite;
}

// The date scene as the builder wires it, without the look, over a scripted story: each request for a step
// hands out the next scripted line (or choices), and the end of the script is the end of the story.
class DateSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Date");
        scene.CreateGameObject("Remote").AddComponent<FixedRemote>().Data.SetDatingAnswerPrice(PRICE);
        root = &scene.CreateGameObject("DatingView");
        root->AddComponent<Ui::RectTransform>();
        DatingView::Parts parts;
        parts.Background = &ImageOf("Background");
        parts.NpcSprite = &ImageOf("NpcSprite");
        parts.NextNpcSprite = &ImageOf("NextNpcSprite");
        parts.FadeImage = &ImageOf("FadeImage");
        parts.NpcMessage = &Bubble<DatingMessage>("NpcMessage");
        parts.NarratorMessage = &Bubble<DatingMessage>("NarratorMessage");
        parts.OtherMessage = &Bubble<DatingMessage>("OtherMessage");
        parts.PlayerMessage = &Bubble<GradientDatingMessage>("PlayerMessage");
        parts.BtnFirstChoice = &Bubble<GradientDatingMessage>("BtnFirstChoice");
        parts.BtnSecondChoice = &Bubble<GradientDatingMessage>("BtnSecondChoice");
        Engine::GameObject& further = root->CreateChild("BtnFuther");
        further.AddComponent<Ui::RectTransform>();
        further.AddComponent<Ui::Image>();
        parts.BtnFuther = &further.AddComponent<Ui::Button>();
        parts.BackgroundBlack = SpriteNamed("Black");
        parts.GemData = wallet;
        parts.DatingContainer = container;
        parts.SelectedNpc = std::make_shared<Parlune::Npc::NpcData>();
        view = &root->AddComponent<DatingView>(channel);
        view->SetParts(parts);
        channel->OnNextMessageRequest.Subscribe([this](const Parlune::Chat::MessageRequest& request) {
            Requests.push_back({clock, request.ChoiceNumber});
            if (next < Script.size()) {
                *message = Script[next++];
                channel->OnMessageChanged.Invoke(message);
            } else {
                channel->OnNoNextMessage.Invoke();
            }
        });
        Engine::FrameLoop::Step(FRAME);
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    Ui::Image& ImageOf(const char* name) {
        Engine::GameObject& object = root->CreateChild(name);
        object.AddComponent<Ui::RectTransform>();
        return object.AddComponent<Ui::Image>();
    }
    template <class T>
    T& Bubble(const char* name) {
        Engine::GameObject& object = root->CreateChild(name);
        object.AddComponent<Ui::RectTransform>();
        object.AddComponent<Ui::Image>();
        Ui::Button& button = object.AddComponent<Ui::Button>();
        Engine::GameObject& text = object.CreateChild("Text");
        text.AddComponent<Ui::RectTransform>();
        Ui::Text& label = text.AddComponent<Ui::Text>();
        if constexpr (std::is_same_v<T, GradientDatingMessage>) {
            Engine::GameObject& payed = object.CreateChild("PayedRoot");
            Engine::GameObject& price = payed.CreateChild("TxtPrice");
            GradientDatingMessage::GradientParts gradient;
            gradient.ColorGradient = &object.AddComponent<Ui::Gradient>();
            gradient.PayedRoot = &payed;
            gradient.TxtPrice = &price.AddComponent<Ui::Text>();
            T& face = object.AddComponent<T>();
            face.SetParts({&label, &button, nullptr});
            face.SetGradientParts(gradient);
            return face;
        } else {
            T& face = object.AddComponent<T>();
            face.SetParts({&label, &button, nullptr});
            return face;
        }
    }

    // Loads a date that opens on the café with Anna smiling and plays the opening fade, after which the view
    // asks for the first line itself.
    void OpenDate(std::vector<std::vector<std::string>> script) {
        for (auto& answers : script) {
            Message step;
            step.Answers = std::move(answers);
            Script.push_back(std::move(step));
        }
        container->FillContainer(DatingData(nullptr, cafe, smile, true, {cafe, park}, {smile, sad}));
        Requests.clear();
        Run(DatingView::OPENING_FADE_SECONDS + 2 * FRAME);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - FRAME / 2; t += FRAME) {
            clock += FRAME;
            Engine::FrameLoop::Step(FRAME);
        }
    }
    bool Active(const char* name) const { return Find(name).ActiveSelf(); }
    Engine::GameObject& Find(const char* name) const { return *root->Find(name); }
    DatingMessage& Face(const char* name) const { return *Find(name).GetComponent<DatingMessage>(); }
    void Tap(const char* name) const { Find(name).GetComponent<Ui::Button>()->OnClick().Invoke(); }

    struct Request {
        float At;
        int Choice;
    };

    StoryTesting::FreshProcess fresh;
    std::shared_ptr<DatingController> channel = std::make_shared<DatingController>();
    std::shared_ptr<DatingContainer> container = std::make_shared<DatingContainer>();
    std::shared_ptr<Parlune::Store::GemData> wallet = std::make_shared<Parlune::Store::GemData>();
    std::shared_ptr<Message> message = std::make_shared<Message>();
    SpriteRef cafe = SpriteNamed("Cafe"), park = SpriteNamed("Park"), smile = SpriteNamed("Anna-Smile"),
              sad = SpriteNamed("Anna-Sad");
    Engine::GameObject* root = nullptr;
    DatingView* view = nullptr;
    std::vector<Message> Script;
    size_t next = 0;
    std::vector<Request> Requests;
    float clock = 0.0f;
};

TEST_F(DateSceneTest, EachStageCommandAsksForTheNextLineAfterItsTransition) {
    struct Case {
        const char* Line;
        float Seconds;
    };
    const Case cases[] = {
        {"Action: &HideNpc", 0.1f},
        {"Action: &ShowNpc", 1.0f},
        {"Action: &SetLocation-Cafe", 0.0f},        // already shown
        {"Action: &SetNpcSprite-Anna-Smile", 0.0f}, // already shown
        {"Action: &SetNpcSprite-Anna-Sad", 0.25f},  // cross-fade
        {"Action: &SetLocation-Park", 1.76f},       // through black; the character stays hidden after it
        {"Action: &SetNpcSprite-Anna-Smile", 0.0f}, // hidden: swapped at once
        {"Action: &ShowNpc", 1.0f},
    };
    std::vector<std::vector<std::string>> script;
    for (const Case& c : cases) {
        script.push_back({c.Line});
    }
    script.push_back({"Anna: Here we are."});
    OpenDate(script);
    Run(6.0f);
    ASSERT_EQ(Requests.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float took = Requests[i + 1].At - Requests[i].At;
        EXPECT_NEAR(took, cases[i].Seconds, 0.035f) << cases[i].Line;
    }
    EXPECT_EQ(Find("Background").GetComponent<Ui::Image>()->Sprite(), park);
    EXPECT_EQ(Find("NpcSprite").GetComponent<Ui::Image>()->Sprite(), smile);
    EXPECT_TRUE(Active("NpcMessage"));
}

TEST_F(DateSceneTest, MissingPicturesAreLoggedAndTheDateGoesOn) {
    OpenDate({{"Action: &SetLocation-Moon"},
              {"Action: &SetNpcSprite-Ghost"},
              {"Action: &Dance"},
              {"Action: &HideNpc &SetLocation-Park"},
              {"Narrator: Later."}});
    {
        Testing::ExpectedErrors errors({"Sprite not found for command: Action: &SetLocation-Moon",
                                        "Sprite not found for Action: &SetNpcSprite-Ghost"});
        Run(6.0f);
    }
    ASSERT_EQ(Requests.size(), 5u) << "two commands on a line ask once, the unknown one at once";
    EXPECT_NEAR(Requests[1].At - Requests[0].At, 1.76f, 0.035f) << "an unknown background still fades";
    EXPECT_EQ(Requests[2].At, Requests[1].At) << "an unknown sprite advances at once";
    EXPECT_EQ(Requests[3].At, Requests[2].At) << "an unknown command advances at once";
    EXPECT_NEAR(Requests[4].At - Requests[3].At, 1.76f, 0.035f);
    EXPECT_EQ(Find("Background").GetComponent<Ui::Image>()->Sprite(), park);
    EXPECT_TRUE(Active("NarratorMessage"));
}

TEST_F(DateSceneTest, TheCharactersLineStaysWhileThePlayerAnswersIt) {
    OpenDate({{"Anna: Coffee?"},
              {"Player: Yes, please."},
              {"Player: Two sugars."},
              {"Anna: Sure."},
              {"Player: Hi: there &Paid", "Player: Hello"}});
    EXPECT_TRUE(Active("NpcMessage"));
    Tap("BtnFuther");
    EXPECT_TRUE(Active("NpcMessage")) << "a player line after a character line";
    EXPECT_TRUE(Active("PlayerMessage"));
    Tap("BtnFuther");
    EXPECT_FALSE(Active("NpcMessage")) << "a second player line in a row";
    Tap("BtnFuther");
    Tap("BtnFuther");
    EXPECT_TRUE(Active("NpcMessage")) << "a choice after a character line";
    EXPECT_FALSE(Active("BtnFuther"));

    auto& paid = *Find("BtnFirstChoice").GetComponent<GradientDatingMessage>();
    auto& free = *Find("BtnSecondChoice").GetComponent<GradientDatingMessage>();
    EXPECT_TRUE(paid.IsPayed());
    EXPECT_TRUE(Find("BtnFirstChoice").Find("PayedRoot")->ActiveSelf());
    EXPECT_FALSE(Find("BtnSecondChoice").Find("PayedRoot")->ActiveSelf());
    EXPECT_EQ(paid.Text().GetGameObject().GetComponent<Ui::RectTransform>()->SizeDelta(), (Ui::Vector2{398, 90}));
    EXPECT_EQ(free.Text().GetGameObject().GetComponent<Ui::RectTransform>()->SizeDelta(), (Ui::Vector2{520, 90}));
    EXPECT_EQ(Find("BtnFirstChoice").Find("PayedRoot")->Find("TxtPrice")->GetComponent<Ui::Text>()->GetText(),
              std::to_string(PRICE));

    OutOfGems outOfGems;
    Tap("BtnFirstChoice");
    EXPECT_EQ(outOfGems.Count, 1) << "too few gems open the store";
    EXPECT_TRUE(Active("BtnFirstChoice"));
    EXPECT_TRUE(Active("BtnSecondChoice"));

    wallet->Add(PRICE + 1);
    const std::string label = paid.Text().GetText();
    Tap("BtnFirstChoice");
    EXPECT_EQ(wallet->Count(), 1);
    EXPECT_FALSE(Active("BtnFirstChoice"));
    EXPECT_FALSE(Active("BtnSecondChoice"));
    EXPECT_EQ(Face("PlayerMessage").Text().GetText(), label) << "echoed as the button shows it";
    EXPECT_NE(label.find("Hi: there"), std::string::npos) << label;
    Tap("BtnFuther");
    EXPECT_EQ(Requests.back().Choice, 0);
}

TEST_F(DateSceneTest, TheCoverIsOpaqueBeforeTheEnd) {
    StoryTesting::BusRecorder bus;
    OpenDate({{"Anna: Bye!"}});
    Tap("BtnFuther");
    EXPECT_FALSE(Active("BtnFuther"));
    Ui::Image& cover = *Find("FadeImage").GetComponent<Ui::Image>();
    Run(0.3f);
    EXPECT_TRUE(bus.DateStates.empty());
    EXPECT_LT(cover.GetColor().A, 1.0f);
    Run(0.06f);
    EXPECT_EQ(bus.DateStates, std::vector<DateState>{DateState::End});
    EXPECT_EQ(cover.GetColor().A, 1.0f);
}

TEST_F(DateSceneTest, TheLoadingIndicatorShowsAfterTwoSecondsUnlessTheDateIsReady) {
    Engine::GameObject& object = root->CreateChild("DatingScreen");
    Engine::GameObject& loading = object.CreateChild("Loading");
    loading.SetActive(false);
    object.SetActive(false);
    auto& screen = object.AddComponent<Parlune::Screens::DatingScreen>();
    screen.SetCanvasGroup(object.AddComponent<Ui::CanvasGroup>());
    screen.SetParts({view, &loading});
    object.SetActive(true);

    screen.Show();
    Run(1.9f);
    EXPECT_FALSE(loading.ActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(loading.ActiveSelf());
    screen.Hide();
    EXPECT_FALSE(loading.ActiveSelf());

    screen.Show();
    Run(1.0f);
    container->FillContainer(DatingData(nullptr, cafe, smile, true, {}, {}));
    Run(1.5f);
    EXPECT_FALSE(loading.ActiveSelf()) << "a date ready within 2 s never shows it";
}

} // namespace
