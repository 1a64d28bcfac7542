#pragma once

#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Assets {

// Reading of the files that our own asset manifests (chapter data, date assets) name.
//
// A manifest names files exactly as the asset catalogue does: relative paths inside the content folder.
// A path that is absolute, holds "..", a backslash or a NUL, or resolves (through links) outside the
// content folder is refused; a file is never found by joining an address onto a folder.
// Every failure throws std::runtime_error with a message naming the manifest entry, so that the asset
// store fails the one load.
class ManifestFiles {
public:
    ManifestFiles(std::filesystem::path contentFolder, std::string manifestName);

    // The manifest's own JSON text, parsed (the file of its catalogue location).
    static nlohmann::json ReadManifest(const std::filesystem::path& manifestFile);

    // The checked full path of a content-relative file.
    std::filesystem::path Resolve(const std::string& file) const;
    // A text asset named `name` (the chapter or story asset name) with the file's whole text.
    std::shared_ptr<const TextAsset> ReadText(const std::string& file, std::string name) const;
    // A sprite from a manifest entry: either a file (the sprite is named after the file without its
    // extension) or {"name": ..., "file": ...}.
    std::shared_ptr<const Sprite> ReadSprite(const nlohmann::json& entry) const;

private:
    std::filesystem::path _contentFolder;
    std::string _manifestName;
};

} // namespace Assets
