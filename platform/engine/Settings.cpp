/*
 * Reads settings by dotted key, checks them against a table of rules and can change them in
 * memory. A lookup asks the process environment first and the JSON tree from the settings file
 * second, and a variable that is set hides the file's value even when it cannot be converted. The
 * typed getters return an empty optional for a missing or unsuitable value, and the overloads with
 * a fallback build on them. Problem follows the same precedence, so its message concerns the value
 * a getter would look at. The getters do not consult the rules.
 */
#include "platform/engine/Settings.h"

#include "platform/engine/BoundedJson.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/files/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Engine {
namespace {

// The whole text has to be consumed: "2.5" gives 2.5, while for "2.5s" stod stops after 3 of 4
// characters and the result is empty. Text with no number in it, the empty text included, and
// values beyond the range of double make stod throw, which also ends as an empty result.
std::optional<double> ParseNumber(const std::string& text) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        // "inf" and "nan" are words, not numbers of seconds.
        if (used == text.size() && std::isfinite(value)) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The match is exact and case-sensitive, so "TRUE" or "yes" yields no value, not false.
std::optional<bool> ParseFlag(const std::string& text) {
    if (text == "1" || text == "true") {
        return true;
    }
    if (text == "0" || text == "false") {
        return false;
    }
    return std::nullopt;
}

// A request that may wait longer than ten minutes has no time-out worth the name; the bound also keeps the
// conversion to milliseconds far inside every integer type.
constexpr double MAX_TIMEOUT_SECONDS = 600.0;
// An inclusive limit: 8192 passes and 8193 does not.
constexpr double MAX_SCREEN_PIXELS = 8192.0;
// Used with both signs. The lower limit is exclusive, so the whole numbers accepted run from
// -999999 to 1000000.
constexpr double MAX_ERROR_CODE = 1000000.0;
constexpr std::string_view SDK_KEY_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
constexpr std::string_view UNIT_ID_ALPHABET = "0123456789abcdef";
// The analytics services' keys, ids, secret and event token.
constexpr std::string_view LOWER_HEX_ALPHABET = "0123456789abcdef";
constexpr std::string_view LOWER_ALNUM_ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view DASHED_HEX_ALPHABET = "0123456789abcdef-";
constexpr std::string_view MIXED_ALNUM_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Supplies the end of the sentence that Problem builds. It has to describe the same conditions
// that Fits tests, so a change to one belongs in the other as well.
std::string Allowed(const Settings::Rule& rule) {
    switch (rule.Type) {
    case Settings::Kind::Text:
        return rule.Length == 0 ? "a text"
                                : "a text of " + std::to_string(rule.Length) + " characters, each one of \"" +
                                      std::string(rule.Alphabet) + "\"";
    case Settings::Kind::Flag:
        return "true or false";
    case Settings::Kind::Number: {
        std::ostringstream range;
        // "above" and "at most" mirror the comparisons in Fits, where Minimum is excluded and
        // Maximum is included.
        range << (rule.Whole ? "a whole number above " : "a number above ") << rule.Minimum << " and at most "
              << rule.Maximum;
        return range.str();
    }
    case Settings::Kind::Choice: {
        std::string list;
        for (std::string_view choice : rule.Choices) {
            // Only the first choice goes without a comma, giving for example "auto", "reachable",
            // "unreachable".
            list += (list.empty() ? "\"" : ", \"") + std::string(choice) + "\"";
        }
        return "one of " + list;
    }
    case Settings::Kind::Object:
        return "an object";
    }
    return "";
}

bool Fits(const Settings::Rule& rule, const nlohmann::json& value) {
    switch (rule.Type) {
    case Settings::Kind::Text:
        // The type test must come first, because get_ref throws on a value that is not a string.
        // Length 0 stands for no restriction at all, and then the alphabet is not looked at
        // either. Otherwise the size in bytes must match exactly and each character must occur in
        // the alphabet; the positions of the characters are not checked.
        return value.is_string() &&
               (rule.Length == 0 ||
                (value.get_ref<const std::string&>().size() == rule.Length &&
                 value.get_ref<const std::string&>().find_first_not_of(rule.Alphabet) == std::string::npos));
    case Settings::Kind::Flag:
        return value.is_boolean();
    case Settings::Kind::Number: {
        if (!value.is_number()) {
            return false;
        }
        const double number = value.get<double>();
        // For a whole number the value must equal its floor: 1080 passes, 1080.5 does not.
        return std::isfinite(number) && number > rule.Minimum && number <= rule.Maximum &&
               (!rule.Whole || number == std::floor(number));
    }
    case Settings::Kind::Choice:
        return value.is_string() &&
               std::find(rule.Choices.begin(), rule.Choices.end(), value.get<std::string>()) != rule.Choices.end();
    case Settings::Kind::Object:
        return value.is_object();
    }
    // Reached only by a Kind without a case above, which then fits nothing. With no default in the
    // switch, a compiler that checks enum switches can point out a newly added Kind.
    return false;
}

// The environment's text as the JSON value the rule expects, or the text itself when it is not one (which
// then does not fit the rule).
nlohmann::json FromEnvironment(const Settings::Rule& rule, const std::string& text) {
    // The text "1" becomes the JSON value true and passes as a flag, whereas "yes" stays a string
    // and is refused by Fits. Text and Choice rules expect a string, so their text goes through
    // unchanged.
    if (rule.Type == Settings::Kind::Flag) {
        if (const auto flag = ParseFlag(text)) {
            return *flag;
        }
    } else if (rule.Type == Settings::Kind::Number) {
        if (const auto number = ParseNumber(text)) {
            return *number;
        }
    }
    return text;
}

} // namespace

