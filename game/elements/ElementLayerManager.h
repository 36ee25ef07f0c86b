#pragma once
// Depth order of the element meshes: the default depth of each kind, showing a
// few elements in front of the others of their kind, and putting every element
// of the current board back.

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementBase;

class ElementLayerManager {
public:
    // Smaller is in front: length markers -5, angle markers -3, triangle shapes 25,
    // anything else (none included) 0.
    static float GetDefaultLayer(const ElementBase* element);
    // Each element's mesh 0.5 in front of its default depth.
    void ShowOnTop(const std::vector<std::shared_ptr<ElementBase>>& elements) const;
    // Every element of the current board, carrier pieces included, at its default depth.
    void RestoreDefaultLayers() const;
};

} // namespace Mirabon::Zovudedu::Core::Elements
