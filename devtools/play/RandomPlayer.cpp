/*
 * Plays the game at random for a stretch of game time, without checking the outcome. Play runs in
 * rounds: it may fill in a selected field, tries to make one move, then lets a few frames pass.
 * Moves step the game through Frame, which advances the host, the shared clock and the count of
 * played seconds together. The choices come from one seeded generator, so adding or reordering a
 * draw changes what the same seed plays from there on.
 */
#include "devtools/play/RandomPlayer.h"

#include "conversations/chat/ChatButton.h"
#include "devtools/play/IPlayHost.h"
#include "devtools/play/SceneQuery.h"
#include "platform/engine/Application.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/purchases/PurchasingService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Parlune::Tools {

namespace {

using SceneQuery::IsShown;
using SceneQuery::Named;

// The element's centre when hit testing there reaches it (nothing covers it), else false.
bool Reachable(const Engine::GameObject& object, Ui::Vector2& centre) {
    const Engine::GameObject* hit = nullptr;
    return SceneQuery::HitAtCentre(object, centre, hit) && SceneQuery::Reaches(object, hit);
}

bool IsAnswer(const Engine::GameObject& object) {
    const auto* answer = object.GetComponent<Parlune::UI::ChatButton>();
    return answer != nullptr && !answer->Text().GetText().empty();
}

} // namespace

RandomPlayer::RandomPlayer(IPlayHost& host, std::shared_ptr<Engine::DateTime> clock, uint32_t seed)
    : _host(host), _clock(std::move(clock)), _random(seed) {}

void RandomPlayer::Play(double gameSeconds) {
    // Counted from what has been played already, so a second call plays its own full stretch. The
    // end is checked between rounds only, so the last round can run past it.
    const double end = _played + gameSeconds;
    while (_played < end) {
        // A field being edited gets a name (the profile cannot be left without one).
        if (Ui::EventSystem::Selected() != nullptr && Chance(50)) {
            Ui::EventSystem::TextInput("Robin");
            Frame(SHORTEST_FRAME_SECONDS);
            Ui::EventSystem::Submit();
        }
        // Each kind of move in turn gets its chance; when none is there to make, a tap somewhere.
        const bool moved = (Chance(30) && DragTheCard()) || (Chance(40) && TapSomeButton(true)) ||
                           (Chance(10) && Purchase()) || (Chance(50) && TapSomeButton(false));
        // With no move made, 3% of rounds pause, half of the other 97% (48.5%) tap at random, and
        // the rest only let frames pass.
        if (moved) {
            ++_moves;
        } else if (Chance(3)) {
            Pause();
            ++_moves;
        } else if (Chance(50)) {
            TapAnywhere();
            ++_moves;
        }
        Frames(std::uniform_int_distribution<int>(1, 6)(_random));
    }
}

bool RandomPlayer::Chance(int percent) {
    return std::uniform_int_distribution<int>(1, 100)(_random) <= percent;
}

void RandomPlayer::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame(std::uniform_real_distribution<double>(SHORTEST_FRAME_SECONDS, LONGEST_FRAME_SECONDS)(_random));
    }
}

void RandomPlayer::Frame(double seconds) {
    _host.Frame(seconds);
    *_clock += Engine::TimeSpan::FromSeconds(seconds);
    _played += seconds;
}

// A tap is a gesture of zero frames: the loop, and with it the division by frames, is skipped.
// With 10 frames and byX 450 the finger goes to x + 45, x + 90 and so on to x + 450, where it is
// released.
void RandomPlayer::Gesture(float x, float y, float byX, float byY, int frames) {
    Ui::EventSystem::PointerDown({x, y});
    Frame(SHORTEST_FRAME_SECONDS);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Ui::EventSystem::PointerMove({x + byX * t, y + byY * t});
        Frame(SHORTEST_FRAME_SECONDS);
    }
    Ui::EventSystem::PointerUp({x + byX, y + byY});
    Frame(SHORTEST_FRAME_SECONDS);
}

