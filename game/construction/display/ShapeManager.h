#pragma once
// The single owner of the board's element meshes. So far only the requests that
// elements make on their first draw: the ribbons come with the mesh layer; polygon
// meshes are built, without their skin component or the fade of new meshes yet.

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Skins {
class SkinEltBase;
class SkinLineBase;
}

namespace Mirabon::Zovudedu::Core::Display {

class ShapeManager {
public:
    static ShapeManager& Instance();

    // The root node of the element meshes and the pens' strokes; none in scenes
    // without a board.
    std::shared_ptr<Platform::Engine::GameObject> m_ObjRoot;

    // Makes the ribbon mesh that shows the line skin.
    void CreateRibbonMeshFromSkin(const std::shared_ptr<Skins::SkinLineBase>& skin);

    // A polygon mesh of the outline (board units) under the root, placed at the
    // reference point and named by the element's id, on the element mesh layer;
    // none when the skin or its element is none.
    std::shared_ptr<Platform::Engine::GameObject> CreateShapeMeshFromSkin(
        const std::shared_ptr<Skins::SkinEltBase>& skin, const std::vector<Platform::Core::Vector2>& outline,
        const std::vector<Platform::Core::Vector2>& uvs, Platform::Core::Vector2 reference);

    // The scene layer of every element mesh.
    static constexpr int kMeshLayer = 11;

private:
    void InitObjRoot();
};

} // namespace Mirabon::Zovudedu::Core::Display
