#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "foundation/services/LazyService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Vector2.h"

#include <string>
#include <vector>

namespace Ui {
class RectTransform;
class Text;
} // namespace Ui
namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::UI {

class NextChatElement;

// After a chapter ends, the suggestion of up to three other matched characters who are online now: a card
// headed "<name> is offline" with one round avatar button per candidate, sliding up from below the screen.
//
// When the view first wakes it takes the card's laid-out position as its resting place and puts its waiting
// place just below the screen: x 0, y = (-screen height) / 2 in whole pixels minus the card's height (the card
// is anchored at the screen's middle). The card slides in 1.1 s after Show and rests 0.5 s later. The view
// keeps nothing between showings. Main thread only.
class SelectNextChatView : public Engine::Component {
public:
    static constexpr float SHOW_DELAY = 1.1f;     // seconds
    static constexpr float SLIDE_DURATION = 0.5f; // seconds

    // Scene data: the heading, the sliding card and its buttons (at least three), set before the view wakes.
    void SetParts(Ui::Text& header, Ui::RectTransform& message, std::vector<NextChatElement*> elements);

    void Awake() override;

    // Activates the view with its card at the waiting place, fills heading and buttons, and slides the card in
    // 1.1 s later. `candidates` are at most three characters (later ones are left out), in the order shown;
    // they must outlive the panel's use of them.
    void Show(const std::string& npcName, const std::vector<Types::INpcModel*>& candidates);
    // Heading "<npcName> is offline"; every button hidden, then one shown per candidate with its small avatar.
    void SetMessageData(const std::string& npcName, const std::vector<Types::INpcModel*>& candidates);
    // Makes the card visible and slides it to its resting place.
    void ShowMessage();
    // Deactivates the view and its card at once (a pending slide dies with them).
    void Hide();

    Ui::Vector2 StartMessagePos() const { return _startMessagePos; }
    Ui::Vector2 EndMessagePosition() const { return _endMessagePosition; }

private:
    Engine::Routine ShowMessageDelayed();

    Engine::WeakRef<Ui::Text> _txtHeader;
    Engine::WeakRef<Ui::RectTransform> _message;
    std::vector<Engine::WeakRef<NextChatElement>> _nextChatElemetns;
    Ui::Vector2 _startMessagePos;
    Ui::Vector2 _endMessagePosition;
    Core::LazyService<Tools::IPhotoDataService> _photoDataService;
};

} // namespace Parlune::UI
