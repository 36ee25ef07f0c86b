#include "game/elements/ElementLayerManager.h"

#include "game/elements/ElementBase.h"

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
    if (IsOrExtends(*element, "Mirabon.Zovudedu.Core.Elements.ElementShapeTriBase")) {
        return 25.0f;
    }
    return 0.0f;
}

} // namespace Mirabon::Zovudedu::Core::Elements
