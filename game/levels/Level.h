#pragma once
// The design record of one level, with the fields the board's elements read.

namespace Mirabon::Zovudedu::Core::Levels {

class Level {
public:
    // Size factor of the angle markers' meshes.
    float zoomAngle = 1.0f;
};

} // namespace Mirabon::Zovudedu::Core::Levels