// The table of known settings, built once on the first call. Its order is the order of the
// messages from Problems. A key left out of it can still be read through the getters, but its
// value is never checked.
const std::vector<Settings::Rule>& Settings::Rules() {
    // Makes the plain rule that the helpers below refine. Passing true for `secret` makes Problem
    // withhold the value from its message.
    const auto rule = [](std::string_view key, Kind type, bool secret = false) {
        Rule made;
        made.Key = key;
        made.Type = type;
        made.Secret = secret;
        return made;
    };
    const auto timeout = [&](std::string_view key) {
        Rule made = rule(key, Kind::Number);
        made.Maximum = MAX_TIMEOUT_SECONDS;
        return made;
    };
    // The phone's screen in pixels: far above any phone, far below what a texture of the screen can take.
    const auto screenPixels = [&](std::string_view key) {
        Rule made = rule(key, Kind::Number);
        made.Maximum = MAX_SCREEN_PIXELS;
        made.Whole = true;
        return made;
    };
    const auto choice = [&](std::string_view key, std::vector<std::string_view> choices) {
        Rule made = rule(key, Kind::Choice);
        made.Choices = std::move(choices);
        return made;
    };
    // A mediation service's error code: a whole number, negative ones included.
    const auto errorCode = [&](std::string_view key) {
        Rule made = rule(key, Kind::Number);
        made.Minimum = -MAX_ERROR_CODE;
        made.Maximum = MAX_ERROR_CODE;
        made.Whole = true;
        return made;
    };
    // The advert mediation service's key and unit ids: secrets of a fixed length and alphabet.
    const auto secretCode = [&](std::string_view key, size_t length, std::string_view alphabet) {
        Rule made = rule(key, Kind::Text, true);
        made.Length = length;
        made.Alphabet = alphabet;
        return made;
    };
    static const std::vector<Rule> rules = {
        rule("save.passPhrase", Kind::Text, true),
        rule("save.eraseOnStart", Kind::Flag),
        rule("save.disabled", Kind::Flag),
        rule("time.endpoint", Kind::Text),
        rule("time.userAgent", Kind::Text),
        rule("time.token", Kind::Text, true),
        timeout("time.timeoutSeconds"),
        rule("remoteConfig.source", Kind::Text),
        rule("remoteConfig.environmentId", Kind::Text),
        timeout("remoteConfig.timeoutSeconds"),
        rule("app.version", Kind::Text),
        rule("purchases.catalogue", Kind::Object),
        rule("purchases.receiptKey", Kind::Text, true),
        choice("net.reachability", {"auto", "reachable", "unreachable"}),
        rule("haptics.supported", Kind::Flag),
        rule("notifications.permissionGranted", Kind::Flag),
        screenPixels("screen.width"),
        screenPixels("screen.height"),
        secretCode("ads.sdkKey", 86, SDK_KEY_ALPHABET),
        secretCode("ads.interstitialUnitId", 16, UNIT_ID_ALPHABET),
        secretCode("ads.rewardedUnitId", 16, UNIT_ID_ALPHABET),
        timeout("ads.loadLatencySeconds"),
        timeout("ads.showSeconds"),
        rule("ads.interstitialLoads", Kind::Flag),
        rule("ads.rewardedLoads", Kind::Flag),
        errorCode("ads.failureCode"),
        rule("app.culture", Kind::Text),
        secretCode("analytics.productApiKey", 32, LOWER_HEX_ALPHABET),
        secretCode("analytics.storeBuyToken", 6, LOWER_ALNUM_ALPHABET),
        secretCode("analytics.statsAndroidAppId", 36, DASHED_HEX_ALPHABET),
        secretCode("analytics.statsAndroidAppSecret", 32, MIXED_ALNUM_ALPHABET),
        secretCode("analytics.statsIosAppId", 36, DASHED_HEX_ALPHABET),
        secretCode("analytics.statsIosAppSecret", 32, MIXED_ALNUM_ALPHABET),
        rule("analytics.statsLogLevel", Kind::Text),
        rule("analytics.socialInitSucceeds", Kind::Flag),
        choice("analytics.dependencyStatus",
               {"Available", "UnavailableDisabled", "UnavailableInvalid", "UnavilableMissing", "UnavailablePermission",
                "UnavailableUpdaterequired", "UnavailableUpdating", "UnavailableOther"}),
        choice("analytics.reviewRequestError",
               {"NoError", "ServiceUnavailable", "NetworkUnavailable", "InvalidRequest", "InternalError"}),
        choice("analytics.reviewLaunchError",
               {"NoError", "ServiceUnavailable", "NetworkUnavailable", "InvalidRequest", "InternalError"}),
    };
    return rules;
}

