#include "game/construction/display/drawing/AnimationManager.h"

#include "game/construction/display/input/InputRuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/drawing/ActionDrawLine3.h"
#include "game/testing/BoardScene.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Actions::ActionDrawLine3;
using Mirabon::Zovudedu::Actions::ActionSerie;
using Mirabon::Zovudedu::Core::Display::AnimationManager;
using Mirabon::Zovudedu::Core::Display::InputRuleManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

class Planner : public Mirabon::Zovudedu::Testing::BoardSceneTest {
protected:
    void SetUp() override
    {
        BoardSceneTest::SetUp();
        BoardScene(1024, 768, false);
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
    }
    void TearDown() override
    {
        level.reset();
        BoardSceneTest::TearDown();
    }
    void Points(std::initializer_list<Vector2> at)
    {
        for (Vector2 p : at) {
            graph->AddElt(ElementBase::Make<ElementPoint>(p, State::Starter), 0, {}, true, false);
        }
    }
    // The draw-ons the board's timeline holds, in order.
    std::vector<std::shared_ptr<ActionDrawLine3>> DrawOns() const
    {
        return level->actionManager->GetActionsOfTypeRecursive<ActionDrawLine3>();
    }
    void RunTimeline()
    {
        double t = Platform::Core::Time::timeAsDouble();
        for (int frame = 0; frame < 200 && level->actionManager->GetNbAction() > 0; ++frame) {
            t += 0.02;
            Platform::Core::Time::SetForTesting(t, t, frame);
            level->actionManager->Update();
        }
    }

    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
};

TEST_F(Planner, APieceTakesItsLengthAtOneThousandUnitsASecondAtMostAQuarter)
{
    struct Case {
        Vector2 a, b;
        float seconds;
    };
    for (const Case c : {Case{{100, 100}, {200, 100}, 0.1f}, Case{{100, 300}, {500, 300}, 0.25f}}) {
        level->actionManager->Clear();
        Points({c.a, c.b});
        graph->AddElt(ElementBase::Make<ElementLineSegment>(c.a, c.b, State::Constructed));
        const auto drawOns = DrawOns();
        ASSERT_EQ(drawOns.size(), 1u) << "a fresh carrier has one piece";
        EXPECT_FLOAT_EQ(drawOns[0]->m_TimeLength, c.seconds);
        EXPECT_TRUE(drawOns[0]->m_forward);
        EXPECT_FALSE(drawOns[0]->m_FrameID.empty());
        EXPECT_EQ(drawOns[0]->m_LPnt, level->animationManager->points) << "the planner's own list, not a copy";
    }
}

TEST_F(Planner, AStrokeAgainstTheCarrierDrawsEachPieceBackwards)
{
    Points({{0, 100}, {100, 100}, {200, 100}, {300, 100}});
    graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{0, 100}, Vector2{100, 100}, State::Constructed), 0, {},
                  true, false);
    graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{300, 100}, Vector2{0, 100}, State::Constructed));
    const auto drawOns = DrawOns();
    ASSERT_EQ(drawOns.size(), 3u) << "one draw-on per piece";
    std::set<std::string> ids;
    for (const auto& d : drawOns) {
        EXPECT_FALSE(d->m_forward);
        EXPECT_FLOAT_EQ(d->m_TimeLength, 0.1f);
        ids.insert(d->m_FrameID);
    }
    EXPECT_EQ(ids.size(), 1u) << "the pieces share one animation id";
}

TEST_F(Planner, TheDrawOnListsThePointsWithinAUnitOfTheStrokeAndNoneFarther)
{
    Points({{0, 100}, {300, 100}, {150, 100.9f}, {40, 99.05f}, {150, 101.6f}, {310, 100.5f}});
    graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{300, 100}, Vector2{0, 100}, State::Constructed));
    const auto& listed = *level->animationManager->points;
    const auto has = [&listed](Vector2 p) { return std::count(listed.begin(), listed.end(), p) == 1; };
    EXPECT_TRUE(has({150, 100.9f}));
    EXPECT_TRUE(has({40, 99.05f}));
    EXPECT_TRUE(has({0, 100}) && has({300, 100}));
    EXPECT_FALSE(has({150, 101.6f})) << "beyond a unit of the line";
    EXPECT_FALSE(has({310, 100.5f})) << "beyond the end";
}

