#pragma once

namespace Engine {
class GameObject;
}

namespace Lists {

class VariableHeightList;

// What a VariableHeightList shows (the chat history): the rows, how to build a row object, and how to fill
// one for an item. A row's height is measured from its layout after it is filled (its layout groups and
// size fitters, see Ui::LayoutRebuilder), once per item until the item is marked for measuring again.
class IVariableHeightListDataSource {
public:
    virtual ~IVariableHeightListDataSource() = default;
    virtual int GetItemCount(VariableHeightList& list) = 0;
    // Builds a fresh row (it already has a RectTransform); rows are recycled for any item.
    virtual void BuildRow(VariableHeightList& list, Engine::GameObject& row) = 0;
    // Fills a row for an item. `measuring` is true when the row is filled only to measure its height.
    virtual void UpdateRow(VariableHeightList& list, Engine::GameObject& row, int index, bool measuring) = 0;
    // The item's height was measured (the row is still filled for it).
    virtual void OnRowMeasured(VariableHeightList& list, Engine::GameObject& row, int index, float height) {
        (void)list;
        (void)row;
        (void)index;
        (void)height;
    }
};

} // namespace Lists
