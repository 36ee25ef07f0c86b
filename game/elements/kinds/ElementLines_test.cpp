/*
 * Checks how the line kinds differ over the same two points: what counts as the same place, what a
 * touch hits, where a position snaps and which outline is returned. Most cases put a line, a
 * half-line, a segment and a plain base side by side, so that a change in one kind shows against
 * the others. Later tests cover the first draw, cloning, the text form and the parallel
 * construction. Expected values sit just inside and just outside each tolerance, so a changed
 * limit fails here.
 */
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementParallel.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Display::ScreenManager;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Vector2;
using State = ElementBase::State;

class ElementLinesTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // The state is fixed to Starter; tests that need another one call ElementBase::Make
    // themselves.
    template <class T>
    static std::shared_ptr<T> Make(Vector2 a, Vector2 b)
    {
        return ElementBase::Make<T>(a, b, State::Starter);
    }
};

TEST_F(ElementLinesTest, LineSamePlace)
{
    auto l = Make<ElementLine>({0, 0}, {10, 0});
    // A line is compared by its course, so neither other points on it nor their reversed order
    // matter.
    EXPECT_TRUE(l->IsSamePlace(Make<ElementLine>({30, 0}, {20, 0}).get()));
    EXPECT_TRUE(l->IsSamePlace(Make<ElementLine>({10, 0}, {40, 0}).get()));
    EXPECT_FALSE(l->IsSamePlace(Make<ElementLine>({0, 2}, {10, 2}).get()));
    EXPECT_FALSE(l->IsSamePlace(Make<ElementLine>({0, 0}, {10, 1}).get()));
    EXPECT_FALSE(l->IsSamePlace(nullptr));
    // Half-lines and segments are not lines.
    EXPECT_FALSE(l->IsSamePlace(Make<ElementLineHalf>({0, 0}, {10, 0}).get()));
    EXPECT_FALSE(l->IsSamePlace(Make<ElementLineSegment>({0, 0}, {10, 0}).get()));

    // The capture opens before the degenerate line is made, so it catches the message whether
    // making or comparing the line logs it.
    Platform::Testing::LogCapture log;
    auto degenerate = Make<ElementLine>({5, 5}, {5, 5});
    // A line without a direction matches from both sides, whichever of the two is asked.
    EXPECT_TRUE(l->IsSamePlace(degenerate.get()));
    EXPECT_TRUE(degenerate->IsSamePlace(l.get()));
    EXPECT_TRUE(log.Contains("Erreur : Ligne definit par 2 meme point"));
}

TEST_F(ElementLinesTest, HalfLineSamePlaceFollowsDirectionNotOrigin)
{
    auto h = Make<ElementLineHalf>({0, 0}, {10, 0});
    EXPECT_TRUE(h->IsSamePlace(Make<ElementLineHalf>({50, 0}, {60, 0}).get()));
    // The sideways limit lies between 0.9, accepted here, and 1.5, refused below. The origin
    // behind the first one, at -50, plays no part.
    EXPECT_TRUE(h->IsSamePlace(Make<ElementLineHalf>({-50, 0.9f}, {60, 0.9f}).get()));
    // Same carrier line, but pointing back towards the origin.
    EXPECT_FALSE(h->IsSamePlace(Make<ElementLineHalf>({50, 0}, {40, 0}).get()));
    EXPECT_FALSE(h->IsSamePlace(Make<ElementLineHalf>({50, 1.5f}, {60, 1.5f}).get()));
    // 0.15 degree apart is the same, 0.25 not.
    const float a15 = 0.15f * 3.14159265f / 180.0f;
    // At a distance of 100 this tilt moves the second point only about 0.44 sideways, less than
    // the 0.9 accepted above, so it is the angle that refuses it.
    const float a25 = 0.25f * 3.14159265f / 180.0f;
    EXPECT_TRUE(h->IsSamePlace(Make<ElementLineHalf>({0, 0}, {100 * std::cos(a15), 100 * std::sin(a15)}).get()));
    EXPECT_FALSE(h->IsSamePlace(Make<ElementLineHalf>({0, 0}, {100 * std::cos(a25), 100 * std::sin(a25)}).get()));
    EXPECT_FALSE(h->IsSamePlace(Make<ElementLine>({0, 0}, {10, 0}).get()));
    // Without a direction it matches anything of its kind.
    EXPECT_TRUE(h->IsSamePlace(Make<ElementLineHalf>({400, 300}, {400, 300}).get()));
}