// A stroke across others makes points where it crosses them and meets them
// again among the points it touches: each is listed once for its draw-on. A goal
// point holding a crossing's place is listed at its own position, beside the
// crossing's, and takes one step. Strokes of both kinds, each checked as it comes.
TEST_F(Planner, TheDrawOnListsEachPointItMeetsOnceCrossingsIncluded)
{
    for (const float x : {100.0f, 200.0f, 300.0f}) {
        Points({{x, 0}, {x, 300}});
        graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{x, 0}, Vector2{x, 300}, State::Constructed), 0, {},
                      true, false);
    }
    Points({{400, 150}, {450, 150}});
    graph->AddElt(ElementBase::Make<ElementCircle>(Vector2{400, 150}, Vector2{450, 150}, State::Constructed), 0, {},
                  true, false);
    const auto goal = ElementBase::Make<ElementPoint>(Vector2{300, 150.3f}, State::Target);
    graph->AddElt(goal, 0, {}, true, false);

    struct Case {
        const char* what;
        std::shared_ptr<ElementBase> stroke;
        std::vector<Vector2> ends;
        // The places of the points made at crossings, found at its ends and on
        // its way, the goal's among them.
        std::vector<Vector2> places;
        bool throughGoal;
    };
    const Case cases[] = {
        {"a segment across three segments, a goal and a circle's centre and sides",
         ElementBase::Make<ElementLineSegment>(Vector2{0, 150}, Vector2{500, 150}, State::Constructed),
         {{0, 150}, {500, 150}},
         {{0, 150}, {100, 150}, {200, 150}, {300, 150}, {350, 150}, {400, 150}, {450, 150}, {500, 150}},
         true},
        {"a circle across two segments and that segment",
         ElementBase::Make<ElementCircle>(Vector2{150, 100}, Vector2{210, 100}, State::Constructed),
         {{150, 100}, {210, 100}},
         {{100, 66.834f},
          {100, 133.166f},
          {200, 66.834f},
          {200, 133.166f},
          {116.834f, 150},
          {183.166f, 150},
          {210, 100}},
         false},
    };
    for (const Case& c : cases) {
        level->actionManager->Clear();
        for (const Vector2 end : c.ends) {
            Points({end});
        }
        graph->AddElt(c.stroke);
        ASSERT_FALSE(DrawOns().empty()) << c.what;
        const auto& list = *level->animationManager->points;
        for (const Vector2 place : c.places) {
            const auto near = std::count_if(list.begin(), list.end(),
                                            [place](Vector2 p) { return Vector2::Distance(p, place) < 1.0f; });
            const bool atGoal = c.throughGoal && Vector2::Distance(place, goal->m_Pos) < 1.0f;
            EXPECT_EQ(near, atGoal ? 2 : 1) << c.what << ": (" << place.x << ", " << place.y << ")";
        }
        EXPECT_EQ(list.size(), c.places.size() + (c.throughGoal ? 1 : 0)) << c.what;
        // The sweep finds a listed point by its exact position.
        EXPECT_EQ(std::count(list.begin(), list.end(), goal->m_Pos), c.throughGoal ? 1 : 0) << c.what;
        RunTimeline();
        EXPECT_EQ(goal->GetState(), State::Target2) << c.what << ": one step for the one stroke through it";
    }
}

