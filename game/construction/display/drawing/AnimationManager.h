#pragma once
// The draw-on planner of one board: how a newly built element is drawn on, piece
// by piece along its carrier line, revealing the points it passes, followed by a
// closing step that forgets the animation's revealed points and tells the board
// that a construction step has finished. The graph fills the list of point
// positions to reveal while it inserts the element; the draw-on effects read and
// update the per-animation lists of revealed points.

#include "platform/core/Vector2.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
}

namespace Mirabon::Zovudedu::Actions {
class ActionBase;
class ActionSerie;
}

namespace Mirabon::Zovudedu::Core::Display {

class AnimationManager {
public:
    using Vector2 = Platform::Core::Vector2;
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;
    using PointPtr = std::shared_ptr<Elements::ElementPoint>;
    using Func = std::function<void()>;

    // The board outlives its planner; none plans without a graph or a timeline.
    explicit AnimationManager(Levels::LevelController* owner = nullptr);

    // Plans the element's draw-on and adds it to the board's main timeline.
    void GenerateAction(const ElementPtr& element);
    // The sequence: one draw-on per carrier piece of a straight element, one for a
    // circle, none for other kinds, then the closing step.
    std::shared_ptr<Actions::ActionBase> GenerateAction_LL(const ElementPtr& element);

    void InitFrame() { points->clear(); }
    void AddPnt(Vector2 pos) { points->push_back(pos); }
    // Every entry with exactly that position.
    void RemovePnt(Vector2 pos);

    // The points an animation has revealed; none when it has no list.
    const std::vector<PointPtr>* GetLPntFromID(const std::string& id) const;
    void AddPntToL(const std::string& id, const PointPtr& point);
    void RemoveLPnt(const std::string& id);

    void InitStash();
    // Remembered while the stash exists, unless an element at the same place is.
    void StashAnimation(const ElementPtr& element);
    void PlayStash();

    // A new animation id: the real time since start-up, with a serial number so
    // that two plannings in one frame never share an id.
    std::string NextAnimationId();

    Levels::LevelController* const levelController;
    // One list object, shared with the running draw-ons: refilled for each
    // inserted element.
    std::shared_ptr<std::vector<Vector2>> points = std::make_shared<std::vector<Vector2>>();
    std::map<std::string, std::vector<PointPtr>> crossedPointsMap;
    Func onAnimationEnd;
    std::shared_ptr<Actions::ActionSerie> serialAction;
    std::optional<std::vector<ElementPtr>> stashedElements;
    float Speed = 1000.0f;

    static constexpr float MaxPieceSeconds = 0.25f;
    static constexpr float CircleSeconds = 0.8f;
    static constexpr float HalfLineReach = 600.0f;

private:
    unsigned m_Serial = 0;
    // The planning's list of the element list's lines beside a carrier, kept
    // between plannings to spare its allocation.
    std::vector<const Elements::ElementBase*> m_Beside;
};

} // namespace Mirabon::Zovudedu::Core::Display
