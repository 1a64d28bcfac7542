#pragma once

#include "StoryTesting.h"
#include "conversations/DatingController.h"
#include "conversations/DatingData.h"
#include "conversations/Message.h"
#include "conversations/MessageRequest.h"
#include "conversations/dating/DatingMessage.h"
#include "conversations/dating/GradientDatingMessage.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace DateStageTesting {

constexpr float FRAME = 0.01f;

inline Parlune::Chat::SpriteRef SpriteNamed(const std::string& name) {
    auto sprite = std::make_shared<Assets::Sprite>();
    sprite->Name = name;
    return sprite;
}

// What the date scene and the onboarding scene tests share: the stage's objects built under one root as the
// builder wires them, without the look, and a scripted story on the channel: each request for a step hands out
// the next scripted line (or choices), and the end of the script is the end of the story. Each request is
// recorded with the fixture's clock, which Run advances frame by frame.
class DateStageTest : public ::testing::Test {
protected:
    using DatingMessage = Parlune::UI::DatingMessage;
    using GradientDatingMessage = Parlune::UI::GradientDatingMessage;

    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // Fills the parts every date-like view has (a view's Parts type names them alike) with objects under root.
    template <class Parts>
    void BuildStage(Parts& parts, bool pricedChoices) {
        parts.Background = &ImageOf("Background");
        parts.NpcSprite = &ImageOf("NpcSprite");
        parts.FadeImage = &ImageOf("FadeImage");
        parts.NpcMessage = &Bubble<DatingMessage>("NpcMessage");
        parts.NarratorMessage = &Bubble<DatingMessage>("NarratorMessage");
        parts.OtherMessage = &Bubble<DatingMessage>("OtherMessage");
        parts.PlayerMessage = &Bubble<GradientDatingMessage>("PlayerMessage", pricedChoices);
        parts.BtnFirstChoice = &Bubble<GradientDatingMessage>("BtnFirstChoice", pricedChoices);
        parts.BtnSecondChoice = &Bubble<GradientDatingMessage>("BtnSecondChoice", pricedChoices);
        parts.BtnFuther = &ButtonOf("BtnFuther");
        parts.BackgroundBlack = SpriteNamed("Black");
    }

    // Answers the channel's requests from Script.
    void ScriptTheStory() {
        channel->OnNextMessageRequest.Subscribe([this](const Parlune::Chat::MessageRequest& request) {
            Requests.push_back({clock, request.ChoiceNumber});
            if (next < Script.size()) {
                *message = Script[next++];
                channel->OnMessageChanged.Invoke(message);
            } else {
                channel->OnNoNextMessage.Invoke();
            }
        });
    }
    void AddScript(std::vector<std::vector<std::string>> script) {
        for (auto& answers : script) {
            Parlune::Chat::Message step;
            step.Answers = std::move(answers);
            Script.push_back(std::move(step));
        }
    }

    Ui::Image& ImageOf(const char* name) {
        Engine::GameObject& object = root->CreateChild(name);
        object.AddComponent<Ui::RectTransform>();
        return object.AddComponent<Ui::Image>();
    }
    Ui::Button& ButtonOf(const char* name) { return ImageOf(name).GetGameObject().AddComponent<Ui::Button>(); }
    // A bubble or choice button; a priced gradient face also has the price badge a paid choice shows.
    template <class T>
    T& Bubble(const char* name, bool priced = false) {
        Ui::Button& button = ButtonOf(name);
        Engine::GameObject& object = button.GetGameObject();
        Engine::GameObject& text = object.CreateChild("Text");
        text.AddComponent<Ui::RectTransform>();
        Ui::Text& label = text.AddComponent<Ui::Text>();
        if constexpr (std::is_same_v<T, GradientDatingMessage>) {
            GradientDatingMessage::GradientParts gradient;
            if (priced) {
                Engine::GameObject& payed = object.CreateChild("PayedRoot");
                gradient.PayedRoot = &payed;
                gradient.TxtPrice = &payed.CreateChild("TxtPrice").AddComponent<Ui::Text>();
            }
            gradient.ColorGradient = &object.AddComponent<Ui::Gradient>();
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
    std::shared_ptr<Parlune::Chat::DatingController> channel = std::make_shared<Parlune::Chat::DatingController>();
    std::shared_ptr<Parlune::Chat::Message> message = std::make_shared<Parlune::Chat::Message>();
    Engine::GameObject* root = nullptr;
    std::vector<Parlune::Chat::Message> Script;
    size_t next = 0;
    std::vector<Request> Requests;
    float clock = 0.0f;
};

} // namespace DateStageTesting
