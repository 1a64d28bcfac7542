#pragma once

#include "foundation/services/IGameService.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/assets/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Parlune::Tools {

using SpritePtr = std::shared_ptr<const Assets::Sprite>;

// The character images of the game, reached through the service registry: the big card avatar of a profile
// card, the small circular avatar, and the photos characters send in chat.
//
// Answers come through the events, never as return values (except the small avatar): subscribe, ask, and keep
// only the answers you asked for, because every subscriber hears every answer. Subscribe with an owner (the
// listening component) so that a destroyed listener is never called. Answers arrive on a later frame, on the
// main thread; a request is never answered inside the call that made it, except from a cache.
class IPhotoDataService : public virtual Core::IGameService {
public:
    // The small avatar of the character (exact name), or null when the table has none or is not loaded yet.
    virtual SpritePtr GetSmallAvatar(std::string_view npcName) const = 0;
    // Asks for the card avatar of a roster character; answered through OnCardAvatarLoaded (or
    // OnAvatarDataLoadFailed). The next roster characters are preloaded behind it.
    virtual void UpdateCardAvatarForNpcAsync(const std::string& npcName) = 0;
    // Asks for a chat photo by its address ("MIRA-SOLLEN-02"); answered through OnChatPhotoLoaded with the
    // image (named by the address), or OnChatPhotoLoadFailed with the address.
    virtual void GetChatPhoto(const std::string& photoKey) = 0;
    // Calls the callback (when given) with true at once; nothing is looked up.
    virtual void CheckPhotoExistsByKey(const std::string& photoKey, const std::function<void(bool)>& callback) = 0;

    // (character name, card image).
    virtual MulticastEvent<const std::string&, const SpritePtr&>& OnCardAvatarLoaded() = 0;
    // (the image; its name is the address asked for).
    virtual MulticastEvent<const SpritePtr&>& OnChatPhotoLoaded() = 0;
    // (the address asked for): the photo cannot be loaded, so the asker stops waiting for it.
    virtual MulticastEvent<const std::string&>& OnChatPhotoLoadFailed() = 0;
    // A card avatar could not be loaded (the profile card offers a reload).
    virtual MulticastEvent<>& OnAvatarDataLoadFailed() = 0;

    // Releases and forgets every cached chat photo (the chat screen calls it when it hides).
    virtual void ReleaseChatPhotoHandles() = 0;
};

} // namespace Parlune::Tools
