#pragma once

#include <string>

// One record of the recycling list's test.
struct TestData {
    std::string AnimalName;
};
