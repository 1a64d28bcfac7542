#pragma once

#include "devtools/lists/TestData.h"
#include "platform/engine/Component.h"

namespace Ui {
class Text;
}

// A cell of the recycling list's test: shows its record's name.
class TestCellView : public Engine::Component {
public:
    Ui::Text* AnimalNameText = nullptr;

    void SetData(const TestData& data);
};
