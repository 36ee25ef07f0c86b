#include "game/elements/ElementGraphIndex.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/testing/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Platform::Core::Vector2;
using Nearness = ElementGraphIndex::Nearness;
using State = ElementBase::State;

TEST(GraphIndexNearness, BoxAndBandTestsAreTheKindsOwnWhateverTheKind)
{
    // A box from (0, 0) to (10, 5), and a band along the x axis from the origin
    // of half-width 2 (e is 2^2 times the squared length of (4, 0)): each test
    // as a walk that knows the kind asks it, and as the kind's own answer.
    const Nearness box{Nearness::Box, 0, 0, 10, 5};
    const Nearness band{Nearness::Band, 0, 0, 4, 0, 4 * 16};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector2 p;
        bool inBox, inBand;
    };
    const Case cases[] = {
        {{5, 3}, true, false},       {{0, 0}, true, true},       {{10, 5}, true, false}, // corners count
        {{-0.01f, 3}, false, false}, {{10.01f, 0}, false, true}, {{3, 5.01f}, false, false},
        {{-50, 2}, false, true},     {{7, -2}, false, true},     {{7, -2.01f}, false, false}, // the band's edge counts
        {{nan, 1}, true, true},      {{1, nan}, true, true}, // no number fails neither test
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.InBox(c.p), c.inBox) << c.p.x << "," << c.p.y;
        EXPECT_EQ(box(c.p), c.inBox) << c.p.x << "," << c.p.y;
        EXPECT_EQ(band.InBand(c.p), c.inBand) << c.p.x << "," << c.p.y;
        EXPECT_EQ(band(c.p), c.inBand) << c.p.x << "," << c.p.y;
        EXPECT_TRUE(Nearness{}(c.p)) << "any position passes";
    }
}

// An index over a list of its own, kept in step the way the graph keeps it:
// each element appended, then indexed.
class GraphIndexTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    ElementPoint* Add(Vector2 pos)
    {
        auto p = ElementBase::Make<ElementPoint>(pos, State::Starter);
        Append(p);
        return p.get();
    }
    void Append(const std::shared_ptr<ElementBase>& e)
    {
        const bool inStep = list.empty() || index.Usable();
        list.push_back(e);
        if (inStep) {
            index.IndexElement(e.get());
            index.MarkIndexed();
        }
    }
    // Whether a plain point within the same-place distance of pos is held.
    bool PointAt(Vector2 pos) const
    {
        return index.AnyPlainPointNear(pos, [pos](const ElementPoint& p) {
            const Vector2 d = p.m_Pos - pos;
            return d.x * d.x + d.y * d.y < 1.0f;
        });
    }
    // The plain points of the list that the test passes, in list order.
    std::vector<ElementPoint*> Passing(const Nearness& test) const
    {
        std::vector<ElementPoint*> all;
        for (const auto& e : list) {
            if (auto* p = dynamic_cast<ElementPoint*>(e.get()); p != nullptr && test(p->m_Pos)) {
                all.push_back(p);
            }
        }
        return all;
    }

    ElementBase::ElementList list;
    ElementGraphIndex index{list};
};

TEST_F(GraphIndexTest, PointsNearAPlaceAreFoundAcrossCellEdgesAndOnlyThere)
{
    // Places on both sides of a unit cell's edge and of a 32-unit cell's edge,
    // near the window's corner, and beyond the window on every side.
    const std::vector<Vector2> places{{10.2f, 10.2f},  {-0.3f, 5.0f},    {31.9f, 64.1f},  {-2047.5f, -2047.5f},
                                      {4090.0f, 0.0f}, {-2500.0f, 3.0f}, {0.0f, 9000.0f}, {-60000.0f, -60000.0f}};
    for (const Vector2 p : places) {
        Add(p);
    }
    ASSERT_TRUE(index.Usable());
    for (const Vector2 p : places) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_TRUE(PointAt(p));
        EXPECT_TRUE(PointAt(p + Vector2{0.7f, -0.6f})) << "within the same-place distance, maybe in the next cell";
        EXPECT_FALSE(PointAt(p + Vector2{1.5f, 0.0f}));
        EXPECT_FALSE(PointAt(p + Vector2{0.0f, -40.0f}));
    }
    EXPECT_EQ(index.PlainPoints().size(), places.size());
}

