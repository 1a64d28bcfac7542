#pragma once

#include <cstddef>
#include <iterator>

namespace Korvex::Extentions {

// Wrap-around indexing of any sized collection (anything std::size accepts). A collection of no elements
// always gives index 0.
class CollectionExtensions {
public:
    // (index + 1) modulo the count, the remainder taking the sign of index; the last index wraps to 0.
    template <typename TCollection>
    static int GetNextIndex(const TCollection& collection, int index) {
        const int count = Count(collection);
        if (count <= 0) {
            return 0;
        }
        return (index + 1) % count;
    }

    // count - 1 for index 0, otherwise index - 1 (no other bound check).
    template <typename TCollection>
    static int GetPreviousIndex(const TCollection& collection, int index) {
        const int count = Count(collection);
        if (count <= 0) {
            return 0;
        }
        return index == 0 ? count - 1 : index - 1;
    }

private:
    template <typename TCollection>
    static int Count(const TCollection& collection) {
        return static_cast<int>(std::size(collection));
    }
};

} // namespace Korvex::Extentions
