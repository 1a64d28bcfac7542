#include "app/ParluneApp.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/NpcModel.h"
#include "characters/NpcSet.h"
#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/NavigationTool.h"
#include "characters/photos/IPhotoDataService.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"
#include "tests/common/ExpectedErrors.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Parlune::Core::Events::EventBus;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::UI::Style;

constexpr const char* CHARACTER = "Mira Sollen"; // the front card of a first deck
constexpr const char* SECOND_PHOTO = "MIRA-SOLLEN-01";

int Distance(uint32_t a, uint32_t b) {
    int sum = 0;
    for (int shift : {16, 8, 0}) {
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return sum / 3;
}

// The rows of the large photo that are compared, as fractions of its height from the top: away from its
// rounded corners and from the lock and the price.
template <typename Visit>
void ForEachRow(Visit visit) {
    for (float fy = 0.06f; fy < 0.95f; fy += 0.02f) {
        if (fy <= 0.36f || fy >= 0.68f) {
            visit(fy);
        }
    }
}
constexpr float ROW_FROM = 0.08f, ROW_TO = 0.93f;

// The assembled main scene of a returning player who has matched the front card's character, as a like of it
// does, and opened her chat, as the match list will (it selects her).
class GalleryEndToEndTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Select; }));
        Frames(5);
        ASSERT_TRUE(Tap("BtnLike"));
        ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Match; }));
        npc = Character(CHARACTER);
        ASSERT_NE(npc, nullptr);
        ASSERT_TRUE(npc->IsMatch());
        EventBus::RaiseEvent<Parlune::Types::INpcSelectListener>(
            [this](Parlune::Types::INpcSelectListener& listener) { listener.OnNpcSelected(*npc); });
        ASSERT_EQ(app->Context().SelectedNpc->Model(), npc);
    }

    // Photo 00 is open from the start; 01 is seen in the chat, as the chat asks the photo service for it, and
    // stays locked. The gallery is then opened from a gallery button.
    void OpenGallery() {
        auto* photos = Parlune::Core::ServiceLocator::GetService<Parlune::Tools::IPhotoDataService>();
        ASSERT_NE(photos, nullptr);
        photos->GetChatPhoto(SECOND_PHOTO);
        photos->ReleaseChatPhotoHandles(); // the chat is left
        ASSERT_TRUE((*npc->Photos())[0].IsUnlocked());
        ASSERT_TRUE((*npc->Photos())[1].IsAvailiable()) << "the photo seen in chat is not in the gallery";
        ASSERT_FALSE((*npc->Photos())[1].IsUnlocked());
        Parlune::Tools::NavigationTool::TrackNavigationPlace(Parlune::Tools::NavigationPlace::BTN_SHOW_GALLERY);
        ScreenManager::Instance()->ShowScreen(GameScreenId::NpcPhoto);
        ASSERT_TRUE(FramesUntil([] { return LargeImage() != nullptr; })) << "the first photo never arrived";
    }
    static const Assets::Sprite* LargeImage() {
        return FindNamed("SelectedImage")->GetComponent<Ui::Image>()->Sprite().get();
    }
    static bool LargeCoverShown() { return FindNamed("BlurredImage")->ActiveSelf(); }
    // The price of the photo the large cover hides, under the game's remote values.
    static int LargeCoverPrice() {
        const auto* remote = Parlune::Core::ServiceLocator::GetService<Parlune::Remote::IRemoteConfig>();
        EXPECT_NE(remote, nullptr);
        const std::string& key = FindNamed("BlurredImage")->GetComponent<Parlune::UI::BlurredImage>()->PhotoKey();
        return remote != nullptr ? Parlune::UI::BlurredImage::GetPhotoPrice(remote->ConfigData(), key) : -1;
    }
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
    // Whether the character's saved record ("NpcSet.sav") holds photo 01 as unlocked.
    static bool SecondPhotoSavedUnlocked() {
        const auto stored = Parlune::Data::NpcListData::Load(Parlune::Npc::NpcSet::FILE_NAME);
        if (stored) {
            for (const auto& record : *stored) {
                if (record.NpcName() == CHARACTER) {
                    return record.Photos() && record.Photos()->size() > 1 && (*record.Photos())[1].IsUnlocked();
                }
            }
        }
        return false;
    }

    static Testing::Picture PhotoFile(const std::string& photoFile) {
        return Testing::Picture(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" / "images" / "photos" /
                                photoFile);
    }
    // The screen point of a point of the large photo given as fractions of its width and height from its top left.
    static Ui::Vector2 OnLargePhoto(float fx, float fy) {
        Ui::Vector2 centre;
        EXPECT_TRUE(CenterOf("SelectedImage", centre));
        const float scale = static_cast<float>(Ui::Screen::Width()) / 720.0f;
        return {centre.X + (fx - 0.5f) * Style::GALLERY_PHOTO_WIDTH * scale,
                centre.Y + (0.5f - fy) * Style::GALLERY_PHOTO_HEIGHT * scale};
    }

    // How far, on average, the large photo as drawn is from the photo file, over a grid of its points.
    int LargePhotoDistance(const Testing::Picture& shot, const std::string& photoFile) {
        const Testing::Picture photo = PhotoFile(photoFile);
        EXPECT_TRUE(photo.Loaded());
        int total = 0, count = 0;
        ForEachRow([&](float fy) {
            for (float fx = ROW_FROM; fx < ROW_TO; fx += 0.02f) {
                const Ui::Vector2 out = ToOutput(OnLargePhoto(fx, fy));
                const uint32_t drawn = shot.At(static_cast<int>(out.X), static_cast<int>(out.Y));
                const uint32_t source = photo.At(static_cast<int>(fx * static_cast<float>(photo.Width())),
                                                 static_cast<int>(fy * static_cast<float>(photo.Height())));
                total += Distance(drawn, source);
                ++count;
            }
        });
        return total / count;
    }

    // The detail of a row of pixels: the sum of the colour steps from each pixel to the next. A sharp edge adds
    // its whole contrast at any size the photo is drawn, so the drawn photo and its file compare directly.
    static long RowDetail(const Testing::Picture& picture, int fromX, int toX, int y) {
        long detail = 0;
        for (int x = std::max(fromX, 0); x + 1 < std::min(toX, picture.Width()); ++x) {
            detail += Distance(picture.At(x, y), picture.At(x + 1, y));
        }
        return detail;
    }
    // The large photo's detail as drawn, as a share of the photo file's over the same rows: near 1 for the photo
    // itself, near 0 for a blurred and veiled copy.
    double LargePhotoDetailShare(const Testing::Picture& shot, const std::string& photoFile) {
        const Testing::Picture photo = PhotoFile(photoFile);
        EXPECT_TRUE(photo.Loaded());
        long drawn = 0, source = 0;
        ForEachRow([&](float fy) {
            const Ui::Vector2 from = ToOutput(OnLargePhoto(ROW_FROM, fy)), to = ToOutput(OnLargePhoto(ROW_TO, fy));
            drawn += RowDetail(shot, static_cast<int>(from.X), static_cast<int>(to.X), static_cast<int>(from.Y));
            const float width = static_cast<float>(photo.Width());
            source += RowDetail(photo, static_cast<int>(ROW_FROM * width), static_cast<int>(ROW_TO * width),
                                static_cast<int>(fy * static_cast<float>(photo.Height())));
        });
        EXPECT_GT(source, 0) << photoFile << " has no detail to compare";
        return source > 0 ? static_cast<double>(drawn) / static_cast<double>(source) : 0.0;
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
    const double openShare = LargePhotoDetailShare(open, "MIRA-SOLLEN-00.png");
    EXPECT_GT(openShare, 0.6) << "the open photo keeps its detail";

    TapSecondThumbnail();
    Frames(10);
    EXPECT_TRUE(LargeCoverShown());
    const Picture locked = ShootAndKeep("gallery.png");
    ASSERT_TRUE(locked.Loaded());
    // The blur and the veil take the detail away: of the photo's edges hardly a trace is left.
    const double lockedShare = LargePhotoDetailShare(locked, "MIRA-SOLLEN-01.png");
    EXPECT_LT(lockedShare, 0.2) << "the locked photo is covered";
}

