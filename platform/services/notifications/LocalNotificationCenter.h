#pragma once

#include "platform/engine/DateTime.h"
#include "platform/services/ActivityRecorder.h"
#include "platform/services/JsonStateFile.h"
#include "platform/services/notifications/LocalNotification.h"
#include "platform/services/notifications/NotificationChannel.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Settings;
}

namespace Services {

// The local-notification stand-in: the device's notification facility, kept in the data folder so that it
// behaves across runs as a phone would.
//
// Promises:
//  - Channels, the schedule and the displayed notifications are kept in STATE_FILENAME (written atomically
//    after every change), so what is scheduled survives a restart. A state file that cannot be read is
//    moved aside (".damaged", numbered beside earlier copies) with an error line and the centre starts
//    empty. When it cannot be moved it is left as it is and never written: the centre then works from
//    memory for the rest of the run (see JsonStateFile).
//  - A notification is held under its id: sending one with an id already scheduled replaces it; cancelling
//    an id removes the scheduled notification of that id (an id with nothing scheduled is no error).
//  - DeliverDue moves every scheduled notification whose fire time has come into the notification area
//    (replacing a displayed one of the same id), logs it and records it as delivered. Without the
//    notification permission it is dropped and recorded as suppressed, as the device would do. What fell
//    due while the game was not running is delivered when the centre is created.
//  - Everything it does is appended to RECORD_FILENAME, one JSON object per line.
// Main thread only.
class LocalNotificationCenter {
public:
    static constexpr const char* STATE_FILENAME = "notifications.json";
    static constexpr const char* RECORD_FILENAME = "notifications.jsonl";
    // Setting: whether the player granted the notification permissions (default true).
    static constexpr const char* PERMISSION_SETTING = "notifications.permissionGranted";

    struct Options {
        std::filesystem::path DataFolder;        // where the state file and the record are kept
        bool PermissionGranted = true;           // the player's answer to every permission request
        std::function<Engine::DateTime()> Clock; // the device clock; empty: the system clock
    };

    // The setting "notifications.permissionGranted", the persistent data folder, and the clock set with
    // SetClockForTests.
    static Options OptionsFromSettings(const Engine::Settings& settings);
    // The device clock of the centres built from the settings from now on (a play run's one clock); empty: the
    // system clock. Forgotten with the process state.
    static void SetClockForTests(std::function<Engine::DateTime()> clock);
    // The centre the game uses, built from the current settings on first use.
    static LocalNotificationCenter& Instance();

    explicit LocalNotificationCenter(Options options);
    LocalNotificationCenter(const LocalNotificationCenter&) = delete;
    LocalNotificationCenter& operator=(const LocalNotificationCenter&) = delete;

    // Adds the channel, or updates the registered channel with the same id.
    void RegisterNotificationChannel(const NotificationChannel& channel);
    const NotificationChannel* FindChannel(std::string_view channelId) const;

    // Schedules the notification under `id` on a registered channel, replacing the one scheduled under that
    // id. False, with an error line, when the channel is not registered (nothing is scheduled).
    bool SendNotification(const LocalNotification& notification, std::string_view channelId, int id);
    // Removes the scheduled notification of that id; true when there was one.
    bool CancelNotification(int id);
    // Removes every notification displayed in the notification area; the scheduled ones stay.
    void CancelAllDisplayedNotifications();

    // Delivers what is due at the clock's time (or at `now`); the number of notifications displayed.
    int DeliverDue();
    int DeliverDue(Engine::DateTime now);

    // The platform's answer for a runtime permission: the setting's, for every permission.
    bool HasUserAuthorizedPermission(std::string_view permission) const;
    // Asks the player; the answer is not awaited and does not change: it is the setting's.
    void RequestUserPermission(std::string_view permission);

    // Scheduled notifications in the order of their fire times; displayed ones in delivery order.
    const std::vector<NotificationEntry>& Scheduled() const { return _scheduled; }
    const std::vector<NotificationEntry>& Displayed() const { return _displayed; }
    const std::filesystem::path& RecordFile() const { return _recorder.File(); }
    std::filesystem::path StateFile() const { return _options.DataFolder / STATE_FILENAME; }

private:
    Engine::DateTime Now() const;
    void LoadState();
    void SaveState() const;

    Options _options;
    ActivityRecorder _recorder;
    JsonStateFile _stateFile;
    std::vector<NotificationChannel> _channels;
    std::vector<NotificationEntry> _scheduled;
    std::vector<NotificationEntry> _displayed;
};

} // namespace Services
