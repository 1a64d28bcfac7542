/*
 * Starts the game as a child process on one data folder, kills it at a seeded moment and compares
 * what is on disk with what the game had reported. Run drives it: Play starts and kills the game
 * and gathers its reports, then CheckFolder reads the folder, before the next start can change it.
 * The reported digests, known keys and known temporary files carry over from one start to the
 * next, so each check builds on the ones before. After the kills, one start runs to its quit, and
 * CheckPurchases then compares the ledger with the purchase record.
 */
#include "tests/e2e/KillWhileSaving.h"

#include "platform/save/SaveObserver.h"
#include "platform/save/SaveStore.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn, so the variables that Run sets with setenv reach the game.
extern char** environ;

namespace Testing {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The longest a start may take to reach the main scene, and the longest it plays before a kill at the latest.
constexpr auto START_LIMIT = std::chrono::seconds(120);
constexpr auto LONGEST_PLAY = std::chrono::milliseconds(600);
constexpr int LONGEST_KILL_DELAY_MICROSECONDS = 50;

// A file shorter than four bytes fails the read and counts as no save file; the magic is compared
// only after a full read.
bool IsSaveFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, 4) && std::string_view(magic, 4) == "PLSV";
}

// The name must end in "#tmp", as those CheckFolder passes do; a shorter one would wrap the
// unsigned length. "PlayerData.sav#tmp" gives "PlayerData.sav".
std::string Base(const std::string& temporary) {
    return temporary.substr(0, temporary.size() - std::string_view("#tmp").size());
}

// Reads what is there without blocking; false at the end of the stream.
bool ReadLines(int fd, std::string& buffer, std::vector<std::string>& lines) {
    char chunk[4096];
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got <= 0) {
        // An interrupted read leaves the stream open for the next round; an end or another error
        // closes it.
        return got < 0 && errno == EINTR;
    }
    // A read may end in the middle of a line, so the rest waits in the buffer: "ab\ncd" yields
    // "ab" and keeps "cd". A rest with no newline when the stream ends is dropped, so a report cut
    // short by the kill is not parsed.
    buffer.append(chunk, static_cast<size_t>(got));
    for (size_t end; (end = buffer.find('\n')) != std::string::npos;) {
        lines.push_back(buffer.substr(0, end));
        buffer.erase(0, end + 1);
    }
    return true;
}

// Busy-waits, because a sleep could overshoot by more than the few microseconds asked for.
void Spin(int microseconds) {
    const auto until = Clock::now() + std::chrono::microseconds(microseconds);
    while (Clock::now() < until) {
    }
}

} // namespace

// The seed is read from _options, not from the moved parameter; this relies on _options being
// declared before _random.
KillWhileSaving::KillWhileSaving(Options options) : _options(std::move(options)), _random(_options.Seed) {}

// Keeps the first failure, since later ones may just follow from it. The false result lets a check
// end with "return Fail(...)".
bool KillWhileSaving::Fail(const std::string& what) {
    if (_failure.empty()) {
        _failure = what;
    }
    return false;
}

bool KillWhileSaving::Run() {
    // An ignored signal stays ignored across exec, so the game also starts with SIGPIPE ignored.
    std::signal(SIGPIPE, SIG_IGN);
    fs::create_directories(DataFolder());
    const fs::path home = _options.Root / "home";
    for (const char* variable :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        if (!_options.OwnHome) {
            break;
        }
        // HOME is the folder itself and the others lie inside it under their own names, such as
        // home/XDG_DATA_HOME.
        const fs::path folder = std::string(variable) == "HOME" ? home : home / variable;
        fs::create_directories(folder);
        ::setenv(variable, folder.c_str(), 1);
    }
    for (int kill = 1; kill <= _options.Kills; ++kill) {
        Start start;
        if (!Play(kill, false, start) || !CheckFolder(kill, start)) {
            return false;
        }
        ++_figures.Kills;
        // A file still in flight once the child is gone means that a "began" had no matching
        // return before the kill.
        _figures.InsideWrite += start.InFlight.empty() ? 0 : 1;
    }
    // The clean start takes the number after the last kill, 301 for 300 kills, and its folder
    // passes the same check before the purchases are compared.
    Start last;
    if (!Play(_options.Kills + 1, true, last) || !CheckFolder(_options.Kills + 1, last)) {
        return false;
    }
    if (!last.Exited || last.ExitCode != 0) {
        return Fail("the last start, played to its quit, ended with " + std::to_string(last.ExitCode));
    }
    return CheckPurchases();
}

