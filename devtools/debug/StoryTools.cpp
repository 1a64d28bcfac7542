/*
 * Answers each key with null, so callers must handle null.
 */
#include "devtools/debug/StoryTools.h"

std::shared_ptr<const Assets::Sprite> StoryTools::GetImageByKey(std::string_view key) {
    (void)key;
    return nullptr;
}
