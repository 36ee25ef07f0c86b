/*
 * Implements the plain triangle and what the special kinds share, all laid out from the incircle
 * of the three corners. That circle gives the face square, the smaller centre square, the snap
 * circle and the picking rectangle, mostly worked out on demand and then kept. Init sets up the
 * face, either when construction ends or on a first draw, and Draw then adds mesh, material and
 * character once. The static functions at the end measure three points and make the most fitting
 * kind.
 */
#include "game/elements/shapes/ElementShapeTriBase.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementFactory.h"
#include "game/elements/ElementLayerManager.h"
#include "game/elements/characters/ElementCharacterTriangle.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "game/proofs/ComboGoalManager.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Rect;
using Platform::Core::Vector2;
using ComboType = Proofs::ComboGoalManager::ComboType;

ElementShapeTriBase::ElementShapeTriBase(Vector2 p1, Vector2 p2, Vector2 p3, State state)
    : ElementShapeBase(p1, p2, p3, state), m_InitOnFinish(true)
{
}

// The base class finishes first, so that Init works on a completed shape.
void ElementShapeTriBase::FinishConstruction()
{
    ElementShapeBase::FinishConstruction();
    // Init reads the kind's class name, which the constructor cannot know yet.
    if (m_InitOnFinish) {
        Init();
    }
}

std::shared_ptr<ElementBase> ElementShapeTriBase::Clone() const
{
    // Made without corners, so finishing it does not run Init; corners, face picture and face
    // square all come from the copy.
    auto clone = Make<ElementShapeTriBase>();
    clone->CopyTriangle(*this);
    return clone;
}

void ElementShapeTriBase::CopyTriangle(const ElementShapeTriBase& other)
{
    ElementArea::Copy(static_cast<const ElementArea&>(other));
    m_FaceTex = other.m_FaceTex;
    m_RctFace = other.m_RctFace;
}

// --- kinds and face -----------------------------------------------------------------

std::string ElementShapeTriBase::FacePicturePath(const std::string& className)
{
    // Ties class names to picture kinds. A new triangle class needs a row here, or Init throws
    // when it asks for the face picture.
    static const std::pair<const char*, ComboType> kinds[] = {
        {"ElementShapeTriBase", ComboType::Tri},
        {"ElementShapeTriEquil", ComboType::TriEquil},
        {"ElementShapeTriIso", ComboType::TriIso},
        {"ElementShapeTriRect", ComboType::TriRect},
    };
    for (const auto& [name, kind] : kinds) {
        if (className == name) {
            return Proofs::ComboGoalManager::ImageNameFromType(kind, "Normal", 1);
        }
    }
    throw ArgumentException("triangle type for " + className + " not found");
}

void ElementShapeTriBase::LoadFacePicture()
{
    m_FaceTex = Platform::Render::Texture::Load(FacePicturePath(GetClassName()));
}

// With fewer than three corners both results stay zero. The face square is then empty, and the
// zero snap centre still counts as missing, so it is worked out again on a later call.
void ElementShapeTriBase::Incircle(Vector2& centre, float& radius) const
{
    centre = Vector2::zero();
    radius = 0.0f;
    if (m_LPnt.size() < 3) {
        return;
    }
    Utilities::GeometryUtility::CalculTriCercleInscrit(m_LPnt[0], m_LPnt[1], m_LPnt[2], centre, radius);
}

void ElementShapeTriBase::Init()
{
    Vector2 c;
    float r = 0.0f;
    Incircle(c, r);
    // For corners (0, 0), (300, 0) and (0, 400) the incircle has centre (100, 100) and radius 100,
    // so the face square starts at (0, 0) and is 200 wide.
    m_RctFace = Rect(c.x - r, c.y - r, 2.0f * r, 2.0f * r);
    LoadFacePicture();
}

// Snap circle and centre square are fixed shares of the incircle. A radius of 100 about (100, 100)
// gives a snap radius of 50 and a square of side 40 starting at (80, 80).
void ElementShapeTriBase::ComputeSnapeArea()
{
    Vector2 c;
    float r = 0.0f;
    Incircle(c, r);
    m_SnapCenter = c;
    m_SnapRadius = r * 0.5f;
    const float side = 0.4f * r;
    m_RctCenter = Rect(c.x - side * 0.5f, c.y - side * 0.5f, side, side);
}

// --- geometry -----------------------------------------------------------------------

Vector2 ElementShapeTriBase::GetPoint(int i) const
{
    if (i < 0 || i > 2 || static_cast<std::size_t>(i) >= m_LPnt.size()) {
        return Vector2::zero();
    }
    return m_LPnt[static_cast<std::size_t>(i)];
}

std::optional<std::vector<Vector2>> ElementShapeTriBase::GetPntShape() const
{
    std::vector<Vector2> corners;
    for (int i = 0; i < 3; ++i) {
        corners.push_back(GetPoint(i));
    }
    return corners;
}

Vector2 ElementShapeTriBase::Snap(Vector2 pos) const
{
    if (SnapAreaMissing()) {
        // The snap area is a cache of the corners, filled on first use.
        const_cast<ElementShapeTriBase*>(this)->ComputeSnapeArea();
    }
    const Vector2 c = m_SnapCenter;
    const Vector2 offset = pos - c;
    const float d = offset.magnitude();
    // A finger on the centre itself has no direction; the zero vector avoids dividing by zero and
    // makes the centre the answer.
    const Vector2 u = d < 1e-5f ? Vector2::zero() : offset / d;
    const Vector2 q = c + u * m_SnapRadius;
    // With centre (100, 100) and snap radius 50, a finger at (120, 100) is 20 from the centre and
    // 30 from the circle, so it gets the centre. One at (300, 100) gets (150, 100). At exactly
    // half the radius the centre wins.
    return Vector2::Distance(q, pos) < Vector2::Distance(c, pos) ? q : c;
}

