#pragma once

#include <string>

namespace Parlune::App {

// The developer scene (developer builds): the story check's on-screen walk of one chat story, given by its
// catalogue address, with choice 0 (a row per line, one line a frame), above the recycling list's test list.
// Registers the scene "Developer" and loads it; false with an error line when the address names no story.
// Developer builds only (defined only there).
bool BuildDeveloperScene(const std::string& storyAddress);

} // namespace Parlune::App
