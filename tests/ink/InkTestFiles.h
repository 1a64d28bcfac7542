/*
 * Builds the test data paths from PARLUNE_SOURCE_DIR, which must be defined as a string literal,
 * and reads and splits the text found there.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace InkTest {

// The conformance corpus and the benchmark stories, kept in the repository.
inline std::string CorpusDir() {
    return std::string(PARLUNE_SOURCE_DIR) + "/tests/ink/corpus";
}
inline std::string BenchStoryDir() {
    return std::string(PARLUNE_SOURCE_DIR) + "/bench/ink/stories";
}

// A file that cannot be opened gives an empty string, not an error; binary mode keeps line ends as
// stored.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

} // namespace InkTest