// Every point a stroke touches is listed at its position once: the crossings it
// makes, the points it passes before them on its way, and goal points lying at
// exactly a crossing's position (0 and -0 being one position), one of them or
// more than a handful.
TEST_F(Planner, TheDrawOnListsEveryPositionItTouchesExactlyOnce)
{
    const auto board = [this] {
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
        // From the right: the crossings are made from there on, and the walk
        // meets goals added from the left in the other order.
        for (int k = 10; k >= 0; --k) {
            const float x = 60.0f * static_cast<float>(k);
            Points({{x, 0}, {x, 300}, {x + 31.5f, 150}});
            graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{x, 0}, Vector2{x, 300}, State::Constructed), 0,
                          {}, true, false);
        }
        Points({{-40, 150}, {700, 150}});
    };
    const auto stroke = [](bool line) -> std::shared_ptr<ElementBase> {
        if (line) {
            return ElementBase::Make<ElementLine>(Vector2{-40, 150}, Vector2{700, 150}, State::Constructed);
        }
        return ElementBase::Make<ElementLineSegment>(Vector2{-40, 150}, Vector2{700, 150}, State::Constructed);
    };
    // The other sign of a zero coordinate: the same position.
    const auto flipZero = [](Vector2 p) { return Vector2{p.x == 0.0f ? -p.x : p.x, p.y == 0.0f ? -p.y : p.y}; };
    struct Case {
        const char* what;
        // How many of the crossings, from the left, get a goal point at their
        // position first.
        std::size_t goals;
    };
    const Case cases[] = {{"no goal", 0}, {"a goal at the crossing on x = 0", 1}, {"a goal at every crossing", 11}};
    for (const bool line : {false, true}) {
        // The crossings' exact positions, from the same stroke on the same board.
        board();
        const std::size_t before = graph->GetLPoint().size();
        graph->AddElt(stroke(line));
        const auto after = graph->GetLPoint();
        std::vector<Vector2> crossings;
        for (std::size_t k = before; k < after.size(); ++k) {
            crossings.push_back(after[k]->m_Pos);
        }
        ASSERT_EQ(crossings.size(), 11u) << "one with each segment";
        // From the left, the crossing on x = 0 first.
        std::sort(crossings.begin(), crossings.end(), [](Vector2 p, Vector2 q) { return p.x < q.x; });
        ASSERT_EQ(crossings.front().x, 0.0f);
        for (const Case& c : cases) {
            board();
            for (std::size_t k = 0; k < c.goals; ++k) {
                graph->AddElt(ElementBase::Make<ElementPoint>(flipZero(crossings[k]), State::Target), 0, {}, true,
                              false);
            }
            const auto drawn = stroke(line);
            graph->AddElt(drawn);
            const std::vector<Vector2> list = *level->animationManager->points;
            const auto count = [&list](Vector2 p) { return std::count(list.begin(), list.end(), p); };
            // A goal at a crossing's place keeps it from being made, and is listed
            // in its stead.
            std::vector<Vector2> touched;
            for (const auto& point : graph->GetLPoint()) {
                if (drawn->DoTouch(point->m_Pos, 1.0f)) {
                    EXPECT_EQ(count(point->m_Pos), 1) << c.what << (line ? ", line" : ", segment") << ": ("
                                                      << point->m_Pos.x << ", " << point->m_Pos.y << ")";
                    if (std::count(touched.begin(), touched.end(), point->m_Pos) == 0) {
                        touched.push_back(point->m_Pos);
                    }
                }
            }
            EXPECT_EQ(list.size(), touched.size()) << c.what << (line ? ", line" : ", segment");
            EXPECT_EQ(touched.size(), 24u) << "ends, crossings or their goals, and the points between";
        }
    }
}

TEST_F(Planner, CirclesTurnTheWayTheChildTurnedInPointEightSeconds)
{
    for (const bool turned : {true, false}) {
        level->actionManager->Clear();
        InputRuleManager::forward = turned;
        const Vector2 centre{300.0f + (turned ? 0.0f : 300.0f), 300};
        Points({centre, centre + Vector2{100, 0}});
        graph->AddElt(ElementBase::Make<ElementCircle>(centre, centre + Vector2{100, 0}, State::Constructed));
        const auto drawOns = DrawOns();
        ASSERT_EQ(drawOns.size(), 1u);
        EXPECT_EQ(drawOns[0]->m_forward, turned);
        EXPECT_FLOAT_EQ(drawOns[0]->m_TimeLength, 0.8f);
    }
}

