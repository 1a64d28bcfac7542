/*
 * Offers the greeting gems when the Select screen is shown and pays them on the collect press.
 * OnEnable subscribes to the screen event, OnShowScreen consults the wallet's flag, and Show fills
 * the header and starts the slide. The wallet is settled in the press itself, so the slide-out and
 * Hide that follow move no gems.
 */
#include "economy/popups/WelcomePopup.h"

#include "economy/analytics/IdfaRequest.h"
#include "economy/gems/GemData.h"
#include "economy/popups/PopupSlide.h"
#include "economy/popups/RewardConfig.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "foundation/services/IPlayerInfoService.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::Core {

using Engine::WeakRefs::WeakOf;

void WelcomePopup::SetParts(const Parts& parts) {
    _texCount = WeakOf(parts.TexCount);
    _txtHeader = WeakOf(parts.TxtHeader);
    _btnCollect = WeakOf(parts.BtnCollect);
    _content = WeakOf(parts.Content);
}

Services::IPlayerInfoService* WelcomePopup::PlayerInfo() {
    return _playerInfo.Service();
}

void WelcomePopup::Start() {
    // The card deck may show before this component's first frame (the screen manager starts it): the first
    // showing starts the popup then.
    if (_started) {
        return;
    }
    // Raised before the listener is added, so the button gets one listener although both the
    // engine and Show call Start.
    _started = true;
    if (Ui::Button* button = _btnCollect.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnCollectClicked(); });
    }
    // Read a single time, so the amount displayed and the amount paid stay equal even if the
    // configuration changes later.
    _gemCount = RewardConfig::Current().GreetingBonus();
    if (Ui::Text* count = _texCount.Get()) {
        count->SetText(std::to_string(_gemCount));
    }
}

void WelcomePopup::OnEnable() {
    _showScreenToken = Screens::ScreenManager::OnShowScreen().AddListener(
        *this, [this](Screens::GameScreenId screenId, bool isOverlay) { OnShowScreen(screenId, isOverlay); });
}

void WelcomePopup::OnDisable() {
    Screens::ScreenManager::OnShowScreen().RemoveListener(_showScreenToken);
    _showScreenToken = 0;
}

void WelcomePopup::OnShowScreen(Screens::GameScreenId screenId, bool) {
    // Without a wallet there is neither a flag to consult nor a place to pay into, so the popup
    // stays away.
    if (screenId == Screens::GameScreenId::Select && _gemData && !_gemData->GreetingGemsCollected()) {
        Show();
    }
}

void WelcomePopup::Show() {
    Start();
    _slide.Kill();
    SetUiRootActive(true);
    if (Ui::Text* header = _txtHeader.Get()) {
        const Services::IPlayerInfoService* playerInfo = PlayerInfo();
        const std::string name = playerInfo != nullptr ? playerInfo->PlayerName() : std::string();
        header->SetRichText(false);
        // The header's current text is rewritten in place, so the first showing uses up the
        // placeholder, and later ones normally find no match and keep the name written then.
        header->SetText(
            ::Korvex::Extentions::StringExtentions::CaseInsenitiveReplace(header->GetText(), PLACEHOLDER_NAME, name));
    }
    if (Ui::RectTransform* content = _content.Get()) {
        _slide = PopupSlide::In(*content);
    }
}

void WelcomePopup::Hide() {
    SetUiRootActive(false);
    IdfaRequest::Request();
}

void WelcomePopup::OnBtnCollectClicked() {
    if (!_gemData || _gemData->GreetingGemsCollected()) {
        return;
    }
    _gemData->Add(_gemCount);
    _gemData->CollectCreetingGems();
    // The press can come while the panel is still sliding in; stopping that tween keeps two of
    // them from moving the panel at once.
    _slide.Kill();
    if (Ui::RectTransform* content = _content.Get()) {
        _slide = PopupSlide::Out(*content).OnComplete([this] { Hide(); });
    } else {
        Hide();
    }
}

} // namespace Parlune::Core