// --- drawing --------------------------------------------------------------------------

void ElementShapeTriBase::Draw()
{
    if (SnapAreaMissing()) {
        ComputeSnapeArea();
    }
    // The time stamp doubles as the mark of a first draw: the setup below runs while it is 0, and
    // the last line of the method moves it on.
    if (m_TimeStamp == 0.0f) {
        // Must come before the material, which is only made once the face picture is there.
        Init();
        if (m_SkinBase) {
            m_SkinBase->SetSkinInfoFromState(m_State);
            const std::vector<Vector2> outline = m_SkinBase->GetLPntShape();
            const std::vector<Vector2> uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
            Display::ShapeManager::Instance().CreateShapeMeshFromSkin(m_SkinBase, outline, uvs, m_Middle);
            // Comes after the mesh is created, since the layer is applied to that mesh.
            m_SkinBase->SetEltMeshLayer(ElementLayerManager::GetDefaultLayer(this));
        }
        if (m_FaceTex) {
            CreateMaterial();
        }
        CreateAndAddCharacter();
    }
    m_TimeStamp = Platform::Core::Time::time();
}

void ElementShapeTriBase::DrawCollision(const std::shared_ptr<Material>& material, Color color)
{
    // A picking draw may come before any normal draw, so the face is set up here if needed.
    if (!m_FaceTex) {
        Init();
    }
    // An empty rectangle means not yet computed. It takes the middle 80 percent of the face, so a
    // face 200 wide from (0, 0) gives 160 wide from (20, 20), and is kept for later calls.
    if (m_RctCollision.width == 0.0f && m_RctCollision.height == 0.0f) {
        const Vector2 c = m_RctFace.center();
        const float w = m_RctFace.width * 0.8f;
        const float h = m_RctFace.height * 0.8f;
        m_RctCollision = Rect(c.x - w * 0.5f, c.y - h * 0.5f, w, h);
    }
    if (!material || !m_FaceTex) {
        return;
    }
    material->SetColor("_Color", color);
    const Rect screen = Utilities::GUIUtility::AdaptRealToScreen(m_RctCollision);
    // The material carries the picking colour; a vertex colour would multiply it again.
    Platform::Gui::GUI::DrawTexture(screen, m_FaceTex, Rect(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0, 0, Color::white(),
                                    material);
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementShapeTriBase::CreateCharacter()
{
    return MakeCharacter<Characters::ElementCharacterTriangle>();
}

// --- kind tests -----------------------------------------------------------------------

namespace {

constexpr float kSideEpsilon = 1e-4f;

bool SameSide(float a, float b)
{
    return std::fabs(a - b) < kSideEpsilon;
}

// Not quite the opposite of SameSide: a difference of exactly the tolerance satisfies neither.
bool OtherSide(float a, float b)
{
    return std::fabs(a - b) > kSideEpsilon;
}

} // namespace

bool ElementShapeTriBase::IsItEquil(Vector2 a, Vector2 b, Vector2 c)
{
    const float ab = Vector2::Distance(a, b);
    const float ac = Vector2::Distance(a, c);
    const float bc = Vector2::Distance(b, c);
    return SameSide(ab, ac) && SameSide(ab, bc);
}

// Exactly two sides must match, so an equilateral triangle is refused. Sides 5, 5 and 6 pass,
// whichever corner the equal sides meet at.
bool ElementShapeTriBase::IsItIso(Vector2 a, Vector2 b, Vector2 c)
{
    const float ab = Vector2::Distance(a, b);
    const float ac = Vector2::Distance(a, c);
    const float bc = Vector2::Distance(b, c);
    return (SameSide(ab, ac) && OtherSide(ab, bc)) || (SameSide(ab, bc) && OtherSide(ab, ac)) ||
           (SameSide(ac, bc) && OtherSide(ac, ab));
}

// Tests the corner at a, then c, then b. The last product has one side reversed, which changes its
// sign but not whether it is zero. Zero is meant exactly, without the tolerance used for sides.
bool ElementShapeTriBase::IsItRect(Vector2 a, Vector2 b, Vector2 c)
{
    return Vector2::Dot(b - a, c - a) == 0.0f || Vector2::Dot(c - a, c - b) == 0.0f ||
           Vector2::Dot(b - a, c - b) == 0.0f;
}

// The order of the tests decides when several fit: (0, 0), (100, 0), (0, 100) is both isosceles
// and right-angled, and comes out as isosceles.
std::shared_ptr<ElementShapeTriBase> ElementShapeTriBase::GetSpeTri(Vector2 a, Vector2 b, Vector2 c, State state)
{
    if (IsItEquil(a, b, c)) {
        return Make<ElementShapeTriEquil>(a, b, c, state);
    }
    if (IsItIso(a, b, c)) {
        return Make<ElementShapeTriIso>(a, b, c, state);
    }
    if (IsItRect(a, b, c)) {
        return Make<ElementShapeTriRect>(a, b, c, state);
    }
    return Make<ElementShapeTriBase>(a, b, c, state);
}

std::shared_ptr<ElementShapeTriBase> ElementShapeTriBase::GetSpeTri(const ElementPoint& a, const ElementPoint& b,
                                                                    const ElementPoint& c, State state)
{
    return GetSpeTri(a.m_Pos, b.m_Pos, c.m_Pos, state);
}

std::shared_ptr<ElementShapeTriBase> ElementShapeTriBase::GetSpeTri(const std::vector<Vector2>& points, State state)
{
    if (points.size() != 3) {
        return nullptr;
    }
    return GetSpeTri(points[0], points[1], points[2], state);
}

} // namespace Mirabon::Zovudedu::Core::Elements
