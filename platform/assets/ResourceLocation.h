#pragma once

#include <filesystem>
#include <string>

namespace Assets {

// One catalogue entry: an address, the type of asset stored there and the file that holds it (already
// resolved inside the content folder).
struct ResourceLocation {
    std::string Address;
    std::string Type;
    std::filesystem::path File;
};

} // namespace Assets
