#pragma once
// The board's draw-on animator: the draw-on point list, the stash of elements
// shown without animation, the end callback, and a draw-on that reveals the
// element and the points on it in one step of the board's main timeline.

#include "platform/core/Vector2.h"

#include <functional>
#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Display {

class AnimationManager {
public:
    using Vector2 = Platform::Core::Vector2;
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;

    void InitFrame() { points.clear(); }
    void AddPnt(Vector2 pos) { points.push_back(pos); }
    // Every entry with exactly that position.
    void RemovePnt(Vector2 pos);
    // Remembered unless an element at the same place already is.
    void StashAnimation(const ElementPtr& element);
    // Hides the element (and the same-class element at its place in the current
    // graph) until the draw-on, queued on the current board's main timeline,
    // shows it and advances the goal points of the draw-on point list.
    void GenerateAction(const ElementPtr& element);

    std::vector<Vector2> points;
    std::vector<ElementPtr> m_LStash;
    std::function<void()> onAnimationEnd;
};

} // namespace Mirabon::Zovudedu::Core::Display
