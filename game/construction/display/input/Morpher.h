#pragma once
// Turns a pen's hand-drawn stroke into the perfect triangle or quadrilateral it
// was recognised as: every drawn point slides onto the outline in a third of a
// second, the stroke's bends locked to the shape's corners; then the shape goes
// into the graph (or the one already there is taken), becomes the proof context,
// and the drawn stroke fades out.

#include "game/foundation/input/TouchPen.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementGraphManager;
}

namespace Mirabon::Zovudedu::Core::Display {

class Morpher : public Input::PenMorph {
public:
    using Vector2 = Platform::Core::Vector2;
    using Points = std::vector<Vector2>;

    // The pen owns its morpher, so the back-reference never dangles.
    explicit Morpher(Input::TouchPen* tp) : m_TouchPen(tp) {}

    // Starts a morph of the drawn stroke (camera space) onto the outline (camera
    // space), adding the element when it ends.
    void InitMorph(const Points& origin, const Points& destination, std::shared_ptr<Elements::ElementBase> skinElement);
    // One frame of the morph and of the fade.
    void MorphUserShape() override;
    void Clean() override;
    bool IsMorphing() const override { return isMorphing; }
    void ReleasePen() override { m_TouchPen = nullptr; }

    // Hooks the board into the pens: each new pen gets a morpher, strokes are
    // drawn under the shape manager's mesh root, and the swipe trail's points are
    // the ones the pens smooth. The board's input does it when it is made.
    static void HookPens();

    // A target on the outline for every drawn point: the drawn points nearest the
    // corners land on them, the others slide along the sides between.
    static Points GetPerfectShape(const Points& origin, Points outline);
    // The first index of the smallest distance; -1 for an empty list.
    static int GetClosestPointIndex(const Points& list, Vector2 point);
    // True when the list is NOT in order (an entry smaller than the one before).
    static bool TestOrder(const std::vector<int>& list);

    // The fade's alpha step per frame.
    static constexpr float FadeStep = 0.02f;
    static constexpr float FadeTolerance = 1e-4f;
    // Morph progress per second of frame time: a third of a second.
    static constexpr float Speed = 3.0f;

    Points m_MorphOrigin;
    Points m_MorphDestination;
    std::shared_ptr<Elements::ElementBase> m_ToAdd;
    // The graph of the board the stroke was traced on: the pens outlive scenes, and
    // a morph still running when the scene changes ends on the next board.
    std::weak_ptr<Elements::ElementGraphManager> m_Graph;
    // Set when a morph starts; cleared once its stroke is gone, faded out or
    // cleared with the board it was drawn on, so that the pen manager drops the pen.
    bool isMorphing = false;
    Input::TouchPen* m_TouchPen = nullptr;
    std::shared_ptr<Platform::Engine::GameObject> ToKill;
    float counter = 0.0f;

private:
    void MorphUserShape(const Points& origin, const Points& destination);
    void Finish();
    void Fade();
};

} // namespace Mirabon::Zovudedu::Core::Display
