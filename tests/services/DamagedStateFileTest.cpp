/*
 * Puts unreadable state files in the way of services and checks what ends up on disk and in the
 * log. ServiceRun hides the differences between the services, and the SERVICES table pairs each
 * with its file name and a function that starts it, so the same test body loops over them. The bad
 * file has to be in place before a run is created, because the service reads it while starting.
 * Change then makes the service save, which is when a careless one would write over the file.
 */
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/JsonStateFile.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "platform/services/purchases/PurchasingService.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/ReadOnlyFolder.h"
#include "tests/common/TestFolder.h"
#include "tests/common/UnconfirmedStoreListener.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

// The stand-in services that keep their state in one JSON file: a damaged file is never lost, whether it
// can be moved aside or not.

namespace {

using Engine::LogLevel;
using Services::LocalNotificationCenter;
using Services::PurchasingService;

// One start of a service over a data folder, as one run of the game makes it.
struct ServiceRun {
    // Runs are held and deleted through this base type.
    virtual ~ServiceRun() = default;
    // Something the player does that the service saves.
    virtual void Change() = 0;
};

// The run is itself the listener that the store reports to. Base classes are built before members,
// so the listener part is complete before Store exists.
struct PurchasesRun : ServiceRun, Testing::UnconfirmedStoreListener {
    explicit PurchasesRun(const std::filesystem::path& folder)
        : Store(PurchasingService::Options{
              Services::PurchaseCatalogue::FromJson(nlohmann::json::parse(
                  R"({"currency": "USD", "products": [{"id": "gems_100", "type": "Consumable", "price": "0.99"}]})")),
              "a store key for the tests only", folder}) {
        Services::ConfigurationBuilder builder;
        builder.AddProduct("gems_100", Services::ProductType::Consumable);
        Store.Initialize(*this, builder);
        // Purchases restored from the file are delivered through this queue, so they have arrived
        // once the constructor returns.
        Engine::MainThreadQueue::Main().Drain();
    }
    void Change() override {
        // The payment outcome has to be queued before the purchase is started.
        Store.QueueOutcome(Services::PaymentOutcome::Succeed);
        const Services::Product* product = Store.WithID("gems_100");
        // A failed ASSERT leaves only this method; the calling test carries on.
        ASSERT_NE(product, nullptr);
        Store.InitiatePurchase(*product);
        Engine::MainThreadQueue::Main().Drain();
        // Exactly one also means that the damaged file brought no purchase of its own.
        EXPECT_EQ(Delivered, 1) << "the purchase reaches the game even when it cannot be saved";
    }
    PurchasingService Store;
};

struct NotificationsRun : ServiceRun {
    explicit NotificationsRun(const std::filesystem::path& folder)
        : Center(LocalNotificationCenter::Options{folder, true, {}}) {}
    void Change() override {
        Center.RegisterNotificationChannel({"npc_want_chat", "Npc", "", 3, false, false, false, false, {}});
    }

    LocalNotificationCenter Center;
};

// Start returns an owned run; destroying it ends that run of the service.
struct StatefulService {
    const char* Name;
    const char* StateFile;
    std::function<std::unique_ptr<ServiceRun>(const std::filesystem::path&)> Start;
};

// Another service with a state file is covered by the looping tests once it has a row here.
const StatefulService SERVICES[] = {
    {"pending purchases", PurchasingService::STATE_FILENAME,
     [](const std::filesystem::path& folder) { return std::make_unique<PurchasesRun>(folder); }},
    {"notification schedule", LocalNotificationCenter::STATE_FILENAME,
     [](const std::filesystem::path& folder) { return std::make_unique<NotificationsRun>(folder); }},
};

class DamagedStateFileTest : public ::testing::Test {
protected:
    // The queue is shared by the whole process, so callbacks left by one test could otherwise run
    // in the next, after their service is gone.
    void SetUp() override { Engine::MainThreadQueue::Main().Clear(); }
    void TearDown() override { Engine::MainThreadQueue::Main().Clear(); }

    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before a service reads it.
        std::ofstream(_folder / name, std::ios::binary | std::ios::trunc) << bytes;
    }

    Testing::TestFolder _temporary{"state-files"};
    // Initialised from _temporary, so it has to stay declared after it.
    const std::filesystem::path& _folder = _temporary.Path();
};

TEST_F(DamagedStateFileTest, EachRunThatFindsADamagedFileKeepsItBesideTheEarlierCopies) {
    for (const StatefulService& service : SERVICES) {
        SCOPED_TRACE(service.Name);
        const std::string file = service.StateFile;
        // The first run takes ".damaged"; the second finds that name in use and takes
        // ".damaged-2".
        const std::string copies[] = {file + ".damaged", file + ".damaged-2"};
        for (int run = 0; run < 2; ++run) {
            // The missing brace makes the text unreadable, and the run number lets the copies be
            // told apart afterwards.
            WriteBytes(file, "{ damaged in run " + std::to_string(run));
            Testing::ExpectedErrors expected({"cannot be read"});
            Engine::LogCapture log;
            // The run is destroyed at the end of this statement, so anything saved on the way out
            // is on disk too.
            service.Start(_folder)->Change();
            EXPECT_TRUE(log.Contains(LogLevel::Error, "it was moved to " + (_folder / copies[run]).string()));
            EXPECT_EQ(log.Count(LogLevel::Error, "moved to"), 1u);
            for (int earlier = 0; earlier < run; ++earlier) {
                // The closing bracket matters: without it, ".damaged" would also match the start
                // of ".damaged-2".
                EXPECT_TRUE(log.Contains(LogLevel::Error, (_folder / copies[earlier]).string() + ")"))
                    << "run " << run << " names the copy of run " << earlier;
            }
        }
        // Checked after both runs, so a second run that replaced the first copy would be caught.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(ReadBytes(copies[run]), "{ damaged in run " + std::to_string(run));
        }
        EXPECT_TRUE(nlohmann::json::parse(ReadBytes(file)).is_object()) << "the second run saved afresh";
    }
}

