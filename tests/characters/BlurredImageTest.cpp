/*
 * Covers what a blurred chat photo costs and what happens when it is unlocked. The price tests
 * call the static price function with a remote config alone. The others place a cover in a gallery
 * scene, give it a key and unlock it, then read the outcome from four sides: the wallet, the
 * character's record, the save and the events collected in unlocks. Key and price have to be set
 * before the unlock, and the selected character decides whose record is searched.
 */
#include "characters/gallery/BlurredImage.h"

#include "characters/NpcListData.h"
#include "foundation/remote/RemoteConfigData.h"
#include "platform/engine/Log.h"
#include "tests/characters/GalleryTestScene.h"
#include "tests/common/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace {

using GalleryTesting::GalleryScene;
using Parlune::Remote::PhotoPriceList;
using Parlune::Remote::RemoteConfigData;
using Parlune::Types::PremiumItemId;
using Parlune::UI::BlurredImage;

// PhotoPrice is the plain price used when no fragment fits. PhotoPrices is an ordered list of key
// fragments with their prices, and KeyPrices pairs a key with the price expected for it.
struct PriceCase {
    const char* Name;
    int PhotoPrice;
    PhotoPriceList PhotoPrices;
    std::vector<std::pair<std::string, int>> KeyPrices;
};

TEST(PhotoPriceTest, TheFirstContainedFragmentGivesThePriceAndFreeKeysCostNothing) {
    // With the list "0" at 40 and "05" at 90, key "05" contains both and costs 40, because the
    // earlier entry wins over the closer one; "15" contains neither and costs the plain 20. A key
    // with "free" in it, in any letter case, costs 0 before the list counts: "01FREE" contains "1"
    // but does not cost 30.
    const std::vector<PriceCase> cases = {
        {"no photo_prices", 50, {}, {{"00", 50}, {"07", 50}, {"Free01", 0}}},
        {"one entry", 20, {{"1", 30}}, {{"12", 30}, {"03", 20}, {"free_03", 0}, {"01FREE", 0}}},
        {"remote order wins", 20, {{"0", 40}, {"05", 90}}, {{"05", 40}, {"15", 20}}},
        {"an empty fragment matches all", 20, {{"", 70}, {"03", 90}}, {{"03", 70}, {"11", 70}, {"free", 0}}},
        {"letter case is ignored", 20, {{"ab", 35}}, {{"xAB", 35}}},
        {"a negative entry is passed over", 20, {{"0", -5}, {"03", 60}}, {{"03", 60}, {"04", 20}}},
    };
    for (const PriceCase& c : cases) {
        RemoteConfigData config;
        config.SetPhotoPrice(c.PhotoPrice);
        config.SetPhotoPrices(c.PhotoPrices);
        for (const auto& [key, price] : c.KeyPrices) {
            EXPECT_EQ(BlurredImage::GetPhotoPrice(config, key), price) << c.Name << ", key " << key;
        }
    }
}

TEST(PhotoPriceTest, APassedOverEntryIsNamedInAWarning) {
    Engine::LogCapture log;
    RemoteConfigData config;
    config.SetPhotoPrices({{"0", -5}});
    // Key "03" contains "0", so the entry of -5 is met, passed over with a warning, and the plain
    // price remains.
    EXPECT_EQ(BlurredImage::GetPhotoPrice(config, "03"), config.PhotoPrice());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"0\"")) << "the warning names the fragment";
}

class BlurredImageTest : public GalleryScene {
protected:
    // The character is selected before the cover is made, and the price of 20 is what the gem
    // amounts in the tests below are measured against.
    void SetUp() override {
        GalleryScene::SetUp();
        Start({{"Mia Rose", 1}, {"Agent 007", 2}});
        Remote().SetPhotoPrice(20);
        Select("Mia Rose");
        cover = MakeCover(photos->GetGameObject());
    }
    // The key comes first because the price is worked out from it. Nothing is returned; success
    // shows in the wallet, the record and the events.
    void Unlock(const std::string& key) {
        cover.Image->SetPhotoKey(key);
        cover.Image->UpdatePrice();
        cover.Image->UnlockPhoto();
    }
    // Reads the save from disk, so it tells a stored unlock from one that exists in memory alone.
    // An absent save, character or key also gives false.
    static bool SavedUnlocked(const std::string& name, const std::string& key) {
        const auto stored = Parlune::Data::NpcListData::Load("NpcSet.sav");
        for (const auto& record : stored.value_or(std::vector<Parlune::Npc::NpcModel>{})) {
            if (record.NpcName() == name && record.Photos()) {
                for (const auto& photo : *record.Photos()) {
                    if (photo.Key() == key) {
                        return photo.IsUnlocked();
                    }
                }
            }
        }
        return false;
    }
    // Returns the photo inside the live record, not a copy, and throws for an unknown key.
    const Parlune::Npc::NpcPhoto& Photo(const std::string& name, const std::string& key) {
        for (const auto& photo : *Record(name).Photos()) {
            if (photo.Key() == key) {
                return photo;
            }
        }
        throw std::out_of_range(key);
    }

    Cover cover{};
};

