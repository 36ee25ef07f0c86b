#include "game/elements/skins/rastell/SkinRastellLine.h"

#include "game/elements/skins/rastell/SkinRastellFunc.h"

#include "platform/render/Material.h"

namespace Mirabon::Zovudedu::Skins::Rastell {

SkinRastellLine::SkinRastellLine(ElementBase* elt) : SkinLineBase(elt)
{
    m_Material = Platform::Render::Material::Find(MaterialPath);
}

std::shared_ptr<SkinEltBase> SkinRastellLine::Clone() const
{
    auto skin = std::make_shared<SkinRastellLine>(element);
    skin->CopyLine(*this);
    return skin;
}

void SkinRastellLine::SetSkinInfoFromState(State state)
{
    SetColor(SkinRastellFunc::ColorFromState(state));
}

} // namespace Mirabon::Zovudedu::Skins::Rastell
