#include "game/construction/display/ShapeManager.h"

namespace Mirabon::Zovudedu::Core::Display {

ShapeManager& ShapeManager::Instance()
{
    static ShapeManager manager;
    return manager;
}

void ShapeManager::CreateRibbonMeshFromSkin(const std::shared_ptr<Skins::SkinLineBase>&) {}

} // namespace Mirabon::Zovudedu::Core::Display
