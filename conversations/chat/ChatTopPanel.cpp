/*
 * Fills the chat header from a character and animates its relation bar. SetData stores the
 * character and sets the bar directly; AnimateRelationBar later starts a routine that compares the
 * bar's current fill with the character's new relation and closes the gap frame by frame through
 * StepFill. The scene objects are held weakly and looked up again after each wait, so a routine
 * copes with a bar that has gone meanwhile.
 */
#include "conversations/chat/ChatTopPanel.h"

#include "foundation/events/EventBus.h"
#include "foundation/types/INpcModel.h"
#include "foundation/types/IRelationMaxFillListener.h"
#include "platform/engine/Time.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Parlune::UI {

namespace {
constexpr float EMPTY = 0.0f;
constexpr float FULL = 1.0f;
// One eighth, a value that floats hold exactly, as they do its multiples; the equality tests on
// fills in this class rely on that.
constexpr float LEVEL_STEP = 0.125f;
} // namespace

void ChatTopPanel::SetParts(const Parts& parts) {
    auto weak = [](auto* pointer) {
        using T = std::remove_pointer_t<decltype(pointer)>;
        return pointer != nullptr ? Engine::WeakRef<T>(*pointer) : Engine::WeakRef<T>();
    };
    _imgAvatar = weak(parts.Avatar);
    _txtName = weak(parts.Name);
    _imgFill = weak(parts.Fill);
    _imgRelationHearts = weak(parts.RelationHearts);
}

float ChatTopPanel::FillFor(int relation) {
    // A relation of 11 leaves remainder 3 and gives 0.375; 16 leaves 0 and gives an empty bar.
    return static_cast<float>(relation % RELATION_PER_LEVEL) * LEVEL_STEP;
}

float ChatTopPanel::Fill() const {
    const Ui::Image* fill = _imgFill.Get();
    return fill != nullptr ? fill->FillAmount() : EMPTY;
}

void ChatTopPanel::SetData(Types::INpcModel& npcModel) {
    if (Ui::Image* avatar = _imgAvatar.Get()) {
        Tools::IPhotoDataService* photos = PhotoData();
        avatar->SetSprite(photos != nullptr ? photos->GetSmallAvatar(npcModel.NpcName()) : nullptr);
    }
    if (Ui::Text* name = _txtName.Get()) {
        name->SetText(npcModel.NpcName());
    }
    if (Ui::Image* fill = _imgFill.Get()) {
        fill->SetFillAmount(FillFor(npcModel.Relation()));
    }
    _cachedNpc = &npcModel;
}

void ChatTopPanel::AnimateRelationBar(bool relationUp) {
    if (Services::Haptics::IsSupported()) {
        Services::Haptics::PlaySelection();
    }
    if (_cachedNpc == nullptr || _imgFill.Get() == nullptr) {
        return;
    }
    StartCoroutine(relationUp ? AddRelationProgress() : SubstractRelationProgress());
}

Engine::Routine ChatTopPanel::AddRelationProgress() {
    co_await Engine::NextFrame();
    const int relation = _cachedNpc->Relation();
    float target = FillFor(relation);
    // From 7 to 8 the bar still shows 0.875 while the target is 0, so the bar has to fill up
    // first. A relation of 0 completes no level.
    if (target == EMPTY && relation != 0 && Fill() > EMPTY) {
        target = FULL; // the increase has completed a level
    }
    // The bar is empty already or the relation is 0: there is nothing to fill.
    if (target == EMPTY) {
        co_return;
    }
    PulseHearts();
    // The start is read once, so the steps run evenly from a fixed point and not from a fill that
    // is itself moving.
    const float start = Fill();
    for (float t = 0.0f; !StepFill(start, target, t);) {
        co_await Engine::NextFrame();
    }
    // The level test compares with the target the bar was set to, never with a sum that may miss 1.
    if (target == FULL) {
        if (relation >= _cachedNpc->MaxReachedRelationLevel()) {
            Core::Events::EventBus::RaiseEvent<Types::IRelationMaxFillListener>(
                [](Types::IRelationMaxFillListener& listener) { listener.OnRelationMaxFill(); });
        }
        // Looked up again because StepFill also reports the end when the bar has gone.
        if (Ui::Image* fill = _imgFill.Get()) {
            fill->SetFillAmount(EMPTY);
        }
    }
}

Engine::Routine ChatTopPanel::SubstractRelationProgress() {
    co_await Engine::NextFrame();
    const float target = FillFor(_cachedNpc->Relation());
    float start = Fill();
    // A target above the fill means the decrease left a completed level (8 to 7, 9 to 7): the bar shows that
    // level full, then drains to the new fill. A target of 0 (9 to 8) drains to empty.
    if (target > start) {
        start = FULL;
        if (Ui::Image* fill = _imgFill.Get()) {
            fill->SetFillAmount(FULL);
        }
        co_await Engine::NextFrame(); // one frame for the full bar to be seen
    }
    // Reached when bar and relation already agree; hearts and bar stay still.
    if (start == target) {
        co_return;
    }
    PulseHearts();
    for (float t = 0.0f; !StepFill(start, target, t);) {
        co_await Engine::NextFrame();
    }
}

// The share grows with time and not with distance, so a move takes about 1 / speed seconds
// whatever its length: at speed 2, half a second for 0.125 as for a full bar.
bool ChatTopPanel::StepFill(float start, float target, float& t) {
    Ui::Image* fill = _imgFill.Get();
    if (fill == nullptr || fill->FillAmount() == target) {
        return true;
    }
    t += Engine::Time::DeltaTime() * _relationFillSpeed;
    // From a share of 1 on, the target itself is written and not the computed sum, whose rounding
    // could miss it and keep the equality test below from ending the loop.
    fill->SetFillAmount(t >= 1.0f ? target : start + std::clamp(t, 0.0f, 1.0f) * (target - start));
    return fill->FillAmount() == target;
}

void ChatTopPanel::PulseHearts() {
    Ui::RectTransform* hearts = _imgRelationHearts.Get();
    if (hearts == nullptr) {
        return;
    }
    // Half a pulse, which needs a speed other than 0. At speed 2 it is 0.25, so growing and
    // shrinking once takes as long as the bar's move.
    const float half = 1.0f / (2.0f * _relationFillSpeed);
    Tween::Tweens::Sequence(*this)
        .Append(Tween::Tweens::Scale(*hearts, HEART_PULSE_SCALE, half))
        .Append(Tween::Tweens::Scale(*hearts, 1.0f, half))
        .SetLoops(HEART_PULSE_COUNT, Tween::LoopType::Restart);
}

} // namespace Parlune::UI
