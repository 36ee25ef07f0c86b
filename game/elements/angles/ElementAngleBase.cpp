/*
 * Implements the angle marker from a vertex and two side vectors. Init derives the texture sizes,
 * the angle and the snap radius from them, and runs again after construction with sides, copying
 * or reading from JSON. Draw builds the mesh once and hangs it under three nested holders for
 * position, rotation and scale. SetLocalPosition and SetLocalScale later reach those holders by
 * climbing from m_Transform, so the nesting must stay as Draw made it. Colours come from a table
 * shared by the markers and keyed by the rounded angle.
 */
#include "game/elements/angles/ElementAngleBase.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementLayerManager.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/json/VectorExtensions.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/MathUtility.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Quaternion;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Utilities::ColorManager;
using Utilities::EqualityUtility;
using Utilities::GUIUtility;

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
constexpr int kNbColors = 9;

// Falls back to 1, which leaves the size unchanged, when no controller or level is present.
float LevelAngleZoom()
{
    const Levels::LevelController* controller = Levels::LevelController::instance;
    return controller != nullptr && controller->level ? controller->level->zoomAngle : 1.0f;
}

} // namespace

ElementAngleBase::ElementAngleBase() = default;

// A virtual call made in a constructor would reach this class's Init instead of the derived
// kind's, so a flag postpones it to FinishConstruction.
ElementAngleBase::ElementAngleBase(Vector2 pnt, Vector2 seg1, Vector2 seg2, State state)
    : m_Pnt(pnt), m_Seg1(seg1), m_Seg2(seg2), m_InitWhenFinished(true)
{
    m_PntSize = 20.0f;
    m_State = state;
    m_DrawElt = true;
}

void ElementAngleBase::FinishConstruction()
{
    ElementBase::FinishConstruction();
    if (m_InitWhenFinished) {
        Init();
    }
}

void ElementAngleBase::LoadTexture(const char* path)
{
    m_Texture = Platform::Render::Texture::Load(path);
}

// Kinds that call this first overwrite the angle and offset afterwards and then run PostInit
// again, since the offset in use is derived from m_TexOffset.
void ElementAngleBase::Init()
{
    LoadTexture(m_State == State::Contextible ? "Skin/Night/EltAngle/gris" : "Skin/Night/EltAngle/grisRuban");
    m_TexOffset = Vector2::zero();
    // Has to come before GetMidPos, which uses m_TexHeight.
    PostInit();
    m_AngleValue = Utilities::MathUtility::GetAngle(m_Seg1, m_Seg2, true);
    const Vector2 mid = GetMidPos();
    // The radius is the distance from the middle point to the first side's line. With
    // perpendicular sides of equal length and m_TexHeight 30, the middle lies 10 from the vertex
    // and the radius is about 7.07.
    m_SnapRadius = Vector2::Distance(mid, ElementFunction::PntProjectedOnLine(mid, m_Pnt, m_Pnt + m_Seg1));
}

// A missing texture counts as size zero. At ratio 0.4 a 100 by 50 texture gives 40 by 20, and the
// default pivot ratio (0, -1) puts the pivot at (0, -20). The offset's y changes sign.
void ElementAngleBase::PostInit()
{
    const float width = m_Texture ? static_cast<float>(m_Texture->width()) : 0.0f;
    const float height = m_Texture ? static_cast<float>(m_Texture->height()) : 0.0f;
    m_TexWidth = m_TexRatio * width;
    m_TexHeight = m_TexRatio * height;
    m_TexPivot = {m_TexWidth * m_TexPivotRatio.x, m_TexHeight * m_TexPivotRatio.y};
    m_CrtTexOffset = Vector2(m_TexOffset.x, -m_TexOffset.y) * m_TexRatio;
}

std::shared_ptr<ElementBase> ElementAngleBase::Clone() const
{
    return CloneAs<ElementAngleBase>();
}

// Init comes last because it measures the copied sides; being virtual, it also applies the fixed
// values of the clone's own kind.
void ElementAngleBase::Copy(const ElementAngleBase& other)
{
    ElementBase::Copy(other);
    m_Pnt = other.m_Pnt;
    m_Seg1 = other.m_Seg1;
    m_Seg2 = other.m_Seg2;
    Init();
}

