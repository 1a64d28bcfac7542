/*
 * Fills the version label once at start, or does nothing without a text component.
 */
#include "foundation/stats/Version.h"

#include "foundation/stats/ApplicationStats.h"

namespace Parlune {

void Version::Start() {
    if (Ui::Text* text = _text.Get()) {
        text->SetText("ver. " + Core::ApplicationStats::GetAppVersion());
    }
}

} // namespace Parlune
