#pragma once
// The proof input of the board: turns the pointer's taps into proof steps. A tap
// on a shape, a circle or a carrier line selects a context; a tap on a selectable
// length, angle or direction marker appends a node to the tapped sequence, after
// which every definition of the bank tests it; a second tap on the context shape
// within the double-tap window shows the shape's defining properties. Taps are
// read by picking colour under the finger. The sequence lapses 3 s after its
// latest accepted tap. A drag drags a copy of a selectable angle (the
// opposite-angle gesture, or the angle projection in a one-line context), drags a
// direction marker so that its group fuses with others, runs the circle gesture,
// or draws with the proof pen until the stroke loops; one that hardly moved is a
// tap.

#include "game/foundation/input/MouseController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Actions {
class ActCbSelectBase;
class ActionProjectAngleToLine;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
class ElementBase;
class ElementLineBase;
class ElementMacaron;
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

    enum class Theorem {
        CircleToLength = 0,
        OppAngles = 1,
        OppAngles90 = 2,
        AltIntAngles = 3,
        AltIntAnglesRec = 4,
        NbMax = 5
    };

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
    // A drag shorter than this (times the screen width factor) is a tap.
    static constexpr float TapDragDistance = 50.0f;
    static constexpr float FlickTime = 0.15f;
    static constexpr float StrokeThinning = 3.0f;
    static constexpr float StrokeGapMax = 6.0f;
    static constexpr float StrokeGapStep = 4.5f;
    static constexpr float LoopTravelMin = 80.0f;
    static constexpr std::size_t LoopPointsMin = 12;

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
    // The dragged angle copy, the running angle projection and the circle
    // gesture's snake.
    void Draw();
    void FrontDraw() {}

    void ComputeClickUp(const Evt& evt);
    // Proof drags; what a drag does is decided at its start. The pen's stroke is
    // what the traced-shape recogniser reads.
    void DragStart(const Evt& evt);
    void DragMove(const Evt& evt);
    void DragEnd(const Evt& evt);
    bool IsADoubleClick(const Evt& evt);
    bool ComputeDoubleClick(const Evt& evt);
    // Marks both pairs of opposite sides of a parallelogram whose four sides are
    // on the board with new marker pairs at its centre; false otherwise.
    bool CreateParallelFromParallelogram(const Elements::ElementShapeBase& shape);
    // Tests every definition of the bank on the node list, in bank order.
    void NewEvent(Nodes& nodes);
    void AddNode(const NodePtr& node);
    void ResetInputNode();
    void InitializeTimer();
    bool IsTheoremActive(Theorem theorem) const;
    // Marks the lines through the two lines' end points parallel with a new pair
    // of markers midway along the drag, unless one group marks both already.
    bool TestParallel(const std::shared_ptr<Elements::ElementLineBase>& line1,
                      const std::shared_ptr<Elements::ElementLineBase>& line2);
    // The pen stroke crosses itself: after 80 units of drag and with at least 12
    // points left once points closer than 3 to their successor are dropped, one
    // of its three newest segments crosses an older, non-adjacent one.
    bool StopDragMove(const std::vector<Platform::Core::Vector2>& points) const;
    // Where an angle copy's drag ended: 1 inside the vertically opposite angle,
    // 0 elsewhere for a right angle, -1 otherwise or outside the angle's own
    // two-line context.
    int ComputeOppositeAngleDragPos(const std::shared_ptr<Elements::ElementAngleBase>& angle,
                                    const std::vector<Platform::Core::Vector2>& points, const Evt& evt) const;
    // In place: a point closer than 3 units to its successor loses it; a gap
    // wider than 6 gets a point 4.5 units along it.
    static void CleanStroke(std::vector<Platform::Core::Vector2>& points);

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
    float doubleClickStartTime = 0.0f;
    // Taps that reached the proof board, for whoever must know whether the child
    // tapped since (also on the context already shown).
    int boardTaps = 0;

    // Drag state.
    std::shared_ptr<Actions::ActionProjectAngleToLine> actionProjectAngleToLine;
    std::shared_ptr<Elements::ElementMacaron> macaronToDrag;
    std::shared_ptr<ComboInputCircleSnake> inputCircleSnake;
    std::vector<std::shared_ptr<Elements::ElementMacaron>> transformedMacarons;
    std::shared_ptr<Elements::ElementAngleBase> draggedAngle;
    Platform::Core::Vector2 macaronStartDrag;
    std::vector<Platform::Core::Vector2> positions;

private:
    Input::MouseController* Pointer() const;
    void MoveMacarons();
    void RemoveDraggedAngle();
    ElementPtr PickUnderTap(const Evt& evt, const std::vector<std::string>& classes, float distance) const;
    // The opposite-angle tap; true when the tap is used up.
    bool ComputeOppositeAngleTap(const Evt& evt, const ElementPtr& angle);
    void ComputeContextTap(const Evt& evt);
    void SelectContext(const ElementPtr& element);
};

} // namespace Mirabon::Zovudedu::Core::Proofs
