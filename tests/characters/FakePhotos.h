#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

using Parlune::Tools::SpritePtr;

// The photo service as far as the covers and the gallery use it: every photo exists, chat photos are
// delivered when the test says so.
class FakePhotos : public Engine::Component, public Parlune::Tools::IPhotoDataService {
public:
    std::vector<std::string> Requested;

    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<IPhotoDataService>(this); }
    void UnregisterService() override { Parlune::Core::ServiceLocator::RemoveService<IPhotoDataService>(); }

    SpritePtr GetSmallAvatar(std::string_view) const override { return nullptr; }
    void UpdateCardAvatarForNpcAsync(const std::string&) override {}
    void GetChatPhoto(const std::string& photoKey) override { Requested.push_back(photoKey); }
    void CheckPhotoExistsByKey(const std::string&, const std::function<void(bool)>& callback) override {
        if (callback) {
            callback(true);
        }
    }
    Parlune::MulticastEvent<const std::string&, const SpritePtr&>& OnCardAvatarLoaded() override { return _card; }
    Parlune::MulticastEvent<const SpritePtr&>& OnChatPhotoLoaded() override { return _chat; }
    Parlune::MulticastEvent<const std::string&>& OnChatPhotoLoadFailed() override { return _failed; }
    Parlune::MulticastEvent<>& OnAvatarDataLoadFailed() override { return _avatarFailed; }
    void ReleaseChatPhotoHandles() override {}

    // Delivers the picture named `name` (the address, in any case the test wants) to every asker.
    SpritePtr Deliver(const std::string& name) {
        auto sprite = std::make_shared<Assets::Sprite>();
        sprite->Name = name;
        _chat.Invoke(sprite);
        return sprite;
    }

private:
    Parlune::MulticastEvent<const std::string&, const SpritePtr&> _card;
    Parlune::MulticastEvent<const SpritePtr&> _chat;
    Parlune::MulticastEvent<const std::string&> _failed;
    Parlune::MulticastEvent<> _avatarFailed;
};

} // namespace Testing
