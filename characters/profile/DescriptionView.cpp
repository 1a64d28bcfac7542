/*
 * Fills a profile panel in two steps: texts and tags at once, the picture later, when the photo
 * service raises its loaded event. Show asks for the picture and OnCardAvatarLoaded takes it, so
 * the view has to be enabled, and with that subscribed, before the answer comes. The parts are
 * weak references checked on each use, so a missing one does not stop the others from being
 * filled.
 */
#include "characters/profile/DescriptionView.h"

#include "characters/NpcData.h"
#include "characters/cards/CharacterInfoView.h"
#include "characters/cards/NpcTag.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Parlune::UI {

static_assert(DescriptionView::SECRET_AGE == Prototype::CharacterInfoView::SECRET_AGE, "one age is never shown");

namespace {

template <class T>
Engine::WeakRef<T> RefTo(T* object) {
    return object != nullptr ? Engine::WeakRef<T>(*object) : Engine::WeakRef<T>();
}

} // namespace

void DescriptionView::SetParts(const Parts& parts) {
    _imgNpc = RefTo(parts.ImgNpc);
    _npcName = RefTo(parts.NpcName);
    _npcDescription = RefTo(parts.NpcDescription);
    _hashTags.clear();
    for (NpcTag* tag : parts.HashTags) {
        _hashTags.push_back(RefTo(tag));
    }
    _selectedNpc = parts.SelectedNpc;
}

void DescriptionView::OnEnable() {
    if (Tools::IPhotoDataService* photos = PhotoDataService()) {
        _avatarLoadedId = photos->OnCardAvatarLoaded().Subscribe(
            *this,
            [this](const std::string& name, const Tools::SpritePtr& sprite) { OnCardAvatarLoaded(name, sprite); });
    }
}

void DescriptionView::OnDisable() {
    if (Tools::IPhotoDataService* photos = PhotoDataService()) {
        photos->OnCardAvatarLoaded().Unsubscribe(_avatarLoadedId);
    }
    _avatarLoadedId = 0;
}

// A record without a model counts as nothing selected, which makes Show and the picture callback
// leave the view as it is.
bool DescriptionView::HasSelected() const {
    return _selectedNpc != nullptr && _selectedNpc->Model() != nullptr;
}

void DescriptionView::Show() {
    if (!HasSelected()) {
        return;
    }
    const Npc::NpcData& npc = *_selectedNpc;
    if (Ui::Text* name = _npcName.Get()) {
        name->SetText(Prototype::CharacterInfoView::NameText(npc)); // as the swipe card names it
    }
    if (Ui::Text* description = _npcDescription.Get()) {
        description->SetText(npc.Description());
    }
    if (Tools::IPhotoDataService* photos = PhotoDataService()) {
        photos->UpdateCardAvatarForNpcAsync(npc.NpcName());
    }
    // Every slot goes off first so that chips from an earlier fill do not linger. With 4 slots and
    // 2 tags, slots 0 and 1 come back on; with 6 tags, the last 2 are not shown.
    for (const Engine::WeakRef<NpcTag>& slot : _hashTags) {
        if (NpcTag* tag = slot.Get()) {
            tag->GetGameObject().SetActive(false);
        }
    }
    const std::vector<std::string>& tags = npc.HashTags();
    for (size_t i = 0; i < tags.size() && i < _hashTags.size(); ++i) {
        if (NpcTag* tag = _hashTags[i].Get()) {
            tag->SetText(tags[i]);
            tag->GetGameObject().SetActive(true);
        }
    }
}

void DescriptionView::OnCardAvatarLoaded(const std::string& npcName, const Tools::SpritePtr& sprite) {
    // The event names the character it is for, and a picture for another name must not land on
    // this profile.
    if (!HasSelected() || _selectedNpc->NpcName() != npcName) {
        return;
    }
    if (Ui::Image* image = _imgNpc.Get()) {
        image->SetSprite(sprite);
    }
}

} // namespace Parlune::UI