TEST_F(GraphIndexTest, BoxesAndBandsFindThePassingPointsInListOrder)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> board(-100.0f, 1100.0f);
    std::uniform_real_distribution<float> far(-9000.0f, 9000.0f);
    for (int i = 0; i < 400; ++i) {
        // Every tenth point beyond the grid's window, where the cells end.
        Add(i % 10 == 0 ? Vector2{far(random), far(random)} : Vector2{board(random), board(random)});
    }
    std::vector<ElementPoint*> found;
    std::size_t hits = 0;
    for (int k = 0; k < 60; ++k) {
        const Vector2 a{board(random), board(random)};
        const Vector2 b{board(random), board(random)};
        Nearness test;
        if (k % 2 == 0) {
            const float r = k % 4 == 0 ? 5.0f : 200.0f;
            test = {Nearness::Box, a.x - r, a.y - r, a.x + r, a.y + r};
        } else {
            // A band 3 units wide each side of the line through a and b.
            const Vector2 d = b - a;
            test = {Nearness::Band, a.x, a.y, d.x, d.y, 9.0f * (d.x * d.x + d.y * d.y)};
        }
        ASSERT_TRUE(index.PlainPointsNear(test, found)) << "test " << k;
        EXPECT_EQ(found, Passing(test)) << "test " << k;
        hits += found.size();
    }
    EXPECT_GT(hits, 300u) << "the tests meet points";
    // A test of any position, or a box wider than there are points, is left to
    // the caller's walk.
    EXPECT_FALSE(index.PlainPointsNear(Nearness{}, found));
    EXPECT_FALSE(index.PlainPointsNear({Nearness::Box, -2000.0f, -2000.0f, 4000.0f, 4000.0f}, found));
}

TEST_F(GraphIndexTest, ABoxAlongABandFindsThePointsPassingBothInListOrder)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> board(-100.0f, 1100.0f);
    std::uniform_real_distribution<float> off(-4.0f, 4.0f);
    for (int i = 0; i < 300; ++i) {
        Add({board(random), board(random)});
    }
    // A segment's box, and the band two units each side of its line: shallow,
    // steep, upright, flat, one through cell corners, one of no length (every
    // position passes its band), and one whose box holds more cells than there
    // are points.
    struct Case {
        Vector2 a;
        Vector2 b;
    };
    const std::vector<Case> cases{{{10.0f, 20.0f}, {900.0f, 300.0f}},     {{500.0f, 950.0f}, {420.0f, 30.0f}},
                                  {{300.0f, 0.0f}, {300.0f, 1000.0f}},    {{0.0f, 640.0f}, {1000.0f, 640.0f}},
                                  {{-32.0f, -32.0f}, {480.0f, 480.0f}},   {{200.0f, 200.0f}, {200.0f, 200.0f}},
                                  {{-1900.0f, 100.0f}, {1000.0f, 500.0f}}};
    // Points along each line, some within the band and some just beyond it.
    for (const Case& c : cases) {
        for (int i = 0; i <= 40; ++i) {
            Add(c.a + (c.b - c.a) * (static_cast<float>(i) / 40.0f) + Vector2{off(random), off(random)});
        }
    }
    std::vector<ElementPoint*> found;
    std::vector<Vector2> places;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "case " << k);
        const Vector2 a = cases[k].a;
        const Vector2 b = cases[k].b;
        const Vector2 d = b - a;
        const Nearness box{Nearness::Box, std::min(a.x, b.x) - 2.0f, std::min(a.y, b.y) - 2.0f,
                           std::max(a.x, b.x) + 2.0f, std::max(a.y, b.y) + 2.0f};
        const Nearness band{Nearness::Band, a.x, a.y, d.x, d.y, 4.0f * (d.x * d.x + d.y * d.y)};
        std::vector<ElementPoint*> both;
        for (ElementPoint* p : Passing(box)) {
            if (band(p->m_Pos)) {
                both.push_back(p);
            }
        }
        if (k + 1 == cases.size()) {
            // The caller walks all the points.
            EXPECT_FALSE(index.PlainPointsNear(box, found, &places, &band));
            continue;
        }
        ASSERT_TRUE(index.PlainPointsNear(box, found, &places, &band));
        EXPECT_EQ(found, both);
        ASSERT_EQ(places.size(), found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(places[i], found[i]->m_Pos);
        }
        EXPECT_GT(both.size(), 5u) << "the band meets points";
        // Without the band the box alone is asked.
        ASSERT_TRUE(index.PlainPointsNear(box, found, nullptr, nullptr));
        EXPECT_EQ(found, Passing(box));
    }
}

