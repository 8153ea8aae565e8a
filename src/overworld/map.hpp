#pragma once
// What every overworld map offers besides being an instance: its name (the save panel shows it and
// the save file keeps it). Found from the map instance by a cross cast, so it needs no virtual
// members of its own.
#include <string>

namespace quorvane {

class OverWorldMap {
public:
    std::string Name;
};

}  // namespace quorvane