TEST_F(ElementLinesTest, SegmentAndPlainBaseSamePlace)
{
    auto s = Make<ElementLineSegment>({0, 0}, {10, 0});
    // Ends in reverse order and each half a unit off still match; in the next case one end is a
    // whole unit off and does not.
    EXPECT_TRUE(s->IsSamePlace(Make<ElementLineSegment>({10.5f, 0}, {0, 0.5f}).get()));
    EXPECT_FALSE(s->IsSamePlace(Make<ElementLineSegment>({0, 0}, {11, 0}).get()));
    EXPECT_FALSE(s->IsSamePlace(Make<ElementLine>({0, 0}, {10, 0}).get()));

    // The plain base compares the two points and not the kind, so it accepts a line and a
    // half-line on the same points. It refuses (0, 0) to (20, 0), although that is the same
    // infinite line.
    auto b = Make<ElementLineBase>({0, 0}, {10, 0});
    EXPECT_TRUE(b->IsSamePlace(Make<ElementLine>({10, 0}, {0, 0}).get()));
    EXPECT_TRUE(b->IsSamePlace(Make<ElementLineHalf>({0, 0}, {10, 0}).get()));
    EXPECT_FALSE(b->IsSamePlace(Make<ElementLine>({0, 0}, {20, 0}).get()));

    // Much stricter than IsSamePlace: 0.0005 off passes and 0.002 does not, on either side of the
    // 0.001 tolerance.
    EXPECT_TRUE(s->IsSameSeg({10.0005f, 0}, {0, 0}));
    EXPECT_FALSE(s->IsSameSeg({10.002f, 0}, {0, 0}));
    // One end given twice is not the segment.
    EXPECT_FALSE(s->IsSameSeg({0, 0}, {0, 0}));
    EXPECT_EQ(s->GetLength(), 10.0f);
}

TEST_F(ElementLinesTest, TouchAndSectorByKind)
{
    auto l = Make<ElementLine>({0, 0}, {10, 0});
    auto h = Make<ElementLineHalf>({0, 0}, {10, 0});
    auto s = Make<ElementLineSegment>({0, 0}, {10, 0});
    auto b = Make<ElementLineBase>({0, 0}, {10, 0});
    // The plain base has no column of its own, because it must answer like the segment.
    struct Case {
        Vector2 pos;
        bool line, half, segment;
    };
    // With tolerance 2, a distance of exactly 2 still touches and 2.1 does not. (-5, 1) lies
    // behind the first point, so only the line is touched; (15, 1) lies past the second, so the
    // half-line is touched too. The two defining points themselves belong to each kind.
    const Case cases[] = {
        {{5, 2}, true, true, true},   {{5, 2.1f}, false, false, false}, {{-5, 1}, true, false, false},
        {{15, 1}, true, true, false}, {{0, 0}, true, true, true},       {{10, 0}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.y);
        EXPECT_EQ(l->DoTouch(c.pos, 2), c.line);
        EXPECT_EQ(h->DoTouch(c.pos, 2), c.half);
        EXPECT_EQ(s->DoTouch(c.pos, 2), c.segment);
        EXPECT_EQ(b->DoTouch(c.pos, 2), c.segment);
    }
    // The sector ignores the distance from the line, which is why a y of 500 is accepted. It is
    // bounded by the perpendiculars through the ends: none for a line, one for a half-line, two
    // for a segment.
    EXPECT_TRUE(l->PntIsInSector({-1000, 500}));
    EXPECT_TRUE(h->PntIsInSector({1000, 500}));
    EXPECT_FALSE(h->PntIsInSector({-0.01f, 500}));
    EXPECT_TRUE(s->PntIsInSector({10, 500}));
    EXPECT_FALSE(s->PntIsInSector({10.01f, 500}));
    EXPECT_FALSE(b->PntIsInSector({-0.01f, 0}));
    // A segment without length is not touched even at its own point, however large the tolerance.
    EXPECT_FALSE(Make<ElementLineSegment>({3, 3}, {3, 3})->DoTouch({3, 3}, 5));
}

