/*
 * Keeps the player's name, gender and portrait in memory and moves them to and from one save file.
 * Start runs Load, which turns the saved portrait id into a picture through the portrait table, so
 * the table must be set before then. The setters change memory alone; the values reach the file
 * when Save runs, from a caller or from an onboarding step.
 */
#include "characters/player/PlayerInfoService.h"

#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/utils/ExecuteAfterAttribute.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveValue.h"

#include <algorithm>
#include <stdexcept>

namespace Parlune::Services {

using Core::SaveManager;

void PlayerInfoService::RegisterExecutionOrder() {
    ExecuteAfterAttribute(typeid(SaveManager)).ApplyTo<PlayerInfoService>();
}

void PlayerInfoService::OnEnable() {
    Register();
    RegisterService();
    Core::Events::EventBus::Subscribe(this);
}

void PlayerInfoService::OnDisable() {
    Unregister();
    UnregisterService();
    Core::Events::EventBus::Unsubscribe(this);
}

void PlayerInfoService::RegisterService() {
    Core::ServiceLocator::AddService<IPlayerInfoService>(this);
}

void PlayerInfoService::UnregisterService() {
    Core::ServiceLocator::RemoveService<IPlayerInfoService>();
}

void PlayerInfoService::SetAvatar(Picture avatar) {
    _avatar = std::move(avatar);
    // A picture outside the table, or no table at all, gives -1. Save writes that as it is, and
    // the next Load turns it into 0.
    _avatarId = _playerAvatarData ? _playerAvatarData->GetIdBySprite(_avatar) : -1;
}

void PlayerInfoService::Save() {
    // An unset name is skipped so that it does not overwrite one already in the file.
    if (!_playerName.empty()) {
        SaveManager::Save(PLAYER_NAME_KEY, _playerName, FILE_NAME);
    }
    SaveManager::Save(GENDER_KEY, _gender, FILE_NAME);
    SaveManager::Save(AVATAR_ID_KEY, _avatarId, FILE_NAME);
}

void PlayerInfoService::Load() {
    _playerName = SaveManager::Load<std::string>(PLAYER_NAME_KEY, FILE_NAME);
    _gender = SaveManager::Load<Types::Gender>(GENDER_KEY, FILE_NAME);
    if (_gender != Types::Gender::Male && _gender != Types::Gender::Female && _gender != Types::Gender::Unknown) {
        Engine::Log::Warning("The saved player gender " + std::to_string(static_cast<int>(_gender)) +
                             " is unknown; the player counts as Male");
        _gender = Types::Gender::Male;
    }

    int id = 0;
    // The id wins over the old picture, and with neither key in the file it stays 0.
    if (SaveManager::KeyExists(AVATAR_ID_KEY, FILE_NAME)) {
        id = SaveManager::Load<int>(AVATAR_ID_KEY, FILE_NAME);
    } else if (SaveManager::KeyExists(LEGACY_AVATAR_KEY, FILE_NAME)) {
        id = LegacyAvatarId();
    }
    if (!_playerAvatarData || _playerAvatarData->Count() == 0) {
        // Set before the throw, so a later Save writes the loaded id back instead of the default
        // 0.
        _avatarId = id;
        throw std::runtime_error("Player avatar database is empty");
    }
    // An id past the end of the table shows the last portrait (the table warns) and is kept as it was
    // saved; a negative one, which no portrait has, becomes the first portrait's.
    _avatar = _playerAvatarData->GetSpriteById(id);
    // With eight portraits, a saved 12 shows portrait 7 and stays 12 here; a saved -1 shows
    // portrait 0 and becomes 0.
    _avatarId = std::max(id, 0);
}

int PlayerInfoService::LegacyAvatarId() const {
    const ::Save::ImageData legacy = SaveManager::Load<::Save::ImageData>(LEGACY_AVATAR_KEY, FILE_NAME);
    if ((legacy.Name.empty() && legacy.Bytes.empty()) || !_playerAvatarData) {
        return 0;
    }
    // The picture was saved with its asset name and its image; either identifies a portrait of the table.
    const auto& avatars = _playerAvatarData->PlayerAvatars();
    for (size_t i = 0; i < avatars.size(); ++i) {
        const Assets::Sprite* sprite = avatars[i].get();
        if (sprite == nullptr) {
            continue;
        }
        // The name decides when there is one; the bytes are compared just for a nameless picture.
        const bool sameName = !legacy.Name.empty() && sprite->Name == legacy.Name;
        const bool sameImage = legacy.Name.empty() && sprite->Texture && sprite->Texture->Bytes == legacy.Bytes;
        if (sameName || sameImage) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void PlayerInfoService::OnOnboardingStateChanged(Types::OnboardingState state) {
    if (state == Types::OnboardingState::PickMan) {
        _gender = Types::Gender::Female;
    } else if (state == Types::OnboardingState::PickWoman) {
        _gender = Types::Gender::Male;
    }
    Save();
}

} // namespace Parlune::Services
