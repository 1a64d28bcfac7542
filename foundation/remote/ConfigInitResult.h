#pragma once

namespace Parlune::Remote {

// The outcome of remote configuration (and, while it runs, where the key set came from).
enum class ConfigInitResult {
    DEFAULT = 0, // the character list came from the default file
    CACHED = 1,  // the key set came from an earlier run; recorded during the fetch, never delivered as an outcome
    REMOTE = 2,  // the character list came from the fetched (or cached) key set
    FAILED = 3,  // no usable character list
};

} // namespace Parlune::Remote
