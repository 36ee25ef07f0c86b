#pragma once
// The design record of one level. So far only what the board's elements and the
// tool manager read.

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class Level {
public:
    // Size factor of the angle markers' meshes.
    float zoomAngle = 1.0f;
    // Display names of the level's construction tools ("Point", "Segment", ...).
    std::vector<std::string> tools;
    std::vector<std::string> ruleSpells;
};

} // namespace Mirabon::Zovudedu::Core::Levels
