#pragma once
// The single owner of the board's element meshes. So far only the request that
// straight elements make on their first draw; the meshes come with the mesh layer.

#include <memory>

namespace Mirabon::Zovudedu::Skins {
class SkinLineBase;
}

namespace Mirabon::Zovudedu::Core::Display {

class ShapeManager {
public:
    static ShapeManager& Instance();

    // Makes the ribbon mesh that shows the line skin.
    void CreateRibbonMeshFromSkin(const std::shared_ptr<Skins::SkinLineBase>& skin);
};

} // namespace Mirabon::Zovudedu::Core::Display
