#pragma once

#include "foundation/ui/widgets/ITimeProgressView.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class Image;
}

namespace Parlune::UI {

// A countdown as a ring that empties as it runs: the image's fill is the part still to run. A countdown whose
// total is 0 or less has nothing to show a part of, so its ring is empty.
class ProceduralImageTimeProgress : public Engine::Component, public ITimeProgressView {
public:
    // Scene data: an image with a fill method.
    void SetImage(Ui::Image& image) { _imgTimeProgress = Engine::WeakRef<Ui::Image>(image); }

    void DisplayTimeProgress(int totalSeconds, int elapsedSeconds) override;

private:
    Engine::WeakRef<Ui::Image> _imgTimeProgress;
};

} // namespace Parlune::UI
