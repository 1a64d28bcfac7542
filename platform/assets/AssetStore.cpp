/*
 * Turns catalogue JSON into a table of addresses and serves loads from it through a
 * reference-counted cache. A request only fills a shared state and posts work to the main-thread
 * queue; the posted work looks in the cache, then the catalogue, then the loaders, and writes the
 * result into that state, which the returned handle and the callback both see. Releasing a handle
 * comes back here through the two Detail functions, which change the store's counts. A catalogue
 * has to be in place by the time the posted work runs, not when the request is made.
 */
#include "platform/assets/AssetStore.h"

#include "platform/assets/ContentFiles.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture.h"
#include "platform/engine/BoundedJson.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Assets {

using Engine::Log;

namespace Detail {

// The Released flag sits in the state that all copies of a handle share, so a second release
// through another copy does nothing. A release before completion returns without setting the flag,
// so the reference counted later can still be given back.
void ReleaseAsset(OperationState& state) {
    if (state.Released || state.Status != AsyncStatus::Succeeded) {
        return;
    }
    state.Released = true;
    AssetStore& store = AssetStore::Instance();
    auto it = store._cache.find(AssetStore::CacheKey(state.Address, state.Type));
    // The generation tells this load's entry from a newer one under the same key. If a load got
    // generation 1, the cache was cleared and a reload made generation 2, releasing the first
    // handle leaves the new entry's count alone.
    if (it != store._cache.end() && it->second.Generation == state.CacheGeneration) {
        if (--it->second.References <= 0) {
            store._cache.erase(it);
        }
    }
}

void ReleaseLocations(OperationState& state) {
    if (state.Released || !state.Done) {
        return;
    }
    state.Released = true;
    AssetStore& store = AssetStore::Instance();
    // The count is unsigned and Reset sets it to 0 while older handles may still be held; without
    // this test their release would wrap it to a huge number.
    if (store._openLocationHandles > 0) {
        --store._openLocationHandles;
    }
}

} // namespace Detail

AssetStore& AssetStore::Instance() {
    static AssetStore store;
    static const bool registered = Engine::ProcessState::Register("Assets::AssetStore", [] { store.Reset(); });
    (void)registered;
    return store;
}

AssetStore::AssetStore() {
    RegisterBuiltInLoaders();
}

void AssetStore::RegisterBuiltInLoaders() {
    RegisterLoader<TextAsset>([](const ResourceLocation& location) {
        auto asset = std::make_shared<TextAsset>();
        asset->Name = location.Address;
        asset->Text = ContentFiles::ReadText(location.File);
        return asset;
    });
    RegisterLoader<Texture>([](const ResourceLocation& location) {
        return Texture::FromBytes(location.Address, ContentFiles::ReadBytes(location.File));
    });
    // The sprite reads and builds its own texture rather than asking the store, so it adds no
    // reference to a Texture cached at the same address.
    RegisterLoader<Sprite>([](const ResourceLocation& location) {
        auto sprite = std::make_shared<Sprite>();
        sprite->Name = location.Address;
        sprite->Texture = Texture::FromBytes(location.Address, ContentFiles::ReadBytes(location.File));
        return sprite;
    });
}

// The type is part of the key because one address can hold assets of several types. The line break
// keeps the two parts apart: without it, type "A" with address "BC" would equal type "AB" with
// address "C".
std::string AssetStore::CacheKey(std::string_view address, std::string_view typeName) {
    std::string key(typeName);
    key += '\n';
    key += address;
    return key;
}

bool AssetStore::LoadCatalogue(const std::filesystem::path& catalogueFile) {
    std::string text;
    try {
        text = ContentFiles::ReadText(catalogueFile);
    } catch (const std::exception&) {
        _catalogue.clear();
        ClearCache();
        Log::Error("Asset catalogue " + catalogueFile.string() + " cannot be read; no asset can be loaded.");
        return false;
    }
    return LoadCatalogue(text, catalogueFile.parent_path());
}

bool AssetStore::LoadCatalogue(const std::string& jsonText, const std::filesystem::path& contentFolder) {
    // Cleared before parsing, so that a failed load leaves nothing of the previous catalogue
    // behind.
    _catalogue.clear();
    ClearCache();
    _contentFolder = contentFolder;
    const auto json = Engine::BoundedJson::Parse(jsonText);
    // The order of the tests matters: looking up "assets" in a constant JSON value requires that
    // it is an object and has that key.
    if (json.is_discarded() || !json.is_object() || !json.contains("assets") || !json["assets"].is_object()) {
        Log::Error("Asset catalogue in " + contentFolder.string() +
                   " is not a JSON object with an \"assets\" object; no asset can be loaded.");
        return false;
    }
    for (const auto& [address, value] : json["assets"].items()) {
        // A single entry is put in a list of one, so both catalogue forms go through the same
        // checks.
        std::vector<nlohmann::json> entries;
        if (value.is_array()) {
            entries.assign(value.begin(), value.end());
        } else {
            entries.push_back(value);
        }
        for (const auto& entry : entries) {
            if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() ||
                !entry.contains("type") || !entry["type"].is_string() || entry["type"].get<std::string>().empty()) {
                Log::Error("Asset catalogue entry '" + address + "' needs a \"file\" and a \"type\"; it was skipped.");
                continue;
            }
            const std::string file = entry["file"].get<std::string>();
            if (!ContentFiles::IsContainedRelativePath(file)) {
                Log::Error("Asset catalogue entry '" + address +
                           "' was rejected: its file must be a relative path inside the content folder.");
                continue;
            }
            // A multimap keeps several entries for one address, in the order they were listed. The
            // path is normalised as text only; CompleteLoad checks where the file really resolves.
            _catalogue.emplace(address, ResourceLocation{address, entry["type"].get<std::string>(),
                                                         (contentFolder / file).lexically_normal()});
        }
    }
    return true;
}

