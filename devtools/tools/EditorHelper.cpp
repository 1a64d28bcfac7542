/*
 * Keeps the open project's folder in one process-wide optional, which also serves as the flag for
 * an open project; a process state reset closes it.
 */
#include "devtools/tools/EditorHelper.h"

#include "platform/engine/ProcessState.h"

#include <optional>

namespace Parlune::Tools {

namespace {
std::optional<std::filesystem::path> g_project;
const Engine::ProcessState::Registrar projectReset("Parlune::Tools::EditorHelper", [] { g_project.reset(); });
} // namespace

void EditorHelper::OpenProject(std::filesystem::path contentFolder) {
    g_project = std::move(contentFolder);
}

void EditorHelper::CloseProject() {
    g_project.reset();
}

bool EditorHelper::IsProjectOpen() {
    return g_project.has_value();
}

const std::filesystem::path& EditorHelper::ProjectFolder() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::filesystem::path NONE;
    return g_project ? *g_project : NONE;
}

} // namespace Parlune::Tools
