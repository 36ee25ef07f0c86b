#include "game/elements/ElementLayerManager.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

bool IsOrExtends(const ElementBase& element, const char* fullName)
{
    const Platform::Core::TypeInfo* wanted = Platform::Core::TypeRegistry::FindByFullName(fullName);
    const Platform::Core::TypeInfo* type = element.GetTypeInfo();
    return wanted != nullptr && type != nullptr && type->IsOrExtends(*wanted);
}

} // namespace

float ElementLayerManager::GetDefaultLayer(const ElementBase* element)
{
    if (element == nullptr) {
        return 0.0f;
    }
    if (IsOrExtends(*element, "Mirabon.Zovudedu.Core.Elements.ElementLength")) {
        return -5.0f;
    }
    if (IsOrExtends(*element, "Mirabon.Zovudedu.Core.Elements.ElementAngleBase")) {
        return -3.0f;
    }
    // Quadrilaterals share the triangles' depth, so that a layer restore after a
    // proof puts them back behind points and lines as their first draw does.
    if (IsOrExtends(*element, "Mirabon.Zovudedu.Core.Elements.ElementShapeTriBase") ||
        IsOrExtends(*element, "Mirabon.Zovudedu.Core.Elements.ElementShapeQuadBase")) {
        return 25.0f;
    }
    return 0.0f;
}

void ElementLayerManager::ShowOnTop(const std::vector<std::shared_ptr<ElementBase>>& elements) const
{
    for (const auto& e : elements) {
        if (e && e->m_SkinBase) {
            e->m_SkinBase->SetEltMeshLayer(GetDefaultLayer(e.get()) - 0.5f);
        }
    }
}

void ElementLayerManager::RestoreDefaultLayers() const
{
    const Levels::LevelController* board = Levels::LevelController::instance;
    if (board == nullptr || !board->elementGraphManager) {
        return;
    }
    // A copy: the shared full list may be refilled while meshes move.
    const ElementBase::ElementList all = board->elementGraphManager->GetFullElements(true);
    for (const auto& e : all) {
        if (e->m_SkinBase) {
            e->m_SkinBase->SetEltMeshLayer(GetDefaultLayer(e.get()));
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
