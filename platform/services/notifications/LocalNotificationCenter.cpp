/*
 * Simulates a device's notification area: notifications wait in a schedule sorted by fire time,
 * and DeliverDue moves those that are due to the displayed list, or drops them when permission is
 * not granted. The constructor restores channels, schedule and displayed list from a state file
 * and then delivers what is due; later changes are written back by SaveState, while events go to a
 * separate record file. A channel has to be registered before SendNotification accepts a
 * notification for it.
 */
#include "platform/services/notifications/LocalNotificationCenter.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Services {

namespace {

std::unique_ptr<LocalNotificationCenter>& GameInstance() {
    static std::unique_ptr<LocalNotificationCenter> instance;
    // Ends the game's instance as the end of the process would (the files stay); the next Instance() builds a
    // new one from the settings of that moment.
    static const bool registered =
        Engine::ProcessState::Register("Services::LocalNotificationCenter", [] { instance.reset(); });
    (void)registered;
    return instance;
}

// Kept apart from the instance, under its own hook, so that a clock can be set before a center
// exists. Assigning nullptr empties the function, and a center built after that uses the system
// time.
std::function<Engine::DateTime()>& ClockOfTheGame() {
    static std::function<Engine::DateTime()> clock;
    static const bool registered =
        Engine::ProcessState::Register("Services::LocalNotificationCenter clock", [] { clock = nullptr; });
    (void)registered;
    return clock;
}

nlohmann::ordered_json ToJson(const NotificationChannel& channel) {
    return {{"id", channel.Id},
            {"name", channel.Name},
            {"description", channel.Description},
            {"importance", channel.Importance},
            {"canBypassDnd", channel.CanBypassDnd},
            {"canShowBadge", channel.CanShowBadge},
            {"enableLights", channel.EnableLights},
            {"enableVibration", channel.EnableVibration},
            {"vibrationPattern", channel.VibrationPattern}};
}

// A value that is no object, or has no string id, gives nullopt. Other fields take a default when
// absent, but one present with the wrong type makes value() throw, which LoadState catches.
std::optional<NotificationChannel> ChannelFromJson(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("id") || !json["id"].is_string()) {
        return std::nullopt;
    }
    NotificationChannel channel;
    channel.Id = json["id"].get<std::string>();
    channel.Name = json.value("name", std::string());
    channel.Description = json.value("description", std::string());
    channel.Importance = json.value("importance", NotificationChannel::DEFAULT_IMPORTANCE);
    channel.CanBypassDnd = json.value("canBypassDnd", false);
    channel.CanShowBadge = json.value("canShowBadge", false);
    channel.EnableLights = json.value("enableLights", false);
    channel.EnableVibration = json.value("enableVibration", false);
    channel.VibrationPattern = json.value("vibrationPattern", std::vector<int64_t>());
    return channel;
}

nlohmann::ordered_json ToJson(const NotificationEntry& entry) {
    return {{"id", entry.Id},
            {"channel", entry.ChannelId},
            {"title", entry.Notification.Title},
            {"text", entry.Notification.Text},
            {"fireTime", entry.Notification.FireTime.ToIso8601()}};
}

// The id and a fire time that parses are required. Channel, title and text default to empty when
// absent; with the wrong type, such as a title of 5, value() throws.
std::optional<NotificationEntry> EntryFromJson(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("id") || !json["id"].is_number_integer() || !json.contains("fireTime") ||
        !json["fireTime"].is_string()) {
        return std::nullopt;
    }
    const std::optional<Engine::DateTime> fireTime =
        Engine::DateTime::ParseIso8601(json["fireTime"].get<std::string>());
    if (!fireTime) {
        return std::nullopt;
    }
    NotificationEntry entry;
    entry.Id = json["id"].get<int>();
    entry.ChannelId = json.value("channel", std::string());
    entry.Notification.Title = json.value("title", std::string());
    entry.Notification.Text = json.value("text", std::string());
    entry.Notification.FireTime = *fireTime;
    return entry;
}

// The fields of a record line about one notification.
nlohmann::ordered_json Describe(const char* event, const NotificationEntry& entry) {
    nlohmann::ordered_json line = {{"event", event}};
    const nlohmann::ordered_json fields = ToJson(entry);
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    return line;
}

// Erasing every match rather than the first also clears duplicates that a loaded file may hold.
bool RemoveById(std::vector<NotificationEntry>& list, int id) {
    return std::erase_if(list, [id](const NotificationEntry& entry) { return entry.Id == id; }) > 0;
}

} // namespace

LocalNotificationCenter::Options LocalNotificationCenter::OptionsFromSettings(const Engine::Settings& settings) {
    Options options;
    options.DataFolder = Engine::Application::PersistentDataPath();
    options.PermissionGranted = settings.GetBool(PERMISSION_SETTING, true);
    // Taken when the options are built, so SetClockForTests has to run before the Instance() call
    // that creates the center.
    options.Clock = ClockOfTheGame();
    return options;
}

