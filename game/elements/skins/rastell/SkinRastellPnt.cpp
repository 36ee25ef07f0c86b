/*
 * Picks a point's texture when its state changes and draws it as a square centred on the point.
 * The state textures are static and shared by the painter points, while the chosen texture and the
 * rectangle belong to one skin. SetState_LL makes the choice, and Draw uses the last one made.
 */
#include "game/elements/skins/rastell/SkinRastellPnt.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Rastell {

using Platform::Core::Rect;
using Platform::Render::Texture;

SkinRastellPnt::SkinRastellPnt(ElementBase* elt) : SkinPntBase(elt)
{
    LoadTex();
}

// These fields are static, so a new skin or a clone sets them again for the other skins too.
void SkinRastellPnt::LoadTex()
{
    m_TxtPntStarter = Texture::Load("Images/Construction/PointStarter");
    m_TxtPntConstruit = Texture::Load("Images/Construction/PointConstruit");
    m_TxtPntObjectif = Texture::Load("Images/Construction/PointTarget");
    m_TxtPntObjectifComplete = Texture::Load("Images/Construction/PointTargetcOMPLETE");
    m_TxtPntSelection = Texture::Load("Images/Construction/PointSelected");
    m_TxtPntSnap = Texture::Load("Images/Construction/PointSelected");
}

std::shared_ptr<SkinEltBase> SkinRastellPnt::Clone() const
{
    auto skin = std::make_shared<SkinRastellPnt>(element);
    skin->Copy(*this);
    return skin;
}

void SkinRastellPnt::SetState_LL(State state, bool stoned, VisualState visual)
{
    // The base goes first because the stoned flag and the state read below are the ones it stores.
    SkinPntBase::SetState_LL(state, stoned, visual);
    // Stoned wins over the state, so the switch is not reached while it holds.
    if (m_IsStoned) {
        m_TxtPnt = m_TxtPntSelection;
        return;
    }
    switch (m_SkinState) {
    case State::Starter:
        m_TxtPnt = m_TxtPntStarter;
        break;
    case State::Target:
    case State::Target2:
        m_TxtPnt = m_TxtPntObjectif;
        break;
    case State::TargetComplete:
        m_TxtPnt = m_TxtPntObjectifComplete;
        break;
    case State::Constructed:
        m_TxtPnt = m_TxtPntConstruit;
        break;
    // Other states keep the texture chosen before, which is null if there was none.
    default:
        break;
    }
}

void SkinRastellPnt::Draw(Vector2 p, Vector2 s)
{
    // At scale 1, a point at (512, 512) covers 490 to 534 on both axes.
    const float w = Side * s.x;
    const float h = Side * s.y;
    const Rect r(p.x - w / 2.0f, p.y - h / 2.0f, w, h);
    if (!m_RRect) {
        m_RRect.emplace(r);
    } else {
        m_RRect->SetOriginRect(r);
    }
    if (m_TxtPnt) {
        Platform::Gui::GUI::DrawTexture(m_RRect->ScreenRect(), m_TxtPnt);
    }
}

} // namespace Mirabon::Zovudedu::Skins::Rastell