TEST_F(GalleryEndToEndTest, TappingTheCoverBuysThePhotoWhenTheGemsSuffice) {
    OpenGallery();
    TapSecondThumbnail();
    const int price = LargeCoverPrice();
    EXPECT_EQ(price, 50) << "the built-in photo price";
    ASSERT_EQ(app->Context().Gems->Count(), 0) << "a fresh wallet";
    app->Context().Gems->Add(price + 7);
    ASSERT_TRUE(Tap("BlurredImage"));

    EXPECT_TRUE((*npc->Photos())[1].IsUnlocked());
    EXPECT_EQ(app->Context().Gems->Count(), 7);
    EXPECT_FALSE(LargeCoverShown());
    EXPECT_TRUE(SecondPhotoSavedUnlocked()) << "the unlock is not in " << Parlune::Npc::NpcSet::FILE_NAME;
}

TEST_F(GalleryEndToEndTest, TooFewGemsOpenTheStoreAndUnlockNothing) {
    OpenGallery();
    TapSecondThumbnail();
    ASSERT_EQ(app->Context().Gems->Count(), 0) << "a fresh wallet";
    app->Context().Gems->Add(10);
    ASSERT_TRUE(Tap("BtnBuy"));
    Frames(2);

    EXPECT_FALSE((*npc->Photos())[1].IsUnlocked());
    EXPECT_EQ(app->Context().Gems->Count(), 10);
    EXPECT_TRUE(ScreenManager::Instance()->IsScreenOverlay(GameScreenId::Store));
    EXPECT_FALSE(SecondPhotoSavedUnlocked());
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
