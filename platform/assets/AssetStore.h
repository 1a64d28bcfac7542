#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetTypeName.h"
#include "platform/assets/ResourceLocation.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

// The addressable asset store: a catalogue file maps addresses to files and asset types, and assets are
// loaded by address, asynchronously, with reference-counted handles. Main thread only.
//
// Catalogue (JSON), files relative to the catalogue's folder:
//   { "assets": { "Corvina Avatar": { "file": "images/corvina.png", "type": "Sprite" },
//                 "Corvina Date 1": [ { "file": "dates/corvina-1.json", "type": "DatingData" },
//                                     { "file": "dates/corvina-1.ink.json", "type": "TextAsset" } ] } }
// An address never becomes a path: only catalogue entries can be loaded, and an entry whose file is
// absolute or leads out of the catalogue's folder is rejected (with an error line) when the catalogue loads.
//
// Completion: every query and load completes through the engine's main-thread queue, so its callback runs
// at the start of a later frame, never inside the call that started it. Callbacks may start new loads.
// Loaders read files at completion time; a loader that throws fails that load only.
class AssetStore {
public:
    // Turns the file of a location into an asset; throws (any std::exception) when it cannot.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const ResourceLocation& location)>;

    // The one store of the process (tests call Reset between cases).
    static AssetStore& Instance();

    // Replaces the catalogue with the file's (the cache is cleared). An unreadable or malformed file leaves
    // an empty catalogue and returns false with an error line; bad entries are skipped with an error each.
    bool LoadCatalogue(const std::filesystem::path& catalogueFile);
    // Same from JSON already read; contentFolder is where the files are.
    bool LoadCatalogue(const std::string& jsonText, const std::filesystem::path& contentFolder);
    size_t CatalogueSize() const;

    // The locations of the address, of the given type name (every type when empty). The callback (optional)
    // gets the done handle; the handle returned can be awaited by a routine.
    LocationsHandle LoadResourceLocationsAsync(std::string_view address, std::string_view typeName,
                                               std::function<void(LocationsHandle)> onComplete = {});
    template <class T>
    LocationsHandle LoadResourceLocationsAsync(std::string_view address,
                                               std::function<void(LocationsHandle)> onComplete = {}) {
        return LoadResourceLocationsAsync(address, AssetTypeNameOf<T>(), std::move(onComplete));
    }

    // Loads the asset of type T at the address (from memory when it is cached).
    template <class T>
    AssetHandle<T> LoadAssetAsync(std::string_view address, std::function<void(AssetHandle<T>)> onComplete = {}) {
        auto state = StartLoad(address, AssetTypeNameOf<T>(),
                               [onComplete = std::move(onComplete)](std::shared_ptr<Detail::OperationState> done) {
                                   if (onComplete) {
                                       onComplete(AssetHandle<T>(std::move(done)));
                                   }
                               });
        return AssetHandle<T>(std::move(state));
    }

    // Registers (or replaces) the loader of an asset type; TextAsset, Texture and Sprite come built in.
    template <class T>
    void RegisterLoader(Loader<T> loader) {
        _loaders[std::string(AssetTypeNameOf<T>())] = [loader = std::move(loader)](const ResourceLocation& location) {
            return std::shared_ptr<const void>(loader(location));
        };
    }

    // Forgets every cached asset, referenced or not: the next load reads its file again (holders keep their
    // pointers; releasing an old handle afterwards does nothing).
    void ClearCache();

    // The catalogue's location of an address for a type, or null: a synchronous lookup for scene assembly,
    // which reads the small data assets a scene refers to while it builds the scene. Gameplay code uses the
    // asynchronous queries above. The pointer lives until the catalogue is reloaded or reset.
    const ResourceLocation* FindLocation(std::string_view address, std::string_view typeName) const;

    // Every catalogue entry of the type, by address: the listing of a content tool, which checks the whole
    // catalogue (the game itself asks for addresses it knows).
    std::vector<ResourceLocation> LocationsOfType(std::string_view typeName) const;

    // For tests and diagnostics.
    size_t CachedAssetCount() const;
    int ReferenceCount(std::string_view address, std::string_view typeName) const;
    size_t OpenLocationHandles() const { return _openLocationHandles; }

    // Empty catalogue, empty cache, built-in loaders only.
    void Reset();

private:
    AssetStore();

    friend void Detail::ReleaseAsset(Detail::OperationState& state);
    friend void Detail::ReleaseLocations(Detail::OperationState& state);
    using UntypedLoader = std::function<std::shared_ptr<const void>(const ResourceLocation&)>;
    struct CacheEntry {
        std::shared_ptr<const void> Asset;
        int References = 0;
        uint64_t Generation = 0;
    };

    std::shared_ptr<Detail::OperationState>
    StartLoad(std::string_view address, std::string_view typeName,
              std::function<void(std::shared_ptr<Detail::OperationState>)> done);
    void CompleteLoad(Detail::OperationState& state);
    void RegisterBuiltInLoaders();
    static std::string CacheKey(std::string_view address, std::string_view typeName);

    std::filesystem::path _contentFolder;
    std::multimap<std::string, ResourceLocation, std::less<>> _catalogue;
    std::map<std::string, UntypedLoader, std::less<>> _loaders;
    std::map<std::string, CacheEntry, std::less<>> _cache;
    uint64_t _nextGeneration = 1;
    size_t _openLocationHandles = 0;
};

} // namespace Assets
