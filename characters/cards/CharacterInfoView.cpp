/*
 * Redraws a profile card each time its data asset announces a fill, then leaves the avatar to
 * arrive later through the photo service's events. A fill clears the old picture, starts the
 * delayed spinner, requests the avatar and writes the texts and chips. SetParts has to run first,
 * since it makes the subscriptions that drive the rest. The spinner's wait is shared by fills,
 * photo events and the reload button.
 */
#include "characters/cards/CharacterInfoView.h"

#include "characters/NpcData.h"
#include "characters/cards/Card.h"
#include "characters/cards/NpcTag.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>

namespace Parlune::Prototype {

namespace {

// An absent part becomes an empty reference, so later code skips it with the same Get() check it
// uses for a destroyed one.
template <class T>
Engine::WeakRef<T> RefTo(T* object) {
    return object != nullptr ? Engine::WeakRef<T>(*object) : Engine::WeakRef<T>();
}

// The shortest decimal text that reads back as the number: an integral age prints as 24, not 24.0.
std::string ShortestDecimal(float value) {
    char buffer[32];
    // The shortest form of a float, even one like -1.1754944e-38, is well under 32 characters, so
    // the conversion cannot run out of room. It writes no terminator, hence the explicit end
    // pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

void CharacterInfoView::SetParts(const Parts& parts) {
    _btnReload = RefTo(parts.BtnReload);
    _loadingInfo = RefTo(parts.LoadingInfo);
    _imgLoading = RefTo(parts.ImgLoading);
    _name = RefTo(parts.Name);
    _description = RefTo(parts.Description);
    _hashTags.clear();
    for (UI::NpcTag* tag : parts.HashTags) {
        _hashTags.push_back(RefTo(tag));
    }
    _image = RefTo(parts.Image);
    _card = RefTo(parts.Card);
    _data = parts.Data;

    if (_data != nullptr) {
        _dataFilledId = _data->OnDataFilled.Subscribe(*this, [this](Npc::NpcModel& npc) { OnDataFilled(npc); });
    }
    _photoDataService = RefTo(Core::ServiceLocator::GetService<Tools::IPhotoDataService>());
    if (Tools::IPhotoDataService* photos = _photoDataService.Get()) {
        _avatarLoadedId = photos->OnCardAvatarLoaded().Subscribe(
            *this,
            [this](const std::string& name, const Tools::SpritePtr& sprite) { OnCardAvatarLoaded(name, sprite); });
        _avatarFailedId = photos->OnAvatarDataLoadFailed().Subscribe(*this, [this] { OnAvatarDataLoadFailed(); });
    }
    if (Ui::Button* reload = _btnReload.Get()) {
        reload->OnClick().AddListener(*this, [this] { OnReloadClicked(); });
    }
}

void CharacterInfoView::OnDestroy() {
    if (_data != nullptr) {
        _data->OnDataFilled.Unsubscribe(_dataFilledId);
    }
    // Only a service that is still there: at the end of the game it may be gone before the scene.
    if (Tools::IPhotoDataService* photos = _photoDataService.Get()) {
        photos->OnCardAvatarLoaded().Unsubscribe(_avatarLoadedId);
        photos->OnAvatarDataLoadFailed().Unsubscribe(_avatarFailedId);
    }
}

std::string CharacterInfoView::NameText(const Types::INpcModel& npc) {
    // A float holds 777 exactly, so the equality is reliable. An age of 24.5 gives "Mia, 24.5",
    // while 777 gives just "Mia".
    if (npc.Age() == static_cast<float>(SECRET_AGE)) {
        return npc.NpcName();
    }
    return npc.NpcName() + ", " + ShortestDecimal(npc.Age());
}

bool CharacterInfoView::IsTop() const {
    const Prototype::Card* card = _card.Get();
    return card != nullptr && card->State() == CardState::Top;
}

void CharacterInfoView::OnDataFilled(Npc::NpcModel& npc) {
    // Clearing first removes the previous character's picture and cancels its wait, so the new
    // avatar gets the full 2 s.
    Clear();
    if (!_showLoadProgress.IsRunning()) {
        _showLoadProgress = StartCoroutine(ShowLoadProgress());
    }
    // Kept for the reload button, which asks again by this model's name; the shared pointer keeps
    // the model alive until then.
    _cachedNpc = _data != nullptr ? _data->Model() : nullptr;
    if (Ui::Text* name = _name.Get()) {
        name->SetText(NameText(npc));
    }
    if (Ui::Text* description = _description.Get()) {
        description->SetText(npc.Description());
    }
    // The request follows the start of the wait, so even an avatar delivered during this call
    // would find the wait running and stop it.
    if (Tools::IPhotoDataService* photos = _photoDataService.Get()) {
        photos->UpdateCardAvatarForNpcAsync(npc.NpcName());
    }
    for (const auto& slot : _hashTags) {
        if (UI::NpcTag* tag = slot.Get()) {
            tag->GetGameObject().SetActive(false);
        }
    }
    const std::vector<std::string>& hashTags = npc.HashTags();
    // Five tags on three chips show the first three; two tags leave the third chip hidden by the
    // loop above.
    const size_t shown = std::min(hashTags.size(), _hashTags.size());
    for (size_t i = 0; i < shown; ++i) {
        if (UI::NpcTag* tag = _hashTags[i].Get()) {
            tag->SetText(hashTags[i]);
            tag->GetGameObject().SetActive(true);
        }
    }
}

Engine::Routine CharacterInfoView::ShowLoadProgress() {
    co_await Engine::WaitForSeconds(LOAD_PROGRESS_DELAY);
    if (Ui::Image* spinner = _imgLoading.Get()) {
        // The card's place is read when the wait ends, so a card that came to the front during
        // those 2 s still gets the spinner.
        spinner->GetGameObject().SetActive(IsTop());
    }
    _showLoadProgress = Engine::RoutineHandle();
}

void CharacterInfoView::StopShowLoadProgress() {
    if (_showLoadProgress.IsRunning()) {
        StopCoroutine(_showLoadProgress);
    }
    _showLoadProgress = Engine::RoutineHandle();
    if (Ui::Image* spinner = _imgLoading.Get()) {
        spinner->GetGameObject().SetActive(false);
    }
}

void CharacterInfoView::Clear() {
    if (Ui::Image* image = _image.Get()) {
        image->SetSprite(nullptr);
    }
    if (Engine::GameObject* loadingInfo = _loadingInfo.Get()) {
        loadingInfo->SetActive(false);
    }
    StopShowLoadProgress();
}

void CharacterInfoView::OnCardAvatarLoaded(const std::string& npcName, const Tools::SpritePtr& sprite) {
    // Avatars of other characters are announced here as well; the name check keeps their pictures
    // off this card.
    if (_data != nullptr && _data->Model() != nullptr && npcName == _data->NpcName()) {
        if (Ui::Image* image = _image.Get()) {
            image->SetSprite(sprite);
        }
    }
    StopShowLoadProgress();
}

void CharacterInfoView::OnAvatarDataLoadFailed() {
    // The event names no character, so the card's place in the deck alone decides whether the
    // panel opens.
    if (Engine::GameObject* loadingInfo = _loadingInfo.Get()) {
        loadingInfo->SetActive(IsTop());
    }
}

void CharacterInfoView::OnReloadClicked() {
    StopShowLoadProgress();
    if (Engine::GameObject* loadingInfo = _loadingInfo.Get()) {
        loadingInfo->SetActive(false);
    }
    Tools::IPhotoDataService* photos = _photoDataService.Get();
    if (photos != nullptr && _cachedNpc != nullptr) {
        photos->UpdateCardAvatarForNpcAsync(_cachedNpc->NpcName());
    }
}

void CharacterInfoView::Update() {
    Ui::Image* spinner = _imgLoading.Get();
    if (spinner != nullptr && spinner->GetGameObject().ActiveInHierarchy()) {
        Ui::RectTransform* rect = spinner->GetGameObject().GetComponent<Ui::RectTransform>();
        if (rect != nullptr) {
            // Scaled by the frame time to keep the speed independent of the frame rate: at 60
            // frames per second a step is 270 / 60 = 4.5 degrees.
            rect->SetLocalRotation(rect->LocalRotation() - SPINNER_SPEED * Engine::Time::DeltaTime());
        }
    }
}

} // namespace Parlune::Prototype
