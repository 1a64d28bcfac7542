#pragma once

#include "conversations/DatingController.h"
#include "conversations/DatingData.h"
#include "conversations/StoryView.h"
#include "conversations/dating/DateStage.h"
#include "conversations/dating/DialogAnswerType.h"
#include "foundation/types/OnboardingState.h"
#include "platform/engine/Event.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Image;
} // namespace Ui

namespace Parlune::UI {

class DatingMessage;
class GradientDatingMessage;
class ScaleAnimation;

// The new player's first conversation, played in the look of a date: a background, a companion's sprite, the
// bubbles, a pulsing Further button and two choices. Unlike a date it is free, a tapped choice goes to the
// story at once without an echo, a tap hint points at Further until the player first taps it, the player's
// bubble and the choices always wear the game's own colour pair, and the first companion sprite the story
// shows after a pick ("HappyTorvo" or "HappyVelna") tells the game whom the player wants to meet.
//
// Show sets the scene and fades in from black over 2 s; then the first line is asked for. The end of the story
// or the skip button ends the onboarding: OnboardingState End or Skip on the event bus, the cover to black over
// 0.33 s, then OnOnBoardingEnd. It ends once, whichever comes first (a second skip, a skip during the closing
// fade, or the story's end after a skip changes nothing), and from then on it asks for no line, so a skip during
// the opening fade leaves the story where it was.
//
// Action lines run the date's stage commands: an unknown one is logged and skipped, several on one line run
// together and the next line is asked for once, when the last has finished.
class OnBoardingView : public Chat::StoryView {
public:
    static constexpr const char* BACKGROUND_BLACK = Chat::DateStage::BACKGROUND_BLACK;
    static constexpr const char* PICK_MAN_SPRITE = "HappyTorvo";
    static constexpr const char* PICK_WOMAN_SPRITE = "HappyVelna";
    static constexpr float OPENING_FADE_SECONDS = Chat::DateStage::OPENING_FADE_SECONDS;
    static constexpr float COVER_FADE_SECONDS = Chat::DateStage::COVER_FADE_SECONDS; // the closing fade
    static constexpr Ui::Color PLAYER_MESSAGE_COLOR_A{0.662f, 0.49f, 1.0f, 1.0f};
    static constexpr Ui::Color PLAYER_MESSAGE_COLOR_B{0.45f, 0.427f, 1.0f, 1.0f};

    // Scene data, set by the builder before the view's first frame.
    struct Parts {
        GradientDatingMessage* PlayerMessage = nullptr;
        DatingMessage* NpcMessage = nullptr;
        DatingMessage* NarratorMessage = nullptr;
        DatingMessage* OtherMessage = nullptr;
        Ui::Button* BtnFuther = nullptr;
        GradientDatingMessage* BtnFirstChoice = nullptr;
        GradientDatingMessage* BtnSecondChoice = nullptr;
        Ui::Image* Background = nullptr;
        Ui::Image* NpcSprite = nullptr;
        Ui::Image* FadeImage = nullptr; // the full-screen black cover
        Chat::SpriteRef BackgroundBlack;
        Engine::GameObject* ImgClickHand = nullptr; // the tap hint
        Ui::Button* BtnSkip = nullptr;
        ScaleAnimation* BtnFutherAnimation = nullptr; // may be null
        std::shared_ptr<const Chat::DatingData> DatingData;
        Ui::Color PlayerMessageColorA = PLAYER_MESSAGE_COLOR_A;
        Ui::Color PlayerMessageColorB = PLAYER_MESSAGE_COLOR_B;
    };

    explicit OnBoardingView(std::shared_ptr<Chat::DatingController> datingController);

    void SetParts(Parts parts);

    // Raised once, when the closing fade has finished.
    Engine::Event<> OnOnBoardingEnd;

    void Start() override;
    void OnDestroy() override;

    // Sets up the scene and starts the opening fade.
    void Show();
    // Asks for a line, unless the onboarding has ended.
    void LoadMessage(int choice) override;
    void OnMessageChanged(const std::shared_ptr<Chat::Message>& message) override;
    void OnNoNextMessage();
    void OnBtnFirstChoiceClicked() { LoadMessage(0); }
    void OnBtnSecondChoiceClicked() { LoadMessage(1); }
    void OnBtnFutherClicked();
    // The skip button: ends the onboarding.
    void SkipFade();

    bool CompanionWasPicked() const { return _companionWasPicked; }
    bool ShouldShowClickHand() const { return _shouldShowClickHand; }
    bool HasEnded() const { return _ended; }

private:
    Chat::DateStage::Hooks StageHooks();
    void StartDate();
    void PulseFurther();
    void EndOnBoarding(Types::OnboardingState state);
    void PickCompanion(const std::string& spriteName);

    std::shared_ptr<Chat::DatingController> _datingController;
    Parts _parts;
    Chat::DateStage _stage; // the bubbles and the stage commands, as in a date; the end makes them stale
    bool _companionWasPicked = false;
    bool _shouldShowClickHand = true;
    bool _ended = false;
    uint64_t _noNextSubscription = 0;
};

} // namespace Parlune::UI
