#pragma once

#include "characters/player/PlayerAvatarData.h"
#include "foundation/services/IPlayerInfoService.h"
#include "foundation/types/IOnboardingStateListener.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace Parlune::Services {

// The scene component that holds the player's profile and serves IPlayerInfoService. It keeps the profile in
// "PlayerData.sav": "PlayerName" (written only once a name exists), "Gender" and "AvatarId"; the legacy
// picture key "Avatar" of earlier versions is read when "AvatarId" is missing and never written.
//
// While enabled it is registered with SaveManager and under IPlayerInfoService in ServiceLocator, and
// subscribed to the event bus: the onboarding pick sets the gender (picking a man makes the player Female,
// picking a woman Male) and every onboarding step saves the profile.
//
// It loads on its first frame. That must come after SaveManager's start hooks (whose developer settings
// decide whether anything is saved or erased) and before the screen manager picks the first screen by the
// name: call RegisterExecutionOrder() once at start-up, before the first scene loads (the scene assembly
// does). A saved portrait id past the end of the table gives the last portrait (the id is kept as saved), a
// negative one the first, each with the table's warning (PlayerAvatarData::GetSpriteById). An empty portrait
// table is a configuration error: Load throws "Player avatar database is empty" after the name, gender and id
// are loaded. Main thread only.
class PlayerInfoService : public Engine::Component, public IPlayerInfoService, public Types::IOnboardingStateListener {
public:
    static constexpr std::string_view FILE_NAME = "PlayerData.sav";
    static constexpr std::string_view PLAYER_NAME_KEY = "PlayerName";
    static constexpr std::string_view GENDER_KEY = "Gender";
    static constexpr std::string_view AVATAR_ID_KEY = "AvatarId";
    static constexpr std::string_view LEGACY_AVATAR_KEY = "Avatar";

    // Orders this class's hooks after SaveManager's: ExecuteAfterAttribute(typeid(SaveManager)).
    static void RegisterExecutionOrder();

    // Scene data: the portrait table. Set before the component starts.
    void SetPlayerAvatarData(std::shared_ptr<const Player::PlayerAvatarData> playerAvatarData) {
        _playerAvatarData = std::move(playerAvatarData);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Load(); }

    const std::string& PlayerName() const override { return _playerName; }
    void SetPlayerName(std::string playerName) override { _playerName = std::move(playerName); }
    Types::Gender Gender() const override { return _gender; }
    void SetGender(Types::Gender gender) override { _gender = gender; }
    const Picture& Avatar() const override { return _avatar; }
    void SetAvatar(Picture avatar) override;
    // The portrait's index in the table (-1 for a picture outside it).
    int AvatarId() const { return _avatarId; }

    void RegisterService() override;
    void UnregisterService() override;

    std::string FileName() const override { return std::string(FILE_NAME); }
    void Save() override;
    void Load() override;

    void OnOnboardingStateChanged(Types::OnboardingState state) override;

private:
    // The id of the table's portrait that is the legacy saved picture, or 0.
    int LegacyAvatarId() const;

    std::string _playerName;
    Types::Gender _gender = Types::Gender::Male;
    Picture _avatar;
    std::shared_ptr<const Player::PlayerAvatarData> _playerAvatarData;
    int _avatarId = 0;
};

} // namespace Parlune::Services
