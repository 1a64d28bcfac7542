#pragma once

#include <string>
#include <string_view>

namespace Parlune {

// Names of the save files and keys that several components share.
struct SaveStrings {
    // The shared file of application flags and small per-feature states.
    static constexpr std::string_view Application = "Application";
    // The achievements file.
    static constexpr std::string_view Achievements = "Achievements";
    // The play-time key of the "Application" file.
    static constexpr std::string_view TOTAL_PLAY_TIME = "TotalPlayTime";

    // The save file of one character, named after the character. Character names come from remote
    // configuration, so the name is turned into one safe file name of its own: no separator or device
    // name gets through, and no character's file can be one of the fixed files ("Application", ...).
    static std::string CharacterFile(std::string_view characterName);
};

} // namespace Parlune
