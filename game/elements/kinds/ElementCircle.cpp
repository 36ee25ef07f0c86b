/*
 * Models a circle by its centre, its radius and the point it was drawn through, and shows it as a
 * ribbon mesh. The radius sets the size, while the first point only sets the angle at which the
 * outline starts. The outline walks a shared table of turns from that angle. The mesh is built on
 * the first draw, and later draws reuse it.
 */
#include "game/elements/kinds/ElementCircle.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementKind.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/json/VectorExtensions.h"

#include "platform/core/Time.h"

#include <cmath>
#include <stdexcept>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

namespace {
// The outline's turns from its first point, one degree apart, the step added up
// in single precision: that gives the 361st a full turn after the first. They are
// the same for every circle, so they are added up once.
const std::vector<float>& OutlineTurns()
{
    static const std::vector<float> turns = [] {
        std::vector<float> t;
        t.reserve(361);
        // The turns must stay a running float sum: computing each as index times step would round
        // differently and change the outline's exact values, perhaps even their number.
        for (float a = 0.0f; a < 6.2831855f; a += 0.017453292f) {
            t.push_back(a);
        }
        return t;
    }();
    return turns;
}
} // namespace

ElementCircle::ElementCircle(Vector2 center, Vector2 pntOnCircle, State state)
    : m_Center(center), m_FirstPntOnCircle(pntOnCircle), m_Radius(Vector2::Distance(center, pntOnCircle))
{
    m_State = state;
}

std::shared_ptr<ElementBase> ElementCircle::Clone() const
{
    auto clone = Make<ElementCircle>();
    clone->Copy(*this);
    return clone;
}

void ElementCircle::Copy(const ElementBase& other)
{
    const auto* circle = dynamic_cast<const ElementCircle*>(&other);
    // The type is checked before anything is written, so a refused copy leaves this circle as it
    // was.
    if (circle == nullptr) {
        throw std::invalid_argument("ElementCircle.Copy : Wrong type of src");
    }
    ElementBase::Copy(other);
    m_Center = circle->m_Center;
    m_FirstPntOnCircle = circle->m_FirstPntOnCircle;
    m_Radius = circle->m_Radius;
}

void ElementCircle::CreateSkin()
{
    DestroySkin();
    auto skin = Skins::SkinManager::Instance().GetNewSkinLine();
    skin->element = this;
    m_SkinBase = skin;
}

std::shared_ptr<Skins::SkinLineBase> ElementCircle::GetSkinLine() const
{
    return std::dynamic_pointer_cast<Skins::SkinLineBase>(m_SkinBase);
}

bool ElementCircle::IsSamePlace(const ElementBase* other) const
{
    // The stored kind: the duplicate searches ask every element they pass.
    if (other == nullptr || !ElementKind::Is(*other, EltKind::CircleKind)) {
        return false;
    }
    // The kind check above is what makes this unchecked cast valid.
    const auto* circle = static_cast<const ElementCircle*>(other);
    return ElementFunction::IsSamePlace(m_Center, circle->m_Center) && std::fabs(m_Radius - circle->m_Radius) < 0.1f;
}

bool ElementCircle::DoTouch(Vector2 pos, float radius) const
{
    // The distance is taken to the line itself: with radius 5, a point 5.5 from the centre is 0.5
    // away, and the centre is 5 away.
    return std::fabs(m_Radius - Vector2::Distance(m_Center, pos)) <= radius;
}

Vector2 ElementCircle::Snap(Vector2 pos) const
{
    const Vector2 d = pos - m_Center;
    const float length = d.magnitude();
    // The centre has no direction to project along and would divide by zero, so the point at +x is
    // chosen.
    if (length == 0.0f) {
        return {m_Center.x + m_Radius, m_Center.y};
    }
    return m_Center + d / length * m_Radius;
}

std::optional<std::vector<Vector2>> ElementCircle::GetPntShape() const
{
    // The first point gives only a direction, so it need not lie on the circle. If it equals the
    // centre, atan2(0, 0) is 0 and the outline starts at +x.
    const Vector2 first = m_FirstPntOnCircle - m_Center;
    const float start = std::atan2(first.y, first.x);
    const std::vector<float>& turns = OutlineTurns();
    // Sized to the turns beforehand, because the loop writes through a bare pointer that checks no
    // bounds.
    std::vector<Vector2> points(turns.size());
    Vector2* out = points.data();
    for (const float a : turns) {
        const float t = start + a;
        *out++ = m_Center + Vector2(std::cos(t), std::sin(t)) * m_Radius;
    }
    return points;
}

void ElementCircle::Draw()
{
    // A zero stamp marks a circle not drawn yet. The state goes to the skin before the ribbon is
    // made from it, and the stamp set below keeps later calls from building it again.
    if (m_TimeStamp == 0.0f) {
        if (m_SkinBase) {
            m_SkinBase->SetSkinInfoFromState(m_State);
        }
        if (auto skin = GetSkinLine()) {
            Display::ShapeManager::Instance().CreateRibbonMeshFromSkin(skin);
        }
    }
    m_TimeStamp = Platform::Core::Time::time();
    if (auto skin = GetSkinLine()) {
        skin->Draw();
    }
}

std::shared_ptr<ElementBase> ElementCircle::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    // m_FirstPntOnCircle is not read, so it keeps its value, the origin on a newly made circle.
    m_Center = request.DecodeType<Vector2>("m_Center");
    m_Radius = request.OptionalFloatField("m_Radius", 0.0f);
    return shared_from_this();
}

Json::JsonObject ElementCircle::GetData()
{
    Json::JsonObject data = ElementBase::GetData();
    data.Set("m_Center", Utilities::VectorExtensions::ToJson(m_Center));
    data.Set("m_Radius", m_Radius);
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Elements
