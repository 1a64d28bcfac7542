#pragma once

#include "platform/engine/Component.h"

#include <functional>

namespace Parlune::App {

// Marks the main scene's first frame: its Start logs "Main scene loaded" and calls the application back.
class MainSceneStarted : public Engine::Component {
public:
    explicit MainSceneStarted(std::function<void()> onFirstFrame) : _onFirstFrame(std::move(onFirstFrame)) {}

    void Start() override;

private:
    std::function<void()> _onFirstFrame;
};

} // namespace Parlune::App