TEST_F(GraphIndexTest, PointsFarBeyondTheWindowAreFoundByBoxesAndBandsThroughThem)
{
    // Crossings of nearly parallel lines lie far out, at every distance: points
    // from just beyond the window to a billion units, on every side, with some
    // on the rings' cell edges (multiples of the window's size from its centre).
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> exponent(3.5f, 9.0f);
    std::vector<Vector2> far;
    for (int i = 0; i < 300; ++i) {
        const float scale = std::pow(10.0f, exponent(random));
        far.push_back({1024.0f + unit(random) * scale, 1024.0f + unit(random) * scale});
    }
    for (const float edge : {-5120.0f, 7168.0f, -11264.0f, 13312.0f, 1024.0f + 6144.0f * 1024.0f}) {
        far.push_back({edge, 500.0f});
        far.push_back({edge, edge});
    }
    for (std::size_t i = 0; i < far.size(); ++i) {
        Add(far[i]);
        // Board points between them, in the grid.
        Add({static_cast<float>(i % 37) * 27.0f, static_cast<float>(i % 23) * 41.0f});
    }
    std::vector<ElementPoint*> found;
    std::size_t hits = 0;
    for (std::size_t k = 0; k < far.size(); ++k) {
        const Vector2 p = far[k];
        const Vector2 q = k % 3 == 0 ? Vector2{500.0f, 500.0f} : far[(k * 7 + 1) % far.size()];
        const Vector2 d = q - p;
        // A band 3 units wide through two far points (or a far one and the
        // board), and a box a few units round a far point.
        const Nearness band{Nearness::Band, p.x, p.y, d.x, d.y, 9.0f * (d.x * d.x + d.y * d.y)};
        const float r = k % 2 == 0 ? 2.0f : 300.0f;
        const Nearness box{Nearness::Box, p.x - r, p.y - r, p.x + r, p.y + r};
        for (const Nearness& test : {band, box}) {
            SCOPED_TRACE(testing::Message() << "point " << k << " at " << p.x << "," << p.y);
            ASSERT_TRUE(index.PlainPointsNear(test, found));
            EXPECT_EQ(found, Passing(test));
            hits += found.size();
        }
    }
    EXPECT_GE(hits, 2 * far.size()) << "each test meets the point it is made through";
}

