/*
 * Puts a record's name into the cell's text, if set.
 */
#include "devtools/lists/TestCellView.h"

#include "platform/ui/Text.h"

void TestCellView::SetData(const TestData& data) {
    if (AnimalNameText != nullptr) {
        AnimalNameText->SetText(data.AnimalName);
    }
}
