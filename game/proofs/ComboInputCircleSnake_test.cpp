// The circle gesture through the proof input's drags: where a radius may be
// grabbed, which first moves drop it, and what a sweep around the circle makes
// of the radii it passes.
#include "game/testing/ConstructionBoard.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputCircleSnake.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/zones/ActionShowLengthZoneOncircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Elements::ElementCircle;
using Elements::ElementLength;
using Proofs::ComboInputCircleSnake;
using Evt = MouseController::Evt;

// With this centre and a radius of 100, the expected points can be worked out by hand: the middle
// of a radius lies 50 units out, and a third of its span is about 33.3.
constexpr Vector2 kCentre{300, 300};
constexpr float kRadius = 100.0f;

// Maps an angle to its point on the circle: 0 gives (400, 300) and 90 gives (300, 400), up to
// rounding.
Vector2 OnCircle(float degrees)
{
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return kCentre + Vector2{std::cos(a), std::sin(a)} * kRadius;
}

// The board holds one circle and four drawn radii, but at first just one length, the grabbed one
// at -30 degrees. A test adds others with Length before it sweeps, so a radius without a length
// there must get one from the gesture.
class CircleGesture : public ConstructionBoard {
protected:
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        // The cache is static and outlives a test, so it is emptied both before and after each
        // one.
        Actions::ActionShowLengthZoneOncircle::ClearCache();
        combo = level->comboManager.get();
        Point(kCentre, EltState::Constructed);
        circle = ElementBase::Make<ElementCircle>(kCentre, OnCircle(0), EltState::Constructed);
        graph->AddElt(circle, 0, {}, true, false);
        // Radii at -30 (the grabbed one), 0, 30 and 60 degrees.
        for (float a : {-30.0f, 0.0f, 30.0f, 60.0f}) {
            Point(OnCircle(a), EltState::Constructed);
            Segment(kCentre, OnCircle(a));
        }
        // Built from the centre outwards, so m_P1 is the centre and the moving head is m_P2.
        grabbed = Length(-30, 1);
    }
    void TearDown() override
    {
        Actions::ActionShowLengthZoneOncircle::ClearCache();
        ConstructionBoard::TearDown();
    }
    std::shared_ptr<ElementLength> Length(float degrees, int group)
    {
        auto l = ElementBase::Make<ElementLength>(kCentre, OnCircle(degrees), EltState::Constructed, false);
        l->SetGroupID(group);
        l->SetSkinColor(Platform::Core::Color::black());
        graph->AddElt(l, 0, {}, true, false);
        return l;
    }
    // Null means that the drawn radius carries no length, which is how the tests see that a sweep
    // did not convert it.
    std::shared_ptr<ElementLength> LengthAt(float degrees) const
    {
        return graph->elementLengthManager->FindSegmentLength(kCentre, OnCircle(degrees));
    }
    void SelectCircle() { combo->contextManager->InitNewContext({circle}); }
    ComboInputCircleSnake& Gesture() { return *combo->inputManager->inputCircleSnake; }

    // Screen and board positions are set alike. The type stays at its default because the tests
    // call the drag handlers directly and skip Update, which is where the type is read.
    static Evt Event(Vector2 start, Vector2 at)
    {
        Evt e;
        e.m_StartRealPos = start;
        e.m_MouseStartPos = start;
        e.m_RealPos = at;
        e.m_MousePos = at;
        return e;
    }
    // Grabs the radius at the point and sweeps the finger around the circle from
    // one angle to the other in steps of 5 degrees, at 1.2 radii from the centre.
    void Sweep(Vector2 grab, float from, float to)
    {
        // Goes through the input manager, so the gesture is reached by the same forwarding as in
        // play. No DragEnd is sent; a test that needs one sends it itself.
        combo->inputManager->DragStart(Event(grab, grab));
        const float step = to > from ? 5.0f : -5.0f;
        // The starting angle gets no move of its own. From -30 to 70 the first move is at -25 and
        // the last at 70, twenty in all, each 120 units from the centre.
        for (float a = from + step; step > 0 ? a <= to : a >= to; a += step) {
            const Vector2 at = kCentre + (OnCircle(a) - kCentre) * 1.2f;
            combo->inputManager->DragMove(Event(grab, at));
        }
    }
    Vector2 GrabPoint() const { return grabbed->GetMidPos(); }

    Proofs::ComboManager* combo = nullptr;
    std::shared_ptr<ElementCircle> circle;
    std::shared_ptr<ElementLength> grabbed;
};

