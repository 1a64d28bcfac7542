/*
 * Opens popups of the main scene by raising the events that the game itself raises, then checks
 * them in screenshots. Objects are found by path, their centres are mapped to output pixels, and
 * the pixels there are sorted by rough colour tests: white, dimmed or coral. Game time has to pass
 * between opening a popup and taking its picture, which Wait provides by running frames.
 */
#include "app/AppOptions.h"
#include "app/ParluneApp.h"
#include "characters/NpcModel.h"
#include "characters/photos/IPhotoDataService.h"
#include "characters/player/PlayerInfoService.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/IGameErrorListener.h"
#include "foundation/types/IUnmatchRequestListener.h"
#include "foundation/ui/style/Style.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace {

using Parlune::App::ParluneApp;
using Parlune::Core::Events::EventBus;
using Parlune::UI::Style;

// Lets unique_ptr own an SDL surface, so that leaving a test early on a failed assertion still
// frees it.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// A pixel of a screenshot at an output point.
uint32_t At(const Testing::Picture& picture, Ui::Vector2 pixel) {
    // The casts drop the fraction, so a point of 10.9 reads pixel 10.
    return picture.At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
}

// Shifts of 16, 8 and 0 pick red, green and blue; the mask leaves a value from 0 to 255.
int Channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}
bool IsWhite(uint32_t pixel) {
    // The bound itself does not count: 0xF1F1F1 is white, while 0xF0F0F0 is not.
    return Channel(pixel, 16) > 0xF0 && Channel(pixel, 8) > 0xF0 && Channel(pixel, 0) > 0xF0;
}
// The cream screen under the plum veil: every channel well below the cream's.
bool IsDimmed(uint32_t pixel) {
    // Red and green decide and blue is not looked at: 0x806080 counts as dimmed, 0xB06080 does
    // not, since its red is at the bound.
    return Channel(pixel, 16) < 0xB0 && Channel(pixel, 8) < 0xB0;
}
// The coral-to-rose call to action.
bool IsCoral(uint32_t pixel) {
    // Strong red alone would also fit white or cream, so low green is what tells coral apart:
    // 0xFF7060 passes and 0xFFFFFF fails. Blue is left free.
    return Channel(pixel, 16) > 0xD0 && Channel(pixel, 8) < 0x80;
}

// The object at that path below a root object of a loaded scene ("Canvas/Popups/...").
Engine::GameObject* FindPath(const std::string& path) {
    // Scenes are searched in their loaded order and the first match wins; null means that no scene
    // has the path.
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        if (Engine::GameObject* found = scene->Find(path)) {
            return found;
        }
    }
    return nullptr;
}

// The main scene of the booted game, drawn off screen, with its popups opened the way the game opens them.
// With PARLUNE_SCREENSHOT_DIR set, the pictures are also kept there (the docs' screenshots come from it).
class PopupsScreenshotTest : public Testing::AppHarness {
protected:
    // A returning player's game, on its first screen.
    void BootToTheMainScene() {
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        // Without a desktop window there is nothing to photograph, so this is checked before any
        // popup is opened.
        ASSERT_NE(app->Desktop(), nullptr) << "no off-screen window";
        Wait(0.2);
    }
    // Fast frames for that many seconds of game time.
    void Wait(double seconds) {
        // Whole frames are run, so the time is rounded up: with a step of 0.25, a wait of 0.7
        // takes three frames, or 0.75 seconds.
        for (double run = 0.0; run < seconds; run += ParluneApp::FAST_STEP_SECONDS) {
            Frame();
        }
    }
    // The output pixel at the centre of the object at `path`.
    Ui::Vector2 PixelAt(const std::string& path) const {
        // A missing object, or one without a screen centre, is recorded as a failure but does not
        // stop the test; the caller goes on with the point (0, 0).
        const Engine::GameObject* object = FindPath(path);
        Ui::Vector2 point;
        if (object == nullptr || !Ui::EventSystem::ScreenCenterOf(*object, point)) {
            ADD_FAILURE() << path << " is not on screen";
            return {0.0f, 0.0f};
        }
        return ToOutput(point);
    }
    // A point of the output just inside the top edge of the screen, where only the veil lies.
    Ui::Vector2 TopOfScreen() const {
        // Screen points count upwards from the bottom, so the height less 4 lies just below the
        // top edge.
        return ToOutput(
            {static_cast<float>(Ui::Screen::Width()) * 0.5f, static_cast<float>(Ui::Screen::Height()) - 4.0f});
    }
};

