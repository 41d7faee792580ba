#pragma once

#include <string>

namespace engine::skeleton {

// A named event that animations raise at their keys.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

} // namespace engine::skeleton
