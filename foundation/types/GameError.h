#pragma once

namespace Parlune::Types {

// A failure the player is told about, carried by IGameErrorListener.
enum class GameError : int {
    PhotoLoadError = 0, // An image asset the game asked for does not exist.
};

} // namespace Parlune::Types
