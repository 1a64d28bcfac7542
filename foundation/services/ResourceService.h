#pragma once

#include "foundation/services/IResourceService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace Parlune::Core {

// The scene component that serves IResourceService: registers itself while enabled.
//
// A preload runs as a timed routine of this component, so it stops (without its callback) when the component
// is disabled or its object deactivated. An existence check does not depend on the component once started.
// Every request carries its own address and callback; the service holds no state of its own.
class ResourceService : public Engine::Component, public IResourceService {
public:
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }

    void RegisterService() override;
    void UnregisterService() override;

    using IResourceService::CheckResourceExistsAsync;
    using IResourceService::PreloadResource;

    void CheckResourceExistsAsync(std::string_view typeName, const std::string& assetReference,
                                  std::function<void(bool)> onComplete) override;
    void PreloadResource(const AssetKind& kind, const std::string& assetReference,
                         std::function<void()> onComplete) override;

private:
    Engine::Routine Preload(AssetKind kind, std::string assetReference, std::function<void()> onComplete);
};

} // namespace Parlune::Core