// Counts entries, not addresses: an address listed with two types counts twice.
size_t AssetStore::CatalogueSize() const {
    return _catalogue.size();
}

std::vector<ResourceLocation> AssetStore::LocationsOfType(std::string_view typeName) const {
    std::vector<ResourceLocation> found;
    for (const auto& [address, location] : _catalogue) {
        if (location.Type == typeName) {
            found.push_back(location);
        }
    }
    return found;
}

// If an address lists the same type twice, the first one listed is returned.
const ResourceLocation* AssetStore::FindLocation(std::string_view address, std::string_view typeName) const {
    auto [first, last] = _catalogue.equal_range(address);
    for (auto it = first; it != last; ++it) {
        if (it->second.Type == typeName) {
            return &it->second;
        }
    }
    return nullptr;
}

LocationsHandle AssetStore::LoadResourceLocationsAsync(std::string_view address, std::string_view typeName,
                                                       std::function<void(LocationsHandle)> onComplete) {
    auto state = std::make_shared<Detail::OperationState>();
    // The views are copied because the caller's text may be gone when the posted work runs.
    state->Address = std::string(address);
    state->Type = std::string(typeName);
    Engine::MainThreadQueue::Main().Post([this, state, onComplete = std::move(onComplete)] {
        auto [first, last] = _catalogue.equal_range(state->Address);
        for (auto it = first; it != last; ++it) {
            if (state->Type.empty() || it->second.Type == state->Type) {
                state->Locations.push_back(it->second);
            }
        }
        state->Done = true;
        state->Status = AsyncStatus::Succeeded;
        // Counted before the callback, which may release the handle at once. Counting afterwards
        // would leave the number one too high.
        ++_openLocationHandles;
        if (onComplete) {
            onComplete(LocationsHandle(state));
        }
    });
    return LocationsHandle(state);
}

// The untyped half of LoadAssetAsync. The callback receives the same state as the returned handle,
// so both stand for one reference and one release gives it back.
std::shared_ptr<Detail::OperationState>
AssetStore::StartLoad(std::string_view address, std::string_view typeName,
                      std::function<void(std::shared_ptr<Detail::OperationState>)> done) {
    auto state = std::make_shared<Detail::OperationState>();
    state->Address = std::string(address);
    state->Type = std::string(typeName);
    Engine::MainThreadQueue::Main().Post([this, state, done = std::move(done)] {
        CompleteLoad(*state);
        if (done) {
            done(state);
        }
    });
    return state;
}

// Done is set first, so every way out leaves a finished state. Two loads of one asset posted
// together read its file once: the first makes the entry with one reference, the second finds it
// and raises the count to 2.
void AssetStore::CompleteLoad(Detail::OperationState& state) {
    state.Done = true;
    const std::string key = CacheKey(state.Address, state.Type);
    auto cached = _cache.find(key);
    if (cached != _cache.end()) {
        ++cached->second.References;
        state.Asset = cached->second.Asset;
        state.CacheGeneration = cached->second.Generation;
        state.Status = AsyncStatus::Succeeded;
        return;
    }
    auto fail = [&](std::string error) {
        state.Status = AsyncStatus::Failed;
        state.Error = std::move(error);
        Log::Error(state.Error);
    };
    const ResourceLocation* location = FindLocation(state.Address, state.Type);
    if (location == nullptr) {
        fail("Asset load failed: no catalogue entry of type " + state.Type + " at the address '" + state.Address +
             "'. Check the address, or query LoadResourceLocationsAsync first.");
        return;
    }
    auto loader = _loaders.find(state.Type);
    if (loader == _loaders.end()) {
        fail("Asset load of '" + state.Address + "' failed: no loader is registered for the type " + state.Type +
             ". Register one with AssetStore::RegisterLoader.");
        return;
    }
    // Checked at each uncached load, just before reading, since what a path resolves to can change
    // after the catalogue was read.
    if (!ContentFiles::ResolvesInside(_contentFolder, location->File)) {
        fail("Asset load of '" + state.Address + "' failed: its file resolves outside the content folder.");
        return;
    }
    try {
        std::shared_ptr<const void> asset = loader->second(*location);
        if (!asset) {
            throw std::runtime_error("the loader returned nothing");
        }
        // The entry is made only after the loader has succeeded, so a failed load caches nothing
        // and the next request tries again.
        CacheEntry& entry = _cache[key];
        entry.Asset = asset;
        entry.References = 1;
        entry.Generation = _nextGeneration++;
        state.Asset = std::move(asset);
        state.CacheGeneration = entry.Generation;
        state.Status = AsyncStatus::Succeeded;
    } catch (const std::exception& e) {
        fail("Asset load of '" + state.Address + "' (" + state.Type + ") failed: " + e.what());
    }
}

void AssetStore::ClearCache() {
    _cache.clear();
}

size_t AssetStore::CachedAssetCount() const {
    return _cache.size();
}

// ReleaseAsset erases an entry when its count reaches 0, so 0 here means the asset is not cached.
int AssetStore::ReferenceCount(std::string_view address, std::string_view typeName) const {
    auto it = _cache.find(CacheKey(address, typeName));
    return it != _cache.end() ? it->second.References : 0;
}

// Loaders registered by other code must be registered again afterwards. The generation counter is
// deliberately not restarted: otherwise a handle from before the reset could match a new entry and
// take its reference. Work already posted still runs, against whatever catalogue is there by then.
void AssetStore::Reset() {
    _catalogue.clear();
    _cache.clear();
    _loaders.clear();
    _contentFolder.clear();
    _openLocationHandles = 0;
    RegisterBuiltInLoaders();
}

} // namespace Assets
