// Save and load costs of the save store on the real disk: a character list of 200 records and one key
// of a 50-key file. Every save is the whole atomic write (encrypt, write, flush, rename, folder flush).
#include "platform/save/SaveStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Shaped like a saved character record: texts, numbers, flags, times and a photo list.
struct BenchNpc {
    int Id = 0;
    std::string Name;
    int Age = 0;
    std::string Description;
    std::string ChapterName;
    int StoryProgress = 0;
    int Relation = 0;
    bool IsMatched = false;
    bool IsOnline = true;
    int64_t BackToOnlineTime = 0;
    int64_t MatchTime = 0;
    std::vector<std::string> Photos;
    std::vector<bool> Unlocked;
};
// Generates the to_json and from_json that the store's Set and Get need for this type. The field
// names become the JSON keys, and reading throws if one is absent. A new field must be listed here
// as well, or it is neither saved nor loaded.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BenchNpc, Id, Name, Age, Description, ChapterName, StoryProgress, Relation,
                                   IsMatched, IsOnline, BackToOnlineTime, MatchTime, Photos, Unlocked)

std::vector<BenchNpc> MakeNpcList(int count) {
    // Values derive from the index alone, so each run saves the same data. Record 31, for example,
    // gets age 20 + 1 = 21, progress 31 % 7 = 3, relation 93 and IsMatched false.
    std::vector<BenchNpc> list;
    for (int i = 0; i < count; ++i) {
        BenchNpc npc;
        npc.Id = i;
        npc.Name = "Character " + std::to_string(i);
        npc.Age = 20 + i % 30;
        npc.Description = "Likes long walks, old films and the sea; answers in emojis; " + std::to_string(i);
        npc.ChapterName = "Character-" + std::to_string(i) + " Chapter 2";
        npc.StoryProgress = i % 7;
        npc.Relation = i * 3 % 100;
        npc.IsMatched = i % 3 == 0;
        npc.BackToOnlineTime = 639'000'000'000'000'000 + i;
        npc.MatchTime = 638'900'000'000'000'000 + i;
        for (int p = 0; p < 6; ++p) {
            npc.Photos.push_back("CHARACTER-" + std::to_string(i) + "-0" + std::to_string(p));
            npc.Unlocked.push_back(p < 2);
        }
        list.push_back(std::move(npc));
    }
    return list;
}

