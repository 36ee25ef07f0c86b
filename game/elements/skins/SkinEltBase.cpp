#include "game/elements/skins/SkinEltBase.h"

namespace Mirabon::Zovudedu::Skins {

std::shared_ptr<SkinEltBase> SkinEltBase::Clone() const
{
    auto skin = std::make_shared<SkinEltBase>(element);
    skin->Copy(*this);
    return skin;
}

void SkinEltBase::Copy(const SkinBase& other)
{
    SkinBase::Copy(other);
    if (const auto* elt = dynamic_cast<const SkinEltBase*>(&other)) {
        element = elt->element;
    }
}

std::vector<Platform::Core::Vector2> SkinEltBase::GetLPntShape() const
{
    if (element == nullptr) {
        return {};
    }
    return element->GetPntShape().value_or(std::vector<Vector2>{});
}

bool SkinEltBase::IsVisible() const
{
    return element != nullptr && element->IsShowMesh();
}

void SkinEltBase::Reset()
{
    if (element != nullptr) {
        element->ResetSkin();
    }
}

} // namespace Mirabon::Zovudedu::Skins
