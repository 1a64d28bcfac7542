#pragma once

#include "devtools/lists/TestData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/lists/CellTemplate.h"
#include "platform/lists/IRecyclingListDataSource.h"

#include <memory>
#include <vector>

namespace Lists {
class RecyclingList;
}

// The data source of the recycling list's test: a cell of 200 units per record, each a recycled copy of the
// cell template showing the record's name; Add appends a "Mouse".
class TestController : public Engine::Component, public Lists::IRecyclingListDataSource {
public:
    static constexpr float CELL_SIZE = 200.0f;

    Lists::RecyclingList* myScroller = nullptr;
    Lists::CellTemplate cellTemplate; // builds a cell with a TestCellView

    void Start() override;
    void Add();
    const std::vector<TestData>& Data() const { return _data; }

    int GetNumberOfCells(Lists::RecyclingList& list) override;
    float GetCellSize(Lists::RecyclingList& list) override;
    Engine::GameObject& GetCellView(Lists::RecyclingList& list, int dataIndex) override;

private:
    std::vector<TestData> _data;
};

// A sprite reference for the asset store's tests.
class TestAddressable : public Engine::Component {
public:
    std::shared_ptr<const Assets::Sprite> TestResource;
};