TEST_F(GraphIndexTest, AChangeOfTheListOutsideTheIndexIsReadAgain)
{
    Add({0, 0});
    Add({50, 50});
    Add({100, 100});
    ASSERT_TRUE(PointAt({50, 50}));
    // Removed from the middle: the size shows it.
    list.erase(list.begin() + 1);
    EXPECT_FALSE(PointAt({50, 50}));
    EXPECT_TRUE(PointAt({100, 100}));
    // Moved: the last one replaced at the same size, which its entry shows.
    list.back() = ElementBase::Make<ElementPoint>(Vector2{300, 20}, State::Starter);
    EXPECT_FALSE(PointAt({100, 100}));
    EXPECT_TRUE(PointAt({300, 20}));
    EXPECT_EQ(index.PlainPoints().size(), 2u);
    // Emptied: nothing is held.
    list.clear();
    EXPECT_FALSE(PointAt({0, 0}));
    EXPECT_TRUE(index.PlainPoints().empty());
}

TEST_F(GraphIndexTest, APositionTheCellsCannotHoldLeavesTheWalksToTheList)
{
    Add({10, 10});
    Add({std::numeric_limits<float>::infinity(), 0.0f});
    Add({20, 20});
    EXPECT_FALSE(index.Usable());
    EXPECT_EQ(index.NonCarrierPositions(), nullptr);
    std::vector<ElementPoint*> found;
    EXPECT_FALSE(index.PlainPointsNear({Nearness::Box, 0, 0, 30, 30}, found));
    // The questions are still answered, from the list.
    EXPECT_TRUE(PointAt({20, 20}));
    EXPECT_FALSE(PointAt({15, 15}));
    EXPECT_EQ(index.PlainPoints().size(), 3u);
    EXPECT_EQ(index.NonPoints().size(), 0u);
    // Once the point is gone the cells hold the list again.
    list.erase(list.begin() + 1);
    EXPECT_TRUE(index.Usable());
    EXPECT_TRUE(PointAt({10, 10}));
}

TEST_F(GraphIndexTest, SegmentsAreFoundByTheCellsOfTheirEnds)
{
    Add({0, 0});
    Append(ElementBase::Make<ElementLineSegment>(Vector2{0.5f, 0.5f}, Vector2{40, 0}, State::Starter));
    Append(ElementBase::Make<ElementLineSegment>(Vector2{200, 200}, Vector2{40.4f, 0.9f}, State::Starter));
    Append(ElementBase::Make<ElementLineSegment>(Vector2{500, 500}, Vector2{600, 600}, State::Starter));
    ASSERT_TRUE(index.Usable());
    ASSERT_EQ(index.SegmentsAt().size(), 3u);
    EXPECT_EQ(index.NonPoints().size(), 3u) << "segments, not plain points";
    std::vector<std::uint32_t> found;
    // Indices in SegmentsAt, ascending, each once.
    ASSERT_TRUE(index.SegmentsWithEndAt({40, 0}, found));
    EXPECT_EQ(found, (std::vector<std::uint32_t>{0, 1}));
    ASSERT_TRUE(index.SegmentsWithEndAt({0, 0}, found));
    EXPECT_EQ(found, (std::vector<std::uint32_t>{0}));
    ASSERT_TRUE(index.SegmentsWithEndAt({300, 300}, found));
    EXPECT_TRUE(found.empty()) << "a segment's middle is no end";
    EXPECT_FALSE(index.SegmentsWithEndAt({std::numeric_limits<float>::quiet_NaN(), 0.0f}, found));
}

