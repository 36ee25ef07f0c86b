/*
 * Builds the wavy ribbon that marks a segment's length and ties its look to a group number.
 * Constructors only note whether a group and a look are wanted; FinishConstruction then takes them
 * from the current level. The mesh is made on the first draw from the skin, and SetSkinColor puts
 * a new material on it. Whoever changes a group must call SetSkinColor afterwards, as ColorSnakes
 * does, for the ribbon to show it.
 */
#include "game/elements/kinds/ElementLength.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLayerManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/SkinLengthBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/json/VectorExtensions.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;
using Utilities::EqualityUtility;

ElementLength::ElementLength(bool) : m_TakeGroup(true), m_WithBoard(true) {}

ElementLength::ElementLength(Vector2 p1, Vector2 p2, State state, bool takeGroup)
    : m_P1(p1), m_P2(p2), m_TakeGroup(takeGroup), m_WithBoard(true)
{
    m_State = state;
}

ElementLength::ElementLength(const ElementLineSegment& segment, State state, bool takeGroup)
    : ElementLength(segment.m_P1, segment.m_P2, state, takeGroup)
{
}

void ElementLength::FinishConstruction()
{
    ElementBase::FinishConstruction();
    // The default form stops here, so lengths made for reading or cloning use up no group of the
    // board.
    if (!m_WithBoard) {
        return;
    }
    const Levels::LevelController* controller = Levels::LevelController::instance;
    if (controller == nullptr) {
        return;
    }
    // The group comes before the look, since the material made below shows the group's colour.
    // When no group is free, GetAvailableGroup gives -1.
    if (m_TakeGroup && controller->elementGraphManager) {
        SetGroupID(controller->elementGraphManager->GetAvailableGroup());
    }
    SetSkinColor(Color::black());
}

std::shared_ptr<ElementBase> ElementLength::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    m_P1 = request.DecodeOptionalVector2("m_P1", Vector2::zero());
    m_P2 = request.DecodeOptionalVector2("m_P2", Vector2::zero());
    // A document without a group gives -1, the value of an ungrouped length.
    SetGroupID(request.DecodeOptionalInt("m_GroupID", -1));
    return shared_from_this();
}

Json::JsonObject ElementLength::GetData()
{
    Json::JsonObject data = ElementBase::GetData();
    data.Set("m_P1", Utilities::VectorExtensions::ToJson(m_P1));
    data.Set("m_P2", Utilities::VectorExtensions::ToJson(m_P2));
    data.Set("m_GroupID", m_GroupID);
    return data;
}

std::shared_ptr<ElementBase> ElementLength::Clone() const
{
    auto clone = Make<ElementLength>();
    clone->Copy(*this);
    return clone;
}

void ElementLength::Copy(const ElementBase& other)
{
    ElementBase::Copy(other);
    // Another kind of element is accepted without an error: its base part is copied and the ends
    // stay as they were.
    if (const auto* length = dynamic_cast<const ElementLength*>(&other)) {
        m_P1 = length->m_P1;
        m_P2 = length->m_P2;
    }
}

void ElementLength::CreateSkin()
{
    DestroySkin();
    auto skin = Skins::SkinManager::Instance().GetNewSkinLength();
    skin->element = this;
    m_SkinBase = skin;
}

std::shared_ptr<Skins::SkinLengthBase> ElementLength::GetSkinLength() const
{
    return std::dynamic_pointer_cast<Skins::SkinLengthBase>(m_SkinBase);
}

bool ElementLength::IsSamePlace(const ElementBase* other) const
{
    const auto* length = dynamic_cast<const ElementLength*>(other);
    if (length == nullptr) {
        return false;
    }
    auto near = [](Vector2 a, Vector2 b) { return EqualityUtility::AreSamePoint(a, b, 0.1f); };
    // Direction does not matter: (0, 0) to (10, 0) matches (10, 0) to (0, 0).
    return (near(m_P1, length->m_P1) && near(m_P2, length->m_P2)) ||
           (near(m_P1, length->m_P2) && near(m_P2, length->m_P1));
}

bool ElementLength::DoTouch(Vector2 pos, float tol) const
{
    // The second test is needed because the line runs on past the ends, where a point could still
    // pass the first.
    return ElementFunction::LineTouchPnt(pos, m_P1, m_P2, 2.0f * tol) &&
           ElementFunction::PntIsInsideSegmentSector(pos, m_P1, m_P2);
}

void ElementLength::Draw()
{
    if (!m_DrawElt) {
        return;
    }
    // Set-up runs while the stamp is zero. The mesh is made before it is given its layer, and the
    // group's material goes on last, so it is the one left in place.
    if (m_TimeStamp == 0.0f) {
        if (m_SkinBase) {
            m_SkinBase->SetSkinInfoFromState(m_State);
        }
        if (auto skin = GetSkinLength()) {
            Display::ShapeManager::Instance().CreateRibbonMeshFromSkin(skin);
        }
        if (m_SkinBase) {
            m_SkinBase->SetEltMeshLayer(ElementLayerManager::GetDefaultLayer(this));
        }
        SetSkinColor(Color::black());
    }
    // The new stamp ends the set-up; later calls do no more than renew it.
    m_TimeStamp = Platform::Core::Time::time();
}

