#pragma once

#include "foundation/save/ISaveable.h"
#include "platform/engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ui {
class Button;
class CanvasGroup;
} // namespace Ui
namespace Parlune::Advertisement {
class IAdsService;
}
namespace Services {
class ProductAnalytics;
}

namespace Parlune::Screens {

// The consent question: an overlay of its own over the whole main scene (no GameScreen), asked of players
// whose culture is not exempt until they answer.
//
// When it starts it looks up the advert service, attaches the three buttons and loads the saved answer
// ("GDPR" in "Application"). Unanswered and asked: it shows its canvas group (the scene builds it hidden) and
// waits; otherwise it raises OnGdprDestroy and destroys its object at once, telling the services nothing.
// An answer sets the product-analytics opt-out and the advert consent, saves, raises OnGdprDestroy and
// destroys the object. When no advert service was registered at the start the registry is asked again at
// the answer; still none, that is logged and the rest of the answer goes through. Main thread only.
class GDPRScreen : public Engine::Component, public Core::ISaveable {
public:
    enum class GDRPState : int { Undefined = 0, Accepted = 1, Declined = 2 };

    static constexpr std::string_view GDPR_KEY = "GDPR";

    struct Parts {
        Ui::Button* BtnAgree = nullptr;
        Ui::Button* BtnAgreeContinue = nullptr;
        Ui::Button* BtnDepersonalize = nullptr;
        Ui::CanvasGroup* CanvasGroup = nullptr;
    };

    void SetParts(const Parts& parts);
    // Another product-analytics client than the default instance (tests).
    void SetAnalytics(::Services::ProductAnalytics& analytics) { _analytics = &analytics; }

    // Whether the device's culture is outside the exempt ones (compared ignoring case).
    bool IsGdprApplicable() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnBtnAgreeClicked();
    void OnBtnAgreeContinueClicked();
    void OnBtnDepersonalizeClicked();

    std::string FileName() const override;
    void Save() override;
    void Load() override;

    GDRPState State() const { return _gdprState; }

private:
    void Answer(GDRPState state);
    void End();

    Ui::Button* _btnAgree = nullptr;
    Ui::Button* _btnAgreeContinue = nullptr;
    Ui::Button* _btnDepersonalize = nullptr;
    Ui::CanvasGroup* _canvasGroup = nullptr;
    GDRPState _gdprState = GDRPState::Undefined;
    Advertisement::IAdsService* _adsService = nullptr;
    std::vector<std::string> _cultures{"en-US", "ru-Ru"};
    ::Services::ProductAnalytics* _analytics = nullptr;
    bool _ended = false;
};

} // namespace Parlune::Screens
