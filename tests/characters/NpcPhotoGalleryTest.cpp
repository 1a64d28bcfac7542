/*
 * Builds the photo gallery through the same function as the main scene and checks what its strip,
 * large image and covers show. A test selects a character, marks photos as seen, records where the
 * gallery is opened from and then shows the screen, because the content is filled on showing.
 * Pictures do not arrive by themselves: the base fixture's photo service notes the requests, and
 * the test delivers them by name. The strip's selection decides which photo is large, and
 * unlocking there reaches both the wallet and the thumbnail.
 */
#include "app/scenes/MainSceneGallery.h"
#include "app/scenes/MainSceneScreens.h"
#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/NavigationTool.h"
#include "characters/gallery/NavigationTracker.h"
#include "characters/gallery/NpcPhotoScreen.h"
#include "characters/gallery/NpcPhotoView.h"
#include "characters/gallery/PhotoBankCellView.h"
#include "characters/gallery/PhotoBankScrollView.h"
#include "characters/gallery/PhotoViewSelectedImage.h"
#include "foundation/ui/PlaceholderScreen.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "tests/characters/GalleryTestScene.h"

#include <gtest/gtest.h>

namespace {

using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Tools::NavigationPlace;
using Parlune::UI::PhotoBankCellView;
using Parlune::UI::PhotoBankElementData;

// The gallery as the main scene builds it, over the character set, for a character whose photos the test
// marks as seen in chat.
class NpcPhotoGalleryTest : public GalleryTesting::GalleryScene {
protected:
    // The base fixture goes first: it supplies the selected character, wallet and photo service
    // that the gallery is built over.
    void SetUp() override {
        GalleryScene::SetUp();
        // Set before the canvas exists, so the layout has a fixed size to work from.
        Ui::Screen::SetResolution(720, 1280);
        Start({{"Mia Rose", 1}, {"Agent 007", 2}});
        // Reads the catalogue from the source tree, not a test copy. A fatal failure in SetUp
        // makes GoogleTest skip the test body, so the pointers below are not used unset.
        ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" /
                                                                 "catalogue.json"));
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Gallery");
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        // The screens the gallery goes to and from, beside the gallery as the main scene builds it.
        Parlune::App::MainSceneScreens screens;
        // Must be set before the first AddScreen, which dereferences it.
        screens.Manager = &scene.CreateGameObject("ScreenManager").AddComponent<ScreenManager>();
        for (GameScreenId id : {GameScreenId::OnBoarding, GameScreenId::Select, GameScreenId::MatchList}) {
            AddScreen(screens, canvas.CreateChild(ToString(id)).AddComponent<Parlune::Screens::PlaceholderScreen>(id));
        }
        AddScreen(screens, canvas.CreateChild("NpcPhoto").AddComponent<Parlune::Screens::NpcPhotoScreen>());
        // Runs once the gallery screen is in the map and before the lookups below, which search
        // that screen's children.
        Parlune::App::BuildMainSceneGallery(screens, selected, wallet);
        // The map holds base pointers, hence the cast. It would give null if another kind of
        // screen were stored under this id, and at throws if there is none.
        screen = dynamic_cast<Parlune::Screens::NpcPhotoScreen*>(screens.ScreensById.at(GameScreenId::NpcPhoto));
        view = screen->GetGameObject().GetComponentInChildren<Parlune::UI::NpcPhotoView>();
        strip = screen->GetGameObject().GetComponentInChildren<Parlune::UI::PhotoBankScrollView>();
        large = screen->GetGameObject().GetComponentInChildren<Parlune::UI::PhotoViewSelectedImage>();
        Engine::FrameLoop::Step(0.02); // the screen manager starts
    }

    // Stretches the screen over its whole parent and gives it a canvas group before the manager
    // receives it. The map is keyed by the screen's own id, so a second screen with the same id
    // would replace the first there.
    static void AddScreen(Parlune::App::MainSceneScreens& screens, Parlune::Screens::GameScreen& screen) {
        Engine::GameObject& object = screen.GetGameObject();
        Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        screen.SetCanvasGroup(object.AddComponent<Ui::CanvasGroup>());
        screens.Manager->AddScreen(screen);
        screens.ScreensById[screen.ScreenId()] = &screen;
    }

    // Marks those photos of the character as seen in chat (00 is open from the start).
    void Seen(const std::string& name, const std::vector<std::string>& keys) {
        // Needs a character with a photo list, as the optional is dereferenced unchecked. Keys the
        // character does not have are ignored, and only availability changes: the photos stay
        // locked.
        for (auto& photo : *Record(name).Photos()) {
            if (std::find(keys.begin(), keys.end(), photo.Key()) != keys.end()) {
                photo.SetIsAvailiable(true);
            }
        }
    }
    // Records the place at once, through a tracker in a scene of its own. It has to be called
    // before the gallery is shown if the gallery is to take the place into account.
    static void OpenFrom(NavigationPlace place) {
        auto& tracker = Engine::SceneManager::CreateScene("Button").CreateGameObject("Tracker");
        tracker.AddComponent<Parlune::Tools::NavigationTracker>(place).TrackNavigationPlace();
    }
    // Covers only the cells the list currently shows, not all its elements. As the list recycles
    // its cells, fetch them again after the content changes.
    std::vector<PhotoBankCellView*> Cells() const {
        std::vector<PhotoBankCellView*> cells;
        for (const auto& [index, cell] : strip->List()->VisibleCells()) {
            cells.push_back(cell->GetComponent<PhotoBankCellView>());
        }
        return cells;
    }
    // Reads the cover's own active flag, so a hidden parent does not count as a hidden cover.
    static bool CoverShown(PhotoBankCellView& cell) { return cell.GetGameObject().Find("BlurredCover")->ActiveSelf(); }
    bool LargeCoverShown() const { return large->BlurredImage()->GetGameObject().ActiveSelf(); }
    // A bare pointer for comparing identity, null when no picture is set. It does not keep the
    // sprite alive.
    const Assets::Sprite* LargeImage() const {
        return large->GetGameObject().GetComponent<Ui::Image>()->Sprite().get();
    }

    Parlune::Screens::NpcPhotoScreen* screen = nullptr;
    Parlune::UI::NpcPhotoView* view = nullptr;
    Parlune::UI::PhotoBankScrollView* strip = nullptr;
    Parlune::UI::PhotoViewSelectedImage* large = nullptr;
};