// Owns a temporary folder for the length of one benchmark. It must be declared before the store
// that uses it: locals are destroyed in reverse order, so the folder is then removed only after
// the store is gone.
class BenchFolder {
public:
    BenchFolder() : _path(std::filesystem::temp_directory_path() / ("parlune-save-bench-" + std::to_string(getpid()))) {
        // The process id keeps parallel runs apart, but ids are reused, so a folder left by a run
        // that ended early is cleared first.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~BenchFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

constexpr const char* PASS_PHRASE = "bench-pass";

// Cycles through five value types by i % 5. The benchmarks below depend on this mapping: Key10 is
// an int (10 % 5 = 0) and Key13 a DateTime (13 % 5 = 3). Changing the cases means choosing those
// keys again.
void FillFiftyKeys(Save::SaveStore& store) {
    for (int i = 0; i < 50; ++i) {
        std::string key = "Key" + std::to_string(i);
        switch (i % 5) {
        case 0:
            store.Set("Application", key, i);
            break;
        case 1:
            // Every fifth index alternates between odd and even, so both flags occur: Key1 is
            // false, Key6 is true.
            store.Set("Application", key, i % 2 == 0);
            break;
        case 2:
            store.Set("Application", key, float(i) * 1.5f);
            break;
        case 3:
            store.Set("Application", key, Engine::DateTime(639'000'000'000'000'000 + i));
            break;
        default:
            store.Set("Application", key, std::map<std::string, int32_t>{{"a", i}, {"b", i + 1}});
            break;
        }
    }
}

void BM_SaveNpcList200(benchmark::State& state) {
    BenchFolder folder;
    Save::SaveStore store(folder.Path(), PASS_PHRASE);
    auto list = MakeNpcList(200);
    // A second key in the same file, so the file holds more than the list being saved.
    store.Set("NpcSet.sav", "UniqueNpcShown", 12);
    for (auto _ : state) {
        // Changes one record so that consecutive saves differ in content.
        list[0].Relation++;
        benchmark::DoNotOptimize(store.Set("NpcSet.sav", "NpcList", list));
    }
    // Read after the loop, when the saves have written the file; file_size throws if it does not
    // exist.
    state.counters["file_bytes"] = double(std::filesystem::file_size(folder.Path() / "NpcSet.sav"));
}
BENCHMARK(BM_SaveNpcList200)->Unit(benchmark::kMillisecond);

// A read from memory after the file was opened once: the conversion of the records only.
void BM_LoadNpcList200(benchmark::State& state) {
    BenchFolder folder;
    Save::SaveStore store(folder.Path(), PASS_PHRASE);
    store.Set("NpcSet.sav", "NpcList", MakeNpcList(200));
    for (auto _ : state) {
        auto list = store.Get<std::vector<BenchNpc>>("NpcSet.sav", "NpcList");
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_LoadNpcList200)->Unit(benchmark::kMillisecond);

// The first read of a run: open, derive the file's key, decrypt, parse, convert.
void BM_LoadNpcList200FirstRead(benchmark::State& state) {
    BenchFolder folder;
    // The store that writes the file is a temporary and is gone at the end of this statement, so
    // the timed stores share no object with it.
    Save::SaveStore(folder.Path(), PASS_PHRASE).Set("NpcSet.sav", "NpcList", MakeNpcList(200));
    for (auto _ : state) {
        // A new store in every iteration keeps each read a first read; its construction is part of
        // the measured time.
        Save::SaveStore store(folder.Path(), PASS_PHRASE);
        auto list = store.Get<std::vector<BenchNpc>>("NpcSet.sav", "NpcList");
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_LoadNpcList200FirstRead)->Unit(benchmark::kMillisecond);

void BM_SaveOneKeyOfFifty(benchmark::State& state) {
    BenchFolder folder;
    Save::SaveStore store(folder.Path(), PASS_PHRASE);
    FillFiftyKeys(store);
    int value = 0;
    for (auto _ : state) {
        // Key10 already holds an int, so this replaces a value of the same type and the file stays
        // at fifty keys.
        benchmark::DoNotOptimize(store.Set("Application", "Key10", ++value));
    }
    state.counters["file_bytes"] = double(std::filesystem::file_size(folder.Path() / "Application"));
}
BENCHMARK(BM_SaveOneKeyOfFifty)->Unit(benchmark::kMillisecond);

void BM_LoadOneKeyOfFifty(benchmark::State& state) {
    BenchFolder folder;
    Save::SaveStore store(folder.Path(), PASS_PHRASE);
    FillFiftyKeys(store);
    for (auto _ : state) {
        // The same store filled the keys and serves every read, unlike the first-read variant
        // below, which makes a new store each time.
        benchmark::DoNotOptimize(store.Get<Engine::DateTime>("Application", "Key13"));
    }
}
BENCHMARK(BM_LoadOneKeyOfFifty)->Unit(benchmark::kMicrosecond);

void BM_LoadOneKeyOfFiftyFirstRead(benchmark::State& state) {
    BenchFolder folder;
    {
        // The inner block destroys the writing store before timing starts.
        Save::SaveStore store(folder.Path(), PASS_PHRASE);
        FillFiftyKeys(store);
    }
    for (auto _ : state) {
        Save::SaveStore store(folder.Path(), PASS_PHRASE);
        benchmark::DoNotOptimize(store.Get<Engine::DateTime>("Application", "Key13"));
    }
}
BENCHMARK(BM_LoadOneKeyOfFiftyFirstRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
