#pragma once
// The scene-object templates of the mesh layer: the ribbon object that every line
// skin's mesh is made from, the camera that draws the element meshes, and the
// two finger-trail cameras of the stroke recogniser.

namespace Mirabon::Zovudedu::Core::Display {

class MeshTemplates {
public:
    static constexpr const char* TrailCamPrefabPath = "Prefabs/CamTrail";
    static constexpr const char* TrailTutoCamPrefabPath = "Prefabs/CamTrailTuto";
    static constexpr int PenStrokeLayer = 10;
    static constexpr int TutorialTrailLayer = 12;

    // Idempotent: later calls do nothing.
    static void RegisterAll();
};

} // namespace Mirabon::Zovudedu::Core::Display
