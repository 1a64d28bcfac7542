#pragma once

#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/Component.h"

#include <string>

namespace Testing {

// The player profile as its readers see it (the screen manager, the push scheduler): a name that tests set,
// registered as the profile service while enabled. Saves nothing.
class FakePlayerInfo : public Engine::Component, public Parlune::Services::IPlayerInfoService {
public:
    std::string Name;
    Parlune::Types::Gender PlayerGender = Parlune::Types::Gender::Male;

    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }
    const std::string& PlayerName() const override { return Name; }
    void SetPlayerName(std::string playerName) override { Name = std::move(playerName); }
    Parlune::Types::Gender Gender() const override { return PlayerGender; }
    void SetGender(Parlune::Types::Gender gender) override { PlayerGender = gender; }
    const Picture& Avatar() const override { return _avatar; }
    void SetAvatar(Picture avatar) override { _avatar = std::move(avatar); }
    void RegisterService() override {
        Parlune::Core::ServiceLocator::AddService<Parlune::Services::IPlayerInfoService>(this);
    }
    void UnregisterService() override {
        Parlune::Core::ServiceLocator::RemoveService<Parlune::Services::IPlayerInfoService>();
    }
    std::string FileName() const override { return "PlayerData.sav"; }
    void Save() override {}
    void Load() override {}

private:
    Picture _avatar;
};

} // namespace Testing
