/*
 * Places a badge on a line, keeps it there when moved, and draws it. Position and direction define
 * the marker; its footprint, angle, material and character are derived from them and are filled by
 * the first Draw. From then on Draw refreshes the footprint and leaves the picture to the
 * character if there is one. Picking and the character both read that footprint, so it has to be
 * computed before them. The two pictures are shared by the whole class and loaded on first use.
 */
#include "game/elements/kinds/ElementMacaron.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/characters/ElementCharacterMac.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/foundation/json/JsonRequest.h"
#include "game/foundation/json/VectorExtensions.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Random.h"
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Gui::GUI;
using Utilities::GUIUtility;

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// The angle between two directions taken as lines (0 to pi/2); pi/2 when one is zero.
float LineAngle(Vector2 u, Vector2 v)
{
    const float cross = u.x * v.y - u.y * v.x;
    const float dot = Vector2::Dot(u, v);
    // Both products vanish when a direction is zero; the right angle returned then fails the
    // parallel test in IsOnSameLine.
    if (cross == 0.0f && dot == 0.0f) {
        return std::numbers::pi_v<float> / 2.0f;
    }
    const float a = std::fabs(std::atan2(cross, dot));
    // Folds the two senses together: 179 degrees apart counts as 1.
    return std::min(a, std::numbers::pi_v<float> - a);
}

Rect ScaledAboutCentre(Rect r, Vector2 scale)
{
    const Vector2 c = r.center();
    const float w = r.width * scale.x;
    const float h = r.height * scale.y;
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

} // namespace

ElementMacaron::ElementMacaron(const ElementLineBase& line)
{
    const Vector2 p1 = line.m_P1;
    const Vector2 p2 = line.m_P2;
    m_Direction = ElementFunction::Normalize(p2 - p1);
    // r = 1 lands on P1, r = 5 one fifth of the way from P2 towards P1.
    const float r = Platform::Core::Random::Range(1.0f, 5.0f);
    // On a line from (0, 0) to (100, 0), r = 1 gives x 0, r = 2 gives 50 and r = 5 gives 80. As r
    // divides, places crowd towards P2. Coinciding points need no division and give P2.
    m_Pnt = Vector2::Distance(p1, p2) <= 0.00001f ? p2 : p2 + (p1 - p2) / r;
}

std::shared_ptr<ElementBase> ElementMacaron::Deserialize(const Json::JsonObject* data)
{
    // Null data is read as an empty object and so meets the same check for required fields.
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    m_Pnt = request.DecodeType<Vector2>("m_Pnt");
    m_Direction = request.DecodeType<Vector2>("m_Direction");
    // The group may be absent. It is set through SetGroupID and not written to the field, because
    // the colour has to follow it.
    SetGroupID(request.OptionalIntField("m_GroupID", -1));
    return shared_from_this();
}

Json::JsonObject ElementMacaron::GetData()
{
    Json::JsonObject data = ElementBase::GetData();
    data.Set("m_Pnt", Utilities::VectorExtensions::ToJson(m_Pnt));
    data.Set("m_Direction", Utilities::VectorExtensions::ToJson(m_Direction));
    data.Set("m_GroupID", m_GroupID);
    return data;
}

std::shared_ptr<ElementBase> ElementMacaron::Clone() const
{
    auto clone = Make<ElementMacaron>();
    clone->Copy(*this);
    // Set after Copy, so that the clone's age starts now whatever the copy brought along.
    clone->m_TimeOfCreation = Platform::Core::Time::time();
    return clone;
}

void ElementMacaron::Copy(const ElementBase& other)
{
    ElementBase::Copy(other);
    // Another kind hands over only its base fields; the group comes with them, so it is not
    // repeated here.
    if (const auto* mac = dynamic_cast<const ElementMacaron*>(&other); mac && mac != this) {
        m_Pnt = mac->m_Pnt;
        m_Direction = mac->m_Direction;
    }
}

bool ElementMacaron::IsSamePlace(const ElementBase* other) const
{
    // The cast also turns null into null, so a null argument gives false.
    const auto* mac = dynamic_cast<const ElementMacaron*>(other);
    return mac != nullptr && IsOnSameLine(*mac);
}

bool ElementMacaron::IsOnSameLine(const ElementMacaron& other) const
{
    if (m_Direction.sqrMagnitude() == 0.0f) {
        return false;
    }
    const Vector2 d = other.m_Pnt - m_Pnt;
    // The cross product over the length is the perpendicular distance, so the direction need not
    // be a unit vector. From (0, 0) along (1, 0), the point (500, 0.9) is 0.9 away and passes.
    const float distance = std::fabs(d.x * m_Direction.y - d.y * m_Direction.x) / m_Direction.magnitude();
    return distance <= 1.0f && LineAngle(m_Direction, other.m_Direction) < 0.001f;
}

void ElementMacaron::SetPos(Vector2 pos)
{
    const float len2 = m_Direction.sqrMagnitude();
    if (len2 == 0.0f) {
        m_Pnt = pos;
        return;
    }
    // From (40, 10) along (1, 0), the position (70, 55) gives a dot product of 30 and moves the
    // marker to (70, 10). Dividing by the squared length keeps this right for directions of other
    // lengths.
    m_Pnt = m_Pnt + m_Direction * (Vector2::Dot(pos - m_Pnt, m_Direction) / len2);
}

