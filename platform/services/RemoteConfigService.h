#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/HttpOperation.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Settings;
}

namespace Services {

// Where the values of the last fetch came from.
enum class ConfigOrigin {
    Default = 0, // nothing fetched this run and nothing cached: every read gives its default
    Cached = 1,  // the fetch failed; the values are the ones cached by an earlier run
    Remote = 2,  // fetched now (and cached for the next runs)
};

const char* ConfigOriginName(ConfigOrigin origin);

// What the fetch-completed notification carries.
struct ConfigResponse {
    ConfigOrigin RequestOrigin = ConfigOrigin::Default;
};

// The game's remote configuration: named values, fetched for one environment, read with typed getters.
//
// The stand-in takes its "remote" values from a configured source: an http(s) address fetched with
// Net::HttpClient, or a local JSON file. The source document is either the key set itself (an object of
// key to value) or {"environments": {"<id>": {key set}, ...}}, of which the selected environment is used.
// A successful fetch is cached in the data folder (written atomically); when a later fetch fails, the cache
// of the same environment answers, and without one every value reads as its default.
//
// Both the reply and the cache are outside data: a reply that is not a JSON object, or nests deeper than
// Engine::BoundedJson allows (less one level, which the cache adds), fails the fetch like any bad reply. A
// cache that is not a regular file of at most MAX_CACHE_BYTES holding such an object is set aside as
// "<cache>.damaged" ("-2", "-3"... beside earlier copies); when it cannot be moved it is left alone and not
// written over for the rest of the run.
//
// Every fetch ends with exactly one fetch-completed notification, delivered on the main thread from the
// main-thread queue and never inside FetchConfigs. Main thread only. Handlers may add or remove handlers
// and start another fetch.
class RemoteConfigService {
public:
    static constexpr const char* CACHE_FILENAME = "remote-config-cache.json";
    static constexpr const char* CACHE_ASIDE_SUFFIX = ".damaged";
    // Twice the largest reply the HTTP client takes, so that any reply it delivers fits once written out
    // again, while a planted file of gigabytes is refused before it is read.
    static constexpr std::uintmax_t MAX_CACHE_BYTES = 2 * std::uintmax_t(Net::HttpClient::MAX_BODY_BYTES);

    struct Options {
        std::string Source;              // address or file path; empty: nothing remote
        std::filesystem::path CacheFile; // where fetched values are kept for the next runs
        std::chrono::milliseconds Timeout{std::chrono::seconds(10)};
    };
    using FetchCompletedHandler = std::function<void(const ConfigResponse&)>;

    // Settings "remoteConfig.source" and "remoteConfig.timeoutSeconds" (default 10); the cache goes to
    // CACHE_FILENAME in Engine::Application::PersistentDataPath().
    static Options OptionsFromSettings(const Engine::Settings& settings);
    // The service the game uses, built from the current settings on first use.
    static RemoteConfigService& Instance();

    explicit RemoteConfigService(Options options);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // Selects the environment whose values the next fetch asks for.
    void SetEnvironmentID(std::string environmentId);
    const std::string& EnvironmentID() const { return _environmentId; }

    // Subscribes to the fetch-completed notification; returns the id to unsubscribe with.
    int AddFetchCompleted(FetchCompletedHandler handler);
    void RemoveFetchCompleted(int id);

    // Asks for the key set. The attribute records describe the player and the application to a real
    // service; the stand-in's sources do not use them. A fetch still running is abandoned (no notification).
    void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes);
    bool IsFetching() const { return _fetch != nullptr; }

    // The value of a key as a whole number: integral numbers, and texts holding exactly a whole number;
    // anything else (absent, fraction, out of range, other types) gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The value of a key as JSON text: a text value as it is stored, any other value written out as JSON;
    // the default when absent.
    std::string GetJson(std::string_view key, std::string_view defaultValue = "{}") const;
    bool HasKey(std::string_view key) const;

    ConfigOrigin LastOrigin() const { return _origin; }

private:
    void OnSourceAnswered(const Net::HttpResponse& response);
    void FallBack(const std::string& reason);
    void Finish(ConfigOrigin origin, nlohmann::ordered_json values);
    bool ReadCache(nlohmann::ordered_json& values);
    void SetCacheAside(const std::string& reason);
    void WriteCache(const nlohmann::ordered_json& values) const;

    Options _options;
    std::string _environmentId;
    nlohmann::ordered_json _values = nlohmann::ordered_json::object(); // in the source's order: JSON values keep it
    ConfigOrigin _origin = ConfigOrigin::Default;
    bool _cacheHeldBack = false; // a damaged cache could not be moved: never write over it
    std::shared_ptr<Net::HttpOperation> _fetch;
    std::vector<std::pair<int, FetchCompletedHandler>> _handlers;
    int _nextHandlerId = 1;
};

} // namespace Services
