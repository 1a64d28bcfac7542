#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// Looks for secrets where none may be: in files a run left behind and in the text it printed. Each secret is a
// marker text that the run was given in its place (a settings value, an environment override); a marker counts
// as found in any of the forms it could take on its way into a record: as written, JSON-escaped, URL-encoded
// (with "%20" or "+" for a space), in base64 (at each of the three byte alignments, so inside a longer encoded
// text too) and in hex, compared without regard to case.
//
// Files are read as bytes, whatever they hold (save files, JSON lines, crash reports, files set aside), links
// are not followed. Shared by every test that runs the game with markers in place of its secrets.
class SecretScanner {
public:
    struct Marker {
        std::string Key;  // what the marker stands for, such as "save.passPhrase"
        std::string Text; // the marker itself
    };
    struct Finding {
        std::string Key;   // the marker's key
        std::string Form;  // "as written", "JSON-escaped", "URL-encoded", "base64" or "hex"
        std::string Where; // the file, or the name given with a text
    };

    explicit SecretScanner(std::vector<Marker> markers);

    // Every marker form in the text; `where` names it in the findings.
    std::vector<Finding> ScanText(std::string_view text, const std::string& where) const;
    // Every marker form in the file.
    std::vector<Finding> ScanFile(const std::filesystem::path& file) const;
    // Every marker form in every regular file under the folder, however deep. A missing folder has none.
    std::vector<Finding> ScanFolder(const std::filesystem::path& folder) const;

    // One line per finding, for a test's failure message.
    static std::string Describe(const std::vector<Finding>& findings);

    // The forms of one text, lower case, as the scanner compares them (form name, text).
    static std::vector<std::pair<std::string, std::string>> Forms(std::string_view text);

private:
    struct Form {
        std::string Key;
        std::string Name;
        std::string Lower;
    };
    std::vector<Form> _forms;
};

} // namespace Testing
