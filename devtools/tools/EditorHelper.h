#pragma once

#include "platform/assets/AssetStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Parlune::Tools {

// One asset of the project as a content tool sees it: its name and the asset (null when it cannot be read).
template <class T>
struct ProjectAsset {
    std::string Name;
    std::shared_ptr<const T> Asset;
    Assets::ResourceLocation Location;
};

// The project's assets, for the content checks. The running game has no project to list: there the listing
// is empty. The content checker plays the editor's part (OpenProject): it lists the catalogue's entries of a
// type, each read from its file, named as the project names them: a date by its address, an avatar by the
// character's name its manifest gives.
class EditorHelper {
public:
    // From now on FindAssetsByType lists the store's catalogue, reading files inside contentFolder.
    static void OpenProject(std::filesystem::path contentFolder);
    static void CloseProject();
    static bool IsProjectOpen();
    static const std::filesystem::path& ProjectFolder();

    // T is an asset type with ASSET_TYPE and FromManifest(location, contentFolder) (DatingData, AvatarData).
    template <class T>
    static std::vector<ProjectAsset<T>> FindAssetsByType() {
        std::vector<ProjectAsset<T>> assets;
        if (!IsProjectOpen()) {
            return assets;
        }
        for (const Assets::ResourceLocation& location : Assets::AssetStore::Instance().LocationsOfType(T::ASSET_TYPE)) {
            ProjectAsset<T> asset{location.Address, nullptr, location};
            try {
                auto read = T::FromManifest(location, ProjectFolder());
                if constexpr (requires { read->Name(); }) {
                    asset.Name = read->Name();
                }
                asset.Asset = std::move(read);
            } catch (const std::exception&) {
                // Listed without its asset: the check that asked reports what is missing.
            }
            assets.push_back(std::move(asset));
        }
        return assets;
    }
};

} // namespace Parlune::Tools