Vector2 ElementLength::Snap(Vector2 pos) const
{
    return ElementFunction::PntProjectedOnSegment(pos, m_P1, m_P2);
}

std::optional<std::vector<Vector2>> ElementLength::GetPntShape() const
{
    return GetSnakeOutline(m_P1, m_P2);
}

// From (0, 0) to (100, 0), count is 11 and waves is 1. The outline has 15 points: x = 5 and 10,
// eleven waving points from about 13.6 to 86.4, then 90 and 95. The two ends themselves are not
// among them.
std::vector<Vector2> ElementLength::GetSnakeOutline(Vector2 A, Vector2 B)
{
    const Vector2 v = B - A;
    const float L = v.magnitude();
    const Vector2 f = v * 0.05f;
    // A board length never needs more than a few hundred points; the bound keeps
    // absurd ends from asking for billions, and ends that are not numbers give
    // the straight form.
    constexpr float kMaxCount = 100000.0f;
    const float wanted = std::isfinite(L) ? std::ceil(L / 10.0f) + 1.0f : 1.0f;
    // The bound is applied while the value is still a float, because converting one beyond the
    // range of int is undefined.
    const int count = static_cast<int>(std::min(wanted, kMaxCount));
    const int h = count - 1;
    const Vector2 p = ElementFunction::Normalize({v.y, -v.x}) * 5.0f;
    // The integer division adds a wave at every 15 points: a length of 130 gives 14 points and one
    // wave, 140 gives 15 points and two.
    const int waves = count / 15 + 1;

    std::vector<Vector2> points;
    // The four extra places are for the two straight points at each end.
    points.reserve(static_cast<std::size_t>(count) + 4);
    points.push_back(A + f);
    points.push_back(A + f * 2.0f);
    // The sine runs through whole turns from i = 0 to i = h, so the wave starts and ends on the
    // segment and joins the straight parts without a jump. At the largest count, i * waves reaches
    // about 667 million and still fits an int.
    for (int i = 0; i < count; ++i) {
        // With coinciding ends there is one point and no wave (the term would be 0/0).
        const float wave =
            h > 0 ? std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(i * waves) / static_cast<float>(h))
                  : 0.0f;
        points.push_back(A + f * 2.0f + v * (0.8f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count)) +
                         p * wave);
    }
    points.push_back(B - f * 2.0f);
    points.push_back(B - f);
    return points;
}

void ElementLength::SetSkinColor(Color)
{
    if (!m_SkinBase) {
        return;
    }
    auto material = m_HSV.CreateHSVMaterial();
    // The texture follows the state at this moment, so m_State must be set before the call.
    material->SetMainTexture(Platform::Render::Texture::Load(
        m_State == State::Contextible ? "Skin/Night/snakes/gris" : "Skin/Night/snakes/grisRuban"));
    m_SkinBase->SetMaterial(material);
}

void ElementLength::ComputeCollisionMaterial()
{
    ElementBase::ComputeCollisionMaterial();
    // The picking colour must be assigned before it is written into the material below.
    AssignColorID();
    if (m_CollisionMaterial) {
        m_CollisionMaterial->SetColor("_Color", m_ColorID);
        m_CollisionMaterial->SetMainTexture(Platform::Render::Texture::Load(CollisionMaskPath));
    }
}

bool ElementLength::IsSameLength(const ElementLength& other) const
{
    // Two ungrouped lengths both hold -1 and so pass the group test; their measured lengths then
    // decide.
    return m_GroupID == other.m_GroupID && std::fabs(GetLength() - other.GetLength()) < 0.1f;
}

void ElementLength::ColorSnakes(const std::vector<std::shared_ptr<ElementLength>>& list, int group)
{
    for (const auto& length : list) {
        if (!length) {
            continue;
        }
        length->SetGroupID(group);
        // The material is made anew after the group changes, because the old one would keep the
        // former colour.
        length->SetSkinColor(Color::black());
    }
}

int ElementLength::CompareColor(Color c1, Color c2)
{
    // The first channel that differs decides: (1, 0, 0) against (0, 1, 1) gives -1 on red alone,
    // and green and blue are not looked at.
    for (auto channel : {&Color::r, &Color::g, &Color::b}) {
        if (c1.*channel > c2.*channel) {
            return -1;
        }
        if (c1.*channel < c2.*channel) {
            return 1;
        }
    }
    return 0;
}

int ElementLength::CompareColor(const ElementLength& other) const
{
    // A length without a skin is compared as a default Color, so the comparison works before skins
    // exist.
    const Color mine = m_SkinBase ? m_SkinBase->GetColor() : Color();
    const Color theirs = other.m_SkinBase ? other.m_SkinBase->GetColor() : Color();
    return CompareColor(mine, theirs);
}

} // namespace Mirabon::Zovudedu::Core::Elements
