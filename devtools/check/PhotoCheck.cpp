/*
 * Turns the files of a folder into photo names, reports names that break the naming rule and, in
 * the running game, loads each name from the asset store in a coroutine. PhotoNames feeds both
 * checks, so the folder must be set before either. CheckAssetsExists only starts the loads and
 * returns; IsChecking tells when they are done. The image is optional and merely shows what was
 * loaded.
 */
#include "devtools/check/PhotoCheck.h"

#include "devtools/check/StoryCheck.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cctype>

namespace Parlune::Check {

void PhotoCheck::SetImage(Ui::Image* image) {
    _image = Engine::WeakRef<Ui::Image>(image);
}

std::vector<std::string> PhotoCheck::PhotoNames(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A content folder without this folder has nothing of the kind to check.
    const bool present = std::filesystem::exists(folder, error);
    // A missing folder starts at the end iterator and gives no names and no error. A failure while
    // reading ends the loop, and the files found until then are still returned.
    for (auto it = present ? std::filesystem::recursive_directory_iterator(folder, error)
                           : std::filesystem::recursive_directory_iterator();
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().string().find(".meta") == std::string::npos) {
            files.push_back(it->path());
        }
    }
    if (error) {
        Engine::Log::Error("Can't read the photos in " + folder.string() + ": " + error.message());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const std::filesystem::path& file : files) {
        names.push_back(file.stem().string());
    }
    return names;
}

void PhotoCheck::Start() {
    if (AutoCheckAssetsOnStart) {
        CheckAssetsExists();
    }
}

void PhotoCheck::CheckNames() {
    for (const std::string& name : PhotoNames(_photoFolder)) {
        // Capitals, digits and dashes pass, as in "MIRA-03-1"; a single lower-case letter or
        // underscore, as in "MIRA_03", is an error.
        const bool lower = std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::islower(c) != 0; });
        if (lower || name.find('_') != std::string::npos) {
            Engine::Log::Error(name + " has wrong name");
        }
    }
}

void PhotoCheck::CheckAssetsExists() {
    if (!StoryCheck::IsGameRunning()) {
        Engine::Log::Error("Enter playmode first!");
        return;
    }
    if (ClearCache) {
        ClearAddressableCache();
    }
    StartCoroutine(LoadPhotos(PhotoNames(_photoFolder)));
}

void PhotoCheck::ClearAddressableCache() {
    Assets::AssetStore::Instance().ClearCache();
}

// The names are taken by value because the coroutine outlives the call that started it; a
// reference to the caller's temporary list would dangle after the first wait.
Engine::Routine PhotoCheck::LoadPhotos(std::vector<std::string> names) {
    for (const std::string& name : names) {
        Assets::AssetHandle<Assets::Sprite> handle =
            Assets::AssetStore::Instance().LoadAssetAsync<Assets::Sprite>(name);
        co_await handle;
        if (handle.Succeeded()) {
            // The image is looked up again after each load, since it may be gone by then. The load
            // is checked either way.
            if (Ui::Image* image = _image.Get()) {
                image->SetSprite(handle.Asset());
            }
        } else {
            Engine::Log::Error("There is a problem with loading " + name);
        }
        // Released after success and failure alike, before the next load begins.
        handle.Release();
        if (PhotoSwapDelay > 0.0f) {
            co_await Engine::WaitForSeconds(PhotoSwapDelay);
        }
    }
}

} // namespace Parlune::Check