TEST_F(DamagedStateFileTest, AFileThatCannotBeMovedAsideIsReportedAndNeverWrittenOver) {
    for (const StatefulService& service : SERVICES) {
        SCOPED_TRACE(service.Name);
        const std::string file = service.StateFile;
        WriteBytes(file, "{ damaged");
        Testing::ExpectedErrors expected({"cannot be moved aside"});
        Engine::LogCapture log;
        // Declared outside the block so that the service outlives the read-only state of the
        // folder.
        std::unique_ptr<ServiceRun> run;
        {
            // Renaming a file needs write permission on its folder, so this blocks the move while
            // the file can still be read.
            Testing::ReadOnlyFolder readOnly(_folder);
            run = service.Start(_folder);
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read and cannot be moved aside"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "it is left as it is and will not be written"));
        EXPECT_FALSE(log.Contains(LogLevel::Error, "moved to"));
        // The folder is writable again, and still the service keeps its hands off the damaged file.
        run->Change();
        // Ending the run before the check covers a save made on destruction as well.
        run.reset();
        EXPECT_EQ(ReadBytes(file), "{ damaged");
        EXPECT_FALSE(std::filesystem::exists(_folder / (file + ".damaged")));
    }
}

// Whatever sits where a state file should be, the service starts: a FIFO is never waited on, a huge file
// never read, a deep one never parsed; each is moved aside like any damaged file.
TEST_F(DamagedStateFileTest, HostileStateFilesAreMovedAsideAndTheServiceStarts) {
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> cases = {
        {"a FIFO", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a file over the size limit",
         [](const std::filesystem::path& path) {
             std::ofstream(path) << "{}";
             // One byte past the limit, the smallest size that has to be refused.
             std::filesystem::resize_file(path, Services::JsonStateFile::MAX_BYTES + 1); // sparse
         }},
        {"nested too deep", [](const std::filesystem::path& path) {
             // The brackets balance, so this is valid JSON and only its depth can be the reason to
             // refuse it.
             std::ofstream(path) << "{\"pending\": " << std::string(100, '[') << std::string(100, ']') << "}";
         }}};
    for (const StatefulService& service : SERVICES) {
        for (const auto& [name, make] : cases) {
            SCOPED_TRACE(std::string(service.Name) + ", " + name);
            const std::filesystem::path file = _folder / service.StateFile;
            std::filesystem::remove(file);
            // The copy from the previous case has to go, or this one would be moved to a numbered
            // name and the check below would prove nothing.
            std::filesystem::remove(_folder / (std::string(service.StateFile) + ".damaged"));
            make(file);
            Testing::ExpectedErrors expected({"cannot be read"});
            Engine::LogCapture log;
            service.Start(_folder)->Change();
            EXPECT_TRUE(log.Contains(LogLevel::Error, "it was moved to"));
            // symlink_status looks at the entry itself without following a link, so whatever was
            // moved counts as present.
            EXPECT_TRUE(std::filesystem::exists(
                std::filesystem::symlink_status(_folder / (std::string(service.StateFile) + ".damaged"))));
            EXPECT_TRUE(nlohmann::json::parse(ReadBytes(service.StateFile)).is_object());
        }
    }
}

// One entry of the wrong type must not cost the others: the paid purchases that can be read are delivered,
// and the file as it was is kept aside.
TEST_F(DamagedStateFileTest, AWrongTypedEntryIsSetAsideAndTheReadableOnesAreKept) {
    // One complete purchase, one whose product id is a number, and one entry that is not an
    // object.
    const std::string damaged =
        R"({"pending": [{"productId": "gems_100", "transactionId": "T-1", "purchaseTime": "", "receipt": "r"},
                        {"productId": 100, "transactionId": "T-2"}, "not an entry"], "owned": {}})";
    WriteBytes(PurchasingService::STATE_FILENAME, damaged);
    Testing::ExpectedErrors expected({"cannot be read (an entry is not a purchase)"});
    {
        PurchasesRun run(_folder);
        // Change is not called here, so this delivery can only come from the file.
        EXPECT_EQ(run.Delivered, 1);
    }
    EXPECT_EQ(ReadBytes(std::string(PurchasingService::STATE_FILENAME) + ".damaged"), damaged);
    const nlohmann::json kept = nlohmann::json::parse(ReadBytes(PurchasingService::STATE_FILENAME));
    // Delivery alone does not remove a purchase: T-1 is still pending in the new file, without the
    // two bad entries.
    ASSERT_EQ(kept["pending"].size(), 1u);
    EXPECT_EQ(kept["pending"][0]["transactionId"], "T-1");

    // Channel "a" has a name of the wrong type, while "b" has none at all; a missing field is
    // accepted, so "b" is kept.
    WriteBytes(LocalNotificationCenter::STATE_FILENAME,
               R"({"channels": [{"id": "a", "name": 5}, {"id": "b"}], "scheduled": [], "displayed": []})");
    Testing::ExpectedErrors notificationErrors({"cannot be read (an entry has a field of the wrong type)"});
    NotificationsRun notifications(_folder);
    // Nothing was changed in this run, so starting alone must already have rewritten the file with
    // the readable channel.
    const nlohmann::json channels = nlohmann::json::parse(ReadBytes(LocalNotificationCenter::STATE_FILENAME));
    ASSERT_EQ(channels["channels"].size(), 1u);
    EXPECT_EQ(channels["channels"][0]["id"], "b");
}

} // namespace
