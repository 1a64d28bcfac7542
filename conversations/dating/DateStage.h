#pragma once

#include "conversations/DatingData.h"
#include "conversations/Message.h"
#include "conversations/dating/DialogAnswerType.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Component;
}
namespace Ui {
class Button;
class Image;
} // namespace Ui
namespace Parlune::UI {
class DatingMessage;
class GradientDatingMessage;
} // namespace Parlune::UI

namespace Parlune::Chat {

// The stage a date plays on, shared by the date scene and the new player's first conversation: the bubbles, the
// Further button, the two choices, the background, the character's sprite and the black cover. It shows a story
// line in its bubble (or the two choices) and runs an action line's stage commands: hide or show the character,
// change the location through black, change the character's sprite.
//
// Each acting command finishes once; when the last command of a line has finished the stage asks its view for
// the next line (Hooks::NextLine). An action line without a known command is logged and skipped, so the player
// never waits with nothing to tap; a line with several commands asks for the next line once. Restart makes the
// transitions still running stale, so they ask for nothing.
//
// A sprite change cross-fades through NextNpcSprite. Without that image, or while the character is hidden, it
// swaps the sprite at once (a cross-fade would show the new sprite before the character appears).
//
// The stage is a plain part of its view: its sequences run on the view (the owner given), so they die with it,
// and the view's Kill of its own tweens stops them too. It borrows the scene's images and bubbles, which the view's
// object owns.
class DateStage {
public:
    static constexpr const char* BACKGROUND_BLACK = "Background-black";
    static constexpr float OPENING_FADE_SECONDS = 2.0f;
    static constexpr float NPC_FADE_SECONDS = 0.1f;      // hide, and the first step of show
    static constexpr float NPC_SHOW_REST_SECONDS = 0.9f; // the rest of show
    static constexpr float NPC_SHOW_FIRST_ALPHA = 0.99f;
    static constexpr float COVER_FADE_SECONDS = 0.33f; // each way through black, and the closing fade
    static constexpr float LOCATION_PAUSE_SECONDS = 1.0f;
    static constexpr float DEFAULT_CROSSFADE_SECONDS = 0.25f;

    // The scene, borrowed from the view's Parts. The sprite lists belong to the date's assets, which the view
    // holds for as long as it lives; a null list is an empty one.
    struct Parts {
        UI::GradientDatingMessage* PlayerMessage = nullptr;
        UI::DatingMessage* NpcMessage = nullptr;
        UI::DatingMessage* NarratorMessage = nullptr;
        UI::DatingMessage* OtherMessage = nullptr;
        Ui::Button* BtnFuther = nullptr;
        UI::GradientDatingMessage* BtnFirstChoice = nullptr;
        UI::GradientDatingMessage* BtnSecondChoice = nullptr;
        Ui::Image* Background = nullptr;
        Ui::Image* NpcSprite = nullptr;
        Ui::Image* NextNpcSprite = nullptr; // over NpcSprite during a cross-fade; null: sprites change at once
        Ui::Image* FadeImage = nullptr;     // the full-screen black cover
        SpriteRef BackgroundBlack;
        const std::vector<SpriteRef>* Backgrounds = nullptr;
        const std::vector<SpriteRef>* NpcSprites = nullptr;
        float NpcSpriteCrossfadeTime = DEFAULT_CROSSFADE_SECONDS;
    };

    // What the view adds. NextLine is required; the others may be empty.
    struct Hooks {
        std::function<void()> NextLine;                       // asks the story for its next line
        std::function<void(const Message&)> BeforeChoices;    // before the two choices show
        std::function<void()> FurtherShown;                   // a bubble's line has shown the Further button
        std::function<void(const SpriteRef&)> NpcSpriteFound; // a sprite command named this sprite
    };

    DateStage(Engine::Component& owner, Hooks hooks);

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The kind of a line: Choice for two or more answers, else by its first answer's speaker prefix.
    static DialogAnswerType KindOf(const Message& message);

    // Ties the Further and choice buttons to the view (the choice handler gets 0 or 1); Disconnect unties them.
    void Connect(std::function<void()> onFurther, std::function<void(int)> onChoice);
    void Disconnect();

    // Hides every bubble, both choices and the Further button.
    void HideAll();
    // Shows a story line: hides the last one (the character's line stays while the player answers it), then
    // shows the new line in its bubble with the Further button, the two choices, or runs its commands.
    void ShowLine(const Message& message);
    // Sets the colour pair of the player's bubble and the choices.
    void SetPlayerColors(Ui::Color colorA, Ui::Color colorB);
    // Shows the background fully and asks for the first line.
    void StartLines();
    // Makes the running transitions stale and stops the command sequences.
    void Restart();

    void ShowFurther(bool active);
    static void Hide(UI::DatingMessage* message);
    static void SetAlpha(Ui::Image& image, float alpha);

    // The command line running; a transition started under an older one asks for nothing.
    uint64_t Action() const { return _action; }
    DialogAnswerType PrevAnswerType() const { return _prevAnswerType; }

private:
    void HideForNextLine(DialogAnswerType kind);
    void ShowChoices(const Message& message);
    void RunCommands(const std::string& line);
    void HideNpc();
    void ShowNpc();
    void SetLocation(const std::string& line);
    void SwapBackground(const std::string& line);
    void SetNpcSprite(const std::string& line);
    void TransitionDone(uint64_t action);

    Engine::Component& _owner;
    Hooks _hooks;
    Parts _parts;
    DialogAnswerType _prevAnswerType = DialogAnswerType::Other;
    uint64_t _action = 0;
    int _pendingTransitions = 0;
};

} // namespace Parlune::Chat
