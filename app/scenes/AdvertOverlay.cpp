#include "app/scenes/AdvertOverlay.h"

#include "platform/engine/GameObject.h"
#include "platform/services/ads/AdsMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Parlune::App {

std::string AdvertOverlay::SecondsText(double secondsLeft) {
    return std::to_string(static_cast<long long>(std::ceil(secondsLeft)));
}

void AdvertOverlay::Start() {
    _parts.Close->OnClick().AddListener(*this, [this] { _parts.Mediation->Close(); });
    Update();
}

// The view follows the service every frame rather than its notifications: the service hides an advert inside
// its own frame, and the view must never linger over the game nor miss an advert shown by anyone.
void AdvertOverlay::Update() {
    const std::optional<::Services::AdShowing> showing = _parts.Mediation->Showing();
    if (showing) {
        Show(*showing);
    }
    if (_parts.View->ActiveSelf() != showing.has_value()) {
        _parts.View->SetActive(showing.has_value());
    }
}

void AdvertOverlay::Show(const ::Services::AdShowing& showing) {
    _parts.Message->SetText(showing.Kind == ::Services::AdKind::Rewarded ? REWARDED_TEXT : INTERSTITIAL_TEXT);
    _parts.SecondsLeft->SetText(SecondsText(showing.SecondsLeft));
}

} // namespace Parlune::App
