/*
 * Puts the consent question on screen or skips it, then passes the answer on. Start loads the
 * saved answer into _gdprState and either reveals the canvas group and waits, or goes straight to
 * End. The three button handlers all lead into Answer, which hands the choice to analytics and
 * adverts, stores it and then calls End. _ended closes that path once the screen is finished.
 */
#include "economy/consent/GDPRScreen.h"

#include "economy/ads/IAdsService.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IGdprDestroyListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/analytics/ProductAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cctype>

namespace Parlune::Screens {

namespace {

// The size check must come first, because this form of std::equal reads as many characters of b as
// a has. The casts are needed since std::tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

void GDPRScreen::SetParts(const Parts& parts) {
    _btnAgree = parts.BtnAgree;
    _btnAgreeContinue = parts.BtnAgreeContinue;
    _btnDepersonalize = parts.BtnDepersonalize;
    _canvasGroup = parts.CanvasGroup;
}

// With the default list, "ru-RU" matches "ru-Ru" and gives false, while "de-DE" matches nothing
// and gives true. An empty culture name matches no entry either, so that player is asked.
bool GDPRScreen::IsGdprApplicable() const {
    const std::string culture = Engine::Application::CultureName();
    return std::none_of(_cultures.begin(), _cultures.end(),
                        [&culture](const std::string& exempt) { return SameIgnoringCase(exempt, culture); });
}

void GDPRScreen::OnEnable() {
    Register();
}

void GDPRScreen::OnDisable() {
    Unregister();
}

void GDPRScreen::Start() {
    _adsService = Core::ServiceLocator::GetService<Advertisement::IAdsService>();
    // Keeps a client given through SetAnalytics before the start.
    if (_analytics == nullptr) {
        _analytics = &::Services::ProductAnalytics::DefaultInstance();
    }
    // The layout may leave one of the agree buttons out.
    if (_btnAgree != nullptr) {
        _btnAgree->OnClick().AddListener(*this, [this] { OnBtnAgreeClicked(); });
    }
    if (_btnAgreeContinue != nullptr) {
        _btnAgreeContinue->OnClick().AddListener(*this, [this] { OnBtnAgreeContinueClicked(); });
    }
    if (_btnDepersonalize != nullptr) {
        _btnDepersonalize->OnClick().AddListener(*this, [this] { OnBtnDepersonalizeClicked(); });
    }
    // Must run before the test below, which would otherwise see the initial Undefined and ask a
    // player who has already answered.
    Load();
    if (IsGdprApplicable() && _gdprState == GDRPState::Undefined) {
        if (_canvasGroup != nullptr) {
            _canvasGroup->SetAlpha(1.0f);
            _canvasGroup->SetInteractable(true);
            _canvasGroup->SetBlocksRaycasts(true);
        }
        // Leaves _ended false, so a button press can still get through Answer.
        return;
    }
    End();
}

void GDPRScreen::OnBtnAgreeClicked() {
    Answer(GDRPState::Accepted);
}

void GDPRScreen::OnBtnAgreeContinueClicked() {
    Answer(GDRPState::Accepted);
}

void GDPRScreen::OnBtnDepersonalizeClicked() {
    Answer(GDRPState::Declined);
}

void GDPRScreen::Answer(GDRPState state) {
    // After End a further press changes nothing: neither the services nor the saved answer are
    // touched again.
    if (_ended) {
        return;
    }
    _gdprState = state;
    const bool accepted = state == GDRPState::Accepted;
    // Opt-out is the inverse of consent: Accepted gives SetOptOut(false) and SetConsent(true),
    // Declined the reverse.
    _analytics->SetOptOut(!accepted);
    if (_adsService == nullptr) {
        // Perhaps registered since the start; the answer must not be lost either way.
        _adsService = Core::ServiceLocator::GetService<Advertisement::IAdsService>();
    }
    if (_adsService != nullptr) {
        _adsService->SetConsent(accepted);
    } else {
        Engine::Log::Error("The consent answer cannot reach the advert service: none is registered; the answer is "
                           "saved");
    }
    // Saved before End, so the listeners raised there run after the answer has gone to the save
    // manager.
    Save();
    End();
}

void GDPRScreen::End() {
    // Set before the event, so a listener that leads back into Answer returns at once.
    _ended = true;
    Core::Events::EventBus::RaiseEvent<Types::IGdprDestroyListener>(
        [](Types::IGdprDestroyListener& listener) { listener.OnGdprDestroy(); });
    Engine::Destroy(GetGameObject());
}

std::string GDPRScreen::FileName() const {
    return std::string(SaveStrings::Application);
}

void GDPRScreen::Save() {
    // Only an answer is kept: a save before it (a pause) leaves the question open, and an exempt player's
    // file without the key.
    if (_gdprState == GDRPState::Undefined) {
        return;
    }
    Core::SaveManager::Save(GDPR_KEY, _gdprState, SaveStrings::Application);
}

void GDPRScreen::Load() {
    if (!Core::SaveManager::KeyExists(GDPR_KEY, SaveStrings::Application)) {
        _gdprState = GDRPState::Undefined;
        return;
    }
    const GDRPState state = Core::SaveManager::Load<GDRPState>(GDPR_KEY, SaveStrings::Application);
    // A stored number outside the enum, such as 3, counts as Undefined, so the question is asked
    // again.
    _gdprState = state == GDRPState::Accepted || state == GDRPState::Declined ? state : GDRPState::Undefined;
}

} // namespace Parlune::Screens
