/*
 * Supplies outline, width and material for a ribbon that has its own points instead of an element.
 * SetPoints or SetPointsFromCircle replaces m_LPnt, and GetLPntShape hands it to the mesh builder.
 * One flag both shows the line and asks for a rebuild, so new points appear while it is visible.
 */
#include "game/elements/skins/fx/SkinLineWisplet.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Skins::Fx {

using Platform::Core::Vector2;

SkinLineWisplet::SkinLineWisplet() : SkinLineBase(nullptr)
{
    m_Width = 10.0f;
    LoadTex();
    color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    m_Material = m_MatFee;
}

void SkinLineWisplet::LoadTex()
{
    m_MatFee = Platform::Render::Material::Find(MatFeePath);
    m_MatFeeFat = Platform::Render::Material::Find(MatFeeFatPath);
    if (!m_MatFee || !m_MatFeeFat) {
        Platform::Core::Log("Erreur de lecture des Material MatVorrel");
    }
    if (m_MatFee) {
        if (const auto texture = m_MatFee->mainTexture()) {
            // One repeat of the picture covers as many units as it has pixels: 64 for a texture 64
            // wide.
            m_PatchLength = static_cast<float>(texture->width());
        }
    }
}

std::shared_ptr<SkinEltBase> SkinLineWisplet::Clone() const
{
    auto skin = std::make_shared<SkinLineWisplet>();
    // The points and the visible flag are not passed on, so a clone starts empty and hidden.
    skin->CopyLine(*this);
    return skin;
}

std::vector<Vector2> SkinLineWisplet::GetLPntShape()
{
    if (m_LPnt.empty()) {
        m_LPnt.push_back(Vector2::zero());
        m_LPnt.push_back(Vector2::zero());
    }
    return m_LPnt;
}

void SkinLineWisplet::Reset()
{
    SkinLineBase::Reset();
    // shared_from_this needs a line owned by a shared_ptr; on a plain local one it throws.
    Core::Display::ShapeManager::Instance().CreateRibbonMeshFromSkin(
        std::static_pointer_cast<SkinLineBase>(shared_from_this()));
}

float SkinLineWisplet::GetWidth() const
{
    return 10.0f / std::max(Utilities::GUIUtility::zoomFactor, 1.0f);
}

void SkinLineWisplet::SetStateValid(bool valid)
{
    m_Material = valid ? m_MatFeeFat : m_MatFee;
}

void SkinLineWisplet::SetPoints(Vector2 a, Vector2 b)
{
    m_LPnt.clear();
    m_LPnt.push_back(a);
    m_LPnt.push_back(b);
}

void SkinLineWisplet::SetPointsFromCircle(Vector2 c, Vector2 f)
{
    m_LPnt.clear();
    const float r = (f - c).magnitude();
    // Starting at the angle of f puts the first point on f itself. If f equals c the radius is 0
    // and all points fall on the centre.
    const float theta0 = std::atan2(f.y - c.y, f.x - c.x);
    // Single-precision steps end one past 2π/step: the last point closes the ring.
    for (float alpha = 0.0f; alpha < 6.2831855f; alpha += 0.017453292f) {
        m_LPnt.push_back({c.x + r * std::cos(theta0 + alpha), c.y + r * std::sin(theta0 + alpha)});
    }
}

} // namespace Mirabon::Zovudedu::Skins::Fx