// The draw-ons are given what the graph holds first at each piece's place, as a
// search of the whole graph finds it, whether the planner searched or took the
// piece from the carrier. Boards of segments, lines, half-lines and circles,
// crossing and splitting one another, drawn twice, with ends beside held points
// (lines no carrier takes) and with goal lines.
TEST_F(Planner, EveryDrawOnShowsWhatASearchOfTheGraphFindsAtItsPlace)
{
    enum class Kind { Segment, Line, Half, Circle };
    struct Stroke {
        Kind kind;
        Vector2 a, b;
        bool ends = true;
    };
    const auto make = [](const Stroke& s, State state) -> std::shared_ptr<ElementBase> {
        switch (s.kind) {
        case Kind::Line:
            return ElementBase::Make<ElementLine>(s.a, s.b, state);
        case Kind::Half:
            return ElementBase::Make<ElementLineHalf>(s.a, s.b, state);
        case Kind::Circle:
            return ElementBase::Make<ElementCircle>(s.a, s.b, state);
        case Kind::Segment:
            break;
        }
        return ElementBase::Make<ElementLineSegment>(s.a, s.b, state);
    };
    int pieces = 0;
    int circles = 0;
    int elsewhere = 0;
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> pos(100.0f, 900.0f);
        std::uniform_int_distribution<int> pick(0, 9);
        // A segment no carrier takes, its ends not being points, then a line
        // through its ends: the line's piece there is drawn as that segment.
        std::vector<Stroke> strokes{{Kind::Segment, {300, 300}, {600, 310}, false},
                                    {Kind::Line, {300, 300}, {600, 310}}};
        // Goals first: a segment, a line and a circle the strokes complete.
        if (seed % 2 == 0) {
            graph->AddElt(make({Kind::Segment, {200, 500}, {800, 500}}, State::Target), 0, {}, true, false);
            graph->AddElt(make({Kind::Line, {500, 100}, {500, 900}}, State::Target), 0, {}, true, false);
            graph->AddElt(make({Kind::Circle, {400, 400}, {460, 400}}, State::Target), 0, {}, true, false);
            strokes.push_back({Kind::Segment, {200, 500}, {800, 500}});
            strokes.push_back({Kind::Line, {500, 100}, {500, 900}});
            strokes.push_back({Kind::Circle, {400, 400}, {460, 400}});
        }
        for (int i = 0; i < 40; ++i) {
            const int roll = pick(random);
            Stroke s{roll < 5   ? Kind::Segment
                     : roll < 7 ? Kind::Line
                     : roll < 8 ? Kind::Half
                                : Kind::Circle,
                     {pos(random), pos(random)},
                     {pos(random), pos(random)}};
            if (s.kind == Kind::Circle) {
                s.b = s.a + (s.b - s.a) * 0.3f;
            }
            if (!strokes.empty() && roll == 9) {
                // Again, the other way round, or from just beside a held end.
                s = strokes[static_cast<std::size_t>(i) % strokes.size()];
                if (i % 2 == 0) {
                    std::swap(s.a, s.b);
                } else {
                    s.a = s.a + Vector2{0.4f, 0.3f};
                    s.ends = false;
                }
            }
            strokes.push_back(s);
        }
        for (const Stroke& s : strokes) {
            level->actionManager->Clear();
            if (s.ends) {
                Points({s.a, s.b});
            }
            const auto stroke = make(s, State::Constructed);
            graph->AddElt(stroke);
            const auto drawOns = DrawOns();
            const auto atPlace = [this](const std::shared_ptr<ElementBase>& e) {
                return graph->FindIfEltAlreadyExistAndGetElt(e, true);
            };
            // As the draw-on of each target would choose it by a search.
            const auto expect = [&](const std::shared_ptr<ActionDrawLine3>& drawOn,
                                    const std::shared_ptr<ElementBase>& target) {
                const auto held = atPlace(target);
                EXPECT_EQ(drawOn->element, held ? held : target) << target->m_ID;
                EXPECT_EQ(drawOn->m_DrawElt, held == nullptr) << target->m_ID;
                elsewhere += held && held != target ? 1 : 0;
            };
            if (s.kind == Kind::Circle) {
                if (!drawOns.empty()) {
                    ASSERT_EQ(drawOns.size(), 1u);
                    expect(drawOns[0], stroke);
                    ++circles;
                }
                continue;
            }
            const auto cargo = std::dynamic_pointer_cast<ElementCargoLine>(graph->GetCargoFromElt(stroke.get()));
            if (!cargo || drawOns.empty()) {
                continue;
            }
            const auto subs = cargo->GetSubElt(static_cast<const ElementLineBase&>(*stroke));
            ASSERT_EQ(drawOns.size(), subs.size()) << stroke->m_ID;
            std::vector<std::shared_ptr<ElementBase>> shown;
            for (std::size_t i = 0; i < subs.size(); ++i) {
                expect(drawOns[i], subs[i]);
                shown.push_back(drawOns[i]->element);
                ++pieces;
            }
            // What is first at the stroke's own place is hidden: one of the pieces
            // drawn on, or hidden by the planner itself.
            if (const auto same = atPlace(stroke)) {
                EXPECT_TRUE(std::find(shown.begin(), shown.end(), same) != shown.end() || !same->m_DrawElt)
                    << same->m_ID;
            }
        }
        level->actionManager->Clear();
    }
    EXPECT_GT(pieces, 400) << "the boards split their strokes";
    EXPECT_GT(circles, 10);
    EXPECT_GT(elsewhere, 0) << "some pieces are drawn as what the graph held before them";
}

