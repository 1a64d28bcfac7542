/*
 * Checks how the player's name, gender and portrait pass between the profile service and
 * PlayerData.sav. Launch plays one run of the game: it resets the engine, builds the scene and
 * steps the first frame, in which the service loads. A second Launch on the same data folder is a
 * restart, and the saved file is what carries values from one run to the next. Tests prepare the
 * file first, either through an earlier run, through the save manager or by sealing an old-format
 * profile, and then launch and compare.
 */
#include "characters/player/PlayerInfoService.h"

#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/save/SaveCipher.h"
#include "platform/save/SaveValue.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace {

using Engine::LogLevel;
using Parlune::Core::SaveManager;
using Parlune::Core::ServiceLocator;
using Parlune::Core::Events::EventBus;
using Parlune::Player::PlayerAvatarData;
using Parlune::Services::IPlayerInfoService;
using Parlune::Services::PlayerInfoService;
using Parlune::Types::Gender;
using Parlune::Types::OnboardingState;

// The last byte is the first letter of the name, so Fox, Owl and Cat differ in content as well as
// in name. Each call makes a new sprite, and the tests compare pointers, so a portrait equals a
// table entry only if it is that same object.
std::shared_ptr<const Assets::Sprite> Portrait(const char* name) {
    auto texture = std::make_shared<Assets::Texture>();
    texture->Name = name;
    texture->Bytes = {'P', 'N', 'G', static_cast<uint8_t>(name[0])};
    return std::make_shared<const Assets::Sprite>(Assets::Sprite{name, texture});
}

class PlayerInfoServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        _folder.emplace("characters");
        _folder->UseAsDataFolder("characters-test-phrase");
        _portraits = std::make_shared<PlayerAvatarData>(
            std::vector<PlayerAvatarData::Picture>{Portrait("Fox"), Portrait("Owl"), Portrait("Cat")});
    }
    // The engine is reset while the data folder still exists, and the folder is given up
    // afterwards.
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        _folder.reset();
    }

    // A run of the game: a scene of a save manager and the service, after its first frame (the service has
    // loaded) unless `runFirstFrame` is false.
    PlayerInfoService& Launch(std::shared_ptr<const PlayerAvatarData> portraits, bool runFirstFrame = true) {
        Engine::ProcessState::ResetAll();
        // The boot reads the settings file again: the data folder's pass phrase.
        Engine::Settings::Current().Set("save.passPhrase", "characters-test-phrase");
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
        scene.CreateGameObject("SaveManager").AddComponent<SaveManager>();
        Engine::GameObject& object = scene.CreateGameObject("PlayerInfo");
        // The object is inactive while the component is added, so the portrait table is in place
        // before the service is enabled.
        object.SetActive(false);
        auto& service = object.AddComponent<PlayerInfoService>();
        service.SetPlayerAvatarData(std::move(portraits));
        object.SetActive(true);
        if (runFirstFrame) {
            // Loading happens in this frame and not on enabling, so without it the service still
            // holds its defaults.
            Engine::FrameLoop::Step(0.02);
        }
        return service;
    }
    // Each run gets the same table object, so sprites taken from it before a restart can be
    // compared with those after it.
    PlayerInfoService& Launch() { return Launch(_portraits); }

    // A profile file of an earlier version, which saved the portrait picture itself.
    void WriteLegacyFile(const Save::ImageData& picture) const {
        // There is no AvatarId and no Gender among the values, so the service has to work out the
        // portrait from the picture. The file is sealed with the pass phrase that Launch sets,
        // otherwise the save manager couldn't open it.
        nlohmann::json payload = {{"values",
                                   {{"PlayerName", Save::SaveValue::Text("Odalie").ToJson()},
                                    {"Avatar", Save::SaveValue::Image(picture).ToJson()}}}};
        Save::SaveCipher cipher("characters-test-phrase");
        std::ofstream(_folder->Path() / "PlayerData.sav", std::ios::binary)
            << cipher.Seal(cipher.NewKey(), payload.dump());
    }

    // Optional so that the folder can be made in SetUp, after the engine reset, and removed at a
    // chosen point in TearDown.
    std::optional<Testing::TestFolder> _folder;
    std::shared_ptr<PlayerAvatarData> _portraits;
};

