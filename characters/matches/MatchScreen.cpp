/*
 * Presents the last entry of the matched characters and makes it the selected one. Show clears the
 * picture, asks the photo service for the card avatar and raises the selection. The avatar comes
 * back through OnCardAvatarLoaded, at once or later. The subscription to the service lasts from
 * OnEnable to OnDisable, and SetParts renews it when called on a live screen.
 */
#include "characters/matches/MatchScreen.h"

#include "characters/NpcListData.h"
#include "characters/matches/MatchScreenHearts.h"
#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/ui/widgets/ScaleAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Parlune::Screens {

namespace {

template <class T>
Engine::WeakRef<T> RefTo(T* object) {
    return object != nullptr ? Engine::WeakRef<T>(*object) : Engine::WeakRef<T>();
}

} // namespace

void MatchScreen::SetParts(const Parts& parts) {
    _matchImage = RefTo(parts.MatchImage);
    _btnClose = RefTo(parts.BtnClose);
    _btnMatchAnimation = RefTo(parts.BtnMatchAnimation);
    _hearts = RefTo(parts.Hearts);
    _matchedNpc = parts.MatchedNpc;
    // The service is looked up with the screen's contents: the screen itself is made before anything it shows.
    const bool live = IsActiveAndEnabled();
    // A live screen may already be subscribed through the old reference. It has to unsubscribe
    // while that reference is still held, because the id means nothing to another service.
    if (live) {
        OnDisable();
    }
    _photoDataService = RefTo(Core::ServiceLocator::GetService<Tools::IPhotoDataService>());
    if (live) {
        OnEnable();
    }
}

void MatchScreen::OnEnable() {
    if (Tools::IPhotoDataService* photos = _photoDataService.Get()) {
        _avatarLoadedId = photos->OnCardAvatarLoaded().Subscribe(
            *this,
            [this](const std::string& name, const Tools::SpritePtr& sprite) { OnCardAvatarLoaded(name, sprite); });
    }
}

void MatchScreen::OnDisable() {
    // An id of 0 stands for no subscription, so a second call in a row does nothing.
    if (Tools::IPhotoDataService* photos = _photoDataService.Get(); photos != nullptr && _avatarLoadedId != 0) {
        photos->OnCardAvatarLoaded().Unsubscribe(_avatarLoadedId);
    }
    _avatarLoadedId = 0;
}

void MatchScreen::Show() {
    GameScreen::Show();
    if (_matchedNpc == nullptr || _matchedNpc->NpcModels().empty()) {
        Engine::Log::Error(NO_MATCH_ERROR);
        return;
    }
    if (Ui::Image* image = _matchImage.Get()) {
        // Cleared before the request, so that the previous match's picture is not seen while
        // waiting. Clearing it after the request would wipe out an avatar that was delivered
        // straight from the cache.
        image->SetSprite(nullptr);
    }
    if (Ui::Button* close = _btnClose.Get()) {
        // Set both ways on every show, so a button hidden for the first match comes back with the
        // second.
        close->GetGameObject().SetActive(_matchedNpc->NpcModels().size() != 1);
    }
    // Held by the screen for the call: the selection may change the list.
    const std::shared_ptr<Npc::NpcModel> newest = _matchedNpc->NpcModels().back();
    if (Tools::IPhotoDataService* photos = _photoDataService.Get()) {
        photos->UpdateCardAvatarForNpcAsync(newest->NpcName()); // a cached avatar arrives inside this call
    }
    Core::Events::EventBus::RaiseEvent<Types::INpcSelectListener>(
        [&newest](Types::INpcSelectListener& listener) { listener.OnNpcSelected(*newest); });
    if (UI::ScaleAnimation* pulse = _btnMatchAnimation.Get()) {
        pulse->StartAnimation();
    }
    if (MatchScreenHearts* hearts = _hearts.Get()) {
        hearts->Animate();
    }
}

void MatchScreen::Hide() {
    GameScreen::Hide();
    // The hearts are left to finish; the next Show puts them back through Animate.
    if (UI::ScaleAnimation* pulse = _btnMatchAnimation.Get()) {
        pulse->StopAnimation();
    }
}

void MatchScreen::OnCardAvatarLoaded(const std::string& npcName, const Tools::SpritePtr& sprite) {
    // The answer may arrive after the list has changed, so its name is compared with the entry
    // that is last now. If Ann was asked for and Eve has since become the newest, Ann's picture is
    // dropped.
    if (_matchedNpc == nullptr || _matchedNpc->NpcModels().empty() ||
        _matchedNpc->NpcModels().back()->NpcName() != npcName) {
        return;
    }
    if (Ui::Image* image = _matchImage.Get()) {
        image->SetSprite(sprite);
    }
}

} // namespace Parlune::Screens