TEST_F(ElementLinesTest, SnapsByKind)
{
    auto l = Make<ElementLine>({100, 100}, {200, 100});
    auto h = Make<ElementLineHalf>({100, 100}, {200, 100});
    auto s = Make<ElementLineSegment>({100, 100}, {200, 100});
    auto b = Make<ElementLineBase>({100, 100}, {200, 100});
    // Zero is the answer where a kind has no snap. The lines lie at y 100, so a real foot on them
    // cannot be mistaken for it.
    const Vector2 none{0, 0};
    struct Case {
        Vector2 pos;
        Vector2 line, half, segment, base;
    };
    // Beyond an end the kinds part: the line goes on, the segment holds at the nearer end, and the
    // plain base gives zero. The half-line gives zero only behind its origin. The last two rows
    // show that one unit behind the origin is already outside, while the origin itself is inside.
    const Case cases[] = {
        {{150, 130}, {150, 100}, {150, 100}, {150, 100}, {150, 100}},
        {{350, 90}, {350, 100}, {350, 100}, {200, 100}, none},
        {{50, 90}, {50, 100}, none, {100, 100}, none},
        {{99, 90}, {99, 100}, none, {100, 100}, none},
        {{100, 90}, {100, 100}, {100, 100}, {100, 100}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.y);
        EXPECT_EQ(l->Snap(c.pos), c.line);
        EXPECT_EQ(h->Snap(c.pos), c.half);
        EXPECT_EQ(s->Snap(c.pos), c.segment);
        EXPECT_EQ(b->Snap(c.pos), c.base);
    }
}

TEST_F(ElementLinesTest, SegmentOutlineHasSevenUnevenPoints)
{
    // A unit vector, (0.6, 0.8), so that offsets along it are true distances.
    const Vector2 dir = Vector2(3, 4) / 5.0f;
    auto s = Make<ElementLineSegment>({10, 20}, Vector2(10, 20) + dir * 120.0f);
    const auto shape = s->GetPntShape();
    ASSERT_TRUE(shape.has_value());
    ASSERT_EQ(shape->size(), 7u);
    // The length of 120 divides evenly by 6, 5, 4, 3 and 2, which gives 20, 24, 30, 40 and 60
    // between the ends.
    const float offsets[] = {0, 20, 24, 30, 40, 60, 120};
    for (int i = 0; i < 7; ++i) {
        const Vector2 expected = Vector2(10, 20) + dir * offsets[i];
        EXPECT_NEAR((*shape)[i].x, expected.x, 1e-3f) << i;
        EXPECT_NEAR((*shape)[i].y, expected.y, 1e-3f) << i;
    }
    // Compared exactly, since the last point is P2 itself and not a computed one.
    EXPECT_EQ(shape->back(), s->m_P2);

    // Without length there are still seven points, each on the same spot.
    const auto degenerate = ElementLineSegment::GetPntShapeLL({4, 4}, {4, 4});
    EXPECT_EQ(degenerate, std::vector<Vector2>(7, Vector2(4, 4)));

    // A half-line gives just its two defining points, and the plain base gives no outline.
    const auto half = Make<ElementLineHalf>({1, 2}, {3, 4})->GetPntShape();
    EXPECT_EQ(half, (std::vector<Vector2>{{1, 2}, {3, 4}}));
    EXPECT_FALSE(Make<ElementLineBase>({1, 2}, {3, 4})->GetPntShape().has_value());
}

