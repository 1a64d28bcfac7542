/*
 * Plays a date's story one line at a time: ShowLine sorts a line by its kind, clears the last one,
 * then fills a bubble, shows two choices or starts the line's stage commands. Bubbles and choices
 * wait for a tap, while commands move the story on themselves: each reports to TransitionDone, and
 * the last report calls the NextLine hook. That hook can lead back into ShowLine before the outer
 * call has returned. Command callbacks carry the value _action had when they started, which tells
 * a current report from an outdated one. SetParts has to come before the first line, because most
 * images and bubbles are used without a null check.
 */
#include "conversations/dating/DateStage.h"

#include "conversations/dating/DatingMessage.h"
#include "conversations/dating/GradientDatingMessage.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"

namespace Parlune::Chat {
namespace {

using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

// Matches anywhere in the text and ignores case, so a speaker prefix or a command counts wherever
// it stands in the line.
bool Has(std::string_view text, std::string_view value) {
    return StringExtentions::CaseInsensitiveContains(text, value, StringComparison::OrdinalIgnoreCase);
}

// The first sprite of the list whose name the line holds, or none.
SpriteRef FindNamed(const std::vector<SpriteRef>* sprites, const std::string& line) {
    if (sprites != nullptr) {
        for (const SpriteRef& sprite : *sprites) {
            // Null entries are skipped. List order decides when one name is part of another: with
            // "Park" listed before "Park-Night", a line holding "Park-Night" gets "Park".
            if (sprite && Has(line, sprite->Name)) {
                return sprite;
            }
        }
    }
    return nullptr;
}

} // namespace

DateStage::DateStage(Engine::Component& owner, Hooks hooks) : _owner(owner), _hooks(std::move(hooks)) {}

DialogAnswerType DateStage::KindOf(const Message& message) {
    if (message.Answers.size() >= 2) {
        return DialogAnswerType::Choice;
    }
    // The conditional yields a string of its own, kept alive by the reference, so an empty message
    // is tested as an empty line and falls through to NPC.
    const std::string& line = message.Answers.empty() ? std::string() : message.Answers.front();
    // The order of these tests is the priority: a line holding both the player and the action
    // prefix is a Player line, and its commands do not run.
    if (Has(line, GlobalStrings::PLAYER_CHAT_PREFIX)) {
        return DialogAnswerType::Player;
    }
    if (Has(line, GlobalStrings::NARRATOR_CHAT_PREFIX)) {
        return DialogAnswerType::Narrator;
    }
    if (Has(line, GlobalStrings::ACTION_CHAT_PREFIX)) {
        return DialogAnswerType::Action;
    }
    if (Has(line, GlobalStrings::OTHER_CHAT_PREFIX)) {
        return DialogAnswerType::Other;
    }
    return DialogAnswerType::NPC;
}

void DateStage::Connect(std::function<void()> onFurther, std::function<void(int)> onChoice) {
    if (_parts.BtnFirstChoice != nullptr && _parts.BtnFirstChoice->Button() != nullptr) {
        _parts.BtnFirstChoice->Button()->OnClick().AddListener(_owner, [onChoice] { onChoice(0); });
    }
    if (_parts.BtnSecondChoice != nullptr && _parts.BtnSecondChoice->Button() != nullptr) {
        _parts.BtnSecondChoice->Button()->OnClick().AddListener(_owner, [onChoice] { onChoice(1); });
    }
    if (_parts.BtnFuther != nullptr) {
        _parts.BtnFuther->OnClick().AddListener(_owner, std::move(onFurther));
    }
}

void DateStage::Disconnect() {
    for (UI::GradientDatingMessage* choice : {_parts.BtnFirstChoice, _parts.BtnSecondChoice}) {
        if (choice != nullptr && choice->Button() != nullptr) {
            choice->Button()->OnClick().RemoveAllListeners();
        }
    }
    if (_parts.BtnFuther != nullptr) {
        _parts.BtnFuther->OnClick().RemoveAllListeners();
    }
}

void DateStage::ShowFurther(bool active) {
    if (_parts.BtnFuther != nullptr) {
        _parts.BtnFuther->GetGameObject().SetActive(active);
    }
}

void DateStage::Hide(UI::DatingMessage* message) {
    if (message != nullptr) {
        message->HideWithAnimation();
    }
}

void DateStage::SetAlpha(Ui::Image& image, float alpha) {
    Ui::Color color = image.GetColor();
    color.A = alpha;
    image.SetColor(color);
}

void DateStage::HideAll() {
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (UI::DatingMessage* message :
         {static_cast<UI::DatingMessage*>(_parts.PlayerMessage), _parts.NpcMessage, _parts.NarratorMessage,
          _parts.OtherMessage, static_cast<UI::DatingMessage*>(_parts.BtnFirstChoice),
          static_cast<UI::DatingMessage*>(_parts.BtnSecondChoice)}) {
        Hide(message);
    }
    ShowFurther(false);
}

void DateStage::SetPlayerColors(Ui::Color colorA, Ui::Color colorB) {
    // Unlike Hide, this needs all three faces to be set.
    for (UI::GradientDatingMessage* face : {_parts.BtnFirstChoice, _parts.BtnSecondChoice, _parts.PlayerMessage}) {
        face->ColorGradient().SetColors(colorA, colorB);
    }
}

void DateStage::StartLines() {
    SetAlpha(*_parts.Background, 1.0f);
    _hooks.NextLine();
}

void DateStage::Restart() {
    // Raising the number silences the plain image fades, the hide and the cross-fade, which are
    // not sequences on the owner. A cross-fade under way may still put its sprite in place, but
    // its report no longer counts.
    ++_action;
    _pendingTransitions = 0;
    Tween::Tweens::Kill(&_owner); // the command sequences
}

// Works from the new kind and the one before it. NPC then Player keeps the character's bubble;
// Player then Choice hides it, since the player had already answered.
void DateStage::HideForNextLine(DialogAnswerType kind) {
    const auto answering = [](DialogAnswerType type) {
        return type == DialogAnswerType::Player || type == DialogAnswerType::Choice;
    };
    Hide(_parts.NarratorMessage);
    // The character's last line stays while the player answers it.
    if (!(answering(kind) && !answering(_prevAnswerType))) {
        Hide(_parts.NpcMessage);
    }
    Hide(_parts.PlayerMessage);
    Hide(_parts.OtherMessage);
    Hide(_parts.BtnFirstChoice);
    Hide(_parts.BtnSecondChoice);
    ShowFurther(false);
}

void DateStage::ShowLine(const Message& message) {
    // An empty message changes nothing: the last line stays up and no next line is asked for.
    if (message.Answers.empty()) {
        return;
    }
    const DialogAnswerType kind = KindOf(message);
    HideForNextLine(kind);
    const std::string line = message.Answers.front(); // the model refills the message at the next step
    switch (kind) {
    case DialogAnswerType::Narrator:
    case DialogAnswerType::Player:
    case DialogAnswerType::NPC:
    case DialogAnswerType::Other: {
        UI::DatingMessage* bubble = kind == DialogAnswerType::Narrator ? _parts.NarratorMessage
                                    : kind == DialogAnswerType::Player ? _parts.PlayerMessage
                                    : kind == DialogAnswerType::NPC    ? _parts.NpcMessage
                                                                       : _parts.OtherMessage;
        bubble->Show(line, true);
        ShowFurther(true);
        if (_hooks.FurtherShown) {
            _hooks.FurtherShown();
        }
        break;
    }
    case DialogAnswerType::Choice:
        ShowChoices(message);
        break;
    case DialogAnswerType::Action:
        RunCommands(line);
        break;
    }
    // Recorded last: after a command that asked for the next line at once, the action line's kind stands.
    _prevAnswerType = kind;
}

void DateStage::ShowChoices(const Message& message) {
    if (_hooks.BeforeChoices) {
        _hooks.BeforeChoices(message);
    }
    // KindOf gives Choice only for two or more answers, so both indexes exist; a third answer
    // would not be shown. The Further button stays hidden, so the player has to choose.
    _parts.BtnFirstChoice->Show(message.Answers[0], false);
    _parts.BtnSecondChoice->Show(message.Answers[1], false);
}

void DateStage::RunCommands(const std::string& line) {
    const bool hide = Has(line, GlobalStrings::HIDE_NPC_COMMAND);
    const bool show = Has(line, GlobalStrings::SHOW_NPC_COMMAND);
    const bool location = Has(line, GlobalStrings::NEXT_LOCATION);
    const bool sprite = Has(line, GlobalStrings::SET_NPC_SPRITE);
    const int commands = int(hide) + int(show) + int(location) + int(sprite);
    // Raised even for a line without a known command, so transitions of an earlier action line can
    // no longer ask for a line.
    ++_action;
    if (commands == 0) {
        Engine::Log::Warning("Action line without a known command, skipped: " + line);
        _hooks.NextLine();
        return;
    }
    if (commands > 1) {
        Engine::Log::Warning("Action line with several commands; the next line follows the last of them: " + line);
    }
    // The full count is set before any command starts, because a command may finish at once. With
    // hide and an unknown sprite, the count goes from 2 to 1 immediately, and the hide fade brings
    // it to 0 after 0.1 s; counting up per command could reach 0 too early.
    _pendingTransitions = commands;
    const uint64_t action = _action;
    if (hide) {
        HideNpc();
    }
    // If an earlier command has led to a Restart or a newer action line, the number differs and
    // the rest of this line is dropped.
    if (show && action == _action) {
        ShowNpc();
    }
    if (location && action == _action) {
        SetLocation(line);
    }
    if (sprite && action == _action) {
        SetNpcSprite(line);
    }
}

void DateStage::TransitionDone(uint64_t action) {
    // Ignores reports from an older action line, and any report beyond the expected count, so one
    // line cannot ask for the next twice.
    if (action != _action || _pendingTransitions <= 0) {
        return;
    }
    if (--_pendingTransitions == 0) {
        _hooks.NextLine();
    }
}

void DateStage::HideNpc() {
    const uint64_t action = _action;
    Tween::Tweens::Fade(*_parts.NpcSprite, 0.0f, NPC_FADE_SECONDS).OnComplete([this, action] {
        TransitionDone(action);
    });
}

void DateStage::ShowNpc() {
    const uint64_t action = _action;
    // Nearly all of the fade happens in the first 0.1 s; the last hundredth takes 0.9 s, so the
    // story waits a full second while the character already looks present.
    Tween::Tweens::Sequence(_owner)
        .Append(Tween::Tweens::Fade(*_parts.NpcSprite, NPC_SHOW_FIRST_ALPHA, NPC_FADE_SECONDS))
        .Append(Tween::Tweens::Fade(*_parts.NpcSprite, 1.0f, NPC_SHOW_REST_SECONDS))
        .AppendCallback([this, action] { TransitionDone(action); });
}

void DateStage::SetLocation(const std::string& line) {
    const uint64_t action = _action;
    const SpriteRef& shown = _parts.Background->Sprite();
    // Naming the background already shown finishes at once, with no fade, and leaves the character
    // visible.
    if (shown && Has(line, shown->Name)) {
        TransitionDone(action);
        return;
    }
    Tween::SequenceHandle sequence = Tween::Tweens::Sequence(_owner);
    // The character fades out before the change and nothing in this sequence brings it back; that
    // takes a show command. With a background shown the steps take 0.1 + 0.33 + 0.33 + 1 = 1.76 s,
    // and without one the fade to black is left out, giving 1.43 s.
    sequence.Append(Tween::Tweens::Fade(*_parts.NpcSprite, 0.0f, NPC_FADE_SECONDS));
    if (shown) {
        sequence.Append(Tween::Tweens::Fade(*_parts.FadeImage, 1.0f, COVER_FADE_SECONDS));
    }
    // The line is copied because this runs after the caller has returned. A newer action line
    // raises the number without killing this sequence, so the check keeps an old location from
    // replacing a newer one.
    sequence.AppendCallback([this, line, action] {
        if (action == _action) {
            SwapBackground(line);
        }
    });
    sequence.Append(Tween::Tweens::Fade(*_parts.FadeImage, 0.0f, COVER_FADE_SECONDS))
        .AppendInterval(LOCATION_PAUSE_SECONDS)
        .AppendCallback([this, action] { TransitionDone(action); });
}

void DateStage::SwapBackground(const std::string& line) {
    if (Has(line, BACKGROUND_BLACK)) {
        _parts.Background->SetSprite(_parts.BackgroundBlack);
        return;
    }
    if (SpriteRef found = FindNamed(_parts.Backgrounds, line)) {
        _parts.Background->SetSprite(found);
        return;
    }
    // The old background stays, and the sequence still uncovers it and asks for the next line.
    Engine::Log::Error("Sprite not found for command: " + line);
}

void DateStage::SetNpcSprite(const std::string& line) {
    const uint64_t action = _action;
    const SpriteRef found = FindNamed(_parts.NpcSprites, line);
    if (!found) {
        // This may ask for the next line at once; the log can still read the line afterwards
        // because it is ShowLine's own copy.
        TransitionDone(action);
        Engine::Log::Error("Sprite not found for " + line);
        return;
    }
    // Called before the cases below, so the view hears of the sprite even when it is already
    // shown.
    if (_hooks.NpcSpriteFound) {
        _hooks.NpcSpriteFound(found);
    }
    if (_parts.NextNpcSprite == nullptr) {
        _parts.NpcSprite->SetSprite(found); // no cross-fade on this stage
        TransitionDone(action);
        return;
    }
    const SpriteRef& shown = _parts.NpcSprite->Sprite();
    if (shown && shown->Name == found->Name) {
        TransitionDone(action);
        return;
    }
    if (_parts.NpcSprite->GetColor().A <= 0.0f) {
        _parts.NpcSprite->SetSprite(found); // hidden: nothing to cross-fade from
        TransitionDone(action);
        return;
    }
    // Stops an earlier cross-fade on this image, so that two fades do not drive its alpha
    // together.
    Tween::Tweens::Kill(_parts.NextNpcSprite);
    _parts.NextNpcSprite->SetSprite(found);
    Tween::Tweens::Fade(*_parts.NextNpcSprite, 1.0f, _parts.NpcSpriteCrossfadeTime).OnComplete([this, found, action] {
        // Done whatever the action number, so an outdated cross-fade also ends with the overlay
        // empty. Its alpha goes back to 0 because the next cross-fade starts from there; left at
        // 1, the new sprite would appear at once.
        _parts.NpcSprite->SetSprite(found);
        _parts.NextNpcSprite->SetSprite(nullptr);
        _parts.NextNpcSprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        TransitionDone(action);
    });
}

} // namespace Parlune::Chat
