#pragma once

#include <string_view>

namespace Assets {

// The catalogue's type name of a C++ asset class: its static member ASSET_TYPE, or a specialisation of
// this trait for a class that cannot have one.
//
//   struct ChapterData { static constexpr std::string_view ASSET_TYPE = "ChapterData"; ... };
template <class T>
struct AssetTypeName {
    static constexpr std::string_view VALUE = T::ASSET_TYPE;
};

template <class T>
constexpr std::string_view AssetTypeNameOf() {
    return AssetTypeName<T>::VALUE;
}

} // namespace Assets
