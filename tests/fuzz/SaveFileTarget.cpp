// One input: one save file. The first byte chooses how the rest is used: even, it is the file as stored
// (framing, salt, nonce, tag); odd, it is a payload the target seals itself under the test pass phrase, so
// that the fuzzer reaches the decoder behind the authentication check.
// What must hold: the file reads, or it is moved aside and logged once and every read gives the type's
// default; every typed read of every key found gives a value or the default; a value read, written and read
// again (by a fresh store) is unchanged; nothing is written but the file itself and its set-aside copy.
#include "characters/NpcModel.h"
#include "foundation/types/Gender.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveStore.h"
#include "tests/fuzz/FuzzSupport.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* TARGET = "save-file";
constexpr const char* FILE_NAME = "Fuzz.sav";
constexpr const char* PASS_PHRASE = "test-pass-phrase";

// The cheapest count the store accepts, for the files the target seals and for any the store starts: the
// fuzzer spends its time in the decoder, not in the derivation.
const Save::SaveStore::Options STORE_OPTIONS{Save::SaveCipher::MIN_ITERATIONS};
const Save::SaveCipher& Cipher() {
    static const Save::SaveCipher cipher(PASS_PHRASE, Save::SaveCipher::MIN_ITERATIONS);
    return cipher;
}
const Save::SaveCipher::Key& SealingKey() {
    static const Save::SaveCipher::Key key = Cipher().NewKey();
    return key;
}

// Every typed read the game makes; each must give a value or nothing, never fail otherwise.
void ReadEveryType(Save::SaveStore& store, const std::string& key) {
    using Parlune::Types::Gender;
    store.Get<int32_t>(FILE_NAME, key);
    store.Get<bool>(FILE_NAME, key);
    store.Get<float>(FILE_NAME, key);
    store.Get<std::string>(FILE_NAME, key);
    store.Get<Engine::DateTime>(FILE_NAME, key);
    store.Get<Gender>(FILE_NAME, key);
    store.Get<std::map<std::string, int32_t>>(FILE_NAME, key);
    store.Get<std::map<int32_t, int32_t>>(FILE_NAME, key);
    store.Get<std::map<std::string, Gender>>(FILE_NAME, key);
    store.Get<std::map<int32_t, Gender>>(FILE_NAME, key);
    store.Get<std::vector<Parlune::Npc::NpcModel>>(FILE_NAME, key);
    store.Get<Save::ImageData>(FILE_NAME, key);
}

// A value's file form, for comparing: NaN is not equal to itself, its written form is.
std::string Form(const Save::SaveValue& value) {
    return value.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void CheckUnreadable(Save::SaveStore& store, const std::filesystem::path& folder, const Engine::LogCapture& log) {
    Fuzzing::Check(!std::filesystem::exists(folder / FILE_NAME), "an unreadable save file was left in place");
    Fuzzing::Check(log.Count(Engine::LogLevel::Error, "cannot be read") == 1, "an unreadable file not logged once");
    Fuzzing::Check(!store.Get<int32_t>(FILE_NAME, "NpcList") && !store.FileExists(FILE_NAME),
                   "an unreadable file still gives values");
    Fuzzing::Check(log.Count(Engine::LogLevel::Error, "cannot be read") == 1, "an unreadable file logged again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    Fuzzing::ScratchFolder::Clear(TARGET);
    const std::filesystem::path& folder = Fuzzing::ScratchFolder::Path(TARGET);
    const std::string_view rest = Fuzzing::Text(data + 1, size - 1);
    const std::string file = (data[0] & 1) ? Cipher().Seal(SealingKey(), rest) : std::string(rest);
    std::ofstream(folder / FILE_NAME, std::ios::binary) << file;

    Engine::LogCapture log;
    Save::SaveStore store(folder, PASS_PHRASE, STORE_OPTIONS);
    const std::vector<std::string> keys = store.Keys(FILE_NAME);
    if (!store.FileExists(FILE_NAME)) {
        CheckUnreadable(store, folder, log);
    }
    // Each value is written back on its own (each write keeps the file's other keys), then one fresh store
    // reads them all: one more key derivation per input instead of one per key.
    std::vector<std::pair<std::string, std::string>> written;
    for (const std::string& key : keys) {
        ReadEveryType(store, key);
        const Save::SaveValue* found = store.Find(FILE_NAME, key);
        if (found == nullptr || found->Type() == Save::SaveType::Image) {
            continue; // a kind this build cannot read, or a picture (never written again)
        }
        const Save::SaveValue value = *found;
        Fuzzing::Check(static_cast<bool>(store.Write(FILE_NAME, key, value)), "a value read cannot be written back");
        written.emplace_back(key, Form(value));
    }
    if (!written.empty()) {
        Save::SaveStore fresh(folder, PASS_PHRASE, STORE_OPTIONS);
        for (const auto& [key, form] : written) {
            const Save::SaveValue* again = fresh.Find(FILE_NAME, key);
            Fuzzing::Check(again != nullptr && Form(*again) == form, "a value written back reads differently: " + key);
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        Fuzzing::Check(name == FILE_NAME || name.starts_with(std::string(FILE_NAME) + "#corrupt-"),
                       "the store left another file: " + name);
    }
    return 0;
}