// An empty result means that each setting that is present fits its rule; absent settings are not
// reported.
std::vector<std::string> Settings::Problems() const {
    std::vector<std::string> problems;
    for (const Rule& rule : Rules()) {
        if (auto problem = Problem(rule)) {
            problems.push_back(std::move(*problem));
        }
    }
    return problems;
}

// Returns a message when the value in effect breaks the rule, and nothing when it fits, is absent
// or is null in the file.
std::optional<std::string> Settings::Problem(const Rule& rule) const {
    std::string origin;
    std::string shown;
    nlohmann::json value;
    // A catalogue cannot come from a variable: only the file's object is read.
    const std::optional<std::string> environment = rule.Type == Kind::Object ? std::nullopt : Environment(rule.Key);
    // A variable that is set but empty still counts as present, so the file's value is not
    // examined in its place.
    if (environment) {
        origin = "from " + EnvironmentName(rule.Key);
        value = FromEnvironment(rule, *environment);
        shown = "'" + *environment + "'";
    } else if (const nlohmann::json* node = GetJson(rule.Key); node != nullptr && !node->is_null()) {
        origin = "in the settings file";
        value = *node;
        shown = node->dump();
    } else {
        return std::nullopt;
    }
    if (Fits(rule, value)) {
        return std::nullopt;
    }
    constexpr size_t SHOWN_CHARACTERS = 80;
    // Long values are cut to 80 bytes plus "...", so a whole object from the file cannot flood the
    // message.
    if (shown.size() > SHOWN_CHARACTERS) {
        shown = shown.substr(0, SHOWN_CHARACTERS) + "...";
    }
    // A secret value is replaced by a fixed phrase, so neither the value nor a shortened piece of
    // it gets into the message. The origin and the expected form are still given.
    return "The setting \"" + std::string(rule.Key) + "\" " + origin + " is " +
           (rule.Secret ? std::string("a secret value (not shown)") : shown) + "; it must be " + Allowed(rule);
}

// One instance shared by the whole process. A reset assigns a fresh Settings to the same object,
// so references to it remain usable, but pointers obtained earlier from GetJson do not.
Settings& Settings::Current() {
    static Settings current;
    static const bool registered = ProcessState::Register("Engine::Settings", [] { current = Settings(); });
    (void)registered;
    return current;
}

// Does not report failure to the caller: each failed step logs its reason and returns default
// settings. A missing file is only a warning, while an unreadable or malformed one is an error.
Settings Settings::FromFile(const std::filesystem::path& file) {
    const Files::RegularFile::Result read = Files::RegularFile::Read(file, MAX_FILE_BYTES);
    if (read.Why == Files::RegularFile::Failure::Missing) {
        Log::Warning("Settings file " + file.string() + " not found; using defaults");
        return Settings();
    }
    if (!read.Text) {
        Log::Error("Settings file " + file.string() + " cannot be read (" + read.Error + "); using defaults");
        return Settings();
    }
    std::string error;
    nlohmann::json values = BoundedJson::Parse(*read.Text, &error);
    // The parser signals bad JSON with a discarded value and fills `error`. Valid JSON such as [1,
    // 2] is turned away too, because GetJson looks up names starting from an object.
    if (values.is_discarded() || !values.is_object()) {
        Log::Error("Settings file " + file.string() + " is malformed (" +
                   (values.is_discarded() ? error : std::string("top level is not an object")) + "); using defaults");
        return Settings();
    }
    return Settings(std::move(values));
}

