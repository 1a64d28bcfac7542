#pragma once

#include <memory>

namespace Parlune {
namespace Npc {
class NpcData;
}
namespace Store {
class GemData;
}
} // namespace Parlune

namespace Parlune::App {

struct MainSceneScreens;

// Fills the gallery screen (NpcPhoto) that BuildMainSceneScreens made: the back button "BtnBack", the large
// photo "SelectedImage" with its cover "BlurredImage" (blurred photo, lock, and the price panel "PricePanel"
// with "BtnBuy", the gem and "TxtPrice"), and the thumbnail strip "PhotoStrip" whose cells are "PhotoCell"
// (thumbnail "ImgNpcPhoto", frame "Outline", cover "BlurredCover"). `selectedNpc` is the selected character
// whose photos it shows; `wallet` pays for the photos.
void BuildMainSceneGallery(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> selectedNpc,
                           std::shared_ptr<Store::GemData> wallet);

} // namespace Parlune::App