void LocalNotificationCenter::SetClockForTests(std::function<Engine::DateTime()> clock) {
    ClockOfTheGame() = std::move(clock);
}

LocalNotificationCenter& LocalNotificationCenter::Instance() {
    std::unique_ptr<LocalNotificationCenter>& instance = GameInstance();
    if (!instance) {
        instance = std::make_unique<LocalNotificationCenter>(OptionsFromSettings(Engine::Settings::Current()));
    }
    return *instance;
}

// LoadState must run before DeliverDue, which needs the restored schedule in order. The recorder
// and the state file take their paths from _options, so it has to be declared before them.
LocalNotificationCenter::LocalNotificationCenter(Options options)
    : _options(std::move(options)), _recorder(_options.DataFolder / RECORD_FILENAME, "notification"),
      _stateFile(_options.DataFolder / STATE_FILENAME, "notification schedule", "the schedule starts empty") {
    LoadState();
    // The device shows what fell due while the game was closed; the game finds it in the notification area.
    DeliverDue(Now());
}

// With no clock set the time is UTC, and fire times are compared with it unconverted.
Engine::DateTime LocalNotificationCenter::Now() const {
    return _options.Clock ? _options.Clock() : Engine::DateTime::SystemUtcNow();
}

void LocalNotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto it = std::find_if(_channels.begin(), _channels.end(),
                           [&](const NotificationChannel& known) { return known.Id == channel.Id; });
    // Registering an equal channel again leaves no record line and causes no save. A changed one
    // replaces the old one in its place.
    if (it != _channels.end()) {
        if (*it == channel) {
            return;
        }
        *it = channel;
    } else {
        _channels.push_back(channel);
    }
    nlohmann::ordered_json line = {{"event", "channelRegistered"}};
    const nlohmann::ordered_json fields = ToJson(channel);
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    _recorder.Record(line);
    SaveState();
}

const NotificationChannel* LocalNotificationCenter::FindChannel(std::string_view channelId) const {
    for (const NotificationChannel& channel : _channels) {
        if (channel.Id == channelId) {
            return &channel;
        }
    }
    return nullptr;
}

bool LocalNotificationCenter::SendNotification(const LocalNotification& notification, std::string_view channelId,
                                               int id) {
    // A refused notification changes nothing: an earlier one with the same id stays scheduled,
    // because the removal comes after this check.
    if (FindChannel(channelId) == nullptr) {
        Engine::Log::Error("The notification " + std::to_string(id) + " was not scheduled: the channel \"" +
                           std::string(channelId) + "\" is not registered. Register it with " +
                           "RegisterNotificationChannel first.");
        return false;
    }
    NotificationEntry entry{id, std::string(channelId), notification};
    // The old entry has to go before the place is searched, since erasing afterwards could
    // invalidate the iterator. Only the schedule is touched, so a displayed notification with this
    // id stays.
    const bool replaced = RemoveById(_scheduled, id);
    // Kept in fire-time order; equal times keep the order they were sent in.
    auto place = std::upper_bound(_scheduled.begin(), _scheduled.end(), entry,
                                  [](const NotificationEntry& a, const NotificationEntry& b) {
                                      return a.Notification.FireTime < b.Notification.FireTime;
                                  });
    // With 9:00, 10:00 and 10:00 scheduled, a new 10:00 entry goes after both. A fire time already
    // past is accepted and waits for the next DeliverDue.
    _scheduled.insert(place, entry);
    nlohmann::ordered_json line = Describe("scheduled", entry);
    line["replaced"] = replaced;
    _recorder.Record(line);
    SaveState();
    return true;
}

// Looks only at the schedule: a notification that is already displayed stays and counts as not
// found. A miss is recorded but not saved, since nothing changed.
bool LocalNotificationCenter::CancelNotification(int id) {
    auto it = std::find_if(_scheduled.begin(), _scheduled.end(),
                           [id](const NotificationEntry& entry) { return entry.Id == id; });
    if (it == _scheduled.end()) {
        _recorder.Record({{"event", "cancelled"}, {"id", id}, {"found", false}});
        return false;
    }
    // Built before the erase, which invalidates the iterator.
    nlohmann::ordered_json line = Describe("cancelled", *it);
    line["found"] = true;
    _scheduled.erase(it);
    _recorder.Record(line);
    SaveState();
    return true;
}

void LocalNotificationCenter::CancelAllDisplayedNotifications() {
    const size_t count = _displayed.size();
    _displayed.clear();
    _recorder.Record({{"event", "displayedCleared"}, {"count", count}});
    if (count > 0) {
        SaveState();
    }
}

int LocalNotificationCenter::DeliverDue() {
    return DeliverDue(Now());
}