TEST_F(PopupsScreenshotTest, TheUnmatchPanelShowsTheCharacterOverTheDimmedScreen) {
    BootToTheMainScene();
    auto* photos = Parlune::Core::ServiceLocator::GetService<Parlune::Tools::IPhotoDataService>();
    ASSERT_NE(photos, nullptr);
    std::shared_ptr<Parlune::Npc::NpcModel> npc;
    // Takes the first character that has a small avatar, since the test later looks for that
    // picture on the panel. The shared pointer keeps the model alive while the event refers to it.
    for (const auto& candidate : app->Context().AllNpc->NpcModels()) {
        if (photos->GetSmallAvatar(candidate->NpcName()) != nullptr) {
            npc = candidate;
            break;
        }
    }
    ASSERT_NE(npc, nullptr) << "no character of the sample roster has a small avatar";
    EventBus::RaiseEvent<Parlune::Types::IUnmatchRequestListener>(
        [&npc](Parlune::Types::IUnmatchRequestListener& listener) { listener.OnUnmatchRequest(*npc); });
    // Gives the panel time to open and settle before its text and pixels are read.
    Wait(0.7);

    const std::string panel = "Canvas/Popups/UnmatchPopup/UnmatchPopupView/View";
    const Engine::GameObject* header = FindPath(panel + "/TxtHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetComponent<Ui::Text>()->GetText(), "Unmatch " + npc->NpcName() + "?");
    // The sprite being set is checked apart from the pixels below, so a failure tells a picture
    // never assigned from one assigned but not drawn.
    EXPECT_NE(FindPath(panel + "/Avatar")->GetComponent<Ui::Image>()->Sprite(), nullptr);

    const Testing::Picture picture = ShootAndKeep("unmatch-panel.png");
    ASSERT_TRUE(picture.Loaded()) << IMG_GetError();
    EXPECT_FALSE(IsWhite(At(picture, PixelAt(panel + "/Avatar")))) << "the avatar is not drawn";
    EXPECT_TRUE(IsCoral(At(picture, PixelAt(panel + "/BtnUnmatch")))) << "no Unmatch button";
    EXPECT_TRUE(IsDimmed(At(picture, TopOfScreen()))) << "the screen behind is not dimmed";
}

TEST_F(PopupsScreenshotTest, TheShellPopupsAreCentredCardsWithTheirOk) {
    BootToTheMainScene();
    // Pairs a popup's object name with the event that brings it up. The name also builds the
    // object path and the picture's file name, so it must match the scene exactly.
    const struct {
        const char* Name;
        std::function<void()> Open;
    } popups[] = {
        {"DatingLoadFailedPopup",
         [] {
             EventBus::RaiseEvent<Parlune::Types::IDateStateListener>([](Parlune::Types::IDateStateListener& listener) {
                 listener.OnDateStateChanged(Parlune::Types::DateState::LoadFailed);
             });
         }},
        {"PhotoBuyGameErrorPopup",
         [] {
             EventBus::RaiseEvent<Parlune::Types::IGameErrorListener>([](Parlune::Types::IGameErrorListener& listener) {
                 listener.OnGameError(Parlune::Types::GameError::PhotoLoadError);
             });
         }},
    };
    // Lives outside the loop because both passes draw into it; it stays empty until the first
    // picture gives the size.
    Surface both; // the two pictures side by side
    int slot = 0;
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.Name);
        popup.Open();
        Wait(0.1);
        const std::string root = std::string("Canvas/Popups/") + popup.Name + "/UiRoot";
        // Checked before the picture, so that a popup that never opened is not mistaken for a
        // drawing problem.
        ASSERT_TRUE(FindPath(root)->ActiveSelf());
        const std::string shot = std::string(popup.Name) + ".png";
        const Testing::Picture picture = ShootAndKeep(shot);
        ASSERT_TRUE(picture.Loaded()) << IMG_GetError();
        EXPECT_TRUE(IsCoral(At(picture, PixelAt(root + "/Card/BtnOk")))) << "no OK button";
        EXPECT_TRUE(IsDimmed(At(picture, TopOfScreen()))) << "the screen behind is not dimmed";
        // The card's centre must fall within 2 output pixels of the screen's on both axes, which
        // leaves room for rounding.
        const Ui::Vector2 card = PixelAt(root + "/Card");
        const Ui::Vector2 screenCentre =
            ToOutput({static_cast<float>(Ui::Screen::Width()) * 0.5f, static_cast<float>(Ui::Screen::Height()) * 0.5f});
        EXPECT_NEAR(card.X, screenCentre.X, 2.0f);
        EXPECT_NEAR(card.Y, screenCentre.Y, 2.0f);
        const int width = picture.Width(), height = picture.Height();
        // Made once, twice as wide as the first picture, which relies on both pictures having the
        // same size.
        if (!both) {
            both.reset(SDL_CreateRGBSurfaceWithFormat(0, 2 * width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        }
        // The slot moves on after its use: for pictures 540 wide, the first goes to x = 0 and the
        // second to x = 540 of a surface 1080 wide.
        SDL_Rect place{slot++ * width, 0, width, height};
        // Blitting needs an SDL surface, so the picture just kept in the test's folder is loaded
        // again from its file.
        const Surface drawn(IMG_Load((Folder() / shot).c_str()));
        ASSERT_NE(drawn, nullptr) << IMG_GetError();
        SDL_BlitSurface(drawn.get(), nullptr, both.get(), &place);
        // The popup has to be gone before the next one opens, or it would still be in the next
        // picture. No frame runs between the tap and the check, so OK must hide it at once.
        EXPECT_TRUE(Ui::EventSystem::Tap(*FindPath(root + "/Card/BtnOk")));
        EXPECT_FALSE(FindPath(root)->ActiveSelf());
    }
    // Runs after the loop, when both halves are drawn, and just when a folder is given;
    // IMG_SavePNG returns 0 on success.
    if (const char* keep = std::getenv("PARLUNE_SCREENSHOT_DIR"); keep != nullptr && both) {
        EXPECT_EQ(IMG_SavePNG(both.get(), (std::filesystem::path(keep) / "popups.png").c_str()), 0);
    }
}

} // namespace