TEST_F(GraphIndexTest, ACellAskedBeforeACarrierCameLearnsOfItOnItsNextAsk)
{
    // Each ask between the insertions, in cells of the same block of cells: the
    // block's cells learn of a later carrier on their next ask, and only those
    // it passes near.
    ElementGraphManager graph{nullptr, false};
    const ElementGraphIndex own{graph.elements};
    const auto carriersAt = [&own](Vector2 pos) {
        std::vector<std::uint32_t> found;
        for (const std::uint32_t i : *own.CarriersNear(pos)) {
            found.push_back(i);
        }
        return found;
    };
    const auto lastCarrier = [&own] {
        std::uint32_t last = 0;
        for (std::uint32_t i = 0; i < own.NonPoints().size(); ++i) {
            if (ElementKind::Is(*own.NonPoints()[i], EltKind::CargoLine)) {
                last = i;
            }
        }
        return last;
    };
    graph.AddElt(ElementBase::Make<ElementLineSegment>(Vector2{0, 10}, Vector2{100, 10}, State::Starter));
    ASSERT_TRUE(own.Usable());
    const std::uint32_t first = lastCarrier();
    EXPECT_EQ(carriersAt({50, 10}), (std::vector<std::uint32_t>{first}));
    EXPECT_TRUE(carriersAt({50, 100}).empty()) << "a cell of the same block the line does not reach";
    graph.AddElt(ElementBase::Make<ElementLineSegment>(Vector2{0, 100}, Vector2{100, 100}, State::Starter));
    ASSERT_TRUE(own.Usable());
    const std::uint32_t second = lastCarrier();
    ASSERT_NE(second, first);
    EXPECT_EQ(carriersAt({50, 100}), (std::vector<std::uint32_t>{second}));
    EXPECT_EQ(carriersAt({50, 10}), (std::vector<std::uint32_t>{first})) << "asked before, and not reached";
    graph.AddElt(ElementBase::Make<ElementLineSegment>(Vector2{60, 0}, Vector2{60, 120}, State::Starter));
    ASSERT_TRUE(own.Usable());
    const std::uint32_t third = lastCarrier();
    EXPECT_EQ(carriersAt({60, 10}), (std::vector<std::uint32_t>{first, third}));
    EXPECT_EQ(carriersAt({60, 100}), (std::vector<std::uint32_t>{second, third}));
    EXPECT_EQ(carriersAt({10, 10}), (std::vector<std::uint32_t>{first})) << "a cell beside the new line's";
}

TEST_F(GraphIndexTest, CarrierLinesAreFoundNearTheirSupportAndAlongIt)
{
    // The graph files each segment on a carrier line of its own support.
    ElementGraphManager graph{nullptr, false};
    graph.AddElt(ElementBase::Make<ElementLineSegment>(Vector2{0, 100}, Vector2{400, 100}, State::Starter));
    graph.AddElt(ElementBase::Make<ElementLineSegment>(Vector2{200, 0}, Vector2{200, 50}, State::Starter));
    graph.AddElt(ElementBase::Make<ElementLineSegment>(Vector2{0, 300}, Vector2{100, 301}, State::Starter));
    const ElementGraphIndex own{graph.elements};
    ASSERT_TRUE(own.Usable());
    std::vector<std::uint32_t> carriers;
    for (std::uint32_t i = 0; i < own.NonPoints().size(); ++i) {
        if (ElementKind::Is(*own.NonPoints()[i], EltKind::CargoLine)) {
            carriers.push_back(i);
        }
    }
    ASSERT_EQ(carriers.size(), 3u);
    const auto near = [&own](Vector2 pos, std::uint32_t carrier) {
        const auto* held = own.CarriersNear(pos);
        return held != nullptr && std::find(held->begin(), held->end(), carrier) != held->end();
    };
    // Supports are whole lines: far beyond a segment's ends, the carrier is near.
    EXPECT_TRUE(near({1500, 101}, carriers[0]));
    EXPECT_TRUE(near({200, 1500}, carriers[1]));
    EXPECT_FALSE(near({1500, 160}, carriers[0]));
    EXPECT_FALSE(near({300, 1500}, carriers[1]));
    EXPECT_EQ(own.CarriersNear({-3000, 100}), nullptr) << "beyond the window the index cannot tell";
    // Along a carrier: those of nearly its direction, itself among them.
    std::vector<std::uint32_t> along;
    ASSERT_TRUE(own.CarriersAlong(static_cast<const ElementCargoLine&>(*own.NonPoints()[carriers[0]]), along));
    std::sort(along.begin(), along.end());
    EXPECT_EQ(along, (std::vector<std::uint32_t>{carriers[0], carriers[2]}));
}

