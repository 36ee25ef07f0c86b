#include "game/elements/kinds/ElementPoint.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementKind.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/json/VectorExtensions.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;
using Skins::SkinManager;
using Skins::SkinPntBase;

ElementPoint::ElementPoint() = default;

ElementPoint::ElementPoint(Vector2 pos, State state) : m_Pos(pos), m_SkinStateAtStart(state)
{
    m_State = state;
}

void ElementPoint::FinishConstruction()
{
    // The skin is made once, by the point, then put in the starting state: a
    // skin the base made first would be replaced before anything could see it.
    FinishClass();
    CreateSkin();
    LastSkin = SkinManager::Instance().GetStyleName();
    if (auto* skin = m_SkinBase ? m_SkinBase->AsSkinPnt() : nullptr) {
        skin->SetState(m_SkinStateAtStart);
    }
}

std::shared_ptr<SkinPntBase> ElementPoint::GetSkinPnt() const
{
    return m_SkinBase && m_SkinBase->AsSkinPnt() != nullptr ? std::static_pointer_cast<SkinPntBase>(m_SkinBase)
                                                            : nullptr;
}

std::shared_ptr<ElementBase> ElementPoint::Clone() const
{
    auto clone = Make<ElementPoint>();
    clone->Copy(*this);
    return clone;
}

void ElementPoint::Copy(const ElementBase& other)
{
    ElementBase::Copy(other);
    if (const auto* pnt = dynamic_cast<const ElementPoint*>(&other)) {
        m_Pos = pnt->m_Pos;
        SetMinimized(pnt->m_IsMinimized);
    }
}

void ElementPoint::CreateSkin()
{
    DestroySkin();
    auto skin = SkinManager::Instance().GetNewSkinPnt();
    skin->element = this;
    // The level editor shows every point full size.
    if (Levels::LevelController::IsInEditorMode()) {
        m_IsMinimized = false;
    }
    skin->SetMinimized(m_IsMinimized);
    m_SkinBase = std::move(skin);
}

void ElementPoint::SetMinimized(bool value)
{
    m_IsMinimized = value;
    // Through the skin in place: every crossing point is made small, and a
    // shared copy would count up and down for it.
    if (auto* skin = m_SkinBase ? m_SkinBase->AsSkinPnt() : nullptr) {
        skin->SetMinimized(value);
    }
}

bool ElementPoint::IsSamePlace(const ElementBase* other) const
{
    if (other == nullptr || !ElementKind::Is(*other, EltKind::PointKind)) {
        return false;
    }
    return ElementFunction::IsSamePlace(m_Pos, static_cast<const ElementPoint*>(other)->m_Pos);
}

bool ElementPoint::DoTouch(Vector2 pos, float tol) const
{
    return m_Pos.x >= pos.x - tol && m_Pos.x < pos.x + tol && m_Pos.y >= pos.y - tol && m_Pos.y < pos.y + tol;
}

void ElementPoint::Draw()
{
    if (!m_DrawElt) {
        return;
    }
    const std::string& style = SkinManager::Instance().GetStyle();
    if (style != LastSkin) {
        CreateSkin();
        LastSkin = style;
        if (auto skin = GetSkinPnt()) {
            skin->TakeOverState(m_State);
        }
    }
    if (auto skin = GetSkinPnt()) {
        skin->Draw(m_Pos, m_FxZoom);
    }
}

std::shared_ptr<ElementBase> ElementPoint::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    m_Pos = request.DecodeType<Vector2>("m_Pos");
    // Only the flag: the skin keeps the look it has.
    m_IsMinimized = request.OptionalBooleanField("m_IsMinimized", false);
    return shared_from_this();
}

Json::JsonObject ElementPoint::GetData()
{
    Json::JsonObject data = ElementBase::GetData();
    data.Set("m_Pos", Utilities::VectorExtensions::ToJson(m_Pos));
    data.Set("m_IsMinimized", m_IsMinimized);
    return data;
}

Vector2 ElementPoint::Snap(Vector2) const
{
    return m_Pos;
}

} // namespace Mirabon::Zovudedu::Core::Elements
