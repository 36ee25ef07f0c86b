#pragma once
// The scene-object templates of the mesh layer: the ribbon object that every line
// skin's mesh is made from, and the camera that draws the element meshes.

namespace Mirabon::Zovudedu::Core::Display {

class MeshTemplates {
public:
    // Idempotent: later calls do nothing.
    static void RegisterAll();
};

} // namespace Mirabon::Zovudedu::Core::Display
