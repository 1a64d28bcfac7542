/*
 * Runs the content checks without a game around them and turns what they log into an exit status.
 * Parse reads the command line into options; Run loads the catalogue, builds a scene with one
 * object holding the check components, and steps the frame loop by hand until the run component
 * reports that it is done. The checks return no results: each finding travels as a log entry to a
 * counting sink, which therefore has to be attached from before the catalogue is loaded until the
 * scene object is gone.
 */
#include "devtools/check/ContentChecker.h"

#include "characters/photos/AvatarData.h"
#include "conversations/DatingData.h"
#include "devtools/check/DatingCheck.h"
#include "devtools/check/FakeRemoteConfig.h"
#include "devtools/check/PhotoCheck.h"
#include "devtools/check/ResourceDownloadCheck.h"
#include "devtools/check/StoryCheck.h"
#include "devtools/tools/EditorHelper.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ContentFiles.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace Parlune::Check {

namespace {

// Counts the findings of the run.
class FindingCounter : public Engine::ILogSink {
public:
    void Write(const Engine::LogEntry& entry) override {
        // The lock keeps the counts right when entries arrive from several threads. Exceptions
        // count as errors; levels below warning are ignored.
        std::lock_guard lock(_mutex);
        if (entry.Level == Engine::LogLevel::Error || entry.Level == Engine::LogLevel::Exception) {
            ++Errors;
        } else if (entry.Level == Engine::LogLevel::Warning) {
            ++Warnings;
        }
    }
    int Errors = 0;
    int Warnings = 0;

private:
    std::mutex _mutex;
};

// A date's story is named after its file ("MIRA-SOLLEN-DATE2"), as the date walk reads the character's
// name out of it; the address the data layer names it after has no '-' to stop at.
std::string StoryFileName(const Assets::ResourceLocation& manifest) {
    try {
        const nlohmann::json json = nlohmann::json::parse(Assets::ContentFiles::ReadText(manifest.File));
        if (json.is_object() && json.contains("story") && json["story"].is_string()) {
            // Folder and last extension are dropped: "stories/MIRA-SOLLEN-DATE2.json" gives
            // "MIRA-SOLLEN-DATE2". A manifest without a text "story" falls through to the address.
            return std::filesystem::path(json["story"].get<std::string>()).stem().string();
        }
    } catch (const std::exception&) {
        // The date's own check reports the manifest; its story is then named after its address.
    }
    return manifest.Address;
}

// Runs the checks in order on the scene's check components, waiting for each load routine.
class CheckRun : public Engine::Component {
public:
    // Not owned: the checks sit on the same object as this component and go with it. Run sets them
    // before the first frame, as RunAll uses them without testing for null.
    StoryCheck* Stories = nullptr;
    DatingCheck* Dates = nullptr;
    PhotoCheck* Photos = nullptr;
    ResourceDownloadCheck* Downloads = nullptr;
    std::filesystem::path InkDir;
    bool Done = false;

    void Start() override { StartCoroutine(RunAll()); }

private:
    void WalkDates() {
        for (const auto& date : Tools::EditorHelper::FindAssetsByType<Chat::DatingData>()) {
            if (!date.Asset) {
                continue;
            }
            Dates->SetTestDate(date.Asset, StoryFileName(date.Location));
            // An exception ends the walk of this date only, so a failure in the first check skips
            // the second, and the next date is still checked.
            try {
                Dates->Check(0);
                Dates->Check(1);
            } catch (const std::exception& exception) {
                Engine::Log::Error("Can't read the story of date " + date.Name + ": " + exception.what());
            }
        }
        Dates->ValidateDateFiled();
    }

    // The stories and dates are checked within the call, while photos and downloads go on over
    // later frames and have to be waited for. Dates and avatars share one IsChecking state, so the
    // avatars start only after the dates have finished. Done is set last because Run stops
    // stepping frames as soon as it sees it.
    Engine::Routine RunAll() {
        Stories->CheckAllStories(InkDir.string());
        WalkDates();
        Photos->CheckNames();
        Photos->CheckAssetsExists();
        PhotoCheck* photos = Photos;
        co_await Engine::WaitUntil([photos] { return !photos->IsChecking(); });
        ResourceDownloadCheck* downloads = Downloads;
        Downloads->DownloadDates();
        co_await Engine::WaitUntil([downloads] { return !downloads->IsChecking(); });
        Downloads->DownloadAvatars();
        co_await Engine::WaitUntil([downloads] { return !downloads->IsChecking(); });
        Done = true;
    }
};

} // namespace

