#pragma once

#include "EconomyTestFolder.h"
#include "economy/notifications/NotificationManager.h"
#include "economy/notifications/PushScheduler.h"
#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "platform/services/notifications/NotificationDeliveryPump.h"
#include "tests/common/FakePlayerInfo.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace NotificationTesting {

using FakePlayerInfo = Testing::FakePlayerInfo;

// A scene with the notification service, the push scheduler and the delivery pump over a notification
// centre of the test's own, in the test's data folder, on a clock the test moves.
class NotificationScene : public EconomyTesting::EconomyTest {
protected:
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        _center.reset();
        EconomyTest::TearDown();
    }

    // A run of the game: a new centre over the same folder (what fell due meanwhile is delivered), then the
    // scene's first frame.
    void Launch(bool withService = true) {
        Engine::ProcessState::ResetAll();
        _center.reset();
        _center = std::make_unique<::Services::LocalNotificationCenter>(
            ::Services::LocalNotificationCenter::Options{_folder, permissionGranted, [this] { return now; }});
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Main").CreateGameObject("Notifications");
        if (withService) {
            _service = &object.AddComponent<Parlune::NotificationManager>();
            _service->SetNotificationCenter(*_center);
        }
        _scheduler = &object.AddComponent<Parlune::PushScheduler>();
        object.AddComponent<::Services::NotificationDeliveryPump>().SetNotificationCenter(*_center);
        object.AddComponent<FakePlayerInfo>().Name = playerName;
        Engine::FrameLoop::Step(0.02);
    }

    // The events of the centre's record, in order.
    std::vector<std::string> RecordedEvents() const {
        std::vector<std::string> events;
        std::ifstream in(_center->RecordFile());
        for (std::string line; std::getline(in, line);) {
            events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        }
        return events;
    }

    Engine::DateTime now{2026, 3, 5, 12, 0, 0};
    std::string playerName = "Odalie";
    bool permissionGranted = true;
    std::unique_ptr<::Services::LocalNotificationCenter> _center;
    Parlune::NotificationManager* _service = nullptr;
    Parlune::PushScheduler* _scheduler = nullptr;
};

} // namespace NotificationTesting
