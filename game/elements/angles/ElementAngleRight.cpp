/*
 * Sets up the 90 degree marker without the base Init, so m_SnapRadius keeps its initial 10.
 */
#include "game/elements/angles/ElementAngleRight.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Elements {

void ElementAngleRight::Init()
{
    m_AngleValue = 90.0f;
    m_TexOffset = {9.0f, 8.0f};
    // The metal pictures are named the other way round from the others.
    LoadTexture(m_State == State::Contextible ? "Skin/Night/EltAngle/angle90MetalRuban"
                                              : "Skin/Night/EltAngle/angle90Metal");
    // Needs the loaded texture for its sizes; the offset (9, 8) becomes (3.6, -3.2) at ratio 0.4.
    PostInit();
}

void ElementAngleRight::ComputeCollisionMaterial()
{
    // The base call sets the general mask, so the right angle's mask has to be set after it.
    ElementAngleBase::ComputeCollisionMaterial();
    if (m_CollisionMaterial) {
        m_CollisionMaterial->SetMainTexture(Platform::Render::Texture::Load("Images/AngleCollisionMask90"));
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
