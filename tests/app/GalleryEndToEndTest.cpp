#include "app/ParluneApp.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "characters/gallery/NavigationTool.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"
#include "tests/common/ExpectedErrors.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::UI::Style;

constexpr const char* CHARACTER = "Mira Sollen";

int Distance(uint32_t a, uint32_t b) {
    int sum = 0;
    for (int shift : {16, 8, 0}) {
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return sum / 3;
}

// The assembled main scene of a returning player, with a character of the sample content selected.
class GalleryEndToEndTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        ASSERT_TRUE(Boot());
        SavePlayerName("Robin");
        ASSERT_TRUE(FramesUntilTheMainSceneStarts());
        for (const auto& record : app->Context().AllNpc->NpcModels()) {
            if (record->NpcName() == CHARACTER) {
                npc = record;
            }
        }
        ASSERT_NE(npc, nullptr);
        app->Context().SelectedNpc->FillData(npc);
    }

    // Photo 00 open, 01 seen in chat and locked; the gallery opened from a gallery button.
    void OpenGallery() {
        auto& photos = *npc->Photos();
        photos[0].SetIsAvailiable(true);
        photos[0].SetIsUnlocked(true);
        photos[1].SetIsAvailiable(true);
        Parlune::Tools::NavigationTool::TrackNavigationPlace(Parlune::Tools::NavigationPlace::BTN_SHOW_GALLERY);
        ScreenManager::Instance()->ShowScreen(GameScreenId::NpcPhoto);
        ASSERT_TRUE(FramesUntil([] { return LargeImage() != nullptr; })) << "the first photo never arrived";
    }
    static const Assets::Sprite* LargeImage() {
        return FindNamed("SelectedImage")->GetComponent<Ui::Image>()->Sprite().get();
    }
    static bool LargeCoverShown() { return FindNamed("BlurredImage")->ActiveSelf(); }
    // A tap through the UI's input path at a screen point.
    void TapAt(Ui::Vector2 point) {
        Ui::EventSystem::PointerDown(point);
        Frame();
        Ui::EventSystem::PointerUp(point);
        Frame();
    }
    // The strip's second cell lies one cell length right of the first.
    void TapSecondThumbnail() {
        Ui::Vector2 first;
        ASSERT_TRUE(CenterOf("PhotoCell", first));
        const float scale = static_cast<float>(Ui::Screen::Width()) / 720.0f;
        TapAt({first.X + 148.0f * scale, first.Y});
        ASSERT_TRUE(FramesUntil([] { return LargeImage() != nullptr; })) << "the second photo never arrived";
    }

    // How far, on average, the large photo as drawn is from the photo file, over a grid of points away from its
    // rounded corners, the lock and the price.
    int LargePhotoDistance(const Testing::Picture& shot, const std::string& photoFile) {
        const Testing::Picture photo(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" / "images" / "photos" /
                                     photoFile);
        EXPECT_TRUE(photo.Loaded());
        Ui::Vector2 centre;
        EXPECT_TRUE(CenterOf("SelectedImage", centre));
        const float scale = static_cast<float>(Ui::Screen::Width()) / 720.0f;
        int total = 0, count = 0;
        for (float fy = 0.06f; fy < 0.95f; fy += 0.02f) {
            if (fy > 0.36f && fy < 0.68f) {
                continue; // the lock and the price
            }
            for (float fx = 0.08f; fx < 0.93f; fx += 0.02f) {
                const Ui::Vector2 screen{centre.X + (fx - 0.5f) * Style::GALLERY_PHOTO_WIDTH * scale,
                                         centre.Y + (0.5f - fy) * Style::GALLERY_PHOTO_HEIGHT * scale};
                const Ui::Vector2 out = ToOutput(screen);
                const uint32_t drawn = shot.At(static_cast<int>(out.X), static_cast<int>(out.Y));
                const uint32_t source = photo.At(static_cast<int>(fx * static_cast<float>(photo.Width())),
                                                 static_cast<int>(fy * static_cast<float>(photo.Height())));
                total += Distance(drawn, source);
                ++count;
            }
        }
        return total / count;
    }
    Testing::Picture ShootAndKeep(const std::string& name) {
        Testing::Picture picture = Shoot(name);
        if (const char* keep = std::getenv("PARLUNE_SCREENSHOT_DIR")) {
            std::filesystem::copy_file(Folder() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return Picture(Folder() / name);
    }
    using Picture = Testing::Picture;

    std::shared_ptr<Parlune::Npc::NpcModel> npc;
};

TEST_F(GalleryEndToEndTest, TheLockedPhotoIsCoveredAndTheOpenOneShownAsItIs) {
    OpenGallery();
    Frames(10);
    const Picture open = ShootAndKeep("gallery-open.png");
    ASSERT_TRUE(open.Loaded());
    const int openDistance = LargePhotoDistance(open, "MIRA-SOLLEN-00.png");
    EXPECT_LT(openDistance, 6) << "the open photo is drawn as it is";

    TapSecondThumbnail();
    Frames(10);
    EXPECT_TRUE(LargeCoverShown());
    const Picture locked = ShootAndKeep("gallery.png");
    ASSERT_TRUE(locked.Loaded());
    // The blur and the veil take the detail away; the sample photo is a dark night sky, so even its covered
    // form stays close in colour: twice the open photo's bound is clearly apart from it.
    EXPECT_GT(LargePhotoDistance(locked, "MIRA-SOLLEN-01.png"), 10) << "the locked photo is covered";
}

TEST_F(GalleryEndToEndTest, TappingTheCoverBuysThePhotoWhenTheGemsSuffice) {
    OpenGallery();
    TapSecondThumbnail();
    const int price = 50; // the built-in photo price
    app->Context().Gems->Add(price + 7);
    ASSERT_TRUE(Tap("BlurredImage"));

    EXPECT_TRUE((*npc->Photos())[1].IsUnlocked());
    EXPECT_EQ(app->Context().Gems->Count(), 7);
    EXPECT_FALSE(LargeCoverShown());
}

TEST_F(GalleryEndToEndTest, TooFewGemsOpenTheStoreAndUnlockNothing) {
    OpenGallery();
    TapSecondThumbnail();
    app->Context().Gems->Add(10);
    ASSERT_TRUE(Tap("BtnBuy"));
    Frames(2);

    EXPECT_FALSE((*npc->Photos())[1].IsUnlocked());
    EXPECT_EQ(app->Context().Gems->Count(), 10);
    EXPECT_TRUE(ScreenManager::Instance()->IsScreenOverlay(GameScreenId::Store));
}

// Mira Sollen's only date is the one of her second chapter.
TEST_F(GalleryEndToEndTest, ADateThatCannotLoadOpensThePopupAndOkClosesTheDate) {
    Testing::ExpectedErrors expected({"'Mira Sollen Date 1'"});
    Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Types::IDateStateListener>(
        [](Parlune::Types::IDateStateListener& listener) {
            listener.OnDateStateChanged(Parlune::Types::DateState::DateRequest);
        });
    ASSERT_TRUE(FramesUntil([] { return FindNamed("DatingLoadFailedPopup")->Find("UiRoot")->ActiveSelf(); }, 120));
    EXPECT_TRUE(ScreenManager::Instance()->IsScreenOverlay(GameScreenId::Dating));

    Ui::Vector2 ok;
    ASSERT_TRUE(Ui::EventSystem::ScreenCenterOf(*FindNamed("DatingLoadFailedPopup")->Find("UiRoot/Card/BtnOk"), ok));
    TapAt(ok);
    Frames(2);
    EXPECT_FALSE(FindNamed("DatingLoadFailedPopup")->Find("UiRoot")->ActiveSelf());
    EXPECT_FALSE(ScreenManager::Instance()->IsScreenOverlay(GameScreenId::Dating));
}

} // namespace