TEST_F(ElementLinesTest, LineOutlineCrossesTheVisibleBoardAndAlwaysEnds)
{
    // The counts below hold only for a board of this size, so another size stops the test here.
    ASSERT_EQ(ScreenManager::ScreenReal(), Platform::Core::Rect(0, 0, 1024, 768));
    const auto shape = Make<ElementLine>({500, 100}, {600, 100})->GetPntShape();
    ASSERT_TRUE(shape.has_value());
    // One point at -1, then 0 to 1025 in steps of 5, which is 206 more. The walk ends with the
    // first step past the width of 1024.
    ASSERT_EQ(shape->size(), 207u);
    EXPECT_EQ(shape->front(), Vector2(-1, 100));
    EXPECT_EQ((*shape)[1], Vector2(0, 100));
    EXPECT_EQ((*shape)[2], Vector2(5, 100));
    EXPECT_EQ(shape->back(), Vector2(1025, 100));

    // From far outside, unit steps up to the board first.
    const auto fromOutside = ElementLine::GetPntShapeLL({-500, 100}, {-400, 100});
    // From -500 to 0 in unit steps makes 501 points, then 5 to 1025 in steps of 5 makes 205.
    ASSERT_EQ(fromOutside.size(), 501u + 205u);
    EXPECT_EQ(fromOutside.front(), Vector2(-500, 100));
    EXPECT_EQ(fromOutside[500], Vector2(0, 100));

    // Lines that never reach the board ahead, and lines without a direction.
    EXPECT_TRUE(ElementLine::GetPntShapeLL({-500, 100}, {-600, 100}).empty());
    // Runs parallel to the board above its top edge, so it never enters.
    EXPECT_TRUE(ElementLine::GetPntShapeLL({0, -100}, {10, -100}).empty());
    EXPECT_TRUE(ElementLine::GetPntShapeLL({300, 300}, {300, 300}).empty());
    // At this size a unit step no longer changes a float, so the walk must end by some other means
    // than arriving.
    EXPECT_TRUE(ElementLine::GetPntShapeLL({1e30f, 1e30f}, {-1e30f, 1e30f}).empty());
    // This line would cross the board, but its start is too far away and the result is empty. From
    // 2000 units away, as below, the approach is still walked in full.
    EXPECT_TRUE(ElementLine::GetPntShapeLL({-2e6f, 100}, {0, 100}).empty());
    EXPECT_EQ(ElementLine::GetPntShapeLL({-2000, 100}, {0, 100}).size(), 2001u + 205u);
}

TEST_F(ElementLinesTest, FirstDrawStampsTheTimeAndTheSegmentTellsItsSkinTheState)
{
    // A time other than zero, so that a stamped element can be told from one not drawn yet.
    Platform::Core::Time::SetForTesting(2.0, 2.0);
    auto s = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{10, 0}, State::Target);
    auto skin = s->GetSkinLine();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->element, s.get());
    // Making the element and fetching its skin leave the stamp alone; the draw sets it.
    EXPECT_EQ(s->m_TimeStamp, 0.0f);
    s->Draw();
    EXPECT_EQ(s->m_TimeStamp, 2.0f);

    auto l = ElementBase::Make<ElementLine>(Vector2{0, 0}, Vector2{10, 0}, State::Target);
    l->Draw();
    EXPECT_EQ(l->m_TimeStamp, 2.0f);
    EXPECT_NE(l->GetSkinLine(), nullptr);
}

TEST_F(ElementLinesTest, ClonesKeepKindAndPoints)
{
    const std::vector<std::shared_ptr<ElementLineBase>> lines{
        Make<ElementLine>({1, 2}, {3, 4}), Make<ElementLineHalf>({1, 2}, {3, 4}),
        Make<ElementLineSegment>({1, 2}, {3, 4}), Make<ElementLineBase>({1, 2}, {3, 4})};
    for (const auto& line : lines) {
        auto clone = std::dynamic_pointer_cast<ElementLineBase>(line->Clone());
        ASSERT_NE(clone, nullptr);
        // The line is held as a base pointer, so this checks that the clone has the concrete kind
        // and is not a plain base.
        EXPECT_EQ(clone->GetTypeInfo(), line->GetTypeInfo());
        EXPECT_EQ(clone->m_P1, Vector2(1, 2));
        EXPECT_EQ(clone->m_P2, Vector2(3, 4));
        // A shared skin would tie the clone's look to the original.
        EXPECT_NE(clone->m_SkinBase, line->m_SkinBase);
    }
    // A line can be built from another kind, here a segment: it takes the points, while the state
    // is the one passed in.
    auto copy = ElementBase::Make<ElementLine>(*lines[2], State::Target);
    EXPECT_EQ(copy->m_P1, Vector2(1, 2));
    EXPECT_EQ(copy->m_State, State::Target);

    // The direction leads from the given end to the other one, at unit length. A position that is
    // neither end gives zero.
    EXPECT_EQ(lines[0]->GetDirection({1, 2}), Vector2(2, 2).normalized());
    EXPECT_EQ(lines[0]->GetDirection({3, 4}), Vector2(-2, -2).normalized());
    EXPECT_EQ(lines[0]->GetDirection({0, 0}), Vector2(0, 0));
}

