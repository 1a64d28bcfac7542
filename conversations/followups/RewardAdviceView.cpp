/*
 * Shows a one-time advice panel about the selected character and remembers that it was
 * acknowledged. Show activates the object and a coroutine fills and reveals the panel after a
 * delay; the button stores the flag, hides the panel and raises OnHided. The flag is loaded on
 * first need, whichever method asks first.
 */
#include "conversations/followups/RewardAdviceView.h"

#include "characters/NpcData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace Parlune::Chat {

using Core::SaveManager;

using Engine::WeakRefs::WeakOf;

namespace {

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // word is not replaced again: "a" to "aa" turns "ba" into "baa" and ends. The searched word
    // must not be empty, as an empty one is found at every position.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

} // namespace

void RewardAdviceView::SetParts(Parts parts) {
    _uiRoot = WeakOf(parts.UiRoot);
    _txtViewHeader = WeakOf(parts.TxtViewHeader);
    _imgAvatar = WeakOf(parts.ImgAvatar);
    _btnGotIt = WeakOf(parts.BtnGotIt);
    _selectedNpc = std::move(parts.SelectedNpc);
}

void RewardAdviceView::Awake() {
    EnsureLoaded();
}

void RewardAdviceView::Start() {
    if (Ui::Button* button = _btnGotIt.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnGotItClicked(); });
    }
    EnsureLoaded();
}

void RewardAdviceView::OnEnable() {
    Register();
}

void RewardAdviceView::OnDisable() {
    Unregister();
}

void RewardAdviceView::Show() {
    GetGameObject().SetActive(true);
    StartCoroutine(DelayedShow());
}

Engine::Routine RewardAdviceView::DelayedShow() {
    co_await Engine::WaitForSeconds(SHOW_DELAY);
    if (Engine::GameObject* root = _uiRoot.Get()) {
        root->SetActive(true);
    }
    // The name is read after the delay, so it belongs to the character selected at that moment.
    // Without one the default name is used, and the replacement below then leaves the header as it
    // was.
    const std::string name = _selectedNpc != nullptr && _selectedNpc->Model() != nullptr ? _selectedNpc->NpcName()
                                                                                         : std::string(DEFAULT_NAME);
    if (Ui::Image* avatar = _imgAvatar.Get()) {
        Tools::IPhotoDataService* photos = _photoData.Service();
        // Without the photo service the sprite is set to null, so no earlier character's avatar
        // remains.
        avatar->SetSprite(photos != nullptr ? photos->GetSmallAvatar(name) : nullptr);
    }
    if (Ui::Text* header = _txtViewHeader.Get()) {
        header->SetText(ReplaceAll(DEFAULT_VIEW_HEADER, DEFAULT_NAME, name));
    }
}

void RewardAdviceView::Hide() {
    GetGameObject().SetActive(false);
    if (Engine::GameObject* root = _uiRoot.Get()) {
        root->SetActive(false);
    }
    // Raised last, when both objects are already inactive, and on every Hide, not just after the
    // button.
    OnHided.Invoke();
}

void RewardAdviceView::OnBtnGotItClicked() {
    // Loading first matters: if it happened later, the stored value would overwrite the true set
    // here. The flag is saved before Hide, so listeners of OnHided run after the save.
    EnsureLoaded();
    _isAdsAdviceReceived = true;
    Save();
    Hide();
}

// May be asked before the view has woken, hence the load on demand.
bool RewardAdviceView::IsAdsAdviceReceived() {
    EnsureLoaded();
    return _isAdsAdviceReceived;
}

// Save and Load name the same SaveStrings::Application themselves, so a change of file has to be
// made in all three.
std::string RewardAdviceView::FileName() const {
    return std::string(SaveStrings::Application);
}

void RewardAdviceView::Save() {
    SaveManager::Save(ADVICE_RECEIVED_KEY, _isAdsAdviceReceived, SaveStrings::Application);
}

void RewardAdviceView::Load() {
    _isAdsAdviceReceived = SaveManager::Load<bool>(ADVICE_RECEIVED_KEY, SaveStrings::Application);
    _loaded = true;
}

void RewardAdviceView::EnsureLoaded() {
    if (!_loaded) {
        Load();
    }
}

} // namespace Parlune::Chat