int LocalNotificationCenter::DeliverDue(Engine::DateTime now) {
    // Testing the front is enough because the schedule is sorted. The early return also spares a
    // save when nothing is due.
    if (_scheduled.empty() || _scheduled.front().Notification.FireTime > now) {
        return 0;
    }
    int delivered = 0;
    // The schedule is in fire-time order: what is due is its front.
    auto firstLater = std::find_if(_scheduled.begin(), _scheduled.end(),
                                   [now](const NotificationEntry& entry) { return entry.Notification.FireTime > now; });
    // A fire time equal to now is due: with 9:00, 10:00 and 11:00 scheduled and now at 10:00,
    // firstLater is the 11:00 entry and the first two are taken. They are copied out before the
    // erase destroys them.
    std::vector<NotificationEntry> due(_scheduled.begin(), firstLater);
    _scheduled.erase(_scheduled.begin(), firstLater);
    for (NotificationEntry& entry : due) {
        // Without permission the entry is lost, not postponed: it has already left the schedule.
        // It is not counted in the result.
        if (!_options.PermissionGranted) {
            nlohmann::ordered_json line = Describe("suppressed", entry);
            line["reason"] = "the notification permission is not granted";
            _recorder.Record(line);
            continue;
        }
        Engine::Log::Info("Notification delivered on \"" + entry.ChannelId + "\": " + entry.Notification.Title);
        _recorder.Record(Describe("delivered", entry));
        // A new delivery replaces a displayed one with the same id and goes to the end. The id is
        // read here, before the entry is moved from.
        RemoveById(_displayed, entry.Id);
        _displayed.push_back(std::move(entry));
        ++delivered;
    }
    // One save covers the whole batch, and it is needed even when everything was suppressed, since
    // the schedule shrank.
    SaveState();
    return delivered;
}

bool LocalNotificationCenter::HasUserAuthorizedPermission(std::string_view permission) const {
    (void)permission;
    return _options.PermissionGranted;
}

// Records the request with the current answer; asking does not change whether permission is
// granted.
void LocalNotificationCenter::RequestUserPermission(std::string_view permission) {
    _recorder.Record({{"event", "permissionRequested"},
                      {"permission", std::string(permission)},
                      {"granted", _options.PermissionGranted}});
}

void LocalNotificationCenter::LoadState() {
    const std::optional<nlohmann::json> loaded = _stateFile.Load();
    if (!loaded) {
        return;
    }
    const nlohmann::json& document = *loaded;
    // A field of the wrong type throws from the readers: that entry is left out, the file kept aside, and
    // every entry that can be read is kept.
    bool damaged = false;
    // A key that is absent or holds no array leaves its list empty. The catch sits inside the loop
    // so that one bad entry does not stop those after it, and since the readers throw before
    // push_back, no half-read entry is kept.
    const auto readList = [&](const char* key, auto read) {
        if (const auto it = document.find(key); it != document.end() && it->is_array()) {
            for (const nlohmann::json& json : *it) {
                try {
                    read(json);
                } catch (const nlohmann::json::exception&) {
                    damaged = true;
                }
            }
        }
    };
    readList("channels", [&](const nlohmann::json& json) {
        if (std::optional<NotificationChannel> channel = ChannelFromJson(json)) {
            _channels.push_back(std::move(*channel));
        }
    });
    const auto readEntries = [&](const char* key, std::vector<NotificationEntry>& list) {
        readList(key, [&](const nlohmann::json& json) {
            if (std::optional<NotificationEntry> entry = EntryFromJson(json)) {
                list.push_back(std::move(*entry));
            }
        });
    };
    readEntries("scheduled", _scheduled);
    readEntries("displayed", _displayed);
    if (damaged) {
        _stateFile.SetAside("an entry has a field of the wrong type");
        SaveState();
    }
    // The file's order is not relied on: the binary search in SendNotification and the front test
    // in DeliverDue need sorted times. A stable sort keeps entries with equal times in the order
    // the file had them.
    std::stable_sort(_scheduled.begin(), _scheduled.end(), [](const NotificationEntry& a, const NotificationEntry& b) {
        return a.Notification.FireTime < b.Notification.FireTime;
    });
}

// Writes the whole state each time, with an empty array for an empty list, under the keys that
// LoadState reads.
void LocalNotificationCenter::SaveState() const {
    nlohmann::ordered_json document = {{"channels", nlohmann::ordered_json::array()},
                                       {"scheduled", nlohmann::ordered_json::array()},
                                       {"displayed", nlohmann::ordered_json::array()}};
    for (const NotificationChannel& channel : _channels) {
        document["channels"].push_back(ToJson(channel));
    }
    for (const NotificationEntry& entry : _scheduled) {
        document["scheduled"].push_back(ToJson(entry));
    }
    for (const NotificationEntry& entry : _displayed) {
        document["displayed"].push_back(ToJson(entry));
    }
    _stateFile.Save(document);
}

} // namespace Services