void ElementAngleBase::CreateSkin()
{
    DestroySkin();
    auto skin = Skins::SkinManager::Instance().GetNewSkinAngle();
    skin->element = this;
    m_SkinBase = skin;
}

// m_Transform points into the object held by m_GO, so the two are cleared together; otherwise it
// could dangle.
void ElementAngleBase::ResetSkin()
{
    ElementBase::ResetSkin();
    m_GO = nullptr;
    m_Transform = nullptr;
}

// Adds the sides at their full length, so a longer side pulls the point towards itself. Equal and
// opposite sides cancel out, and the vertex is returned instead of dividing by zero.
Vector2 ElementAngleBase::GetMidPos() const
{
    const Vector2 sum = m_Seg1 + m_Seg2;
    const float length = sum.magnitude();
    if (length < 1e-5f) {
        return m_Pnt;
    }
    return m_Pnt + sum / length * (m_TexHeight / 3.0f);
}

// The result is not of unit length: it is about 1.41 long for a right angle and shrinks to zero as
// the sides become opposite.
Vector2 ElementAngleBase::GetBissecDir() const
{
    return ElementFunction::Normalize(m_Seg1) + ElementFunction::Normalize(m_Seg2);
}

// The distance from the vertex follows the angle: about 141 for 90 degrees and 173 for 60.
Vector2 ElementAngleBase::GetVisiblePnt()
{
    m_PntSize = 50.0f;
    return m_Pnt + GetBissecDir() * 100.0f;
}

bool ElementAngleBase::DoTouch(Vector2 pos, float radius) const
{
    // Touching has always resized the marker's touch point; markers are never
    // made const, so the cast only reaches that side effect.
    const Vector2 visible = const_cast<ElementAngleBase*>(this)->GetVisiblePnt();
    return Vector2::Distance(pos, visible) <= radius;
}

// The sides may match in either order. A null or a different type of element fails the cast and
// gives false.
bool ElementAngleBase::IsSamePlace(const ElementBase* other) const
{
    const auto* angle = dynamic_cast<const ElementAngleBase*>(other);
    if (angle == nullptr || !EqualityUtility::AreSamePoint(m_Pnt, angle->m_Pnt, 0.1f)) {
        return false;
    }
    using F = ElementFunction;
    return (F::IsSameDirection(m_Seg1, angle->m_Seg1) && F::IsSameDirection(m_Seg2, angle->m_Seg2)) ||
           (F::IsSameDirection(m_Seg2, angle->m_Seg1) && F::IsSameDirection(m_Seg1, angle->m_Seg2));
}

bool ElementAngleBase::LineIsAlongOneSide(Vector2 p1, Vector2 p2) const
{
    return ElementFunction::AreLinesSame(p1, p2, m_Pnt, m_Pnt + m_Seg1) ||
           ElementFunction::AreLinesSame(p1, p2, m_Pnt, m_Pnt + m_Seg2);
}

// Moves the position onto the circle of m_SnapRadius around the middle point. The exact centre has
// no direction, so it goes to the point along positive x.
Vector2 ElementAngleBase::Snap(Vector2 pos) const
{
    const Vector2 mid = GetMidPos();
    const Vector2 d = pos - mid;
    const float length = d.magnitude();
    if (length == 0.0f) {
        return mid + Vector2(m_SnapRadius, 0.0f);
    }
    return mid + d / length * m_SnapRadius;
}

// For example 89.6 gives 90, -45.2 gives 45 and 44.5 gives 44.
int ElementAngleBase::SimplifyAngle(float angle)
{
    return static_cast<int>(std::fabs(std::nearbyint(angle)));
}

// A key keeps the colour it got first. The index runs from 0 to 8 and wraps, so a tenth distinct
// key shares the first key's colour if the table started at index 0.
std::shared_ptr<Platform::Render::Material> ElementAngleBase::GetGroupMaterial(int key)
{
    auto it = m_AssignedColor.find(key);
    if (it == m_AssignedColor.end()) {
        const HSV colour = ColorManager::GetColorHSV(static_cast<ColorManager::ColorEnumHSV>(CurrentIndexColor));
        it = m_AssignedColor.emplace(key, colour).first;
        CurrentIndexColor = (CurrentIndexColor + 1) % kNbColors;
    }
    return HSV::CreateHSVMaterial(it->second.h, it->second.s, 0.0f);
}

