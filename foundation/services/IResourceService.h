#pragma once

#include "foundation/services/AssetKind.h"
#include "foundation/services/IGameService.h"

#include <functional>
#include <string>
#include <string_view>

namespace Parlune::Core {

// The small service over the addressable asset store: does an address hold an asset of a type, and load one
// ahead of its use. Registered under IResourceService while its component is enabled.
// T is the asset class to look for (it names its catalogue type, see Assets::AssetTypeName).
// Callbacks come on a later frame, on the main thread, never inside the call.
class IResourceService : public IGameService {
public:
    // Answers through onComplete(exists) whether any location of type T exists at the address; a missing asset
    // also raises IGameErrorListener::OnGameError(GameError::PhotoLoadError) first.
    template <typename T>
    void CheckResourceExistsAsync(const std::string& assetReference, std::function<void(bool)> onComplete) {
        CheckResourceExistsAsync(Assets::AssetTypeNameOf<T>(), assetReference, std::move(onComplete));
    }

    // Loads the asset of type T at the address, so that a later use finds it in memory, then calls onComplete
    // (optional). An address without a location ends silently, without the callback.
    template <typename T>
    void PreloadResource(const std::string& assetReference, std::function<void()> onComplete = {}) {
        PreloadResource(AssetKind::Of<T>(), assetReference, std::move(onComplete));
    }

    virtual void CheckResourceExistsAsync(std::string_view typeName, const std::string& assetReference,
                                          std::function<void(bool)> onComplete) = 0;
    virtual void PreloadResource(const AssetKind& kind, const std::string& assetReference,
                                 std::function<void()> onComplete) = 0;
};

} // namespace Parlune::Core
