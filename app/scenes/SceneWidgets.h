#pragma once

#include "foundation/ui/style/Style.h"
#include "platform/ui/Text.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Image;
} // namespace Ui

// The small pieces the scene builders make again and again, in the game's style, so that a label, an icon, a
// pill button or a popup's dimmed root looks and behaves the same on every screen.
namespace Parlune::App::SceneWidgets {

// Adds a text in that role, aligned as given, that no touch stops at.
Ui::Text& Label(Engine::GameObject& object, UI::Style::TextRole role, const std::string& text,
                Ui::TextAnchor alignment = Ui::TextAnchor::MiddleCenter);

// Adds an image of that sprite that no touch stops at.
Ui::Image& Icon(Engine::GameObject& object, const char* sprite);

// Adds a pill button `fromTop` below its parent's top with its bold caption; `primary` is the coral call to
// action, otherwise the quiet white one.
Ui::Button& PillButton(Engine::GameObject& parent, const char* name, const char* caption, bool primary, float fromTop);

// A popup's two objects: the popup's own, filling the layer, and its root "UiRoot", the dimmed screen that the
// popup shows and hides; Veil is the root's overlay image.
struct PopupRoot {
    Engine::GameObject* Object = nullptr;
    Engine::GameObject* Root = nullptr;
    Ui::Image* Veil = nullptr;
};
PopupRoot BuildPopupRoot(Engine::GameObject& layer, const char* name);

} // namespace Parlune::App::SceneWidgets