TEST_F(PlayerInfoServiceTest, AFreshInstallHasNoNameAMalePlayerAndTheFirstPortrait) {
    PlayerInfoService& service = Launch();
    EXPECT_EQ(ServiceLocator::GetService<IPlayerInfoService>(), &service);
    EXPECT_EQ(service.PlayerName(), "");
    EXPECT_EQ(service.Gender(), Gender::Male);
    EXPECT_EQ(service.Avatar(), _portraits->GetSpriteById(0));
    service.Save();
    // An empty name is left out of the file, while gender and portrait id are written even when
    // they are still the defaults.
    EXPECT_FALSE(SaveManager::KeyExists("PlayerName", "PlayerData.sav"));
    EXPECT_TRUE(SaveManager::KeyExists("Gender", "PlayerData.sav"));
    EXPECT_TRUE(SaveManager::KeyExists("AvatarId", "PlayerData.sav"));
}

TEST_F(PlayerInfoServiceTest, TheProfileSurvivesARestart) {
    PlayerInfoService& service = Launch();
    service.SetPlayerName("Odalie");
    service.SetAvatar(_portraits->GetSpriteById(2));
    // PickMan leaves the player Female, the first row of the onboarding table below. Female and
    // portrait 2 both differ from the defaults, so a restart that loaded nothing would be noticed.
    service.OnOnboardingStateChanged(OnboardingState::PickMan);
    service.SetPlayerName("");
    service.Save(); // an emptied name is not written over the saved one

    PlayerInfoService& restarted = Launch();
    EXPECT_EQ(restarted.PlayerName(), "Odalie");
    EXPECT_EQ(restarted.Gender(), Gender::Female);
    EXPECT_EQ(restarted.Avatar(), _portraits->GetSpriteById(2));
    EXPECT_EQ(restarted.AvatarId(), 2);
}

// For the two picks Before and After differ, so a handler that does nothing fails. The Skip row
// uses Female because a reset to the default Male would otherwise go unseen.
struct OnboardingCase {
    OnboardingState State;
    Gender Before;
    Gender After;
};

TEST_F(PlayerInfoServiceTest, TheOnboardingPickSetsTheGenderAndEveryStepSaves) {
    const OnboardingCase cases[] = {
        {OnboardingState::PickMan, Gender::Male, Gender::Female},
        {OnboardingState::PickWoman, Gender::Female, Gender::Male},
        {OnboardingState::Skip, Gender::Female, Gender::Female},
        {OnboardingState::Start, Gender::Male, Gender::Male},
    };
    PlayerInfoService& service = Launch();
    for (const OnboardingCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        service.SetGender(c.Before);
        // Puts a value in the file that no row expects, so that only a save made by the handler
        // can bring it to After. For Skip and Start the gender in memory doesn't change, and this
        // is the one sign that the step saved.
        SaveManager::Save("Gender", Gender::Unknown, "PlayerData.sav");
        // Raised through the bus instead of called directly, so the service's subscription is
        // checked too.
        EventBus::RaiseEvent<Parlune::Types::IOnboardingStateListener>(
            [&](Parlune::Types::IOnboardingStateListener& listener) { listener.OnOnboardingStateChanged(c.State); });
        EXPECT_EQ(service.Gender(), c.After);
        EXPECT_EQ(SaveManager::Load<Gender>("Gender", "PlayerData.sav"), c.After);
    }
}

// The service is enabled (and listed for save-all) a frame before it loads: a pause in between, quitting
// on the first frame, must not write the defaults over the saved profile.
TEST_F(PlayerInfoServiceTest, APauseOnTheFirstFrameKeepsTheSavedProfile) {
    PlayerInfoService& first = Launch();
    first.SetPlayerName("Odalie");
    first.SetAvatar(_portraits->GetSpriteById(2));
    first.SetGender(Gender::Female);
    first.Save();

    PlayerInfoService& restarted = Launch(_portraits, false);
    // The pause triggers the save-all while the service still holds Male and portrait 0. The file
    // must still say Female and 2 afterwards, so the service has to sit out a save until it has
    // loaded.
    Engine::Application::Pause(true);
    EXPECT_EQ(SaveManager::Load<Gender>("Gender", "PlayerData.sav"), Gender::Female);
    EXPECT_EQ(SaveManager::Load<int>("AvatarId", "PlayerData.sav"), 2);
    Engine::Application::Pause(false);
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(restarted.PlayerName(), "Odalie");
    EXPECT_EQ(restarted.Gender(), Gender::Female);
    EXPECT_EQ(restarted.AvatarId(), 2);
}

