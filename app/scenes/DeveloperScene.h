#pragma once

#include <string>

namespace Parlune::App {

// The developer scene (developer builds): the story check's on-screen walk of one chat story, given by its
// catalogue address, with choice 0 (a row per line, one line a frame), above the recycling list's test list.
// Given a date's address ("Mira Sollen Date 2") instead, the date check starts that date on the game's own date
// view, with the roster's record of its character as the selected character.
// Registers the scene "Developer" and loads it; false with an error line when the address names no story or
// date, or a date of nobody in the roster.
// Developer builds only (defined only there).
bool BuildDeveloperScene(const std::string& storyAddress);

} // namespace Parlune::App