void KillWhileSaving::Report(const std::string& line, Start& start) {
    // With exceptions off, bad JSON gives a discarded value, which is not an array and so falls
    // into the failure below.
    const nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
    if (!report.is_array() || report.size() < 2) {
        // Nothing stops here: Play goes on reading until the child has ended and then finds the
        // recorded failure.
        Fail("a report that is not one: " + line);
        return;
    }
    const std::string file = report[1].get<std::string>();
    if (report[0] == "began") {
        start.InFlight = file;
    } else if (report.size() == 4) {
        // A later save of the same key replaces its digest, so the map holds the newest report
        // across all starts.
        _reported[file][report[2].get<std::string>()] = report[3].get<std::string>();
        ++_figures.Saves;
        if (start.InFlight == file) {
            start.InFlight.clear();
        }
    }
}

bool KillWhileSaving::Play(int index, bool untilQuit, Start& start) {
    const std::string name = "kill " + std::to_string(index);
    const fs::path script = _options.Root / "random.play";
    // Every choice comes from the one generator, so the order and number of draws in this method
    // decide what a seed repeats. Adding or moving a draw changes all the kills after it.
    const uint32_t seed = _random();
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the game starts.
    std::ofstream(script) << "random " << (untilQuit ? "30" : "100000") << " " << seed << "\n"
                          << (untilQuit ? "quit\n" : "");
    int report[2];
    int output[2];
    // Close-on-exec keeps the original pipe ends out of the game, which gets just the duplicates
    // set up below.
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
        return Fail(name + ": no pipe");
    }
    std::vector<std::string> arguments{
        _options.Executable.string(), "--headless",    "--play", script.string(), "--data-dir",
        DataFolder().string(),        "--save-report", "3"};
    arguments.insert(arguments.end(), _options.ExtraArguments.begin(), _options.ExtraArguments.end());
    // The pointers lead into the strings of `arguments`, which must not change or go away before
    // the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 3 is the number given after --save-report above; the two must agree.
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent must give up its own write ends, or the reads would never see the end of the
    // streams and the loop below would not finish.
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(report[0]);
        ::close(output[0]);
        return Fail(name + ": " + _options.Executable.string() + " cannot be started");
    }

    std::ofstream printed(OutputFile(), std::ios::app);
    printed << "--- start " << index << " (script seed " << seed << ")\n";
    const bool inside = !untilQuit && _random() % 2 == 0;
    // Lets 0 to 29 writes begin before the one that is hit, so that the kills spread over
    // different saves.
    int beginsToSkip = static_cast<int>(_random() % 30);
    const auto playFor = std::chrono::microseconds(_random() % std::chrono::microseconds(LONGEST_PLAY).count());
    const int delay = static_cast<int>(_random() % (LONGEST_KILL_DELAY_MICROSECONDS + 1));
    const auto started = Clock::now();
    Clock::time_point mainAt{};
    bool killed = false;
    std::string buffers[2];
    bool open[2] = {true, true};
    // Runs until both streams end, not until the kill: reports the game wrote before it died still
    // lie in the pipe and count.
    while (open[0] || open[1]) {
        // The 5 ms timeout lets the time checks below run even while the game prints nothing.
        pollfd fds[2] = {{report[0], POLLIN, 0}, {output[0], POLLIN, 0}};
        ::poll(fds, 2, 5);
        for (int i = 0; i < 2; ++i) {
            // A hang-up is read as well, because the read that returns nothing is what closes the
            // stream here.
            if (!open[i] || !(fds[i].revents & (POLLIN | POLLHUP))) {
                continue;
            }
            std::vector<std::string> lines;
            open[i] = ReadLines(fds[i].fd, buffers[i], lines);
            for (const std::string& line : lines) {
                if (i == 0) {
                    Report(line, start);
                    // The countdown stands last, so it counts just the begins after the main scene
                    // in a start meant to die inside a write. With 2 to skip, the third such begin
                    // triggers the kill.
                    if (!killed && inside && start.MainScene && line.starts_with("[\"began\"") && beginsToSkip-- == 0) {
                        Spin(delay);
                        ::kill(child, SIGKILL);
                        killed = true;
                    }
                    continue;
                }
                printed << line << "\n";
                if (line.starts_with("[error]") || line.starts_with("[exception]")) {
                    start.Errors.push_back(line);
                }
                if (!start.MainScene && line.find("Main scene loaded") != std::string::npos) {
                    start.MainScene = true;
                    mainAt = Clock::now();
                }
            }
        }
        const auto now = Clock::now();
        // An inside start that sees too few begins is killed 1.2 s after the main scene, the
        // others after their drawn time of under 600 ms. The start limit holds for both, and a
        // start played to its quit is not killed here.
        if (!killed && !untilQuit &&
            ((start.MainScene && now - mainAt > (inside ? LONGEST_PLAY * 2 : playFor)) ||
             now - started > START_LIMIT)) {
            ::kill(child, SIGKILL);
            killed = true;
        }
    }
    ::close(report[0]);
    ::close(output[0]);
    // The child is reaped only now, so its process id could not pass to another process while the
    // loop might still signal it.
    int status = 0;
    ::waitpid(child, &status, 0);
    start.Exited = WIFEXITED(status);
    // A death by signal is stored as a negative number, so SIGKILL gives -9 and cannot be taken
    // for an exit code.
    start.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    if (!_failure.empty()) {
        return false;
    }
    if (!start.MainScene) {
        return Fail(name + ": the game did not reach the main scene (see " + OutputFile().string() + ")");
    }
    if (!start.Errors.empty()) {
        return Fail(name + ": the game logged an error: " + start.Errors.front());
    }
    if (!untilQuit && start.Exited) {
        return Fail(name + ": the game ended by itself with " + std::to_string(start.ExitCode));
    }
    return true;
}

