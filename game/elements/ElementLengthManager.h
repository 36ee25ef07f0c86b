#pragma once
// The board's lengths, apart from the other elements: equal lengths share a colour
// group, and the proofs and tools find the lengths on a segment or near a finger
// here.

#include "game/construction/display/picking/AcceptSnap.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Actions {
class ActionParallel;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementBase;
class ElementLength;
class ElementLineSegment;
class ElementShapeBase;

class ElementLengthManager {
public:
    using Vector2 = Platform::Core::Vector2;
    using AcceptSnap = Display::AcceptSnap;

    // False when the list holds this very object; two objects at one place are
    // two entries.
    bool AddElement(const std::shared_ptr<ElementLength>& length, bool unused = true);
    // Removes the first length lying on the same two points, which need not be
    // the object passed; false when none lies there.
    bool RemoveElement(const ElementLength& length);
    // The first length on the two points, in either order.
    std::shared_ptr<ElementLength> FindSegmentLength(Vector2 P1, Vector2 P2) const;
    std::shared_ptr<ElementLength> FindSegmentLength(const ElementLineSegment& segment) const;
    // The lengths whose closest point lies strictly closer than the distance, in
    // list order; none when the names are given and leave out "ElementLength".
    // NoTarget skips lengths in a target state; All and OnlyTarget keep them all.
    std::vector<std::shared_ptr<ElementBase>> GetLEltFromPos(Vector2 pos, float distance, AcceptSnap mode,
                                                             const std::vector<std::string>& names = {}) const;
    void Draw();

    // Fills the shape's border with lengths of the group of its first length: the
    // new ones are inserted hidden and shown as a sweep from length to length
    // reaches them, while lightning joins the shape's face to every length of the
    // chain. False, with nothing added, when the border holds no length yet.
    static bool CreateLengthOnShape(const std::shared_ptr<ElementShapeBase>& shape);
    // Orders lengths into a chain along shared ends, starting with the first;
    // lengths the chain cannot reach are left out, unless only one is left. Takes
    // the list apart as it works.
    static std::vector<std::shared_ptr<ElementLength>> TriLLength(std::vector<std::shared_ptr<ElementLength>>& list);
    // An endless lightning from the centre of the shape's face to the length,
    // its end wandering along the length within a fifth of it from the middle.
    static std::shared_ptr<Actions::ActionParallel> GetThunderEffect(const ElementShapeBase& shape,
                                                                     const std::shared_ptr<ElementLength>& length);
    // Empties the list; the lengths keep their displays.
    void Reset() { m_LEltLength.clear(); }

    std::vector<std::shared_ptr<ElementLength>> m_LEltLength;
    bool m_DrawLElt = true;
};

} // namespace Mirabon::Zovudedu::Core::Elements
