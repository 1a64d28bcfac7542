#pragma once

#include "platform/assets/ResourceLocation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets {

enum class AsyncStatus { None, Succeeded, Failed };

namespace Detail {
// Shared by the copies of one handle.
struct OperationState {
    std::string Address;
    std::string Type;
    bool Done = false;
    AsyncStatus Status = AsyncStatus::None;
    std::string Error;
    std::shared_ptr<const void> Asset;       // asset loads
    std::vector<ResourceLocation> Locations; // location queries
    uint64_t CacheGeneration = 0;            // the cache entry this load counted a reference in
    bool Released = false;
};
void ReleaseAsset(OperationState& state);
void ReleaseLocations(OperationState& state);
} // namespace Detail

// The answer to a location query: the catalogue entries of an address (and type). Done on a later frame
// than the query; an unknown address gives an empty list, not a failure. Copies share the answer.
// Release it once read (the store counts open answers; Release is idempotent across copies).
class LocationsHandle {
public:
    LocationsHandle() = default;
    explicit LocationsHandle(std::shared_ptr<Detail::OperationState> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    // An empty handle counts as done, so waiting on it never hangs.
    bool IsDone() const { return !_state || _state->Done; }
    AsyncStatus Status() const { return _state ? _state->Status : AsyncStatus::None; }
    const std::vector<ResourceLocation>& Locations() const {
        static const std::vector<ResourceLocation> none;
        return _state ? _state->Locations : none;
    }
    void Release() {
        if (_state) {
            Detail::ReleaseLocations(*_state);
        }
    }

private:
    std::shared_ptr<Detail::OperationState> _state;
};

// A loaded asset of type T, reference-counted by the store. Each successful load counts one reference;
// Release() gives it back (once per load, whatever the number of copies), and the store forgets the asset
// when no reference is left. Asset() stays valid for whoever holds the returned pointer.
// Failed loads (unknown address, no entry of the type, missing or unreadable file) are done with status
// Failed and an error text, never left pending.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Detail::OperationState> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return !_state || _state->Done; }
    AsyncStatus Status() const { return _state ? _state->Status : AsyncStatus::None; }
    bool Succeeded() const { return Status() == AsyncStatus::Succeeded; }
    const std::string& Error() const {
        static const std::string none;
        return _state ? _state->Error : none;
    }
    const std::string& Address() const {
        static const std::string none;
        return _state ? _state->Address : none;
    }
    // The asset, or nullptr until done / on failure.
    std::shared_ptr<const T> Asset() const {
        return _state && _state->Asset ? std::static_pointer_cast<const T>(_state->Asset) : nullptr;
    }
    void Release() {
        if (_state) {
            Detail::ReleaseAsset(*_state);
        }
    }

private:
    std::shared_ptr<Detail::OperationState> _state;
};

} // namespace Assets