void ElementMacaron::ComputeAngle()
{
    // In degrees, as the GUI rotation expects. Draw calls this on the first draw only, so a later
    // change of m_Direction needs its own call.
    m_Angle = std::atan2(m_Direction.y, m_Direction.x) * kRadToDeg;
}

float ElementMacaron::LevelMarkerZoom()
{
    const auto* board = Levels::LevelController::instance;
    return board != nullptr && board->level ? board->level->zoomMacaron : 1.0f;
}

void ElementMacaron::LoadTextures()
{
    // m_Tex stands for both pictures; while it is null, each call tries to load them again.
    if (!m_Tex) {
        m_Tex = Platform::Render::Texture::Load("Skin/ShapesHead/inZeGame/Parallele");
        m_ColTex = Platform::Render::Texture::Load("Skin/Vorrel/macaronPCol");
    }
}

void ElementMacaron::ResetStatics()
{
    m_Tex.reset();
    m_ColTex.reset();
}

Rect ElementMacaron::Footprint(Vector2 position, float scale)
{
    // Without a loaded picture the footprint has no size, so LoadTextures has to run first.
    const float w = m_Tex ? static_cast<float>(m_Tex->width()) : 0.0f;
    const float h = m_Tex ? static_cast<float>(m_Tex->height()) : 0.0f;
    const Rect square(position.x - w * 0.5f, position.y - h * 0.5f, w, w);
    return ScaledAboutCentre(square, {scale, scale});
}

ElementMacaron::Rect ElementMacaron::GetDrawRect(Rect rect) const
{
    const float zoom = LevelMarkerZoom();
    return ScaledAboutCentre(rect, {m_FxZoom.x * zoom, m_FxZoom.y * zoom});
}

void ElementMacaron::DrawPicture(Rect boardRect)
{
    if (!m_Tex) {
        return;
    }
    const Rect screen = GUIUtility::AdaptRealToScreen(GetDrawRect(boardRect));
    // The matrix is shared by whatever is drawn next: unless it is put back, later drawing would
    // be turned too.
    const auto saved = GUI::matrix();
    GUI::RotateAroundPivot(m_Angle, GUIUtility::AdaptRealToScreen(boardRect.center()));
    GUI::DrawTexture(screen, m_Tex, Rect(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0, 0, Color::white(), m_Material);
    GUI::SetMatrix(saved);
}

void ElementMacaron::Draw()
{
    LoadTextures();
    // A zero stamp means not drawn yet. The material takes m_HSV as it is now, and the angle must
    // be ready before the character, which is turned by it.
    if (m_TimeStamp == 0.0f) {
        m_Material = m_HSV.CreateHSVMaterial();
        ComputeAngle();
        // The footprint first, so that the character starts where the marker stands.
        m_Rct = Footprint(m_Pnt, 0.5f * LevelMarkerZoom());
        CreateAndAddCharacter();
    }
    ElementBase::Draw();
    // A hidden marker has its character by now, but its footprint is not refreshed.
    if (!m_DrawElt) {
        return;
    }
    // Refreshed even when the character does the drawing, because DrawCollision fills this
    // rectangle.
    m_Rct = Footprint(m_Pnt, 0.5f * LevelMarkerZoom());
    // A marker with a character is seen as it: the character manager draws it.
    if (m_Character) {
        return;
    }
    DrawPicture(m_Rct);
}

void ElementMacaron::DrawMe(Vector2 position)
{
    // Leaves m_Pnt and m_Rct alone, but uses the angle and material that the first Draw prepared.
    LoadTextures();
    DrawPicture(Footprint(position, 0.75f * LevelMarkerZoom()));
}

void ElementMacaron::DrawCollision(const std::shared_ptr<Material>&, Color color)
{
    LoadTextures();
    if (!m_ColTex) {
        return;
    }
    const Color saved = GUI::color();
    GUI::SetColor(color);
    // Uses the footprint of the last Draw, without the marker's turn or effect zoom.
    GUI::DrawTexture(GUIUtility::AdaptRealToScreen(m_Rct), m_ColTex);
    GUI::SetColor(saved);
}

void ElementMacaron::CreateAndAddCharacter()
{
    // A reset skin makes the character again at the next draw: the one made
    // before leaves the manager, or both would be drawn.
    if (m_Character) {
        Characters::ElementCharacterManager::Instance().RemoveCharacter(m_Character);
    }
    m_Character = CreateCharacter();
    if (m_Character) {
        Characters::ElementCharacterManager::Instance().AddCharacter(m_Character);
    }
}

std::shared_ptr<ElementBase::ElementCharacterBase> ElementMacaron::CreateCharacter()
{
    // The marker owns its character, so it hands itself over weakly; a strong reference back would
    // keep both alive for good.
    auto character = std::make_shared<Characters::ElementCharacterMac>(weak_from_this());
    // Reads m_Rct as it stands, so a character made before a footprint exists would start at zero.
    const Rect rect = GetDrawRect();
    character->Init(rect.center(), rect.width);
    // The badge turns along the marker's line.
    character->SetOrientation(m_Angle);
    return character;
}

} // namespace Mirabon::Zovudedu::Core::Elements

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Elements::ElementMacaron", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Elements::ElementMacaron::ResetStatics(); });
} // namespace
