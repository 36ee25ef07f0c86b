#pragma once
// Answers which element or point lies under or near a board position, for the
// stroke recognisers, the construction tools, the proof input and the editor:
// nearest point and element by distance (|Snap(p) - p|, board units) with a
// target filter and a class-name filter, the element under the finger by
// picking colour with rings around the finger when the centre misses, the
// per-frame hover and the single selected element of the Select mode.

#include "game/construction/display/picking/AcceptSnap.h"

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementGraphManager;
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
}

namespace Mirabon::Zovudedu::Core::Display {

class SnapManager {
public:
    using Vector2 = Platform::Core::Vector2;
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;
    using ElementList = std::vector<ElementPtr>;
    using Names = std::vector<std::string>;

    using AcceptSnap = Display::AcceptSnap;

    static bool Accepts(AcceptSnap mode, bool isTarget)
    {
        return mode == AcceptSnap::All || (mode == AcceptSnap::NoTarget ? !isTarget : isTarget);
    }

    // The graph's type query: every element of the graph whose simple class name
    // is in the names (all for none), that passes the filter and whose snap point
    // lies within the distance, then the pieces each carrier reports.
    static ElementList GetSnapElements(const Elements::ElementGraphManager& graph, Vector2 pos,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       AcceptSnap mode = AcceptSnap::All, const Names& names = {});

    // The owner outlives its snapper.
    explicit SnapManager(Levels::LevelController* inst);

    // Hover: the element nearest the finger within m_Dst carries the selected
    // flag and its snapped position is kept.
    void Update();

    // The nearest graph point strictly closer than the distance, the first of
    // equals; a negative filter skips minimised points, a positive one the others.
    std::shared_ptr<Elements::ElementPoint> GetSnapPoint(Vector2 pos, float distance, AcceptSnap accept,
                                                         int minimisedFilter) const;
    // The nearest of GetSnapElements, the first of equals.
    ElementPtr GetSnapElt(Vector2 pos, float distance, AcceptSnap accept, const Names& classes = {}) const;
    // In graph order, at most the distance away; a carrier gives its own pieces
    // near the position, never itself.
    ElementList GetSnapElements(Vector2 pos, float distance, AcceptSnap accept, const Names& classes = {}) const;
    ElementList GetSnapLEltLParams(Vector2 pos, float distance, AcceptSnap accept, const Names& classes = {}) const
    {
        return GetSnapElements(pos, distance, accept, classes);
    }
    // Over the full list with the carriers' pieces, lengths and markers.
    ElementList GetSnapLEltAllType(Vector2 pos, float distance, AcceptSnap accept) const;
    ElementPtr GetSnapEltAllType(Vector2 pos, float distance, AcceptSnap accept, const Names& classes = {}) const;
    // The nearest that is no plain point, straight line, circle or carrier.
    ElementPtr GetSnapEltNoLine(Vector2 pos, float distance) const;
    // The element whose picking colour lies under the position, else on rings of
    // 1 / zoom, 2 / zoom, ... up to the distance; accept is not read.
    ElementPtr GetSnapEltFromColor(Vector2 pos, float distance, const Names& classes, AcceptSnap accept);
    ElementPtr GetSnapEltFromColor(Vector2 pos, float distance, AcceptSnap accept, const Names& classes)
    {
        return GetSnapEltFromColor(pos, distance, classes, accept);
    }

    // Selects the first element of exactly the element's class at its place;
    // nothing changes when there is none.
    void SelectElt(const ElementPtr& element);
    void UnSelect();
    static ElementPtr SelectElt_LL(const ElementPtr& element, const ElementList& list);

    // A red dot at the snapped position while active and locked.
    void Draw();

    static inline float m_ColorSnapDist = 40.0f;
    Levels::LevelController* levelController = nullptr;
    bool m_IsActive = true;
    ElementPtr elementLocked;
    ElementPtr elementLockedPrec;
    ElementPtr elementSelected;
    Vector2 m_SnapedPos{0.0f, 0.0f};
    std::vector<Vector2> m_LSnap;
    static inline float m_Dst = 50.0f;

private:
    Elements::ElementGraphManager* Graph() const;
    // The first unseen colour on the ring: any without a class list, else one of
    // a listed element; black when every sample was seen.
    Platform::Core::Color RingColor(Vector2 pos, float radius, const Names& classes, const ElementList& elements);
};

} // namespace Mirabon::Zovudedu::Core::Display
