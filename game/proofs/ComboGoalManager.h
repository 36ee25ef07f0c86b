#pragma once
// The goals of a proof level: the goal kinds and their mapping from element
// class names, the goal descriptor that level files store with the decoder the
// level reader uses, the icon paths of the kinds in four looks, the layout
// slots of the goal bar, the counting of every element a tap, a proof, a morph
// or a replayed hint produces, and the question whether all goals are won.

#include "game/foundation/json/IJsonSerializable.h"
#include "game/foundation/json/JsonRequest.h"

#include "platform/core/Rect.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Level;
}

namespace Platform::Render {
class Texture;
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

    enum class GoalState { Open = 0, Won = 1 };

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
        // The count reached, and the count shown (raised when the goal effect arrives).
        int crtNb = 0;
        int m_DisplayNb = 0;
        std::string m_GoalSndName = "Sounds/Gameplay/ShapeSuccess";

        // Kind, count and group; the counts at 0.
        std::shared_ptr<ComboDescriptor> Clone() const;
        // Same kind, and either group is -1 or both are equal.
        bool IsSameGoal(const ComboDescriptor& rhs) const;
        bool IsSame(const ComboDescriptor& rhs) const;
        // False once full; otherwise schedules on the main timeline, after the
        // proof-effect move time, one more shown item and the goal sound.
        bool Increment();
        std::string GetStrValue() const;
        bool IsCrtNbUpdated() const { return crtNb == m_DisplayNb; }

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

    // One goal of the board: its own copy of the level's descriptor and whether it is won.
    class ComboGoal {
    public:
        explicit ComboGoal(const ComboDescriptor& d) : descriptor(d.Clone()) {}

        std::shared_ptr<ComboDescriptor> descriptor;
        GoalState m_State = GoalState::Open;
        // Items counted whose booking waits for the goal effect to arrive: they
        // already fill the goal, so a quick second item goes to the next goal.
        int m_PendingNb = 0;
    };

    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;
    using Rect = Platform::Core::Rect;

    // Loads the four looks of every kind that has a "Normal" icon.
    ComboGoalManager();

    static std::string_view ComboTypeName(ComboType type);
    // The member of an exact member name (a decimal number names the member of
    // that value); none for anything else.
    static std::optional<ComboType> ParseComboType(std::string_view name);
    static ComboType ComboTypeFromElementName(std::string_view className);
    // Kinds met by one tapped run of exactly the goal's count (lengths, angles,
    // direction markers); the others count one item at a time.
    static bool IsRunKind(ComboType type);
    // The resource path of a kind's icon in a look ("Normal", "Glow", "Grey",
    // "Gold"); the number only counts for lengths.
    static std::string ImageNameFromType(ComboType type, std::string_view look, int number);
    // The "Gold" icon.
    static TexturePtr GetTextureFromGoalType(ComboType type, int number);
    static TexturePtr GetTextureFromGoalName(std::string_view className);
    TexturePtr GetGoalTexture(const ComboGoal& goal) const;

    // The goals, then the level's proof kinds. A kind list naming no kind is
    // refused whole, with a log line naming it.
    void Init(const Levels::Level& level);
    // Replaces the goals by one open goal per descriptor, in order, and lays out
    // the goal bar's slots: one per Length goal, m_Nb per other goal, spaced
    // evenly inside the goal background.
    void InitGoal(const std::vector<std::shared_ptr<ComboDescriptor>>& descriptors);
    // Counts an element with the size of its run towards the first goal of its
    // kind and group that can still take it; only that goal is booked.
    void ComputeGoalComplete(const ElementPtr& element, int nbElements, bool displayName);
    // Counts an element with the number of board elements of exactly its class,
    // then runs the current tutorial's success test.
    void CheckCompleteGoalAuto(const ElementPtr& element);
    bool IsGoalComplete(ComboType type, int nb, int groupId);
    bool AreGoalEltNComplete(std::string_view className, int nb, int groupId);
    // No goal is still open (also without goals).
    bool IsGameWon() const;
    bool IsComboTypeEnabled(std::string_view className) const;
    // An open goal of that class's kind exists.
    bool IsGoalTypePresent(std::string_view className) const;
    // Every goal of the same kind and count as the given one.
    void SetShowGoal(const ComboGoal& goal, bool visible);
    bool AreGoalsVisible() const;
    // The goal's slot; a kind other than Length moves one spacing right per item
    // (crtIndex, or the goal's count reached when negative).
    Rect GetGoalTargetRect(int goalIndex, int crtIndex) const;
    Platform::Core::Vector2 GetGoalTargetPos(int goalIndex, int crtIndex) const;
    // The goal bubbles show the goals; the bar itself draws nothing.
    void Draw() {}

    std::vector<std::shared_ptr<ComboGoal>> comboGoals;
    std::vector<ComboType> enabledComboType;
    std::vector<Rect> comboGoalRects;
    std::vector<bool> showGoals;
    std::map<ComboType, TexturePtr> m_DCbTypeTexOpen;
    std::map<ComboType, TexturePtr> m_DCbTypeTexGlow;
    std::map<ComboType, TexturePtr> m_DCbTypeTexGrey;
    std::map<ComboType, TexturePtr> m_DCbTypeTexWon;
    int m_CompletedGoalIndex = -1;
    float goalItemWidthSpacing = 0.0f;
    float m_GoalItemHeightOffset = 5.0f;
    float m_GoalItemTexRatio = 0.35f;
};

} // namespace Mirabon::Zovudedu::Core::Proofs

template <>
struct Mirabon::Zovudedu::Json::JsonEnumNames<Mirabon::Zovudedu::Core::Proofs::ComboGoalManager::ComboType> {
    using ComboType = Mirabon::Zovudedu::Core::Proofs::ComboGoalManager::ComboType;
    static constexpr std::pair<ComboType, std::string_view> values[] = {
        {ComboType::Length, "Length"},       {ComboType::Angle, "Angle"},   {ComboType::Tri, "Tri"},
        {ComboType::TriEquil, "TriEquil"},   {ComboType::TriIso, "TriIso"}, {ComboType::TriRect, "TriRect"},
        {ComboType::Quad, "Quad"},           {ComboType::Paralg, "Paralg"}, {ComboType::Diamond, "Diamond"},
        {ComboType::Rectangle, "Rectangle"}, {ComboType::Square, "Square"}, {ComboType::Parallel, "Parallel"},
        {ComboType::Trapeze, "Trapeze"},     {ComboType::NbType, "NbType"},
    };
};
