// How the graph files drawn lines on carriers: close parallels stay two lines,
// a line drawn along a carrier stays on it, and a line never crosses its own
// carrier.
#include "game/elements/ElementGraphManager.h"

#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;
using AcceptSnap = ElementGraphManager::AcceptSnap;

class GraphCarriers : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
    }
    void TearDown() override
    {
        level.reset();
        GameStateTest::TearDown();
    }

    void Point(Vector2 at) { graph->AddElt(ElementBase::Make<ElementPoint>(at, State::Starter), 0, {}, true, false); }
    std::shared_ptr<ElementLineSegment> Segment(Vector2 a, Vector2 b)
    {
        auto s = ElementBase::Make<ElementLineSegment>(a, b, State::Constructed);
        graph->AddElt(s, 0, {}, true, false);
        return s;
    }
    std::size_t Carriers() const
    {
        std::size_t n = 0;
        for (const auto& e : graph->elements) {
            n += e && e->IsExactly<ElementCargoLine>() ? 1 : 0;
        }
        return n;
    }
    bool Drawn(Vector2 a, Vector2 b) const
    {
        return graph->FindIfEltAlreadyExist(ElementBase::Make<ElementLineSegment>(a, b, State::Constructed),
                                            AcceptSnap::All);
    }

    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
};

TEST_F(GraphCarriers, CloseParallelSidesAreTwoLinesWithTheirOwnPieces)
{
    for (const float gap : {30.0f, 10.0f, 2.0f, 45.0f}) {
        graph->Reset();
        const Vector2 a{100, 400};
        const Vector2 b{500, 400};
        const Vector2 up{0, gap};
        for (const Vector2 p : {a, b, a + up, b + up}) {
            Point(p);
        }
        Segment(a, b);
        Segment(a + up, b + up);
        EXPECT_EQ(Carriers(), 2u) << gap;
        EXPECT_TRUE(Drawn(a, b)) << gap;
        EXPECT_TRUE(Drawn(a + up, b + up)) << gap << ": the second side has pieces of its own";
    }
}

TEST_F(GraphCarriers, ALineDrawnAlongACarrierStaysOnIt)
{
    // Along a slanted carrier, between points the crossings of other lines
    // leave there (a little off the line, as floats round).
    const Vector2 a{120, 80};
    const Vector2 b{420, 680};
    Point(a);
    Point(b);
    Segment(a, b);
    Segment({100, 300}, {500, 300});
    Segment({100, 500}, {500, 500});
    ASSERT_EQ(Carriers(), 3u);
    Segment({230, 300}, {330, 500});
    EXPECT_EQ(Carriers(), 3u) << "no second carrier on the slanted line";
    // An end half a unit off the crossing still is that point.
    Segment({230.5f, 300.5f}, {420, 680});
    EXPECT_EQ(Carriers(), 3u);
}

TEST_F(GraphCarriers, ACarrierIsFoundByPlaceAndEachIsLoggedOnItsOwnLine)
{
    const Vector2 a{100, 400};
    const Vector2 b{500, 400};
    Point(a);
    Point(b);
    Segment(a, b);
    Segment({100, 100}, {100, 600});
    ASSERT_EQ(Carriers(), 2u);
    EXPECT_TRUE(graph->CargotIsPresent(*ElementBase::Make<ElementCargoLine>(a, b)));
    EXPECT_FALSE(graph->CargotIsPresent(*ElementBase::Make<ElementCargoLine>(Vector2{100, 450}, Vector2{500, 450})));

    Platform::Testing::LogCapture log;
    graph->DebugInfo();
    std::vector<std::string> expected;
    for (const auto& cargo : graph->GetLCargo()) {
        expected.push_back(cargo->ToString());
    }
    ASSERT_EQ(expected.size(), 2u);
    std::vector<std::string> logged;
    for (const auto& line : log.lines()) {
        logged.push_back(line.message);
    }
    EXPECT_EQ(logged, expected);
}

TEST_F(GraphCarriers, ASegmentNeverCrossesAPieceOfItsOwnCarrier)
{
    // Points within the carrier's 0.3 of its line make a short piece whose own
    // line crosses the segment's line between its ends.
    for (const Vector2 p : {Vector2{100, 400}, Vector2{500, 400}, Vector2{300, 400.29f}, Vector2{310, 399.75f}}) {
        Point(p);
    }
    Segment({100, 400}, {500, 400});
    EXPECT_EQ(Carriers(), 1u);
    EXPECT_EQ(graph->GetLPoint().size(), 4u) << "no point where no two lines cross";
}

// A carrier takes a point within the touch tolerance of its line, and holds
// the place of a point at its own point's place, however far from its line:
// the graph then keeps no second point there but answers that it placed it.
// A point at neither is the graph's alone.
TEST_F(GraphCarriers, APointIsHeldByTheCarrierAtItsPointsPlaceEvenOffItsLine)
{
    const Vector2 a{100, 400};
    const Vector2 b{500, 400};
    Point(a);
    Point(b);
    Segment(a, b);
    ASSERT_EQ(Carriers(), 1u);
    ElementCargoLine* carrier = nullptr;
    for (const auto& e : graph->elements) {
        if (e->IsExactly<ElementCargoLine>()) {
            carrier = static_cast<ElementCargoLine*>(e.get());
        }
    }
    // Its own point just within the touch tolerance, as the ends are.
    const Vector2 held{250.0f, 400.29f};
    EXPECT_TRUE(graph->AddElt(ElementBase::Make<ElementPoint>(held, State::Starter), 0, {}, true, false));
    ASSERT_EQ(carrier->m_LPont.size(), 5u);
    struct Case {
        Vector2 at;
        bool samePlace;
    };
    const std::vector<Case> cases{
        {{250.0f, 401.2f}, true},   // 1.2 off the line, 0.91 from the held point
        {{250.3f, 399.4f}, true},   // below the line, 0.94 from it
        {{250.0f, 400.6f}, true},   // just beyond the tolerance
        {{250.5f, 401.25f}, false}, // 1.08 from the held point
        {{260.0f, 398.8f}, false},  // off the line, near no point
        {{300.0f, 400.31f}, false}, // just beyond the tolerance, near no point
    };
    for (const Case& c : cases) {
        const std::size_t before = graph->elements.size();
        const bool added = graph->AddElt(ElementBase::Make<ElementPoint>(c.at, State::Starter), 0, {}, true, false);
        EXPECT_TRUE(added) << c.at.x << "," << c.at.y;
        EXPECT_EQ(carrier->m_LPont.size(), 5u) << c.at.x << "," << c.at.y;
        EXPECT_EQ(graph->elements.size(), before + (c.samePlace ? 0u : 1u)) << c.at.x << "," << c.at.y;
    }
    // A point that touches the line is taken, far from the others.
    EXPECT_TRUE(
        graph->AddElt(ElementBase::Make<ElementPoint>(Vector2{400.0f, 399.75f}, State::Starter), 0, {}, true, false));
    EXPECT_EQ(carrier->m_LPont.size(), 6u);
}

} // namespace
