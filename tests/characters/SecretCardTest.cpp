/*
 * Runs three real cards under a real container and screen, advancing the engine's frame loop by
 * hand. A tap is a direct call of OnPointerUp. Its effects are read in two places: the spy on the
 * event bus counts the requests raised, and the saved rect and face pointers show how far a card
 * has turned. Checks therefore depend on how much frame time has been run since the tap.
 */
#include "characters/secret/SecretCard.h"

#include "characters/secret/SecretCardContainer.h"
#include "characters/secret/SecretLikeScreen.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/ISecretNpcRequestListener.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Parlune::UI::SecretCard;

struct RequestSpy : Parlune::Types::ISecretNpcRequestListener {
    int Requests = 0;
    void OnSecretNpcRequest() override { ++Requests; }
};

// The secret-like screen with three cards of a 0.6 s turn, on the frame loop's own clock.
class SecretCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        Parlune::Core::Events::EventBus::Subscribe(&spy);
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Main").CreateGameObject("SecretLikeScreen");
        object.AddComponent<Ui::RectTransform>();
        Ui::CanvasGroup& group = object.AddComponent<Ui::CanvasGroup>();
        std::vector<SecretCard*> built;
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& cardObject = object.CreateChild("Card" + std::to_string(i));
            Ui::RectTransform& rect = cardObject.AddComponent<Ui::RectTransform>();
            Engine::GameObject& face = cardObject.CreateChild("Face");
            face.AddComponent<Ui::RectTransform>();
            faces.push_back(&face);
            SecretCard& card = cardObject.AddComponent<SecretCard>();
            card.SetFlipTime(0.6f);
            card.SetRectTransform(rect);
            card.SetFace(face.AddComponent<Ui::Image>(), "");
            // The face starts hidden, so a later active face shows that the card's turn has passed
            // its middle.
            face.SetActive(false);
            rects.push_back(&rect);
            built.push_back(&card);
        }
        auto& container = object.AddComponent<Parlune::UI::SecretCardContainer>();
        container.SetSecretCards(built);
        screen = &object.AddComponent<Parlune::Screens::SecretLikeScreen>();
        screen->SetCanvasGroup(group);
        screen->SetSecretCardContainer(container);
        cards = built;
        Engine::FrameLoop::Step(0.02);
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    void Release(int card) { cards[static_cast<size_t>(card)]->OnPointerUp({}); }
    // Steps frames of 0.05 s, so 0.2 s takes four. Because t is a running sum of rounded values, a
    // longer run may take one frame more than the division suggests.
    static void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            Engine::FrameLoop::Step(0.05);
        }
    }

    RequestSpy spy;
    std::vector<SecretCard*> cards;
    // Index i means the same card in cards, rects and faces.
    std::vector<Ui::RectTransform*> rects;
    std::vector<Engine::GameObject*> faces;
    Parlune::Screens::SecretLikeScreen* screen = nullptr;
};

// The first tap locks the choice: the tap on card 2 and the repeated one on card 1 must change
// nothing.
TEST_F(SecretCardTest, OneCardTurnsPerVisitAndRaisesOneRequest) {
    Release(1);
    Release(2); // a second tap while the first card turns
    Release(1);
    Run(0.2);
    EXPECT_EQ(spy.Requests, 0); // half of the 0.6 s turn is not over
    EXPECT_FALSE(faces[1]->ActiveSelf());
    // Now 0.5 s have run in total, past the half-turn at 0.3 s, where the face appears and the
    // request is raised.
    Run(0.3);
    EXPECT_EQ(spy.Requests, 1);
    EXPECT_TRUE(faces[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(rects[1]->LocalScale().X, 0.0f); // it stays narrowed: the match screen follows
    EXPECT_FLOAT_EQ(rects[2]->LocalScale().X, 1.0f);
    // Card 2 never turned, yet it no longer takes taps.
    EXPECT_FALSE(cards[2]->IsClickable() || cards[2]->IsFlipping());
    Release(0);
    Run(0.5);
    EXPECT_EQ(spy.Requests, 1);
}

// A tap after Show must work again. The spy is not reset between the visits, so the second request
// brings its count to 2.
TEST_F(SecretCardTest, ShowingTheScreenAgainDealsEveryCardFaceDown) {
    Release(0);
    Run(0.5);
    screen->Show();
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_TRUE(cards[i]->IsClickable() && !cards[i]->IsFlipping()) << i;
        EXPECT_FLOAT_EQ(rects[i]->LocalScale().X, 1.0f) << i;
        EXPECT_FALSE(faces[i]->ActiveSelf()) << i;
    }
    Release(2);
    Run(0.5);
    EXPECT_EQ(spy.Requests, 2);
}

} // namespace
