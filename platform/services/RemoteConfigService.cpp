/*
 * Fetches a JSON document of named values and keeps the result for typed reads. FetchConfigs
 * starts one operation at a time; its answer goes through OnSourceAnswered, which checks it and
 * picks the environment's values, caching them on the way. A bad answer goes to FallBack instead,
 * which tries the cache and then an empty set. Both paths end in Finish, which replaces origin and
 * values and then tells the handlers, so the getters return defaults until the first answer.
 */
#include "platform/services/RemoteConfigService.h"

#include "platform/engine/Application.h"
#include "platform/engine/BoundedJson.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "platform/files/AtomicWriter.h"
#include "platform/files/RegularFile.h"
#include "platform/files/SetAside.h"
#include "platform/net/HttpClient.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace Services {

const char* ConfigOriginName(ConfigOrigin origin) {
    switch (origin) {
    case ConfigOrigin::Default:
        return "default";
    case ConfigOrigin::Cached:
        return "cached";
    case ConfigOrigin::Remote:
        return "remote";
    }
    return "unknown";
}

RemoteConfigService::Options RemoteConfigService::OptionsFromSettings(const Engine::Settings& settings) {
    Options options;
    options.Source = settings.GetString("remoteConfig.source", "");
    const double seconds = settings.GetDouble("remoteConfig.timeoutSeconds", 10.0);
    // Zero, a negative number or NaN gives no usable wait, so 10 seconds is taken; 2.5 becomes
    // 2500 ms.
    options.Timeout = std::chrono::milliseconds(static_cast<int64_t>((seconds > 0 ? seconds : 10.0) * 1000));
    options.CacheFile = Engine::Application::PersistentDataPath() / CACHE_FILENAME;
    return options;
}

RemoteConfigService& RemoteConfigService::Instance() {
    // Built from the settings and the data folder of its first use; a process reset ends it, so that the next game
    // builds its own.
    static std::unique_ptr<RemoteConfigService> instance;
    static const bool registered =
        Engine::ProcessState::Register("Services::RemoteConfigService", [] { instance.reset(); });
    (void)registered;
    // A process reset destroys the object, so a reference kept across one dangles; call Instance
    // again instead.
    if (!instance) {
        instance = std::make_unique<RemoteConfigService>(OptionsFromSettings(Engine::Settings::Current()));
    }
    return *instance;
}

RemoteConfigService::RemoteConfigService(Options options) : _options(std::move(options)) {}

RemoteConfigService::~RemoteConfigService() {
    // The callback holds a bare this, so it must not run once the service is gone.
    if (_fetch) {
        _fetch->Abort();
    }
}

void RemoteConfigService::SetEnvironmentID(std::string environmentId) {
    _environmentId = std::move(environmentId);
}

int RemoteConfigService::AddFetchCompleted(FetchCompletedHandler handler) {
    const int id = _nextHandlerId++;
    _handlers.emplace_back(id, std::move(handler));
    return id;
}

void RemoteConfigService::RemoveFetchCompleted(int id) {
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
}

void RemoteConfigService::FetchConfigs(const nlohmann::json&, const nlohmann::json&) {
    // Without this the older answer would still arrive, notify as well and clear _fetch while the
    // newer request runs.
    if (_fetch) {
        _fetch->Abort();
    }
    auto onAnswer = [this](const Net::HttpResponse& response) { OnSourceAnswered(response); };
    if (_options.Source.empty()) {
        // Nothing remote to ask; still answer on a later drain, as a real fetch would.
        _fetch = Net::HttpClient::Answer(Net::HttpResponse{}, std::move(onAnswer));
        return;
    }
    Net::HttpRequest request{_options.Source, {{"Accept", "application/json"}}, _options.Timeout};
    _fetch = Net::HttpClient::Get(std::move(request), std::move(onAnswer));
}

void RemoteConfigService::OnSourceAnswered(const Net::HttpResponse& response) {
    // Cleared before any handler runs: IsFetching is then false for them, and a fetch started by a
    // handler is not wiped out afterwards.
    _fetch = nullptr;
    if (_options.Source.empty()) {
        Engine::Log::Info("Remote configuration has no source set; using cached or default values");
        FallBack("");
        return;
    }
    if (!response.Completed()) {
        FallBack(response.ErrorMessage);
        return;
    }
    // 0 is no HTTP status and is let through; otherwise 200 to 299 passes, and 304 or 404 falls
    // back.
    if (response.StatusCode != 0 && (response.StatusCode < 200 || response.StatusCode > 299)) {
        FallBack("the source answered with status " + std::to_string(response.StatusCode));
        return;
    }
    // One level below the limit, so that the cache, which wraps the values in one more object, stays
    // within it and opens in the next run.
    std::string error;
    nlohmann::ordered_json document =
        Engine::BoundedJson::Parse<nlohmann::ordered_json>(response.Body, &error, Engine::BoundedJson::MAX_DEPTH - 1);
    if (document.is_discarded()) {
        FallBack("the source did not give a JSON object (" + error + ")");
        return;
    }
    if (!document.is_object()) {
        FallBack("the source did not give a JSON object");
        return;
    }
    nlohmann::ordered_json values;
    const auto environments = document.find("environments");
    // Only an object under "environments" switches to the nested form. With {"environments": 3,
    // "a": 1} the whole document is the key set, and both keys can be read.
    if (environments != document.end() && environments->is_object()) {
        // The id is read when the answer arrives, so one set during the fetch is the one looked
        // up. An id the source lacks fails the fetch rather than using another environment's
        // values.
        const auto selected = environments->find(_environmentId);
        if (selected == environments->end() || !selected->is_object()) {
            FallBack("the source has no environment \"" + _environmentId + "\"");
            return;
        }
        values = *selected;
    } else {
        values = std::move(document);
    }
    // Written before Finish, which takes the values away by move. A failed write is only logged,
    // so the fetch still counts as remote.
    WriteCache(values);
    Finish(ConfigOrigin::Remote, std::move(values));
}

