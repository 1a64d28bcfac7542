#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the fuzz targets share. A target states what must hold for every input and calls Fuzzing::Fail when
// it does not: the process aborts, so the fuzzer (or the replay program) reports the input that showed it.
namespace Fuzzing {

// Stops the run with the broken promise; the fuzzer keeps the input as a finding.
[[noreturn]] void Fail(std::string_view what);
inline void Check(bool holds, std::string_view what) {
    if (!holds) {
        Fail(what);
    }
}

// The input as text, as the readers take it.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of the process's own ("parlune-fuzz-<target>-" plus mkdtemp's suffix) under TMPDIR, or else under
// /dev/shm where the system has it, or else under the system's temporary folder; made on first use and removed with
// everything in it when the process ends. Each input empties it with Clear, so that one input never sees the files of
// another.
class ScratchFolder {
public:
    static const std::filesystem::path& Path(std::string_view target);
    static void Clear(std::string_view target);
};

// The repository root (the tests' fixtures and the sample content are read from there).
std::filesystem::path SourceRoot();

} // namespace Fuzzing