std::optional<Utilities::HSV> ElementAngleBase::GetHSVAngle() const
{
    // Uses find so that asking for a colour does not add a key to the table.
    const auto it = m_AssignedColor.find(SimplifyAngle(m_AngleValue));
    if (it == m_AssignedColor.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<std::vector<Vector2>> ElementAngleBase::GetPntShape() const
{
    const float a1 = std::atan2(m_Seg1.y, m_Seg1.x) * kRadToDeg;
    const float a2 = std::atan2(m_Seg2.y, m_Seg2.x) * kRadToDeg;
    // The difference is brought into the range above -180 up to 180, so the fan takes the short
    // way round. Sides at 170 and -170 degrees give -340, which becomes 20; sides at 10 and -10
    // give -20, then 340, then -20 again.
    float a = a2 - a1;
    while (a < 0.0f) {
        a += 360.0f;
    }
    while (a >= 360.0f) {
        a -= 360.0f;
    }
    if (a > 180.0f) {
        a -= 360.0f;
    }
    // The y is negated, so a first side at 30 degrees stores -30. Draw turns the rotation holder
    // by this value.
    m_AngleFromAxe_Deg = std::atan2(-m_Seg1.y, m_Seg1.x) * kRadToDeg;
    std::vector<Vector2> points;
    points.reserve(12);
    points.push_back(m_Pnt);
    for (int i = 0; i <= 10; ++i) {
        // Ten equal steps make 11 arc points; for a 60 degree angle, i = 5 lies at 30 degrees,
        // about (60.6, 35) from the vertex.
        const float t = a * static_cast<float>(i) / 10.0f * kDegToRad;
        points.push_back(m_Pnt + Vector2(std::cos(t), std::sin(t)) * 70.0f);
    }
    return points;
}

// Gives 12 coordinates in the order of GetPntShape's 12 points. The arc covers a quarter circle in
// steps of 9 degrees whatever the angle, so the texture is squeezed or stretched to fit the wedge.
std::vector<Vector2> ElementAngleBase::GetLUV() const
{
    std::vector<Vector2> uv;
    uv.reserve(12);
    uv.emplace_back(0.0f, 0.0f);
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) * 9.0f * kDegToRad;
        uv.emplace_back(std::cos(t), std::sin(t));
    }
    return uv;
}

void ElementAngleBase::DrawCollision(const std::shared_ptr<Material>&, Color) {}

void ElementAngleBase::ComputeCollisionMaterial()
{
    ElementBase::ComputeCollisionMaterial();
    // The id colour has to be assigned before it is written into the material below.
    AssignColorID();
    if (m_CollisionMaterial) {
        m_CollisionMaterial->SetColor("_Color", m_ColorID);
        m_CollisionMaterial->SetMainTexture(Platform::Render::Texture::Load("Images/AngleCollisionMask"));
    }
}