// Dots become underscores and letters become capitals, so after the prefix "time.timeoutSeconds"
// reads TIME_TIMEOUTSECONDS. Keys that differ only in case, or in a dot against an underscore,
// share one variable.
std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "PARLUNE_";
    for (char c : key) {
        // toupper is undefined for negative values other than EOF, and a plain char can be
        // negative, hence the cast to unsigned char first.
        name += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

std::optional<std::string> Settings::Environment(std::string_view key) const {
    // The variable is looked up on each call and nothing is cached. Its text is copied because a
    // later change to the environment may invalidate the pointer from getenv.
    if (const char* value = std::getenv(EnvironmentName(key).c_str())) {
        return std::string(value);
    }
    return std::nullopt;
}

// Looks only at the JSON tree, not at the environment. The returned pointer leads into `_values`,
// so it must not be kept across a Set or a replacement of the settings.
const nlohmann::json* Settings::GetJson(std::string_view key) const {
    const nlohmann::json* node = &_values;
    size_t start = 0;
    while (start <= key.size()) {
        // For "screen.width" the first pass finds the dot at 6 and steps into "screen"; the second
        // starts at 7, finds no dot and looks up "width". An empty key looks up a member with an
        // empty name and does not return the root.
        const size_t dot = key.find('.', start);
        const std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        // A path that runs through a plain value, such as "screen.width" when "screen" is a
        // number, ends here as not found.
        if (!node->is_object()) {
            return nullptr;
        }
        const auto it = node->find(part);
        if (it == node->end()) {
            return nullptr;
        }
        node = &*it;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return node;
}

// A value that is not a string comes back as its JSON text, so the number 5 gives "5". A null
// counts as missing.
std::optional<std::string> Settings::GetString(std::string_view key) const {
    if (auto env = Environment(key)) {
        return env;
    }
    const auto* node = GetJson(key);
    if (node == nullptr || node->is_null()) {
        return std::nullopt;
    }
    return node->is_string() ? node->get<std::string>() : node->dump();
}

std::optional<double> Settings::GetDouble(std::string_view key) const {
    if (auto env = Environment(key)) {
        // Text that is not a number gives an empty result; the file is not tried as a second
        // source.
        return ParseNumber(*env);
    }
    const auto* node = GetJson(key);
    if (node == nullptr || !node->is_number()) {
        return std::nullopt;
    }
    return node->get<double>();
}

// A variable may be written as "3", "3.0" or "3e2", but "3.5" gives nothing. From the file only a
// value stored as a JSON integer is accepted.
std::optional<int64_t> Settings::GetInt(std::string_view key) const {
    if (auto env = Environment(key)) {
        const auto value = ParseNumber(*env);
        // Outside the integer range the conversion itself would be undefined.
        constexpr double LIMIT = 9.2e18;
        // The order of the tests matters: the cast is reached only once the value is known to lie
        // within the limit, just under 2^63. Casting to an integer and back then shows whether
        // there was a fraction.
        if (value && std::abs(*value) < LIMIT && *value == static_cast<double>(static_cast<int64_t>(*value))) {
            return static_cast<int64_t>(*value);
        }
        return std::nullopt;
    }
    const auto* node = GetJson(key);
    if (node == nullptr || !node->is_number_integer()) {
        return std::nullopt;
    }
    return node->get<int64_t>();
}

// The file must hold a real JSON true or false; "1" and "0" count as flags only in a variable.
std::optional<bool> Settings::GetBool(std::string_view key) const {
    if (auto env = Environment(key)) {
        return ParseFlag(*env);
    }
    const auto* node = GetJson(key);
    if (node == nullptr || !node->is_boolean()) {
        return std::nullopt;
    }
    return node->get<bool>();
}

// In this and the overloads below the fallback also replaces a value that is present but cannot be
// read as the requested type, for instance the variable text "abc" for a number.
std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return GetString(key).value_or(std::string(fallback));
}
int64_t Settings::GetInt(std::string_view key, int64_t fallback) const {
    return GetInt(key).value_or(fallback);
}
double Settings::GetDouble(std::string_view key, double fallback) const {
    return GetDouble(key).value_or(fallback);
}
bool Settings::GetBool(std::string_view key, bool fallback) const {
    return GetBool(key).value_or(fallback);
}

// Changes the tree in memory only and creates missing levels on the way: "screen.width" makes
// "screen" an object if needed, then stores "width" in it. A matching environment variable still
// wins when the setting is read.
void Settings::Set(std::string_view key, nlohmann::json value) {
    nlohmann::json* node = &_values;
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        const std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        nlohmann::json& child = (*node)[part];
        // A level that is new, or that holds a plain value, becomes an empty object, and the plain
        // value is lost. Without this, indexing a number or string by name would throw on the next
        // pass.
        if (!child.is_object()) {
            child = nlohmann::json::object();
        }
        node = &child;
        start = dot + 1;
    }
}

} // namespace Engine
