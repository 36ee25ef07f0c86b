#include "game/elements/kinds/ElementLength.h"

#include "game/construction/display/ShapeManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/SkinLengthBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/json/VectorExtensions.h"
#include "game/levels/LevelController.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

ElementLength::ElementLength(Vector2 p1, Vector2 p2, State state, bool takeGroup)
    : m_P1(p1), m_P2(p2), m_TakeGroup(takeGroup), m_WithBoard(true)
{
    m_State = state;
}

void ElementLength::FinishConstruction()
{
    ElementBase::FinishConstruction();
    if (!m_WithBoard) {
        return;
    }
    const Levels::LevelController* controller = Levels::LevelController::instance;
    if (controller == nullptr) {
        return;
    }
    if (m_TakeGroup && controller->elementGraphManager) {
        SetGroupID(controller->elementGraphManager->GetAvailableGroup());
    }
    SetSkinColor(Color::black());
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

void ElementLength::SetSkinColor(Color)
{
    if (!m_SkinBase) {
        return;
    }
    auto material = m_HSV.CreateHSVMaterial();
    material->SetMainTexture(Platform::Render::Texture::Load(
        m_State == State::Contextible ? "Skin/Night/snakes/gris" : "Skin/Night/snakes/grisRuban"));
    m_SkinBase->SetMaterial(material);
}

void ElementLength::Draw()
{
    if (m_TimeStamp == 0.0f) {
        if (m_SkinBase) {
            m_SkinBase->SetSkinInfoFromState(m_State);
        }
        if (auto skin = GetSkinLength()) {
            Display::ShapeManager::Instance().CreateRibbonMeshFromSkin(skin);
        }
    }
    m_TimeStamp = Platform::Core::Time::time();
}

std::optional<std::vector<Vector2>> ElementLength::GetPntShape() const
{
    return ElementLineSegment::GetPntShapeLL(m_P1, m_P2);
}

std::shared_ptr<ElementBase> ElementLength::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    m_P1 = request.DecodeOptionalVector2("m_P1", Vector2::zero());
    m_P2 = request.DecodeOptionalVector2("m_P2", Vector2::zero());
    SetGroupID(request.OptionalIntField("m_GroupID", -1));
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

} // namespace Mirabon::Zovudedu::Core::Elements