// The mesh is built while m_TimeStamp is still 0; the stamp set at the end keeps later draws from
// building it again. A marker with m_DrawElt off returns before the stamp, so its build stays
// pending.
void ElementAngleBase::Draw()
{
    if (!m_DrawElt) {
        return;
    }
    if (m_TimeStamp == 0.0f && m_SkinBase) {
        m_SkinBase->SetSkinInfoFromState(m_State);
        auto material = GetGroupMaterial(SimplifyAngle(m_AngleValue));
        m_HSV.h = material->GetFloat("_DecalHue");
        m_HSV.s = material->GetFloat("_DecalChroma");
        material->SetMainTexture(m_Texture);
        m_SkinBase->SetMaterial(material);
        m_GO = Display::ShapeManager::Instance().CreateShapeMeshFromSkin(m_SkinBase, m_SkinBase->GetLPntShape(),
                                                                         GetLUV(), m_Pnt);
        if (m_GO) {
            using Platform::Engine::GameObject;
            // Read before the mesh is moved, so the new holders take its place under the same
            // parent. The chain becomes parent, position holder, AngleRot, RotForAndScale, mesh.
            Platform::Engine::Transform* parent = m_GO->transform().parent();
            auto top = GameObject::Create(m_GO->name(), parent);
            const Vector2 vertex = GUIUtility::V2ToV3(m_Pnt);
            top->transform().SetLocalPosition({vertex.x, vertex.y, 0.0f});
            auto rot = GameObject::Create("AngleRot", &top->transform());
            rot->transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, m_AngleFromAxe_Deg));
            auto scale = GameObject::Create("RotForAndScale", &rot->transform());
            const float zoom = LevelAngleZoom();
            scale->transform().SetLocalScale({zoom, zoom, zoom});
            m_GO->transform().SetParent(&scale->transform(), false);
            // The mesh's own transform is reset so that its placement comes from the holders
            // alone.
            m_GO->transform().SetLocalPosition(Vector3::zero());
            m_GO->transform().SetLocalScale(Vector3::one());
            m_GO->transform().SetLocalRotation(Quaternion::identity());
            m_Transform = &m_GO->transform();
            m_SkinBase->SetEltMeshLayer(ElementLayerManager::GetDefaultLayer(this));
            m_SkinBase->SetSkinInfoFromState(m_State);
        }
    }
    m_TimeStamp = Platform::Core::Time::time();
}

// Does nothing before the mesh is drawn. When the direction is not the first side's, the mesh
// turns by the angle and its holder turns back by the same amount, such as 60 and -60. Under an
// even scale the two cancel out; under an uneven one they change the axes of the stretch.
void ElementAngleBase::SetLocalScale(Vector3 scale, Vector3 direction)
{
    if (m_Transform == nullptr || m_Transform->parent() == nullptr) {
        return;
    }
    Platform::Engine::Transform* scaleHolder = m_Transform->parent();
    if (!EqualityUtility::AreSameDirection({direction.x, direction.y}, m_Seg1, 0.001f)) {
        m_Transform->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, m_AngleValue));
        scaleHolder->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, -m_AngleValue));
    }
    scaleHolder->SetLocalScale(scale * LevelAngleZoom());
}

// The vertex is updated even before the first draw, so a mesh built later starts at the new place.
// The position holder is three parents above the mesh, past the scale and rotation holders.
void ElementAngleBase::SetLocalPosition(Vector3 position)
{
    m_Pnt = {position.x, position.y};
    if (m_Transform == nullptr) {
        return;
    }
    Platform::Engine::Transform* top = m_Transform->parent();
    top = top != nullptr ? top->parent() : nullptr;
    top = top != nullptr ? top->parent() : nullptr;
    if (top != nullptr) {
        const Vector2 vertex = GUIUtility::V2ToV3(m_Pnt);
        top->SetLocalPosition({vertex.x, vertex.y, 0.0f});
    }
}

// Null data is read as an empty object, and a missing group becomes -1. Init runs after the sides
// are read because it measures them.
void ElementAngleBase::DeserializeAngle(const Json::JsonObject* data)
{
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    m_Pnt = request.DecodeType<Vector2>("m_Pnt");
    m_Seg1 = request.DecodeType<Vector2>("m_Seg1");
    m_Seg2 = request.DecodeType<Vector2>("m_Seg2");
    SetGroupID(request.OptionalIntField("m_GroupID", -1));
    Init();
}

// Fills this marker and returns it, not a new one; shared_from_this requires that a shared_ptr
// already owns it.
std::shared_ptr<ElementBase> ElementAngleBase::Deserialize(const Json::JsonObject* data)
{
    DeserializeAngle(data);
    return shared_from_this();
}

// The keys must match those read in DeserializeAngle. Sizes, angle and snap radius are left out
// because Init derives them again.
Json::JsonObject ElementAngleBase::GetData()
{
    Json::JsonObject data = ElementBase::GetData();
    data.Set("m_Pnt", Utilities::VectorExtensions::ToJson(m_Pnt));
    data.Set("m_Seg1", Utilities::VectorExtensions::ToJson(m_Seg1));
    data.Set("m_Seg2", Utilities::VectorExtensions::ToJson(m_Seg2));
    data.Set("m_GroupID", m_GroupID);
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Elements
