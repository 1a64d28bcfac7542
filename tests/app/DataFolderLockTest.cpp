#include "app/AppOptions.h"
#include "foundation/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "platform/files/FolderLock.h"
#include "tests/common/TestFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file of the folder with its bytes and its modification time: equal snapshots mean nothing was written.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto stamp = std::filesystem::last_write_time(entry.path()).time_since_epoch().count();
        files[std::filesystem::relative(entry.path(), folder).string()] =
            std::to_string(stamp) + " " + (entry.is_regular_file() ? ReadFile(entry.path()) : "");
    }
    return files;
}

// Two real game processes on one data folder, as two windows of the game would be.
class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        savedData = Engine::Application::PersistentDataPath();
        // The built game sits beside the test executables' folder, in app/.
        game = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "parlune";
        ::setenv("PARLUNE_NET_REACHABILITY", "reachable", 1);
    }
    void TearDown() override {
        for (const pid_t pid : _running) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        ::unsetenv("PARLUNE_NET_REACHABILITY");
        Engine::ProcessState::ResetAll();
        Engine::Application::SetPersistentDataPath(savedData);
    }

    // Starts the game headless on the data folder, its output going to `output`; -1 when it cannot start.
    pid_t Start(std::vector<std::string> arguments, const std::filesystem::path& output) {
        arguments.insert(arguments.begin(), {game.string(), "--headless", "--data-dir", data.string()});
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = -1;
        if (::posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        if (pid > 0) {
            _running.push_back(pid);
        }
        return pid;
    }
    // The exit code of the process, or -1 when it did not exit normally.
    int Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        std::erase(_running, pid);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Polls until `done` holds or a minute (a sanitizer build starts slowly) has passed.
    static bool Eventually(const std::function<bool()>& done) {
        const auto end = Clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (Clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    Testing::TestFolder _tempFolder{"lock"};
    const std::filesystem::path data = _tempFolder / "data";
    std::filesystem::path game;
    std::filesystem::path savedData;
    std::vector<pid_t> _running;
};

TEST_F(DataFolderLockTest, ASecondGameOnTheFolderIsRefusedAndTheFirstKeepsItsSaves) {
    ASSERT_TRUE(std::filesystem::is_regular_file(game)) << "build the game first: " << game;
    const std::filesystem::path firstOutput = _tempFolder / "first.log";
    const std::filesystem::path secondOutput = _tempFolder / "second.log";

    // The first game plays in real time until it is told to stop.
    const pid_t first = Start({"--exit-after", "120"}, firstOutput);
    ASSERT_GT(first, 0);
    ASSERT_TRUE(Eventually([&] { return ReadFile(firstOutput).find("Main scene loaded") != std::string::npos; }))
        << ReadFile(firstOutput);
    // A moment of play, for the play time it saves when it quits.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(ReadFile(data / Files::FolderLock::LOCK_FILE), std::to_string(first) + "\n");
    // Frozen, it still holds the folder, and nothing it does can be taken for a write of the second one.
    ASSERT_EQ(::kill(first, SIGSTOP), 0);
    const auto before = Snapshot(data);

    const pid_t second = Start({"--fast", "--exit-after", "2"}, secondOutput);
    ASSERT_GT(second, 0);
    EXPECT_EQ(Wait(second), 1);
    const std::string refusal = ReadFile(secondOutput);
    EXPECT_NE(refusal.find("is in use by another game (process " + std::to_string(first) + ")"), std::string::npos)
        << refusal;
    EXPECT_EQ(refusal.find("Loading scene started"), std::string::npos) << refusal;
    EXPECT_EQ(Snapshot(data), before);

    // The first one quits as a closed window does, saving as it goes.
    ASSERT_EQ(::kill(first, SIGCONT), 0);
    ASSERT_EQ(::kill(first, SIGTERM), 0);
    EXPECT_EQ(Wait(first), 0) << ReadFile(firstOutput);
    EXPECT_NE(ReadFile(firstOutput).find("Parlune stopped"), std::string::npos);
    Engine::Settings::Current() = Engine::Settings::FromFile(Parlune::App::AppOptions::DefaultSettingsFile());
    Engine::Application::SetPersistentDataPath(data);
    EXPECT_GT(Parlune::Core::SaveManager::Load<float>("TotalPlayTime", "Application"), 0.0f);
}

} // namespace
