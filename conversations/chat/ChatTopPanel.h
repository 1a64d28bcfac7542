#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "foundation/services/LazyService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class Image;
class RectTransform;
class Text;
} // namespace Ui
namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::UI {

// The chat's header: the character's small avatar, name and relation bar. The bar shows the relation within the
// current heart level, (Relation % 8) x 0.125, so 8 points make one level and a multiple of 8 shows it empty.
//
// The chat screen calls SetData whenever it is set up for a character and AnimateRelationBar after its like or
// dislike animation, by which time the character's Relation already holds the new value. Completing a level at
// the highest relation reached so far raises IRelationMaxFillListener on the bus. Main thread only; a second
// AnimateRelationBar while one runs starts a second routine on the same bar.
class ChatTopPanel : public Engine::Component {
public:
    static constexpr float DEFAULT_RELATION_FILL_SPEED = 2.0f; // bar lengths per second
    static constexpr float HEART_PULSE_SCALE = 1.2f;
    static constexpr int HEART_PULSE_COUNT = 2;
    static constexpr int RELATION_PER_LEVEL = 8;

    // Scene data, set by the scene assembly. `hearts` is the icon beside the bar that pulses while it moves.
    struct Parts {
        Ui::Image* Avatar = nullptr;
        Ui::Text* Name = nullptr;
        Ui::Image* Fill = nullptr;
        Ui::RectTransform* RelationHearts = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetRelationFillSpeed(float speed) { _relationFillSpeed = speed; }

    // Shows the character: its small avatar (none while the photo service is missing), its name and the bar at
    // (Relation % 8) x 0.125; remembers it for the bar animations. The character must outlive the panel's use
    // of it (characters live as long as the character set).
    void SetData(Types::INpcModel& npcModel);
    // Plays the light selection haptic (where the device has haptics), then moves the bar from what it shows
    // to the remembered character's Relation on a later frame: up, filling (a completed level fills the bar,
    // raises the level event when Relation >= MaxReachedRelationLevel, and empties it), or down, draining (a
    // target above the fill, which means a level was left, shows the bar full first). Either way the bar ends
    // exactly on (Relation % 8) x 0.125. Nothing moves before SetData.
    void AnimateRelationBar(bool relationUp);

    // The fill the bar shows, 0..1.
    float Fill() const;

private:
    static float FillFor(int relation);
    Engine::Routine AddRelationProgress();
    Engine::Routine SubstractRelationProgress();
    // One frame of a move from `start` to `target` at the fill speed (`t` is the share done so far); the last
    // step lands exactly on the target. True once the bar shows the target (or is gone).
    bool StepFill(float start, float target, float& t);
    void PulseHearts();
    Tools::IPhotoDataService* PhotoData() { return _photoData.Service(); }

    float _relationFillSpeed = DEFAULT_RELATION_FILL_SPEED;
    Engine::WeakRef<Ui::Image> _imgAvatar;
    Engine::WeakRef<Ui::Text> _txtName;
    Engine::WeakRef<Ui::Image> _imgFill;
    Engine::WeakRef<Ui::RectTransform> _imgRelationHearts;
    Types::INpcModel* _cachedNpc = nullptr;
    Core::LazyService<Tools::IPhotoDataService> _photoData;
};

} // namespace Parlune::UI
