#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/AssetTypeName.h"

#include <functional>
#include <string>
#include <string_view>

namespace Parlune::Core {

// An asset class seen at run time, so that a service interface can take "the asset type T" through a virtual
// call: its catalogue type name and how to start a load of it from the asset store.
struct AssetKind {
    // A started load that a routine can wait for with co_await. It keeps the load's handle and never releases
    // it, so the loaded asset stays in the store's memory.
    struct PendingLoad {
        std::function<Assets::AsyncStatus()> Status; // None while loading.
        std::function<std::string()> Error;          // The store's error text once failed.
        bool IsDone() const { return Status() != Assets::AsyncStatus::None; }
    };

    std::string_view TypeName;
    PendingLoad (*StartLoad)(std::string_view address);

    template <typename T>
    static AssetKind Of() {
        return AssetKind{
            Assets::AssetTypeNameOf<T>(), [](std::string_view address) {
                const auto handle = Assets::AssetStore::Instance().LoadAssetAsync<T>(address);
                return PendingLoad{[handle] { return handle.Status(); }, [handle] { return handle.Error(); }};
            }};
    }
};

} // namespace Parlune::Core
