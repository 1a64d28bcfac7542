/*
 * Feeds the test list from a vector of records that starts empty and grows by Add, each change
 * followed by a reload.
 */
#include "devtools/lists/TestController.h"

#include "devtools/lists/TestCellView.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"

void TestController::Start() {
    _data.clear();
    if (myScroller != nullptr) {
        // The source is set before the reload, so the list has something to ask.
        myScroller->SetDataSource(this);
        myScroller->ReloadData();
    }
}

void TestController::Add() {
    _data.push_back({"Mouse"});
    if (myScroller != nullptr) {
        myScroller->ReloadData();
    }
}

int TestController::GetNumberOfCells(Lists::RecyclingList& list) {
    (void)list;
    return static_cast<int>(_data.size());
}

float TestController::GetCellSize(Lists::RecyclingList& list) {
    (void)list;
    return CELL_SIZE;
}

Engine::GameObject& TestController::GetCellView(Lists::RecyclingList& list, int dataIndex) {
    Engine::GameObject& cell = list.GetCellView(cellTemplate);
    if (auto* view = cell.GetComponent<TestCellView>()) {
        // A reused cell may show another record's name, so it is filled each time; `at` throws on
        // a bad index.
        view->SetData(_data.at(static_cast<size_t>(dataIndex)));
    }
    return cell;
}