// Gathers the candidates first, then picks one with equal chance. With answersOnly set, other
// buttons and the input fields are left out.
bool RandomPlayer::TapSomeButton(bool answersOnly) {
    std::vector<std::pair<Engine::GameObject*, Ui::Vector2>> reachable;
    for (Ui::Button* button : Engine::SceneManager::FindObjectsOfType<Ui::Button>()) {
        Engine::GameObject& object = button->GetGameObject();
        Ui::Vector2 centre;
        if (!button->IsInteractable() || object.Name().starts_with("BtnCheat") || (answersOnly && !IsAnswer(object)) ||
            !Reachable(object, centre)) {
            continue;
        }
        reachable.emplace_back(&object, centre);
    }
    for (Ui::InputField* field : Engine::SceneManager::FindObjectsOfType<Ui::InputField>()) {
        Ui::Vector2 centre;
        if (!answersOnly && field->IsInteractable() && Reachable(field->GetGameObject(), centre)) {
            reachable.emplace_back(&field->GetGameObject(), centre);
        }
    }
    // Without this, size() - 1 would wrap round and the pick would index past the empty list.
    if (reachable.empty()) {
        return false;
    }
    const auto& [object, centre] = reachable[std::uniform_int_distribution<size_t>(0, reachable.size() - 1)(_random)];
    Gesture(centre.X, centre.Y, 0.0f, 0.0f, 0);
    return true;
}

// Drags the first reachable card left or right, with equal chance, by 45% of the screen width: 450
// pixels on a screen 1000 wide.
bool RandomPlayer::DragTheCard() {
    for (Engine::GameObject* card : Named("ActiveCard")) {
        Ui::Vector2 centre;
        if (Reachable(*card, centre)) {
            const float way = Chance(50) ? 1.0f : -1.0f;
            Gesture(centre.X, centre.Y, way * 0.45f * static_cast<float>(Ui::Screen::Width()), 0.0f, 10);
            return true;
        }
    }
    return false;
}

bool RandomPlayer::Purchase() {
    ::Services::PurchasingService& store = ::Services::PurchasingService::Instance();
    // Drawn before it is known whether a payment waits, so a call uses up a draw either way. 1 to
    // 7 succeed, 8 and 9 cancel, 10 fails.
    const int roll = std::uniform_int_distribution<int>(1, 10)(_random);
    const ::Services::PaymentOutcome outcome = roll <= 7   ? ::Services::PaymentOutcome::Succeed
                                               : roll <= 9 ? ::Services::PaymentOutcome::Cancel
                                                           : ::Services::PaymentOutcome::Fail;
    if (!store.AwaitingDecision().empty()) {
        store.Decide(outcome);
        Frame(SHORTEST_FRAME_SECONDS);
        return true;
    }
    return false;
}

// The clock jumps between pause and resume, so the time passes while the application is paused.
// The jump bypasses Frame and is not counted in _played; only the two short frames are.
void RandomPlayer::Pause() {
    Engine::Application::Pause(true);
    Frame(SHORTEST_FRAME_SECONDS);
    *_clock +=
        Engine::TimeSpan::FromSeconds(std::uniform_real_distribution<double>(1.0, LONGEST_PAUSE_SECONDS)(_random));
    Engine::Application::Pause(false);
    Frame(SHORTEST_FRAME_SECONDS);
}

// No hit test comes first, so covers and empty space can be tapped too.
void RandomPlayer::TapAnywhere() {
    const float x = std::uniform_real_distribution<float>(0.0f, static_cast<float>(Ui::Screen::Width()))(_random);
    const float y = std::uniform_real_distribution<float>(0.0f, static_cast<float>(Ui::Screen::Height()))(_random);
    Gesture(x, y, 0.0f, 0.0f, 0);
}

} // namespace Parlune::Tools
