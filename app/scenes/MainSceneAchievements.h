#pragma once

#include "app/scenes/MainSceneScreens.h"

#include <memory>

namespace Engine {
class Scene;
}
namespace Parlune::Store {
class GemData;
}

namespace Parlune::App {

// The achievements of the main scene: the root "Achievements" with the scene's nine achievements (one of each
// type, captions with "#" for the threshold, three levels each with rising rewards), their manager paying into
// `wallet`, the dates per character and the event mapping; and the contents of the Achievement screen: its
// title row with the back arrow "BtnBack" (to the store), and the list "AchievementList" of 104-unit rows
// ("BtnGetReward" with "TxtCollectReward" over the disabled form "TxtBlockedCollectReward", "TxtCaption",
// "TxtCounter", the trophy "ImgChallenge").
void BuildMainSceneAchievements(Engine::Scene& scene, const MainSceneScreens& screens,
                                std::shared_ptr<Store::GemData> wallet);

} // namespace Parlune::App