TEST_F(GraphIndexTest, BoxesAskedAgainFindTheCarriersIndexedSince)
{
    const auto carrier = [](Vector2 a, Vector2 b) {
        const auto s = ElementBase::Make<ElementLineSegment>(a, b, State::Starter);
        return ElementCargoLine::GetCargot(s.get());
    };
    const auto inBox = [this](Vector2 low, Vector2 high) {
        std::vector<std::uint32_t> found;
        EXPECT_TRUE(index.CarriersInBox(low, high, found));
        return found;
    };
    const Vector2 low{0, 90};
    const Vector2 high{50, 110};
    Append(carrier({0, 100}, {400, 100}));
    EXPECT_EQ(inBox(low, high), (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(inBox(low, high), (std::vector<std::uint32_t>{0})) << "the same box twice";
    // A box of the same cells, a unit wider, after a carrier through it and an
    // element of another kind.
    Append(carrier({20, 0}, {20, 50}));
    Append(ElementBase::Make<ElementLineSegment>(Vector2{900, 900}, Vector2{950, 950}, State::Starter));
    EXPECT_EQ(inBox({low.x + 1, low.y + 1}, {high.x - 1, high.y - 1}), (std::vector<std::uint32_t>{0, 1}));
    EXPECT_TRUE(inBox({600, 600}, {620, 620}).empty()) << "other cells";
    EXPECT_EQ(inBox(low, high), (std::vector<std::uint32_t>{0, 1}));
    // Changed outside the index: rebuilt, then a carrier replaced by a far one,
    // as many carriers as before.
    list.pop_back();
    EXPECT_EQ(inBox(low, high), (std::vector<std::uint32_t>{0, 1}));
    list.back() = carrier({0, 700}, {400, 700});
    EXPECT_EQ(inBox(low, high), (std::vector<std::uint32_t>{0}));
    list.erase(list.begin());
    EXPECT_TRUE(inBox(low, high).empty());
}

TEST_F(GraphIndexTest, CarriersAlongHoldEveryParallelOneAndNotTheSteeperOnes)
{
    const auto carrier = [](Vector2 a, float angle, float length) {
        const Vector2 b = a + Vector2{std::cos(angle), std::sin(angle)} * length;
        const auto s = ElementBase::Make<ElementLineSegment>(a, b, State::Starter);
        return ElementCargoLine::GetCargot(s.get());
    };
    // Within a direction bucket (a 64th of a half turn) of the first one or
    // beside it, drawn either way and at any length.
    const std::vector<std::pair<float, bool>> cases{
        {0.0f, true},    {0.0099f, true}, {-0.0099f, true}, {3.1416f, true},
        {3.1317f, true}, {0.06f, false},  {-0.04f, false},  {0.09f, false},
    };
    const auto first = carrier({0, 0}, 0.0f, 400.0f);
    Append(first);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        Append(carrier({50.0f * static_cast<float>(k), 100.0f + 30.0f * static_cast<float>(k)}, cases[k].first,
                       k % 2 == 0 ? 300.0f : 5.0f));
    }
    std::vector<std::uint32_t> along;
    ASSERT_TRUE(index.CarriersAlong(*first, along));
    std::sort(along.begin(), along.end());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto at = static_cast<std::uint32_t>(k + 1);
        EXPECT_EQ(std::binary_search(along.begin(), along.end(), at), cases[k].second) << "angle " << cases[k].first;
        // Those parallel to it are what the carrier itself calls the same line's.
        if (cases[k].second) {
            EXPECT_TRUE(ElementFunction::AreLinesParallel(
                *first->m_LineSupport, *static_cast<const ElementCargoLine&>(*list[at]).m_LineSupport))
                << "angle " << cases[k].first;
        }
    }
    EXPECT_TRUE(std::binary_search(along.begin(), along.end(), 0u)) << "itself";
}

} // namespace