struct SavedIdCase {
    int Saved;
    int Used; // the portrait shown
    int Kept; // the id the service then holds
    const char* Warning;
};

// An id past the end of the table gives the last portrait and stays as saved; a negative one (a picture
// outside the table was once the portrait) gives the first.
TEST_F(PlayerInfoServiceTest, ASavedPortraitIdOutsideTheTableGivesTheNearestEnd) {
    // The table has ids 0 to 2, so 3 is the first one past the end and 40 is far past it. Both
    // show portrait 2 but keep the saved number; -1 is replaced by 0 in the picture and in the id.
    const SavedIdCase cases[] = {
        {3, 2, 3, "Avatar database doesn't contain id 3. Application will use avatar with max id instead"},
        {40, 2, 40, "Avatar database doesn't contain id 40. Application will use avatar with max id instead"},
        {-1, 0, 0, "Avatar database doesn't contain id -1. Application will use the first avatar instead"},
    };
    for (const SavedIdCase& c : cases) {
        SCOPED_TRACE(c.Saved);
        SaveManager::Save("AvatarId", c.Saved, "PlayerData.sav");
        // The capture is made before the launch because the warning is logged while the service
        // loads.
        Engine::LogCapture log;
        PlayerInfoService& service = Launch();
        EXPECT_EQ(service.Avatar(), _portraits->GetSpriteById(c.Used));
        EXPECT_EQ(service.AvatarId(), c.Kept);
        EXPECT_EQ(log.Count(LogLevel::Warning, c.Warning), 1u);
    }
}

TEST_F(PlayerInfoServiceTest, ALegacyPictureIsFoundInTheTableAndSavedAsItsId) {
    // The picture has no bytes while the Cat of the table has four, so the match is made by name.
    WriteLegacyFile({"Cat", {}});
    PlayerInfoService& service = Launch();
    EXPECT_EQ(service.PlayerName(), "Odalie");
    EXPECT_EQ(service.Avatar(), _portraits->GetSpriteById(2));
    service.Save();
    EXPECT_EQ(SaveManager::Load<int>("AvatarId", "PlayerData.sav"), 2);
}

TEST_F(PlayerInfoServiceTest, ALegacyPictureOutsideTheTableGivesTheFirstPortrait) {
    // Neither the name nor the bytes match a portrait. The service then holds id 0, not the -1
    // that SetAvatar gives for a stranger.
    WriteLegacyFile({"Portrait of someone else", {1, 2, 3}});
    PlayerInfoService& service = Launch();
    EXPECT_EQ(service.AvatarId(), 0);
    EXPECT_EQ(service.Avatar(), _portraits->GetSpriteById(0));
}

TEST_F(PlayerInfoServiceTest, AnEmptyPortraitTableIsAConfigurationError) {
    const Testing::ExpectedErrors expectedErrors(
        {"Player avatar database is empty (in Start of Parlune::Services::PlayerInfoService"});
    SaveManager::Save("PlayerName", std::string("Odalie"), "PlayerData.sav");
    Engine::LogCapture log;
    // The error is thrown in the service's Start and ends up in the log, so Launch still returns.
    // The saved name is loaded all the same; just the portrait stays null.
    PlayerInfoService& service = Launch(std::make_shared<PlayerAvatarData>());
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Player avatar database is empty"));
    EXPECT_EQ(service.PlayerName(), "Odalie");
    EXPECT_EQ(service.Avatar(), nullptr);
}

TEST_F(PlayerInfoServiceTest, APictureOutsideTheTableHasNoId) {
    PlayerInfoService& service = Launch();
    service.SetAvatar(Portrait("Stranger"));
    // The foreign picture is accepted, but it has no place in the table and so gets -1. If that
    // number is in a saved file, the next load turns it into the first portrait.
    EXPECT_EQ(service.AvatarId(), -1);
    EXPECT_EQ(_portraits->GetSpriteById(7), _portraits->GetSpriteById(2)) << "past the end: the last portrait";
}

TEST_F(PlayerInfoServiceTest, TheServiceIsOrderedAfterTheSaveManager) {
    // The save manager's place is set first, so that the registration can be checked against it.
    // The test fixes which one comes later and not the number itself.
    Engine::ExecutionOrder::Set<SaveManager>(-50);
    PlayerInfoService::RegisterExecutionOrder();
    EXPECT_GT(Engine::ExecutionOrder::Get<PlayerInfoService>(), Engine::ExecutionOrder::Get<SaveManager>());
}

} // namespace
