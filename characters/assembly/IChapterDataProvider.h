#pragma once

#include "foundation/types/INpcModel.h"

#include <string_view>

namespace Parlune::Tools {

// Which chapter stories belong to a character.
class IChapterDataProvider {
public:
    virtual ~IChapterDataProvider() = default;

    // The character's chapters in order. A name the chapter data lacks throws std::out_of_range with
    // "There is no npc with name <name> in chapterData"; asking before the chapter data loaded throws
    // std::logic_error.
    virtual const Types::ChapterList& TryGetChapters(std::string_view npcName) const = 0;
};

} // namespace Parlune::Tools