// The span is 100, so the grab limit is about 33.3 from the middle: 30 on either side starts the
// gesture and 42 does not.
TEST_F(CircleGesture, ARadiusIsGrabbedOnlyWithinAThirdOfItsSpanFromItsMiddle)
{
    SelectCircle();
    const Vector2 along = (OnCircle(-30) - kCentre).normalized();
    struct Case {
        float fromMiddle;
        bool starts;
        const char* what;
    } cases[] = {
        {0.0f, true, "on the middle"},
        {30.0f, true, "just inside a third of the span, outwards"},
        {-30.0f, true, "just inside a third of the span, inwards"},
        {42.0f, false, "on the outer sixth"},
        {-42.0f, false, "on the inner sixth"},
    };
    for (const auto& c : cases) {
        const Vector2 at = GrabPoint() + along * c.fromMiddle;
        EXPECT_EQ(Gesture().DragStart(Event(at, at)), c.starts) << c.what;
        EXPECT_EQ(Gesture().m_TmpSnake != nullptr, c.starts) << c.what;
        Gesture().DragEnd(Event(at, at));
        // Ending a gesture that ran also ends the context, so the circle has to be selected again
        // before the next case.
        SelectCircle();
    }
}

TEST_F(CircleGesture, NothingStartsOutsideAOneCircleContext)
{
    EXPECT_FALSE(Gesture().DragStart(Event(GrabPoint(), GrabPoint()))) << "no context";
    // An end without a start must answer false too.
    EXPECT_FALSE(Gesture().DragEnd(Event(GrabPoint(), GrabPoint())));
}

// The first move has to turn the radius and stay clear of the centre. The first case is 110 units
// out but turns only from -30 to -30.5 degrees; the second turns by 40 degrees but is only 20
// units out.
TEST_F(CircleGesture, AFirstMoveAlongTheRadiusOrNearTheCentreDropsTheGesture)
{
    struct Case {
        Vector2 move;
        const char* what;
    } cases[] = {
        {kCentre + (OnCircle(-30.5f) - kCentre) * 1.1f, "turned half a degree"},
        {kCentre + (OnCircle(10.0f) - kCentre) * 0.2f, "turned but a fifth of a radius from the centre"},
    };
    for (const auto& c : cases) {
        SelectCircle();
        ASSERT_TRUE(Gesture().DragStart(Event(GrabPoint(), GrabPoint()))) << c.what;
        EXPECT_FALSE(Gesture().DragMove(Event(GrabPoint(), c.move))) << c.what;
        EXPECT_EQ(Gesture().m_TmpSnake, nullptr) << c.what;
        // Unlike a gesture carried to its end, a dropped one leaves the circle selected, so the
        // player can grab again at once.
        EXPECT_TRUE(combo->contextManager->contextDefine) << c.what << ": the context stays";
        EXPECT_FALSE(Gesture().DragEnd(Event(GrabPoint(), c.move))) << c.what;
    }
    // The second case moved past the radius at 0 degrees, yet the dropped gesture converted
    // nothing.
    EXPECT_EQ(LengthAt(0), nullptr);
}