std::string ContentChecker::Usage() {
    // The exemption word is taken from StoryCheck, so the help text follows a change of the
    // default.
    return std::string("Usage: contentcheck [options] CONTENT_DIR\n"
                       "Checks the stories, dates, photos and downloadable assets of a content folder.\n"
                       "  --ink DIR         the chat stories (default CONTENT_DIR/ink)\n"
                       "  --photos DIR      the chat photos (default CONTENT_DIR/images/photos)\n"
                       "  --exemption WORD  stories whose name holds WORD may use [ and ] (default \"") +
           std::string(StoryCheck::DEFAULT_EXEMPTION_WORD) +
           "\")\n"
           "  --strict          fail on warnings too\n"
           "  --help            print this\n"
           "Exit status: 1 when a check logged an error (or, with --strict, a warning), else 0.\n";
}

// An empty result means the arguments were refused, and error then says why. Parsing stops at the
// first mistake, even after --help.
std::optional<ContentChecker::Options> ContentChecker::Parse(const std::vector<std::string>& arguments,
                                                             std::string& error) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the following argument and moves the loop past it. With "--ink stories content", i
        // goes from 0 to 1 here and to 2 in the loop, so "content" is read as the content folder.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (argument == "--help") {
            options.Help = true;
        } else if (argument == "--strict") {
            options.Strict = true;
        } else if (argument == "--ink" || argument == "--photos" || argument == "--exemption") {
            const std::optional<std::string> given = value();
            if (!given) {
                return std::nullopt;
            }
            if (argument == "--ink") {
                options.InkDir = *given;
            } else if (argument == "--photos") {
                options.PhotoDir = *given;
            } else {
                options.ExemptionWord = *given;
            }
        } else if (!argument.empty() && argument[0] == '-') {
            error = "unknown option " + argument;
            return std::nullopt;
        } else if (options.ContentDir.empty()) {
            options.ContentDir = argument;
        } else {
            error = "one content folder only";
            return std::nullopt;
        }
    }
    // Asking for help is the one case that needs no folder.
    if (options.ContentDir.empty() && !options.Help) {
        error = "no content folder given";
        return std::nullopt;
    }
    return options;
}

int ContentChecker::Run(const Options& options) {
    FindingCounter counter;
    // Attached before anything is loaded, so errors logged by the catalogue count too.
    Engine::Log::AddSink(&counter);

    Assets::AssetStore& store = Assets::AssetStore::Instance();
    store.LoadCatalogue(options.ContentDir / "catalogue.json");
    Chat::DatingData::RegisterLoader(store, options.ContentDir);
    Npc::AvatarData::RegisterLoader(store, options.ContentDir);
    Tools::EditorHelper::OpenProject(options.ContentDir);

    Engine::Scene& scene = Engine::SceneManager::CreateScene("ContentCheck");
    Engine::GameObject& checks = scene.CreateGameObject("Checks");
    checks.AddComponent<FakeRemoteConfig>();
    auto& stories = checks.AddComponent<StoryCheck>();
    // An empty word keeps the default of StoryCheck.
    if (!options.ExemptionWord.empty()) {
        stories.SetExemptionWord(options.ExemptionWord);
    }
    auto& photos = checks.AddComponent<PhotoCheck>();
    photos.SetPhotoFolder(options.PhotoDir.empty() ? options.ContentDir / "images" / "photos" : options.PhotoDir);
    auto& run = checks.AddComponent<CheckRun>();
    run.Stories = &stories;
    run.Dates = &checks.AddComponent<DatingCheck>();
    run.Photos = &photos;
    run.Downloads = &checks.AddComponent<ResourceDownloadCheck>();
    run.InkDir = options.InkDir.empty() ? options.ContentDir / "ink" : options.InkDir;

    // A fixed frame time: the photo pauses and the loads take game time only.
    int frames = 0;
    // The limit counts frames, not real time: 60 steps make one second of game time however long
    // they take to run. It keeps a load that never finishes from holding the program forever.
    while (!run.Done && frames < MAX_FRAMES) {
        Engine::FrameLoop::Step(1.0 / 60.0);
        ++frames;
    }
    if (!run.Done) {
        // Logged while the counter is still attached, so an unfinished run gives exit status 1
        // even if no check found anything.
        Engine::Log::Error("The content checks did not finish in " + std::to_string(MAX_FRAMES) + " frames");
    }
    // The checks leave with their frame: a second run in the same process starts from nothing.
    Engine::Destroy(checks);
    Engine::FrameLoop::Step(1.0 / 60.0);
    Tools::EditorHelper::CloseProject();
    // Detached only after the last frame, so that whatever the checks log while being destroyed is
    // still counted, and before the local counter goes out of scope.
    Engine::Log::RemoveSink(&counter);
    // The condition covers both sides of the "or": no errors and 3 warnings give 0, or 1 with
    // --strict, while a single error gives 1 either way.
    return counter.Errors > 0 || (options.Strict && counter.Warnings > 0) ? 1 : 0;
}

} // namespace Parlune::Check
