#pragma once

#include <string_view>

namespace Parlune {

// The story vocabulary: speaker prefixes, "&" commands and a few fixed words of the game.
//
// Every test for a prefix or a command is a case-insensitive substring test over the whole raw line (see
// Tools::ParseTool), never a test at the start of the line.
class GlobalStrings {
public:
    // Speaker prefixes.
    static constexpr std::string_view PLAYER_CHAT_PREFIX = "Player:";     // the player's line or answer
    static constexpr std::string_view NARRATOR_CHAT_PREFIX = "Narrator:"; // dates and onboarding only
    static constexpr std::string_view OTHER_CHAT_PREFIX = "Other:";       // a third person; dates and onboarding
    static constexpr std::string_view ACTION_CHAT_PREFIX = "Action:";     // commands only, never shown

    // Commands.
    static constexpr std::string_view PAY_COMMAND = "&Paid";            // costs "answer_price" (chat) gems
    static constexpr std::string_view EXTRA_PAY_COMMAND = "&ExtraPaid"; // costs "extra_answer_price"; "&Paid" wins
    static constexpr std::string_view RELATION_UP_COMMAND = "&Up";
    static constexpr std::string_view RELATION_DOWN_COMMAND = "&Down";
    static constexpr std::string_view DATE_COMMAND = "&GoToDate";
    // A character line that sends a photo: after the command, one separator character, then the address.
    static constexpr std::string_view SHOW_IMAGE_COMMAND = "&ShowImage";
    static constexpr std::string_view HIDE_NPC_COMMAND = "&HideNpc";
    static constexpr std::string_view SHOW_NPC_COMMAND = "&ShowNpc";
    static constexpr std::string_view NEXT_LOCATION = "&SetLocation-";
    static constexpr std::string_view SET_NPC_SPRITE = "&SetNpcSprite-";
    static constexpr std::string_view SHOW_NPC_AND_SET_SPRITE = "&ShowAndSetSprite-"; // reserved; nothing acts on it

    // Fixed words.
    static constexpr std::string_view TYPING = "...";               // raw text of the chat history's typing row
    static constexpr std::string_view FREE_PHOTO_KEY_PART = "free"; // marks a free photo's address or key
    static constexpr std::string_view NOT_VALID = "Not valid";      // price text of an unavailable store item
    static constexpr std::string_view DEFAULT_PLAYER_NAME = "Odalie";
    static constexpr std::string_view MIDDLE_TAG = "middle";
    static constexpr std::string_view SECRET_AGE = "777"; // an age never shown after the name
};

} // namespace Parlune