TEST_F(BlurredImageTest, ExactlyThePriceUnlocksSavesAndReportsThePhoto) {
    wallet->Add(20);
    Unlock("02");

    EXPECT_EQ(wallet->Count(), 0);
    EXPECT_TRUE(Photo("Mia Rose", "02").IsUnlocked());
    EXPECT_TRUE(SavedUnlocked("Mia Rose", "02")) << "the unlock is saved at once";
    EXPECT_FALSE(cover.Image->GetGameObject().ActiveSelf()) << "the cover hides";
    EXPECT_EQ(unlocks.Unblurred, std::vector<std::string>{"02"});
    EXPECT_EQ(unlocks.Bought, (std::vector<std::pair<PremiumItemId, std::string>>{{PremiumItemId::ChatPhoto, "02"}}));
    // The number in each entry is the balance at that moment: 20 before the gems are spent, 0
    // after.
    EXPECT_EQ(unlocks.Debug,
              (std::vector<std::string>{"02 20 GemSpendCheck PayedPhoto", "02 0 PhotoUnlock EnoughGems"}));
}

TEST_F(BlurredImageTest, OneGemShortUnlocksNothing) {
    wallet->Add(19);
    Unlock("02");

    // The event carries the shortfall, 20 - 19 = 1, not the price.
    EXPECT_EQ(unlocks.OutOfGems, std::vector<int>{1});
    EXPECT_EQ(wallet->Count(), 19);
    EXPECT_FALSE(Photo("Mia Rose", "02").IsUnlocked());
    EXPECT_TRUE(cover.Image->GetGameObject().ActiveSelf());
    EXPECT_TRUE(unlocks.Unblurred.empty());
    EXPECT_EQ(unlocks.Debug.back(), "02 19 PhotoUnlock NotEnoughGems");
}

TEST_F(BlurredImageTest, APaidKeyWithoutARecordGivesTheGemsBack) {
    wallet->Add(30);
    // The selected character has no photo "09". The gems are taken before the record is looked up,
    // so 30 falls to 10 and then has to return to 30.
    Unlock("09");

    EXPECT_EQ(wallet->Count(), 30);
    EXPECT_TRUE(unlocks.Unblurred.empty());
    EXPECT_TRUE(unlocks.Bought.empty());
    EXPECT_EQ(unlocks.Debug.back(), "09 10 PhotoUnlock PayedPhotoNotFound") << "the balance before the refund";
}

TEST_F(BlurredImageTest, FreeKeysUnlockTheirRecordOnlyWhenThereIsOne) {
    Record("Mia Rose").SetFreePhotos(std::vector<Parlune::Npc::NpcPhoto>{{"free_01", false, true}});
    // A free key that is not among the free photos must leave no trace at all, not even a debug
    // entry. The wallet is empty throughout, so neither unlock can depend on gems.
    Unlock("free_02");
    EXPECT_TRUE(unlocks.Debug.empty());
    EXPECT_TRUE(unlocks.Unblurred.empty());
    EXPECT_TRUE(cover.Image->GetGameObject().ActiveSelf());

    Unlock("free_01");
    EXPECT_TRUE((*Record("Mia Rose").FreePhotos())[0].IsUnlocked());
    EXPECT_EQ(unlocks.Unblurred, std::vector<std::string>{"free_01"});
    EXPECT_EQ(unlocks.FreeGot, std::vector<std::string>{"free_01"});
    EXPECT_EQ(unlocks.Debug, std::vector<std::string>{"free_01 0 PhotoUnlock FreePhoto"});
    EXPECT_FALSE(cover.Price->GetGameObject().Parent()->ActiveSelf()) << "a free photo shows no price";
}

TEST_F(BlurredImageTest, AnUnlockedPhotoIsNotChargedAgain) {
    wallet->Add(50);
    Unlock("01");
    ASSERT_EQ(wallet->Count(), 30);

    Cover second = MakeCover(photos->GetGameObject()); // the same photo a second time in the chat
    second.Image->SetPhotoKey("01");
    // Clicks the cover's background instead of calling the helper. The record is already unlocked,
    // so this cover hides and reports the photo as unblurred again, but nothing is bought a second
    // time and 30 gems remain.
    second.Background->OnClick().Invoke();

    EXPECT_EQ(wallet->Count(), 30);
    EXPECT_FALSE(second.Image->GetGameObject().ActiveSelf());
    EXPECT_EQ(unlocks.Unblurred, (std::vector<std::string>{"01", "01"}));
    EXPECT_EQ(unlocks.Bought.size(), 1u);
}

TEST_F(BlurredImageTest, WithoutAKeyNothingIsSpent) {
    wallet->Add(50);
    {
        Testing::ExpectedErrors expected({"Photokey is null"});
        // Clicked before any key is set. The block keeps the expected error limited to this one
        // click.
        cover.Buy->OnClick().Invoke();
    }
    EXPECT_EQ(wallet->Count(), 50);
    EXPECT_EQ(unlocks.Debug, std::vector<std::string>{"NULL 50 CheckPhotoKey PhotoKey is null"});
    EXPECT_EQ(cover.Price->GetText(), "20") << "a cover without a key shows the plain price";
}

TEST_F(BlurredImageTest, ThePriceLabelFollowsTheKey) {
    // Set after the cover was made, and still used, because UpdatePrice works the price out from
    // the config again. "03" contains "3", so 45 replaces the plain 20.
    Remote().SetPhotoPrices({{"3", 45}});
    cover.Image->SetPhotoKey("03");
    cover.Image->UpdatePrice();
    EXPECT_EQ(cover.Price->GetText(), "45");
    EXPECT_TRUE(cover.Buy->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cover.Buy->GetGameObject().Parent()->ActiveSelf());
}

} // namespace