TEST_F(NpcPhotoGalleryTest, PhotosSeenInChatFillTheStripFromTheFirst) {
    Select("Mia Rose");
    // Only 02 is marked and 00 is open from the start, so the strip gets two entries and leaves
    // out 01. Photo names are the character's name in capitals with a dash for the space, then the
    // key.
    Seen("Mia Rose", {"02"});
    OpenFrom(NavigationPlace::BTN_SHOW_GALLERY);
    ScreenManager::Instance()->ShowScreen(GameScreenId::NpcPhoto);

    EXPECT_EQ(view->PhotoElementData(),
              (std::vector<PhotoBankElementData>{{"MIA-ROSE-00", true}, {"MIA-ROSE-02", false}}));
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->IsSelected());
    EXPECT_FALSE(cells[1]->IsSelected());
    EXPECT_FALSE(CoverShown(*cells[0]));
    EXPECT_TRUE(CoverShown(*cells[1]));
    EXPECT_EQ(large->PhotoName(), "MIA-ROSE-00");
    EXPECT_FALSE(LargeCoverShown());
    // One request per photo in strip order: the large image does not ask again for the photo it
    // shares with the selected cell.
    EXPECT_EQ(photos->Requested, (std::vector<std::string>{"MIA-ROSE-00", "MIA-ROSE-02"}));

    const auto sprite = photos->Deliver("mia-rose-00"); // names compare ignoring case
    EXPECT_EQ(LargeImage(), sprite.get()) << "the selected cell's photo is shown large";
    photos->Deliver("MIA-ROSE-02");
    EXPECT_EQ(LargeImage(), sprite.get()) << "another cell's photo stays in its cell";
}

