#pragma once

#include <filesystem>
#include <string>

namespace Assets {

// One catalogue entry: an address, the type of asset stored there and the file that holds it (already
// resolved inside the content folder).
struct ResourceLocation {
    std::string address;
    std::string type;
    std::filesystem::path file;
};

} // namespace Assets
