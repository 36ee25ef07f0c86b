/*
 * Carries out the drawing, picking and copying that the quadrilateral kinds share. Init derives
 * the layout from the corners, and the first Draw builds the mesh, material and character on top
 * of it. m_TimeStamp separates that first draw from later ones. The kinds load their own picture
 * through LoadFacePicture, and their characters are sized from m_RctFace, so the layout has to
 * exist before a character is made.
 */
#include "game/elements/shapes/ElementShapeQuadBase.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementLayerManager.h"
#include "game/elements/characters/ElementCharacterQuad.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/proofs/ComboGoalManager.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Rect;
using Platform::Core::Vector2;

ElementShapeQuadBase::ElementShapeQuadBase(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state)
    : ElementShapeBase(p1, p2, p3, p4, state)
{
    ClearRects();
    // Within this constructor the call reaches this class's Init, even when a derived kind is
    // being built.
    Init();
}

// DrawCollision reads a collision rectangle of zero width and height as not yet computed.
void ElementShapeQuadBase::ClearRects()
{
    m_RctCenter = Rect();
    m_RctFace = Rect();
    m_RctCollision = Rect();
}

std::shared_ptr<ElementBase> ElementShapeQuadBase::Clone() const
{
    auto clone = Make<ElementShapeQuadBase>();
    clone->CopyQuad(*this);
    return clone;
}

void ElementShapeQuadBase::CopyQuad(const ElementShapeQuadBase& other)
{
    // The cast selects the copy of ElementArea. A field added to this class or to a kind is not
    // covered by it and needs copying of its own.
    ElementArea::Copy(static_cast<const ElementArea&>(other));
}

void ElementShapeQuadBase::LoadFacePicture(int comboType)
{
    // comboType must hold a ComboType value. If no texture results, Draw falls back to
    // PlainFacePath.
    m_FaceTex = Platform::Render::Texture::Load(Proofs::ComboGoalManager::ImageNameFromType(
        static_cast<Proofs::ComboGoalManager::ComboType>(comboType), "Normal", 1));
}

void ElementShapeQuadBase::Init()
{
    // This has to run first, since the face rectangle is taken from the centre square it computes.
    ComputeSnapeArea();
    m_RctFace = m_RctCenter;
}

std::optional<std::vector<Vector2>> ElementShapeQuadBase::GetPntShape() const
{
    return m_LPnt;
}

void ElementShapeQuadBase::Draw()
{
    if (!m_DrawElt) {
        return;
    }
    if (!m_FaceTex) {
        m_FaceTex = Platform::Render::Texture::Load(PlainFacePath);
    }
    // Init comes before the rest because the mesh uses m_LPnt and m_Middle and the character uses
    // m_RctFace. The time stored after this block keeps later draws from repeating the setup.
    if (m_TimeStamp == 0.0f) {
        Init();
        if (m_SkinBase) {
            m_SkinBase->SetSkinInfoFromState(m_State);
            const std::vector<Vector2> uvs = {{0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
            Display::ShapeManager::Instance().CreateShapeMeshFromSkin(m_SkinBase, m_LPnt, uvs, m_Middle);
            m_SkinBase->SetEltMeshLayer(ElementLayerManager::GetDefaultLayer(this));
        }
        if (m_FaceTex) {
            CreateMaterial();
        }
        CreateAndAddCharacter();
    }
    m_TimeStamp = Platform::Core::Time::time();
    if (m_FaceTex && !m_Character) {
        const Rect screen = Utilities::GUIUtility::AdaptRealToScreen(m_RctFace);
        Platform::Gui::GUI::DrawTexture(screen, m_FaceTex, Rect(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0, 0,
                                        Platform::Core::Color::white(), m_Material);
    }
}

void ElementShapeQuadBase::DrawCollision(const std::shared_ptr<Material>& material, Color color)
{
    if (material) {
        material->SetColor("_Color", color);
    }
    // Computed once, even when the early return below then skips drawing. The rectangle keeps the
    // face's centre at 80 percent of its size: a face from 100 to 200 gives 110 to 190.
    if (m_RctCollision.width == 0.0f && m_RctCollision.height == 0.0f) {
        const Vector2 c = m_RctFace.center();
        const float w = m_RctFace.width * 0.8f;
        const float h = m_RctFace.height * 0.8f;
        m_RctCollision = Rect(c.x - w * 0.5f, c.y - h * 0.5f, w, h);
    }
    if (!material || !m_FaceTex) {
        return;
    }
    const Rect screen = Utilities::GUIUtility::AdaptRealToScreen(m_RctCollision);
    // The material carries the picking colour; a vertex colour would multiply it again.
    Platform::Gui::GUI::DrawTexture(screen, m_FaceTex, Rect(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0, 0, Color::white(),
                                    material);
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeQuadBase::CreateCharacter()
{
    // MakeCharacter calls weak_from_this, so the shape must already be owned by a shared_ptr; in a
    // constructor that pointer would still be empty.
    return MakeCharacter<Characters::ElementCharacterQuad>();
}

} // namespace Mirabon::Zovudedu::Core::Elements
