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
#include <set>
#include <unordered_map>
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

    // The tests, on the points of the last search (others are looked up by id).
    bool TestFinal_RegularShape(const Path& path);
    bool TestFinal_CommonShape(const Path& path);
    bool TestNextPoint_RegularShape(const Path& path, const std::string& next);

    std::map<std::string, std::vector<std::string>> m_DVoisinage;
    Levels::LevelController* levelController = nullptr;
    std::vector<std::shared_ptr<ElementPoint>> m_LOriginPnt;
    int m_ShapeNbSegment = -1;
    float m_ShapeAngle = -1.0f;

private:
    using Index = std::vector<int>;

    ElementGraphManager* Graph() const;
    // The equal-sided polygons with that many corners of that angle.
    std::vector<std::string> RegularSearch(int corners, float angle, std::vector<Vector2>* filter);
    // The search with the built-in tests: the regular or the common final test.
    std::vector<std::string> Search(bool regularFinal, std::vector<Vector2>* filter);
    // Numbers the graph's points, moves the filter onto them, lists the
    // candidates and the neighbours; false for a filter of more than 4.
    bool Prepare(const ElementGraphManager& graph, std::vector<Vector2>* filter, std::vector<int>& candidates);
    // Walks on from a point; paths of `longest` points are not walked further.
    template <class Final, class Next>
    void Walk(int point, Index& path, const Final& final, const Next& next, std::vector<std::string>& found,
              std::size_t longest);

    int IndexOf(const std::string& id);
    Index ToIndex(const Path& path);
    Path ToPath(const Index& path) const;
    std::string Text(const Index& path) const;
    Vector2 PositionAt(int i) const { return m_Pos[static_cast<std::size_t>(i)]; }
    bool NextRegular(const Index& path, int next) const;
    bool FinalRegular(const Index& path) const;
    bool FinalCommon(const Index& path) const;

    // The points of the current search by number: ids, positions, neighbours,
    // whether the neighbour table holds them, and the number of each id.
    std::vector<std::string> m_Ids;
    std::vector<Vector2> m_Pos;
    std::vector<Index> m_Adj;
    std::vector<bool> m_HasVoisin;
    std::unordered_map<std::string, int> m_IndexOf;
    // The sorted corners of the polygons found by the current search.
    std::set<Index> m_FoundSets;
    // The cosines of the accepted band of corner angles, for m_CosAngle.
    mutable float m_CosAngle = -1.0f;
    mutable float m_CosLow = 0.0f;
    mutable float m_CosHigh = 0.0f;
};

} // namespace Mirabon::Zovudedu::Core::Elements
