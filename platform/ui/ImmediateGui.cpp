/*
 * Collects labels from registered drawers. RunPass points g_pass at its local list while it calls
 * them, and Label appends to whatever g_pass points at.
 */
#include "platform/ui/ImmediateGui.h"

#include "platform/engine/ProcessState.h"

#include <algorithm>

namespace Ui {

namespace {
std::vector<IGuiDrawer*> g_drawers;
std::vector<GuiLabel>* g_pass = nullptr;
const Engine::ProcessState::Registrar drawersReset("Ui::ImmediateGui", [] { g_drawers.clear(); });
} // namespace

// A repeated add keeps one entry, so one RemoveDrawer undoes it. The pointer is not owned and must
// be removed before the drawer dies.
void ImmediateGui::AddDrawer(IGuiDrawer* drawer) {
    if (std::find(g_drawers.begin(), g_drawers.end(), drawer) == g_drawers.end()) {
        g_drawers.push_back(drawer);
    }
}

void ImmediateGui::RemoveDrawer(IGuiDrawer* drawer) {
    g_drawers.erase(std::remove(g_drawers.begin(), g_drawers.end(), drawer), g_drawers.end());
}

std::vector<GuiLabel> ImmediateGui::RunPass() {
    std::vector<GuiLabel> labels;
    g_pass = &labels;
    // A drawer may remove itself while drawing: walk a copy.
    const std::vector<IGuiDrawer*> drawers = g_drawers;
    for (IGuiDrawer* drawer : drawers) {
        // Skips a drawer that an earlier one removed during this pass; one added meanwhile waits
        // for the next pass.
        if (std::find(g_drawers.begin(), g_drawers.end(), drawer) != g_drawers.end()) {
            drawer->OnGUI();
        }
    }
    g_pass = nullptr;
    return labels;
}

void ImmediateGui::Label(Rect area, std::string text, int fontSize, Color color) {
    if (g_pass != nullptr) {
        g_pass->push_back({area, std::move(text), fontSize, color});
    }
}

} // namespace Ui
