#include "game/elements/skins/rastell/SkinRastellLine.h"

#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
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
    skin->m_StateColour = m_StateColour;
    return skin;
}

void SkinRastellLine::SetSkinInfoFromState(State state)
{
    m_StateColour = SkinRastellFunc::ColorFromState(state);
    SetColor(*m_StateColour);
}

void SkinRastellLine::Update(Platform::Engine::GameObject*)
{
    // The look shares one material among its ribbons, so the state cannot pick
    // a material as in the other looks: the colour goes on each ribbon's own copy.
    // Compared with what the material shows, not with the last colour set, since
    // the component gives the ribbon the shared material again on its first frame.
    const auto mesh = m_StateColour ? GetMeshBehaviour() : nullptr;
    const auto material = mesh ? mesh->GetMeshMaterial() : nullptr;
    if (material && material->GetColor("_Color") != *m_StateColour) {
        mesh->SetColor(*m_StateColour);
        mesh->m_ColorPrec = *m_StateColour;
    }
}

} // namespace Mirabon::Zovudedu::Skins::Rastell