TEST_F(NpcPhotoGalleryTest, FromAChatPhotoItOpensAtTheAnnouncedPhoto) {
    Select("Mia Rose");
    Seen("Mia Rose", {"01", "02"});
    GalleryScene::Cover chatPhoto = MakeCover(photos->GetGameObject());
    // The key is set first because the notification below announces whatever key the cover holds
    // at that moment. Both come before the gallery opens, so it has to remember the key.
    chatPhoto.Image->SetPhotoKey("02");
    chatPhoto.Image->NotifyActivePhotoKeyChanged();
    OpenFrom(NavigationPlace::BTN_CHAT_IMAGE);
    ScreenManager::Instance()->ShowOverlayScreen(GameScreenId::NpcPhoto);

    // With 01 and 02 seen as well as 00, the strip holds three photos and 02 is at index 2.
    EXPECT_EQ(strip->SelectedIndex(), 2);
    EXPECT_EQ(large->PhotoName(), "MIA-ROSE-02");
    EXPECT_TRUE(LargeCoverShown());
    EXPECT_EQ(large->BlurredImage()->PhotoKey(), "02");
    EXPECT_EQ(view->CachedPhotoKey(), "02") << "the gallery's own selection, shown as an overlay, keeps the key";

    // The same screen goes back in two ways: as an overlay it only closes, and as the base screen,
    // shown next, it leads to the match list.
    screen->OnBack();
    EXPECT_FALSE(ScreenManager::Instance()->HasOverlayScreen()) << "back closes the overlay";
    ScreenManager::Instance()->ShowScreen(GameScreenId::NpcPhoto);
    screen->OnBack();
    EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), GameScreenId::MatchList) << "back from the base screen";
}

TEST_F(NpcPhotoGalleryTest, HidingTheGalleryEmptiesIt) {
    Select("Mia Rose");
    Seen("Mia Rose", {"02"});
    ScreenManager::Instance()->ShowScreen(GameScreenId::NpcPhoto);
    // Both pictures are delivered first, so the empty images after hiding are a change and not
    // just their starting state.
    photos->Deliver("MIA-ROSE-00");
    photos->Deliver("MIA-ROSE-02");
    ASSERT_NE(LargeImage(), nullptr);

    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    EXPECT_EQ(LargeImage(), nullptr);
    for (PhotoBankCellView* cell : Cells()) {
        EXPECT_TRUE(cell->PhotoName().empty());
        EXPECT_EQ(cell->GetGameObject().Find("ImgNpcPhoto")->GetComponent<Ui::Image>()->Sprite(), nullptr);
    }
}

// The name holds "00", which is always open: keys compare whole, so the paid photos stay covered.
TEST_F(NpcPhotoGalleryTest, ANameWithDigitsGetsTheRightCovers) {
    Select("Agent 007");
    Seen("Agent 007", {"03"});
    // The price is half of what the wallet gets, so one unlock is affordable and leaves 100 - 50 =
    // 50.
    Remote().SetPhotoPrice(50);
    wallet->Add(100);
    ScreenManager::Instance()->ShowScreen(GameScreenId::NpcPhoto);
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);

    // A click moves the selection, and the large image with its cover follows to the clicked
    // photo.
    cells[1]->OnPhotoClicked();
    EXPECT_FALSE(cells[0]->IsSelected());
    EXPECT_TRUE(cells[1]->IsSelected());
    EXPECT_EQ(large->PhotoName(), "AGENT-007-03");
    EXPECT_TRUE(LargeCoverShown()) << "03 is locked";
    EXPECT_EQ(large->BlurredImage()->PhotoKey(), "03");

    // "AGENT-007-03" contains "00" within 007, so a search for the key inside the name would
    // uncover the wrong photo here.
    Raise<Parlune::Types::IUnblurImageListener>([](auto& listener) { listener.OnUnblurImage("00"); });
    EXPECT_TRUE(CoverShown(*cells[1])) << "the unblur of 00 leaves 03 covered";

    // Unlocking through the large cover charges the wallet once and uncovers both views of the
    // photo.
    large->BlurredImage()->UnlockPhoto();
    EXPECT_EQ(wallet->Count(), 50);
    EXPECT_FALSE(LargeCoverShown());
    EXPECT_FALSE(CoverShown(*cells[1])) << "the unlock uncovers its thumbnail";
}

} // namespace
