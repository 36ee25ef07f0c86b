#pragma once
// The proof input of the board: turns the pointer's taps into proof steps. A tap
// on a shape, a circle or a carrier line selects a context; a tap on a selectable
// length, angle or direction marker appends a node to the tapped sequence, after
// which every definition of the bank tests it; a second tap on the context shape
// within the double-tap window shows the shape's defining properties. Taps are
// read by picking colour under the finger. The sequence lapses 3 s after its
// latest accepted tap.

#include "game/foundation/input/MouseController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Actions {
class ActCbSelectBase;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementLineBase;
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Level;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboDefinitionBank;
class ComboInputCircleSnake;

class ComboInputManager {
public:
    using Evt = Input::MouseController::Evt;
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;

    enum class Theorem { CircleToLength = 0, OppAngles = 1, OppAngles90 = 2, AltIntAngles = 3, AltIntAnglesRec = 4, NbMax = 5 };

    // One tapped element of a proof sequence with its selection feedback.
    class ComboNode {
    public:
        explicit ComboNode(ElementPtr elt) : element(std::move(elt)) {}
        ElementPtr element;
        std::shared_ptr<Actions::ActCbSelectBase> actionSelect;
    };
    using NodePtr = std::shared_ptr<ComboNode>;
    using Nodes = std::vector<NodePtr>;

    static constexpr float DoubleClickTimeMax = 1.5f;
    static constexpr float ComboLapse = 3.0f;

    ComboInputManager();
    ~ComboInputManager();
    ComboInputManager(const ComboInputManager&) = delete;
    ComboInputManager& operator=(const ComboInputManager&) = delete;

    // The member of a theorem name (exact; a decimal number names the member of
    // that value); none for anything else.
    static std::optional<Theorem> ParseTheorem(std::string_view name);
    // Reads the level's theorems and the pickable kinds. A list naming an unknown
    // theorem is refused whole, with a log line naming it.
    void Initialize(const Levels::Level& level);
    void Update();
    // The circle gesture's snake while it runs.
    void Draw();
    void FrontDraw() {}

    void ComputeClickUp(const Evt& evt);
    // Proof drags draw with the pen, whose stroke the traced-shape recogniser
    // reads; a drag start switches the stoned-point effect on.
    void DragStart(const Evt& evt);
    void DragMove(const Evt& evt);
    void DragEnd(const Evt& evt);
    bool IsADoubleClick(const Evt& evt);
    bool ComputeDoubleClick(const Evt& evt);
    // Tests every definition of the bank on the node list, in bank order.
    void NewEvent(Nodes& nodes);
    void AddNode(const NodePtr& node);
    void ResetInputNode();
    void InitializeTimer();
    bool IsTheoremActive(Theorem theorem) const;
    // Two lines found parallel by a proof and not yet marked so get a pair of
    // direction markers of a new group, between the drag's start and the finger;
    // false when they share a marker group already.
    bool TestParallel(const std::shared_ptr<Elements::ElementLineBase>& line1,
                      const std::shared_ptr<Elements::ElementLineBase>& line2);

    bool skipNextFrame = false;
    std::vector<Theorem> enabledTheorems;
    std::vector<std::string> clickTypes;
    std::vector<std::string> dragTypes;
    std::vector<std::string> doubleClickTypes;
    std::shared_ptr<ComboDefinitionBank> comboDefinitionBank;
    float comboStartTime = 0.0f;
    bool comboHasStarted = false;
    float snapInputDistance = 50.0f;
    bool blockInput = false;
    Nodes inputCombos;
    Input::MouseController* mouseController = nullptr;
    std::vector<std::string> snappabbleContexts;
    std::shared_ptr<ComboInputCircleSnake> inputCircleSnake;
    float doubleClickStartTime = 0.0f;

private:
    ElementPtr PickUnderTap(const Evt& evt, const std::vector<std::string>& classes, float distance) const;
    // The opposite-angle tap; true when the tap is used up.
    bool ComputeOppositeAngleTap(const Evt& evt, const ElementPtr& angle);
    void ComputeContextTap(const Evt& evt);
    void SelectContext(const ElementPtr& element);
};

} // namespace Mirabon::Zovudedu::Core::Proofs
