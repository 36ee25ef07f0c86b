#pragma once
// Finds closed polygons of the construction graph: cycles of points joined by
// drawn segments, optionally limited to a few positions, that pass the test of
// the kind wanted (equilateral triangle, square, regular pentagon or hexagon, or
// any simple polygon). A polygon comes back as new segments along its sides, to
// be compared with the board's own by place.
//
// A polygon is written as the ids of its corners in path order joined with "-";
// a cycle walked the other way or from another corner is found only once.

#include "platform/core/Vector2.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementBase;
class ElementGraphManager;
class ElementLineSegment;
class ElementPoint;

class ElementShapeDetector2 {
public:
    using Vector2 = Platform::Core::Vector2;
    using Path = std::vector<std::string>;
    using Polygon = std::vector<std::shared_ptr<ElementLineSegment>>;
    // Whether a closed path (first point not repeated) is a polygon of the kind.
    using FinalPolyFunc = std::function<bool(const Path&)>;
    // Whether the path may go on to the candidate point.
    using NextPointPolyFunc = std::function<bool(const Path&, const std::string&)>;

    explicit ElementShapeDetector2(Levels::LevelController* controller);

    // The origin points of the element tests become the graph's points.
    void InitDetect(const ElementGraphManager& graph);
    void EndDetect() { m_LOriginPnt.clear(); }

    // The polygons of the named kind, each as segments (Constructed) along its
    // sides. The filter (up to 4 positions) limits the corners; its positions are
    // moved onto the graph's points in place. A name without a polygon test, or
    // more than 4 filter positions, gives nothing.
    std::vector<Polygon> DetectShape(std::string_view name, std::vector<Vector2>* filter = nullptr);
    // Polygons with the number of corners (-1: as many as the filter holds, any
    // without one) and corner angle (degrees, -1: any).
    std::vector<Polygon> DetectBasicShape(int corners, float angle, std::vector<Vector2>* filter = nullptr);

    std::vector<std::string> Detect_TriangleEqui(std::vector<Vector2>* filter);
    std::vector<std::string> Detect_Square(std::vector<Vector2>* filter);
    std::vector<std::string> Detect_Pentagone(std::vector<Vector2>* filter);
    std::vector<std::string> Detect_Hexagone(std::vector<Vector2>* filter);
    std::vector<std::string> Detect_RegularShape(int corners, float angle, std::vector<Vector2>* filter);
    std::vector<std::string> Detect_RegularShape(std::vector<Vector2>* filter);

    std::vector<std::shared_ptr<ElementBase>> Detect_Mediatrice() const;
    std::vector<std::shared_ptr<ElementBase>> Detect_Parallele() const;
    std::vector<std::shared_ptr<ElementBase>> Detect_Segment() const;

    // The search itself: polygon texts in the order found.
    std::vector<std::string> DetecShape(const ElementGraphManager& graph, const FinalPolyFunc& final,
                                        const NextPointPolyFunc& next, std::vector<Vector2>* filter);
    std::vector<Polygon> ExtractEltShape(const std::vector<std::string>& polygons) const;

    // Within 0.01 on both axes of one of the positions.
    static bool ListContainPnt(const std::vector<Vector2>& positions, Vector2 pos);
    // A polygon with the same set of corners was already found.
    static bool PolygonAlreadyExist(const std::vector<std::string>& found, const Path& path);

    bool TestFinal_RegularShape(const Path& path) const;
    bool TestFinal_CommonShape(const Path& path) const;
    bool TestNextPoint_RegularShape(const Path& path, const std::string& next) const;

    std::map<std::string, std::vector<std::string>> m_DVoisinage;
    Levels::LevelController* levelController = nullptr;
    std::vector<std::shared_ptr<ElementPoint>> m_LOriginPnt;
    int m_ShapeNbSegment = -1;
    float m_ShapeAngle = -1.0f;

private:
    ElementGraphManager* Graph() const;
    // The equal-sided polygons with that many corners of that angle.
    std::vector<std::string> RegularSearch(int corners, float angle, std::vector<Vector2>* filter);
    void Walk(const ElementGraphManager& graph, const std::string& point, Path path, const FinalPolyFunc& final,
              const NextPointPolyFunc& next, std::vector<std::string>& found);
    Vector2 PositionOf(const std::string& id) const;

    // The positions of the points of the current search, by id.
    std::map<std::string, Vector2> m_Positions;
};

} // namespace Mirabon::Zovudedu::Core::Elements
