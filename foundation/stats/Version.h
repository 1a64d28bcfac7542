#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Text.h"

namespace Parlune {

// The version label of a screen: when it starts it reads "ver. " and the installed version ("ver. 1.2.3").
class Version : public Engine::Component {
public:
    explicit Version(Ui::Text& text) : _text(text) {}

    void Start() override;

private:
    Engine::WeakRef<Ui::Text> _text;
};

} // namespace Parlune
