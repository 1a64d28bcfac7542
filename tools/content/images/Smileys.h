#pragma once

// The 44 smiley sprites of the chat and the dates (emo_covid ... emo_water), 64 x 64 on transparency.

#include "tools/content/images/Sprites.h"

#include <vector>

namespace ContentImages {

const std::vector<Picture>& SmileyPictures();

} // namespace ContentImages