TEST_F(CircleGesture, ASweepGivesTheGrabbedColourToTheRadiiItPassesAndKeepsEachOnceInItsHistory)
{
    // Shares group 1 with the grabbed length, so the sweep should pass over it without replacing
    // it or listing it.
    const auto same = Length(0, 1);
    SelectCircle();
    Sweep(GrabPoint(), -30, 70);
    ASSERT_NE(Gesture().m_TmpSnake, nullptr);
    EXPECT_LT(Vector2::Distance(Gesture().m_TmpSnake->m_P2, OnCircle(70)), 0.01f) << "the head follows the finger";
    EXPECT_EQ(LengthAt(0), same) << "a length of the grabbed colour stays as it is";
    for (float a : {30.0f, 60.0f}) {
        const auto made = LengthAt(a);
        ASSERT_NE(made, nullptr) << a;
        EXPECT_EQ(made->m_GroupID, grabbed->m_GroupID) << a;
        EXPECT_EQ(made->GetState(), EltState::Contextible) << a;
    }
    // The grabbed length, the one already at 0 degrees and the two made at 30 and 60.
    EXPECT_EQ(graph->elementLengthManager->m_LEltLength.size(), 4u);

    // Back over the radii already converted: nothing new.
    for (float a = 70; a >= -20; a -= 5) {
        combo->inputManager->DragMove(Event(GrabPoint(), kCentre + (OnCircle(a) - kCentre) * 1.2f));
    }
    EXPECT_EQ(graph->elementLengthManager->m_LEltLength.size(), 4u);
    // Only the two made lengths are listed while the drag runs; the grabbed one joins at its end,
    // as the last entry.
    EXPECT_EQ(Gesture().LLenghtHist.size(), 2u);

    combo->inputManager->DragEnd(Event(GrabPoint(), OnCircle(-20)));
    ASSERT_EQ(Gesture().LLenghtHist.size(), 3u) << "two new lengths and the grabbed one";
    EXPECT_EQ(Gesture().LLenghtHist.back(), grabbed);
    EXPECT_EQ(Gesture().m_TmpSnake, nullptr);
    EXPECT_FALSE(combo->contextManager->contextDefine) << "the gesture ends the context";
    EXPECT_EQ(Gesture().m_ActShowLength, nullptr) << "the snake's zone effect is gone";
}

TEST_F(CircleGesture, ASweepWhoseEndWasNeverSeenLeavesNothingToTheNextDrag)
{
    SelectCircle();
    // Begun, then the proof input was held until the finger had left.
    Sweep(GrabPoint(), -30, -20);
    ASSERT_NE(Gesture().m_TmpSnake, nullptr);
    ASSERT_EQ(LengthAt(0), nullptr);

    // The next drag starts on no radius and goes round the circle.
    const Vector2 away = kCentre + (OnCircle(180) - kCentre) * 1.2f;
    // This start must clear what the unfinished gesture left; otherwise the moves below would
    // carry the old snake over three radii.
    combo->inputManager->DragStart(Event(away, away));
    EXPECT_EQ(Gesture().m_TmpSnake, nullptr);
    EXPECT_EQ(Gesture().m_ActShowLength, nullptr) << "the old snake's handle stops";
    for (float a = -20; a <= 70; a += 5) {
        combo->inputManager->DragMove(Event(away, kCentre + (OnCircle(a) - kCentre) * 1.2f));
    }
    for (float a : {0.0f, 30.0f, 60.0f}) {
        EXPECT_EQ(LengthAt(a), nullptr) << a << ": no radius was grabbed";
    }
    // A short drag would also run as a tap in the manager's DragEnd, and a tap on nothing usable
    // cancels the context. The long distance leaves the gesture alone to decide whether the
    // context stays.
    mouse->m_DragDist = 300.0f; // far too long for a tap
    combo->inputManager->DragEnd(Event(away, OnCircle(70)));
    EXPECT_TRUE(combo->contextManager->contextDefine) << "a drag that ran no gesture keeps the context";
    EXPECT_TRUE(Gesture().LLenghtHist.empty());
}

