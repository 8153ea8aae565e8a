#pragma once
// What every overworld map offers besides being an instance: its name (the save panel shows it and
// the save file keeps it).
#include <string>

namespace quorvane {

class OverWorldMap {
public:
    virtual ~OverWorldMap() = default;
    std::string Name;
};

}  // namespace quorvane