TEST_F(ElementLinesTest, ToStringNamesTheGraphPointsWhenThereAreAny)
{
    auto s = Make<ElementLineSegment>({1, 2}, {3, 4});
    s->SetID("ElementLineSegment3");
    // Without a level there are no graph points to name, so only the id and state appear.
    EXPECT_EQ(s->ToString(), "ElementLineSegment ElementLineSegment3\n\tState : Starter\n");

    // The segment is not told of this level; creating the controller is enough for ToString to
    // find its graph.
    LevelController level;
    auto p1 = ElementBase::Make<ElementPoint>(Vector2{1, 2}, State::Starter);
    // 0.05 away from the segment's end and still recognised as it; the text then shows the point's
    // own position.
    auto p2 = ElementBase::Make<ElementPoint>(Vector2{3, 4.05f}, State::Starter);
    p1->SetID("ElementPoint1");
    p2->SetID("ElementPoint2");
    level.elementGraphManager->m_LElt = {p1, p2};
    EXPECT_EQ(s->ToString(),
              "ElementLineSegment ElementLineSegment3\n\tPT1 : ElementPoint1 (1, 2)\n\tPT2 : ElementPoint2 (3, "
              "4.05)\n\tState : Starter\n");
}

TEST_F(ElementLinesTest, ParallelConstruction)
{
    // The first two positions give the direction and the third the parallel's place: (5, 40) plus
    // (10, 0) is the fourth point, (15, 40).
    auto p = ElementBase::Make<ElementParallel>(Vector2{0, 0}, Vector2{10, 0}, Vector2{5, 40}, State::Target);
    EXPECT_EQ(p->GetFourthPoint(), Vector2(15, 40));
    EXPECT_EQ(p->m_DrawLength, 20.0f);

    // The same two lines, in either role and with other points on them.
    EXPECT_TRUE(p->IsSamePlace(
        ElementBase::Make<ElementParallel>(Vector2{30, 0}, Vector2{50, 0}, Vector2{-5, 40}, State::Starter).get()));
    // Here the roles are swapped: the base lies at y 40 and the parallel passes through (100, 0).
    EXPECT_TRUE(p->IsSamePlace(
        ElementBase::Make<ElementParallel>(Vector2{0, 40}, Vector2{7, 40}, Vector2{100, 0}, State::Starter).get()));
    // Same base line, but a gap of 30 instead of 40.
    EXPECT_FALSE(p->IsSamePlace(
        ElementBase::Make<ElementParallel>(Vector2{0, 0}, Vector2{10, 0}, Vector2{5, 30}, State::Starter).get()));
    EXPECT_FALSE(p->IsSamePlace(Make<ElementLineSegment>({0, 0}, {10, 0}).get()));

    // In the gap of 40 the two drawing points stand 10 away from either line, above the x of the
    // third point.
    p->ComputeDrawData();
    EXPECT_EQ(p->m_DrawP1, Vector2(5, 10));
    EXPECT_EQ(p->m_DrawP2, Vector2(5, 30));
    EXPECT_EQ(p->m_DrawVec, Vector2(20, 0));

    EXPECT_TRUE(p->DoTouch({5, 1}, 2));
    // The third point itself is not a touch target; only the base segment is.
    EXPECT_FALSE(p->DoTouch({5, 40}, 2));
    EXPECT_EQ(p->Snap({5, 7}), Vector2(5, 0));
    // Past the second point at x 10 there is no foot on the base segment, so the answer is zero.
    EXPECT_EQ(p->Snap({15, 7}), Vector2(0, 0));

    auto clone = std::static_pointer_cast<ElementParallel>(p->Clone());
    EXPECT_EQ(clone->m_S1, p->m_S1);
    EXPECT_EQ(clone->m_S2, p->m_S2);
    EXPECT_EQ(clone->m_Pnt, p->m_Pnt);
    EXPECT_EQ(clone->m_State, State::Target);
}

} // namespace
