#pragma once
// The goals of a proof level. So far the goal kinds, the goal descriptor that
// level files store with the decoder the level reader uses, the icon paths of
// the kinds, the level's goals and the question whether they are all won.

#include "game/foundation/json/IJsonSerializable.h"
#include "game/foundation/json/JsonRequest.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboGoalManager {
public:
    // Level files store the member names.
    enum class ComboType {
        Length = 0,
        Angle = 1,
        Tri = 2,
        TriEquil = 3,
        TriIso = 4,
        TriRect = 5,
        Quad = 6,
        Paralg = 7,
        Diamond = 8,
        Rectangle = 9,
        Square = 10,
        Parallel = 11,
        Trapeze = 12,
        NbType = 13,
    };

    // One goal of a level: the kind and group of the counted elements and how many
    // are needed. Deserialize fills the receiver and returns it.
    class ComboDescriptor : public Json::IJsonSerializable<std::shared_ptr<ComboDescriptor>>,
                            public std::enable_shared_from_this<ComboDescriptor> {
    public:
        ComboDescriptor() = default;
        ComboDescriptor(ComboType t, int nb, int groupId) : type(t), m_GroupID(groupId), m_Nb(nb) {}

        ComboType type = ComboType::Length;
        // -1 accepts any group.
        int m_GroupID = -1;
        int m_Nb = 0;
        int crtNb = 0;
        int m_DisplayNb = 0;
        std::string m_GoalSndName = "Sounds/Gameplay/ShapeSuccess";

        // "m_Type" by member name (an unknown name reads as Length), "m_Nb",
        // "m_GroupID"; the counts start at 0.
        std::shared_ptr<ComboDescriptor> Deserialize(const Json::JsonObject* data) override;
        Json::JsonObject GetData() override;
    };

    // The decoder of the level reader's goal list: a new descriptor per object.
    class ComboDescriptorFactory : public Json::IJsonSerializable<std::shared_ptr<ComboDescriptor>> {
    public:
        static ComboDescriptorFactory& Instance();

        std::shared_ptr<ComboDescriptor> Deserialize(const Json::JsonObject* data) override;
        // Descriptors write themselves; the factory does not.
        std::optional<std::string> Serialize() override;
        Json::JsonObject GetData() override;
    };

    // One goal of the board: its descriptor and whether it is won.
    class ComboGoal {
    public:
        enum class State { Open = 0, Won = 1 };

        explicit ComboGoal(std::shared_ptr<ComboDescriptor> d) : descriptor(std::move(d)) {}

        std::shared_ptr<ComboDescriptor> descriptor;
        State state = State::Open;
    };

    static std::string_view ComboTypeName(ComboType type);
    // The resource path of a kind's icon in a look ("Normal", "Glow", "Grey",
    // "Gold"); the number only counts for lengths.
    static std::string ImageNameFromType(ComboType type, std::string_view look, int number);

    // Replaces the goals by one open goal per descriptor, in order.
    void InitGoal(const std::vector<std::shared_ptr<ComboDescriptor>>& descriptors);
    // No goal is still open (also without goals).
    bool IsGameWon() const;
    // Counts an element with the size of its run; goals are not counted yet.
    void ComputeGoalComplete(const std::shared_ptr<Core::Elements::ElementBase>& element, int nbElements,
                             bool displayName)
    {
        (void)element;
        (void)nbElements;
        (void)displayName;
    }
    // Counts an element with the number of board elements of exactly its class;
    // goals are not counted yet.
    void CheckCompleteGoalAuto(const std::shared_ptr<Core::Elements::ElementBase>& element) { (void)element; }

    std::vector<std::shared_ptr<ComboGoal>> comboGoals;
};

} // namespace Mirabon::Zovudedu::Core::Proofs

template <>
struct Mirabon::Zovudedu::Json::JsonEnumNames<Mirabon::Zovudedu::Core::Proofs::ComboGoalManager::ComboType> {
    using ComboType = Mirabon::Zovudedu::Core::Proofs::ComboGoalManager::ComboType;
    static constexpr std::pair<ComboType, std::string_view> values[] = {
        {ComboType::Length, "Length"},       {ComboType::Angle, "Angle"},
        {ComboType::Tri, "Tri"},             {ComboType::TriEquil, "TriEquil"},
        {ComboType::TriIso, "TriIso"},       {ComboType::TriRect, "TriRect"},
        {ComboType::Quad, "Quad"},           {ComboType::Paralg, "Paralg"},
        {ComboType::Diamond, "Diamond"},     {ComboType::Rectangle, "Rectangle"},
        {ComboType::Square, "Square"},       {ComboType::Parallel, "Parallel"},
        {ComboType::Trapeze, "Trapeze"},     {ComboType::NbType, "NbType"},
    };
};