// Replaces whatever an earlier fetch gave, even remote values from this run. An empty reason skips
// the warning, as when no source is set.
void RemoteConfigService::FallBack(const std::string& reason) {
    if (!reason.empty()) {
        Engine::Log::Warning("Remote configuration fetch failed: " + reason);
    }
    nlohmann::ordered_json cached;
    if (ReadCache(cached)) {
        Finish(ConfigOrigin::Cached, std::move(cached));
    } else {
        Finish(ConfigOrigin::Default, nlohmann::ordered_json::object());
    }
}

void RemoteConfigService::Finish(ConfigOrigin origin, nlohmann::ordered_json values) {
    _origin = origin;
    _values = std::move(values);
    const ConfigResponse response{origin};
    // A copy: handlers may subscribe or unsubscribe while being told.
    const auto handlers = _handlers;
    // As the loop walks the copy, a handler removed by an earlier one is still called this time,
    // and one added now waits for the next fetch.
    for (const auto& [id, handler] : handlers) {
        handler(response);
    }
}

bool RemoteConfigService::ReadCache(nlohmann::ordered_json& values) {
    if (_options.CacheFile.empty()) {
        return false;
    }
    Files::RegularFile::Result file = Files::RegularFile::Read(_options.CacheFile, MAX_CACHE_BYTES);
    if (file.Why == Files::RegularFile::Failure::Missing) {
        return false;
    }
    std::string error = file.Error;
    const nlohmann::ordered_json cache =
        file.Text ? Engine::BoundedJson::Parse<nlohmann::ordered_json>(*file.Text, &error) : nlohmann::ordered_json();
    if (!file.Text || cache.is_discarded() || !cache.is_object()) {
        SetCacheAside(error.empty() ? "not a JSON object" : error);
        return false;
    }
    const auto environment = cache.find("environmentId");
    const auto cachedValues = cache.find("values");
    // A cache for another environment is intact, so it stays in place until a successful fetch
    // writes over it. An id that is not a string compares unequal and ends here too.
    if (environment == cache.end() || *environment != _environmentId || cachedValues == cache.end() ||
        !cachedValues->is_object()) {
        return false;
    }
    values = *cachedValues;
    return true;
}

void RemoteConfigService::SetCacheAside(const std::string& reason) {
    const std::string name = _options.CacheFile.string();
    std::string error;
    const std::string aside =
        Files::SetAside::Move(_options.CacheFile, _options.CacheFile.filename().string() + CACHE_ASIDE_SUFFIX, error);
    if (aside.empty()) {
        // WriteCache checks this flag; its write would otherwise replace the file that could not
        // be moved.
        _cacheHeldBack = true;
        Engine::Log::Error("Remote configuration cache " + name + " is unreadable (" + reason +
                           ") and cannot be moved aside (" + error + "); it is left as it is and not written this run");
        return;
    }
    Engine::Log::Warning("Remote configuration cache " + name + " is unreadable (" + reason + "); moved to " +
                         (_options.CacheFile.parent_path() / aside).string());
}

void RemoteConfigService::WriteCache(const nlohmann::ordered_json& values) const {
    if (_options.CacheFile.empty() || _cacheHeldBack) {
        return;
    }
    // The id travels with the values so that ReadCache can refuse them for another environment:
    // {"environmentId": "dev", "values": {"a": 1}}.
    const nlohmann::ordered_json cache = {{"environmentId", _environmentId}, {"values", values}};
    const std::string text = cache.dump();
    // The same limit as in ReadCache, which would refuse a larger file and set it aside. The cache
    // already on disk stays as it is.
    if (text.size() > MAX_CACHE_BYTES) {
        Engine::Log::Warning("The remote configuration is not cached: it takes more than " +
                             std::to_string(MAX_CACHE_BYTES) + " bytes");
        return;
    }
    std::string error;
    if (!Files::AtomicWriter::Write(_options.CacheFile, text, error)) {
        Engine::Log::Warning("Could not write the remote configuration cache " + _options.CacheFile.string() + ": " +
                             error);
    }
}

int RemoteConfigService::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    if (it->is_number_integer()) {
        const auto value = it->get<int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
        return defaultValue;
    }
    if (it->is_number_unsigned()) {
        const auto value = it->get<uint64_t>();
        return value <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value) : defaultValue;
    }
    if (it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used: "-7" gives -7, while "4.2", "7x", " 7", "+7" and
        // "99999999999" give the default, since from_chars takes no leading blank or plus sign and
        // reports overflow.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            return value;
        }
    }
    return defaultValue;
}

std::string RemoteConfigService::GetJson(std::string_view key, std::string_view defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return std::string(defaultValue);
    }
    // Dumping a text would quote and escape it: a stored text [1,2] comes back as [1,2], not as
    // "[1,2]". The number 5 comes back as 5.
    if (it->is_string()) {
        return it->get<std::string>();
    }
    return it->dump();
}

bool RemoteConfigService::HasKey(std::string_view key) const {
    return _values.contains(key);
}

} // namespace Services
