#pragma once

#include <memory>

namespace Parlune {
namespace Chat {
class DatingData;
}
namespace UI {
class OnBoardingView;
}
} // namespace Parlune

namespace Parlune::App {

struct MainSceneScreens;

// The catalogue address of the onboarding's story and pictures.
inline constexpr const char* ONBOARDING_ADDRESS = "Onboarding";

// The onboarding's story and pictures from the catalogue ("Onboarding"); null, with an error line, when the
// catalogue has none or it cannot be read (the onboarding then shows nothing to play, and its skip still works).
std::shared_ptr<const Chat::DatingData> LoadOnBoardingData();

// The contents of the OnBoarding screen: the story model "OnBoardingModel" and its view "OnBoardingView" on one
// channel, both reading `data`. The view holds the date's look (see BuildDateStage, without the cross-fade
// sprite), the tap hint "ImgClickHand" by the Further button, the cover "FadeImage" and the skip pill "BtnSkip"
// (with "Text") over it, each of the view's parts with its name prefixed "OnBoarding" ("OnBoardingBackground",
// ..., "OnBoardingBtnSkip") so that the date's and the onboarding's parts are found apart by name. Nothing is built
// when the screens have no OnBoarding screen.
UI::OnBoardingView* BuildMainSceneOnBoarding(const MainSceneScreens& screens,
                                             std::shared_ptr<const Chat::DatingData> data);

} // namespace Parlune::App
