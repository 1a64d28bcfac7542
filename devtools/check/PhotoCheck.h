#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Ui {
class Image;
}

namespace Parlune::Check {

// Checks the names of the chat photo files and loads every photo from the asset store by its name.
class PhotoCheck : public Engine::Component {
public:
    float PhotoSwapDelay = 0.0f; // seconds between two photos
    bool ClearCache = false;     // clear the download cache before loading
    bool AutoCheckAssetsOnStart = false;

    void SetImage(Ui::Image* image);
    void SetPhotoFolder(std::filesystem::path folder) { _photoFolder = std::move(folder); }

    void Start() override;
    void CheckNames();
    void CheckAssetsExists();
    void ClearAddressableCache();
    // Running (or waiting to run) the photo loads.
    bool IsChecking() const { return RunningCoroutines() > 0; }

    // The photo names: every file under the folder but ".meta" files, without extension, in path order.
    static std::vector<std::string> PhotoNames(const std::filesystem::path& folder);

private:
    Engine::Routine LoadPhotos(std::vector<std::string> names);

    Engine::WeakRef<Ui::Image> _image;
    std::filesystem::path _photoFolder;
};

} // namespace Parlune::Check