TEST_F(Planner, OtherElementsGetOnlyTheClosingStepWhichRunsTheEndHandler)
{
    int ended = 0;
    level->animationManager->onAnimationEnd = [&ended] { ++ended; };
    auto point = ElementBase::Make<ElementPoint>(Vector2{10, 10}, State::Starter);
    const auto serie = std::dynamic_pointer_cast<ActionSerie>(level->animationManager->GenerateAction_LL(point));
    ASSERT_TRUE(serie);
    EXPECT_EQ(serie->GetNbAction(), 1);
    level->actionManager->Add(serie);
    RunTimeline();
    EXPECT_EQ(ended, 1);
}

TEST_F(Planner, AnimationsPlannedInOneFrameKeepTheirOwnRevealedLists)
{
    auto& planner = *level->animationManager;
    auto p = ElementBase::Make<ElementPoint>(Vector2{10, 10}, State::Starter);
    const auto first = planner.NextAnimationId();
    const auto second = planner.NextAnimationId();
    EXPECT_NE(first, second) << "same real time, different ids";

    // The first closing step forgets only its own list.
    const auto serie = planner.GenerateAction_LL(p);
    const auto other = planner.NextAnimationId();
    planner.AddPntToL(other, p);
    level->actionManager->Add(serie);
    RunTimeline();
    ASSERT_NE(planner.GetLPntFromID(other), nullptr);
    EXPECT_EQ(planner.GetLPntFromID(other)->size(), 1u);
    planner.RemoveLPnt(other);
    EXPECT_EQ(planner.GetLPntFromID(other), nullptr);
}

TEST_F(Planner, TheStashKeepsNothingUntilItIsInitialisedAndOneElementAPlace)
{
    auto& planner = *level->animationManager;
    auto a = ElementBase::Make<ElementPoint>(Vector2{10, 10}, State::Starter);
    planner.StashAnimation(a);
    EXPECT_FALSE(planner.stashedElements);
    planner.InitStash();
    planner.StashAnimation(a);
    planner.StashAnimation(ElementBase::Make<ElementPoint>(Vector2{10.2f, 10}, State::Starter));
    planner.StashAnimation(nullptr);
    ASSERT_TRUE(planner.stashedElements);
    EXPECT_EQ(planner.stashedElements->size(), 1u);
    planner.Speed = 5.0f;
    planner.PlayStash();
    EXPECT_FLOAT_EQ(planner.Speed, 1000.0f);
}

} // namespace
