#pragma once
// Depth order of the element meshes: the default depth of each kind.

namespace Mirabon::Zovudedu::Core::Elements {

class ElementBase;

class ElementLayerManager {
public:
    // Smaller is in front: length markers -5, angle markers -3, triangle shapes 25,
    // anything else (none included) 0.
    static float GetDefaultLayer(const ElementBase* element);
};

} // namespace Mirabon::Zovudedu::Core::Elements
