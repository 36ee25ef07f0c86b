#pragma once
// The board's traced-shape recogniser, in both input modes: while the point
// effect is on, the points at the stroke's start and bends are shown stoned, each
// with a short sound; at the drag's end the stroke's corners are matched with the
// construction graph, and a triangle or quadrilateral whose proof kind the level
// offers becomes the proof context while the pen's stroke morphs onto it. A stroke
// that closes no shape but joins two points of an existing segment highlights it.

#include "platform/core/Vector2.h"

#include <map>
#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Input {
class MouseController;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementLineSegment;
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
}

namespace Mirabon::Zovudedu::Core::Display {

class InputShapeManager {
public:
    using Vector2 = Platform::Core::Vector2;
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;
    using ElementList = std::vector<ElementPtr>;
    using PointPtr = std::shared_ptr<Elements::ElementPoint>;
    using PointList = std::vector<PointPtr>;
    using Segments = std::vector<std::shared_ptr<Elements::ElementLineSegment>>;

    // The owner outlives its recogniser.
    explicit InputShapeManager(Levels::LevelController* controller);

    // Once per frame in both input modes, after the board's other steps.
    void Update();
    // Every GUI pass: the debug overlay, while it is switched on.
    void OnGUI();

    // Unstones every stoned point and empties the list.
    void ClearLPntStoned();
    // Drops points closer than 3 / zoom to the one before, fills gaps wider than
    // 6 / zoom with a point 4.5 / zoom along, from cleanIndex on.
    void CleanLPos(std::vector<Vector2>& list);
    // The graph's lengths between every pair of the points.
    ElementList GetEltBaseFromEltPoint(const PointList& list) const;
    // A temporary shape lies at the element's place.
    bool ContainElt(const ElementPtr& element) const;
    void Remove(const ElementPtr& element);

    // The points at the stroke's start and at its bends from index start on, in
    // stroke order, aligned middles dropped.
    PointList ExtractEltPntPos(const std::vector<Vector2>& list, int start);
    // Matches the stroke's corners with the graph at the drag's end.
    bool DetectShape(const std::vector<Vector2>& list);
    // Stones the new points of the list, then unstones the middles of aligned runs.
    void ComputeDragMovePntStoned(const PointList& list);
    void CreateTri(const Segments& shape);
    void CreateQuad(const Segments& shape);
    void CheckTimers();

    // Back to the start values of the class-wide switches.
    static void ResetStatics();

    static inline bool showDebugInfo = false;
    Levels::LevelController* levelController = nullptr;
    Zovudedu::Input::MouseController* mouseUtility = nullptr;
    std::vector<Vector2> points;
    bool isActive = true;
    ElementList tempElements;
    std::map<ElementPtr, std::shared_ptr<Platform::Engine::GameObject>> elementShapeMap;
    std::vector<float> timers;
    std::vector<ElementList> shapes;
    std::vector<Vector2> debugPoints;
    static inline bool CancelDetection = false;
    static inline bool AllowPointEffect = false;
    PointList stonedPoints;
    PointList pointsHistory;
    int cleanIndex = 0;
    static constexpr float Duration = 5.0f;

private:
    void DragStart();
    void DragMove();
    void DragEnd();
    // The shape becomes the context and the last pen's stroke morphs onto it.
    void MakeContextAndMorph(const ElementPtr& shape, const PointList& corners, const char* ruleName,
                             bool drawOnTopNow);
    // The graph's lengths between the corners shown on top.
    void ShowLengthsOnTop(const PointList& corners) const;
    // The debug overlay's button: every element back to a starter, the shape's as goals.
    void ToTarget(const ElementList& shape) const;
    float Zoom() const;
};

} // namespace Mirabon::Zovudedu::Core::Display
