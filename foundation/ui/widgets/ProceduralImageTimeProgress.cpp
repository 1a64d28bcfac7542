/*
 * Turns a countdown into an image's fill fraction, so 15 of 60 seconds left gives 0.25; while no
 * live image is set, the call changes nothing.
 */
#include "foundation/ui/widgets/ProceduralImageTimeProgress.h"

#include "platform/ui/Image.h"

namespace Parlune::UI {

void ProceduralImageTimeProgress::DisplayTimeProgress(int totalSeconds, int elapsedSeconds) {
    if (Ui::Image* image = _imgTimeProgress.Get()) {
        // The image clamps the fill to 0..1.
        image->SetFillAmount(totalSeconds > 0 ? static_cast<float>(elapsedSeconds) / static_cast<float>(totalSeconds)
                                              : 0.0f);
    }
}

} // namespace Parlune::UI
