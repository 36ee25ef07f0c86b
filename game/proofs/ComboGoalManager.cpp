#include "game/proofs/ComboGoalManager.h"

#include "game/elements/ElementFactory.h"

namespace Mirabon::Zovudedu::Core::Proofs {

std::string_view ComboGoalManager::ComboTypeName(ComboType type)
{
    for (const auto& [value, name] : Json::JsonEnumNames<ComboType>::values) {
        if (value == type) {
            return name;
        }
    }
    return "NbType";
}

std::string ComboGoalManager::ImageNameFromType(ComboType type, std::string_view look, int number)
{
    static constexpr std::string_view shapeParts[] = {
        "/TriangleQuelconque", "/TriangleEquilateral", "/TriangleIsocele", "/TriangleRectangle", "/Quadrilatere",
        "/Parallelogramme",    "/Losange",             "/Rectangle",       "/Carre",            "/Parallele",
        "/Trapeze",
    };
    const int kind = static_cast<int>(type);
    if (type == ComboType::Length) {
        return "Skin/ShapesHead/but/Cerise" + std::to_string(number);
    }
    if (type == ComboType::Angle) {
        const std::string_view suffix = look == "Glow" ? "glow" : look == "Gold" ? "gold" : "nb";
        return "Skin/Goal/angle60" + std::string(suffix);
    }
    if (kind >= 2 && kind <= 12) {
        const std::string_view folder = look == "Grey" ? "butgris" : (look == "Gold" || look == "Glow") ? "but" : "inZeGame";
        return "Skin/ShapesHead/" + std::string(folder) + std::string(shapeParts[kind - 2]);
    }
    return "Skin/Goal/5";
}

void ComboGoalManager::InitGoal(const std::vector<std::shared_ptr<ComboDescriptor>>& descriptors)
{
    comboGoals.clear();
    for (const auto& descriptor : descriptors) {
        if (descriptor) {
            comboGoals.push_back(std::make_shared<ComboGoal>(descriptor));
        }
    }
}

bool ComboGoalManager::IsGameWon() const
{
    for (const auto& goal : comboGoals) {
        if (goal->state == ComboGoal::State::Open) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<ComboGoalManager::ComboDescriptor> ComboGoalManager::ComboDescriptor::Deserialize(
    const Json::JsonObject* data)
{
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    type = request.DecodeOptionalEnum<ComboType>("m_Type", ComboType::Length);
    m_Nb = request.DecodeOptionalInt("m_Nb", 0);
    m_GroupID = request.DecodeOptionalInt("m_GroupID", -1);
    crtNb = 0;
    m_DisplayNb = 0;
    return shared_from_this();
}

Json::JsonObject ComboGoalManager::ComboDescriptor::GetData()
{
    Json::JsonObject data;
    data.Set("m_Type", std::string(ComboTypeName(type)));
    data.Set("m_Nb", m_Nb);
    data.Set("m_GroupID", m_GroupID);
    return data;
}

ComboGoalManager::ComboDescriptorFactory& ComboGoalManager::ComboDescriptorFactory::Instance()
{
    static ComboDescriptorFactory instance;
    return instance;
}

std::shared_ptr<ComboGoalManager::ComboDescriptor> ComboGoalManager::ComboDescriptorFactory::Deserialize(
    const Json::JsonObject* data)
{
    return std::make_shared<ComboDescriptor>()->Deserialize(data);
}

std::optional<std::string> ComboGoalManager::ComboDescriptorFactory::Serialize()
{
    throw Elements::NotImplementedException();
}

Json::JsonObject ComboGoalManager::ComboDescriptorFactory::GetData()
{
    throw Elements::NotImplementedException();
}

} // namespace Mirabon::Zovudedu::Core::Proofs
