/*
 * Asks for the quit once per key press, not while held.
 */
#include "devtools/debug/QuitGameOnKeypress.h"

#include "platform/engine/Application.h"
#include "platform/ui/Input.h"

void QuitGameOnKeypress::Update() {
    if (Ui::Input::GetKeyDown(key)) {
        Engine::Application::Quit();
    }
}