TEST_F(CircleGesture, ALengthOfAnotherColourIsReplacedByOneOfTheGrabbedColour)
{
    // Group 2 differs from the grabbed group 1, so passing this length has to put a new object in
    // its place.
    const auto other = Length(30, 2);
    SelectCircle();
    Sweep(GrabPoint(), -30, 45);
    const auto now = LengthAt(30);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, other);
    EXPECT_EQ(now->m_GroupID, grabbed->m_GroupID);
    EXPECT_EQ(now->m_HSV.h, grabbed->m_HSV.h);
    const auto& all = graph->GetFullElements(true);
    EXPECT_EQ(std::find(all.begin(), all.end(), other), all.end()) << "the old length left the graph";

    combo->inputManager->DragEnd(Event(GrabPoint(), OnCircle(45)));
    int replaced = 0;
    // Counts by place and not by pointer, so a second entry for the same radius would show up even
    // if it were another object.
    for (const auto& e : Gesture().LLenghtHist) {
        replaced += e->IsSamePlace(now.get());
    }
    EXPECT_EQ(replaced, 1) << "listed once though it was recoloured after its insertion";
}

TEST_F(CircleGesture, ARadiusIsTheLengthFromTheCentreToTheCircleAndNamesItsHead)
{
    bool head = false;
    const auto outward = ElementBase::Make<ElementLength>(kCentre, OnCircle(10), EltState::Constructed, false);
    const auto inward = ElementBase::Make<ElementLength>(OnCircle(10), kCentre, EltState::Constructed, false);
    // Joins two points of the circle 90 degrees apart: about 141.4 long with neither end at the
    // centre, so it fails as a radius.
    const auto chord = ElementBase::Make<ElementLength>(OnCircle(10), OnCircle(100), EltState::Constructed, false);
    EXPECT_TRUE(ComboInputCircleSnake::LengthIsOnCircle(*outward, head, *circle));
    EXPECT_FALSE(head) << "m_P1 is the centre";
    EXPECT_TRUE(ComboInputCircleSnake::LengthIsOnCircle(*inward, head, *circle));
    EXPECT_TRUE(head) << "m_P2 is the centre";
    EXPECT_FALSE(ComboInputCircleSnake::LengthIsOnCircle(*chord, head, *circle));
    // The leading null shows that the search passes over empty entries.
    EXPECT_EQ(ComboInputCircleSnake::FindCircle(*inward, head, {nullptr, circle}), circle);
}

TEST_F(CircleGesture, TheHeadGoesToTheCircleAndToTheLengthsHeadEndInTheGrabbedColour)
{
    // The point (500, 500) lies on the 45 degree ray, so it is pulled back along that ray to about
    // (370.7, 370.7).
    const Vector2 head = ComboInputCircleSnake::ComputHead(kCentre + Vector2{200, 200}, *circle);
    EXPECT_NEAR(head.x, OnCircle(45).x, 1e-3f) << "the nearest point of the circle";
    EXPECT_NEAR(head.y, OnCircle(45).y, 1e-3f);

    auto& gesture = Gesture();
    for (const bool side1 : {true, false}) {
        const auto snake = ElementBase::Make<ElementLength>(kCentre, OnCircle(0), EltState::Constructed, false);
        // Set by hand because no drag has run here. It alone picks the end that moves: m_P1 when
        // true, m_P2 when false, while the other end keeps its place.
        gesture.m_HeadIsOnSide1 = side1;
        gesture.AssignHeadSnakePosition(*snake, OnCircle(90));
        EXPECT_EQ(snake->m_P1, side1 ? OnCircle(90) : kCentre) << side1;
        EXPECT_EQ(snake->m_P2, side1 ? OnCircle(0) : OnCircle(90)) << side1;
    }

    const auto other = Length(60, 4);
    // The first argument gives the colour and the second takes it, so group 4 becomes group 1.
    ComboInputCircleSnake::ChangeLengthColor(*grabbed, *other);
    EXPECT_EQ(other->m_GroupID, 1);
    EXPECT_EQ(other->m_HSV, grabbed->m_HSV) << "the grabbed group's colour";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