// The names are looked at before the store opens the folder and once more after it, which
// separates a file the game moved aside from one that the read moved.
bool KillWhileSaving::CheckFolder(int index, const Start& start) {
    const std::string name = "kill " + std::to_string(index);
    std::set<std::string> temporaries;
    std::vector<std::string> saveFiles;
    // Reported files go in first, whether or not they are in the folder, so a vanished one fails
    // at FileExists below.
    for (const auto& [file, keys] : _reported) {
        saveFiles.push_back(file);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) {
        const std::string file = entry.path().filename().string();
        if (file.find("#corrupt-") != std::string::npos || file.find(".damaged") != std::string::npos) {
            return Fail(name + ": " + file + " was moved aside");
        }
        // Tested before the magic, so a temporary file that already holds save data is not read as
        // a save.
        if (file.ends_with("#tmp")) {
            temporaries.insert(file);
        } else if (entry.is_regular_file() && IsSaveFile(entry.path()) && !_reported.contains(file)) {
            saveFiles.push_back(file);
        } else if (file.ends_with(".json")) {
            std::ifstream in(entry.path());
            if (nlohmann::json::parse(in, nullptr, false).is_discarded()) {
                return Fail(name + ": " + file + " is not JSON");
            }
        }
    }
    std::vector<std::string> fresh;
    for (const std::string& temporary : temporaries) {
        if (!_temporaries.contains(temporary)) {
            fresh.push_back(temporary);
        }
    }
    if (fresh.size() > 1) {
        return Fail(name + ": more than one new temporary file: " + fresh[0] + ", " + fresh[1]);
    }
    // This holds for files with an entry in _reported; a new temporary file of any other name
    // passes.
    if (fresh.size() == 1 && _reported.contains(Base(fresh[0])) && Base(fresh[0]) != start.InFlight) {
        return Fail(name + ": " + fresh[0] + " is left while " +
                    (start.InFlight.empty() ? std::string("no save") : start.InFlight) + " was being written");
    }
    // Replaced, not merged: a temporary file that went away and comes back later counts as new
    // again.
    _temporaries = temporaries;

    Save::SaveStore store(DataFolder(), _options.PassPhrase);
    for (const std::string& file : saveFiles) {
        if (!store.FileExists(file)) {
            return Fail(name + ": " + file + " does not read");
        }
        // The lookup adds an empty entry for a file found just in the folder, so from the next
        // check on it counts as reported and must still be there.
        for (auto& [key, digest] : _reported[file]) {
            const Save::SaveValue* value = store.Find(file, key);
            const std::string found = value ? Save::SaveObserver::Digest(value->Encode()) : "nothing";
            if (found != digest && file != start.InFlight) {
                return Fail(name + ": " + file + " holds " + found + " under " + key + ", reported " + digest);
            }
            // The file being written may hold either value; whichever it holds is what the next game starts from,
            // and it need not write that key again.
            digest = found;
        }
        // This holds for the file in flight too: its values may be old or new, but a key seen at
        // an earlier check must remain.
        for (const std::string& key : _keys[file]) {
            if (!store.KeyExists(file, key)) {
                return Fail(name + ": " + file + " lost the key " + key);
            }
        }
        for (const std::string& key : store.Keys(file)) {
            _keys[file].insert(key);
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) {
        if (entry.path().filename().string().find("#corrupt-") != std::string::npos) {
            return Fail(name + ": " + entry.path().filename().string() + " was moved aside by the read");
        }
    }
    return true;
}

bool KillWhileSaving::CheckPurchases() {
    Save::SaveStore store(DataFolder(), _options.PassPhrase);
    const Save::SaveValue* value = store.Find("PlayerData.sav", "PurchaseLedger");
    // A missing ledger, or one that is not records, counts as empty and grants nothing.
    const nlohmann::json ledger = value && value->AsRecords() ? *value->AsRecords() : nlohmann::json::array();
    std::set<std::string> delivered;
    std::set<std::string> confirmed;
    std::ifstream record(DataFolder() / "purchases.jsonl");
    for (std::string line; std::getline(record, line);) {
        // A line that does not parse is skipped. An event with a transaction id that is not
        // "confirmed" counts as a delivery.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.contains("transactionId")) {
            (event.value("event", "") == "confirmed" ? confirmed : delivered)
                .insert(event["transactionId"].get<std::string>());
        }
    }
    std::set<std::string> granted;
    std::set<std::string> products;
    for (const nlohmann::json& entry : ledger) {
        const std::string id = entry.value("TransactionId", "");
        if (!granted.insert(id).second) {
            return Fail("the purchase " + id + " is in the ledger twice");
        }
        // A missing state becomes -1 and fails like any state other than 1.
        if (entry.value("State", -1) != 1) {
            return Fail("the purchase " + id + " is not granted after a clean start and quit");
        }
        if (!delivered.contains(id)) {
            return Fail("the ledger grants " + id + ", which the purchase stand-in never delivered");
        }
        products.insert(entry.value("ProductId", ""));
    }
    // Read a second time because the test needs the full sets of granted ids and products. A
    // confirmation whose product has no ledger entry is passed over.
    std::ifstream again(DataFolder() / "purchases.jsonl");
    for (std::string line; std::getline(again, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "confirmed" &&
            products.contains(event.value("productId", "")) && !granted.contains(event.value("transactionId", ""))) {
            return Fail("the purchase stand-in confirmed " + event.value("transactionId", "") +
                        ", which the ledger does not grant");
        }
    }
    _figures.Purchases = static_cast<int>(granted.size());
    return true;
}

} // namespace Testing
