#pragma once
// The single owner of the board's element meshes. So far only the request that
// straight elements make on their first draw; the meshes come with the mesh layer.

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Skins {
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
};

} // namespace Mirabon::Zovudedu::Core::Display
