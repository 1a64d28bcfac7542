#pragma once

#include "characters/profile/ProfileAvatarView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class Image;
class Text;
} // namespace Ui
namespace Parlune::Npc {
class NpcData;
}

namespace Parlune::UI {

class NpcTag;

// The selected character's profile: the card avatar, "Name, age" (the name alone for an age never shown), the
// description and the hashtag chips. The picture stays as it was until the new one arrives.
class DescriptionView : public ProfileAvatarView {
public:
    static constexpr int SECRET_AGE = 777; // an age that is never shown

    struct Parts {
        Ui::Image* ImgNpc = nullptr;
        Ui::Text* NpcName = nullptr;
        Ui::Text* NpcDescription = nullptr;
        std::vector<NpcTag*> HashTags; // the chips, shown in order, one tag each
        std::shared_ptr<Npc::NpcData> SelectedNpc;
    };
    // Scene data.
    void SetParts(const Parts& parts);

    void OnEnable() override;
    void OnDisable() override;

    // Fills the view from the selected character and asks for its card avatar.
    void Show();
    // Takes the picture when it is the selected character's.
    void OnCardAvatarLoaded(const std::string& npcName, const Tools::SpritePtr& sprite);

private:
    bool HasSelected() const;

    Engine::WeakRef<Ui::Image> _imgNpc;
    Engine::WeakRef<Ui::Text> _npcName;
    Engine::WeakRef<Ui::Text> _npcDescription;
    std::vector<Engine::WeakRef<NpcTag>> _hashTags;
    std::shared_ptr<Npc::NpcData> _selectedNpc;
    uint64_t _avatarLoadedId = 0;
};

} // namespace Parlune::UI
