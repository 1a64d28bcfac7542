#pragma once

#include <memory>

namespace Engine {
class GameObject;
}
namespace Parlune {
namespace Core {
class RelationPopup;
class WelcomePopup;
namespace Popups {
class ChapterEndPopup;
}
} // namespace Core
namespace Store {
class GemData;
}
namespace Types {
class INpcModel;
}
} // namespace Parlune

namespace Parlune::App {

// What BuildMainSceneRewardPopups made; borrowed pointers that live as long as the scene.
struct MainSceneRewardPopups {
    Core::WelcomePopup* Welcome = nullptr;
    Core::RelationPopup* Relation = nullptr;
    Core::Popups::ChapterEndPopup* ChapterEnd = nullptr;
};

// The popups that hand out gems, on the popup layer "Popups" of `canvas` (created there when missing), drawn above
// the layer's message popups in this order: "WelcomePopup", "RelationPopup", "ChapterEndPopup". Each is an object
// that stays active with its "UiRoot" (the dimmed screen, hidden) holding the sliding card "Content", which waits
// below the screen: the gift "Gift", the title "TxtTitle", the count "TxtRewardCount" (the welcome popup's
// "TexCount") beside the gem "Gem", and "BtnCollect". The welcome popup's header "TxtHeader" greets the
// placeholder name, which the popup replaces by the player's; the chapter-end popup collects with "BtnCollectNew"
// (its inherited "BtnCollect" hides when it starts) and offers "BtnGetMore", the rewarded advert.
MainSceneRewardPopups BuildMainSceneRewardPopups(Engine::GameObject& canvas, std::shared_ptr<Store::GemData> gems,
                                                 std::shared_ptr<const Types::INpcModel> selectedNpc);

} // namespace Parlune::App
