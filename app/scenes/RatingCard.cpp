#include "app/scenes/RatingCard.h"

#include "platform/engine/GameObject.h"
#include "platform/services/review/InAppReview.h"
#include "platform/ui/Button.h"

namespace Parlune::App {

void RatingCard::Start() {
    if (_parts.Close != nullptr) {
        _parts.Close->OnClick().AddListener(*this, [this] { _parts.View->SetActive(false); });
    }
    if (_parts.Review != nullptr) {
        _parts.Review->SetPresenter([this] { _parts.View->SetActive(true); });
    }
}

void RatingCard::OnDestroy() {
    // The stand-in outlives the scene: it must not call into a destroyed card.
    if (_parts.Review != nullptr) {
        _parts.Review->SetPresenter({});
    }
}

} // namespace Parlune::App
