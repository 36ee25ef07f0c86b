// The snapper: nearest point and element by distance, hover, selection and the
// colour rings read from a hand-painted picking picture.
#include "game/construction/display/picking/SnapManager.h"

#include "game/testing/ConstructionBoard.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Core;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Testing::ConstructionBoard;
using Testing::ElementBase;
using Testing::ElementPoint;
using Testing::EltState;
using Testing::MouseController;
using Accept = Display::SnapManager::AcceptSnap;
using Platform::Core::Color;
using Platform::Core::Vector2;

using Snapping = ConstructionBoard;

// From (200, 200) the distances are 10 for right and left, 5 for the target and 20 for shown. The
// tie between right and left is what tests the graph order.
TEST_F(Snapping, NearestPointIsStrictlyCloserThanTheDistanceFirstInGraphOrderWins)
{
    const auto right = Point({210, 200});
    const auto left = Point({190, 200});
    const auto target = Point({200, 205}, EltState::Target);
    const auto shown = Point({200, 180});
    shown->SetMinimized(false);

    EXPECT_EQ(snap->GetSnapPoint({200, 200}, 10.01f, Accept::NoTarget, 0), right) << "tie: the first wins";
    EXPECT_EQ(snap->GetSnapPoint({200, 200}, 10.0f, Accept::NoTarget, 0), nullptr) << "exactly at: not found";
    EXPECT_EQ(snap->GetSnapPoint({200, 200}, 10.0f, Accept::All, 0), target) << "targets count under All";
    // Limit 30 covers all four points. The filter -1 leaves just shown, since the others are still
    // minimised, and the filter 1 leaves right and left, of which right comes first.
    EXPECT_EQ(snap->GetSnapPoint({200, 200}, 30.0f, Accept::NoTarget, -1), shown) << "minimised skipped";
    EXPECT_EQ(snap->GetSnapPoint({200, 200}, 30.0f, Accept::NoTarget, 1), right) << "only minimised";
    (void)left;
}

TEST_F(Snapping, ElementsExactlyAtTheDistanceAreFoundAndCarriersGiveTheirPieces)
{
    const auto p = Point({210, 200});
    Segment({100, 300}, {300, 300});
    // The point lies exactly 10 away and is found, which GetSnapPoint would refuse at the same
    // limit. The segment is 100 away and plays no part.
    const auto found = snap->GetSnapElements({200, 200}, 10.0f, Accept::All);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], p) << "at most the distance";

    // Now the segment is 5 away and the point about 95. The single result is the piece that the
    // carrier reported, and the name filter in the third search is applied to that piece.
    const auto near = snap->GetSnapElements({200, 295}, 10.0f, Accept::All);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->GetClassName(), "ElementLineSegment") << "the piece, not its carrier";
    EXPECT_TRUE(snap->GetSnapElements({200, 295}, 10.0f, Accept::All, {"ElementPoint"}).empty());
    EXPECT_EQ(snap->GetSnapElt({205, 298}, 50.0f, Accept::All), near[0]) << "the segment is nearer than the point";
}

TEST_F(Snapping, EveryTypeIncludesLengthsAndTheNoLineFormSkipsPointsLinesAndCarriers)
{
    const auto p = Point({200, 200});
    const auto target = Point({200, 150}, EltState::Target);
    Segment({100, 300}, {300, 300});
    // The length gets the same two ends as the segment, so class names, and not distance, have to
    // tell the two apart in the searches below.
    graph->AddElt(
        ElementBase::Make<Elements::ElementLength>(Vector2{100, 300}, Vector2{300, 300}, EltState::Constructed, false));

    EXPECT_EQ(snap->GetSnapEltAllType({205, 200}, 10.0f, Accept::All), p);
    // The nearest things to (200, 250) are the point and the segment, both 50 away, well past the
    // limit of 10.
    EXPECT_EQ(snap->GetSnapEltAllType({200, 250}, 10.0f, Accept::All), nullptr) << "nothing that near";
    EXPECT_EQ(snap->GetSnapEltAllType({200, 152}, 10.0f, Accept::All), target);
    // The target is 2 away, so it is the filter and not the distance that removes it.
    EXPECT_EQ(snap->GetSnapEltAllType({200, 152}, 10.0f, Accept::NoTarget), nullptr);
    const auto length = snap->GetSnapEltAllType({200, 298}, 10.0f, Accept::All, {"ElementLength"});
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->GetClassName(), "ElementLength");

    EXPECT_EQ(snap->GetSnapEltNoLine({200, 298}, 10.0f), length) << "the segment and its carrier are passed over";
    EXPECT_EQ(snap->GetSnapEltNoLine({205, 200}, 10.0f), nullptr) << "a point is passed over";
}

TEST_F(Snapping, HoverMovesTheSelectedFlagInOneFrameAndClearsItOnLeavingEverything)
{
    const auto a = Point({100, 100});
    const auto b = Point({300, 100});
    // The finger stands 10 from a and 190 from b, so with the hover range of 50 just a can be
    // locked.
    Finger({110, 100}, MouseController::Type::DragMove);
    snap->Update();
    EXPECT_TRUE(a->m_IsSelected);
    EXPECT_EQ(snap->elementLocked, a);
    EXPECT_EQ(snap->m_SnapedPos, (Vector2{100, 100}));

    Finger({290, 100}, MouseController::Type::DragMove);
    snap->Update();
    EXPECT_FALSE(a->m_IsSelected) << "in the same frame";
    EXPECT_TRUE(b->m_IsSelected);

    // Nothing lies within 50 of this spot, which takes the path that clears both the flag and the
    // snapped position.
    Finger({600, 600}, MouseController::Type::DragMove);
    snap->Update();
    EXPECT_FALSE(b->m_IsSelected);
    EXPECT_EQ(snap->elementLocked, nullptr);
    EXPECT_EQ(snap->m_SnapedPos, (Vector2{0, 0}));

    // The target is placed 10 from the unmoved finger, well within range, so it could be hovered
    // if targets were not filtered out.
    const auto target = Point({600, 610}, EltState::Target);
    snap->Update();
    EXPECT_FALSE(target->m_IsSelected) << "targets are not hovered";
}

TEST_F(Snapping, SelectingKeepsThePreviousSelectionWhenNoElementOfThatClassIsThere)
{
    const auto a = Point({100, 100});
    Segment({100, 300}, {300, 300});
    // The argument is a new element that was never added to the graph. The selection still becomes
    // a, found by class and place.
    snap->SelectElt(ElementBase::Make<ElementPoint>(Vector2{100, 100}, EltState::Constructed));
    EXPECT_EQ(snap->elementSelected, a);
    EXPECT_TRUE(a->m_IsSelected);

    // A line at the segment's place is no segment.
    snap->SelectElt(
        ElementBase::Make<Elements::ElementLine>(Vector2{100, 300}, Vector2{300, 300}, EltState::Constructed));
    EXPECT_EQ(snap->elementSelected, a);
    // The ends are given in the opposite order to the segment in the graph, and it is still found:
    // the place comparison ignores the direction.
    snap->SelectElt(
        ElementBase::Make<Elements::ElementLineSegment>(Vector2{300, 300}, Vector2{100, 300}, EltState::Constructed));
    ASSERT_NE(snap->elementSelected, a);
    EXPECT_EQ(snap->elementSelected->GetClassName(), "ElementLineSegment");
    EXPECT_FALSE(a->m_IsSelected);
    snap->UnSelect();
    EXPECT_EQ(snap->elementSelected, nullptr);
}

// The picking picture painted by hand: every texel one colour, then a disc of
// another around a board position (zoom 1: a texel is 2 x 2 board units).
class ColourRings : public ConstructionBoard {
protected:
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        // This is the manager's own texture, shared and not copied, so whatever Paint writes is
        // what the colour search reads.
        picture = graph->elementColorCollisionManager->m_TexCollision;
        ASSERT_TRUE(picture);
    }
    // A texel takes the disc colour when its centre is at most radius away. With rows counted from
    // the bottom, column 100 in row height - 1 - 100 has its centre at board (201, 201).
    void Paint(Color background, Vector2 centre, float radius, Color disc)
    {
        for (int x = 0; x < picture->width(); ++x) {
            for (int y = 0; y < picture->height(); ++y) {
                // Texel (x, row) covers board x in [2x, 2x + 2), rows count from the bottom.
                const Vector2 board{2.0f * x + 1.0f, 2.0f * (picture->height() - 1 - y) + 1.0f};
                picture->SetPixel(x, y, Vector2::Distance(board, centre) <= radius ? disc : background);
            }
        }
        picture->Apply();
    }
    std::shared_ptr<Platform::Render::Texture> picture;
};

TEST_F(ColourRings, WithAClassListTheRingsPassAPointsColourUntilACarriersColourIsMet)
{
    const auto p = Point({201, 201});
    Segment({101, 201}, {301, 201});
    const auto carriers = graph->GetLCargo();
    ASSERT_EQ(carriers.size(), 1u);
    Paint(carriers[0]->GetColorID(), {201, 201}, 4.0f, p->GetColorID());

    EXPECT_EQ(snap->GetSnapEltFromColor({201, 201}, 10.0f, {}, Accept::All), p) << "no list: the centre's element";
    // Rings 1, 2 and 3 are read. Even the sample at (204, 201) falls in the texel centred at (205,
    // 201), which is 4 from the centre and still disc, so the carrier's colour is never met.
    EXPECT_EQ(snap->GetSnapEltFromColor({201, 201}, 3.0f, {"ElementCargoLine"}, Accept::All), nullptr)
        << "the disc is wider than the distance";
    EXPECT_EQ(snap->GetSnapEltFromColor({201, 201}, 10.0f, {"ElementCargoLine"}, Accept::All), carriers[0]);
}

TEST_F(ColourRings, AColourOfNoElementStartsTheRingsAtOneOverTheZoom)
{
    Segment({101, 201}, {301, 201});
    const auto carrier = graph->GetLCargo()[0];
    // The texel under device pixel (201.5, 201.5) alone holds a colour of no
    // element; one pixel to its right is the next texel.
    Paint(carrier->GetColorID(), {-100, -100}, 0.0f, carrier->GetColorID());
    // Column 100 covers device x from 200 to 202. A sample one pixel right of 201.5 is at 202.5
    // and reads column 101, which has the carrier's colour.
    picture->SetPixel(100, picture->height() - 1 - 100, Color{0.2f, 0.9f, 0.4f, 1.0f});
    picture->Apply();
    struct Case {
        float zoom;
        float distance;
        bool found;
    };
    for (const Case c : {Case{1, 0.99f, false}, Case{1, 1.0f, true}, Case{2, 0.49f, false}, Case{2, 0.5f, true}}) {
        GUIUtility::zoomFactor = c.zoom;
        // Converted again after each zoom change, so the position stays under the same device
        // pixel. One pixel is 1 board unit at zoom 1 and 0.5 at zoom 2, hence the limits on either
        // side of those values.
        const Vector2 at = GUIUtility::AdaptScreenToReal({201.5f, 201.5f});
        EXPECT_EQ(snap->GetSnapEltFromColor(at, c.distance, {"ElementCargoLine"}, Accept::All),
                  c.found ? carrier : nullptr)
            << "zoom " << c.zoom << ", distance " << c.distance;
    }
}

TEST_F(ColourRings, AColourOfNoElementOnARingIsPassedForAListedElementFurtherOn)
{
    Segment({101, 201}, {301, 201});
    const auto carrier = graph->GetLCargo()[0];
    // A disc of a colour of no element just right of the position: every ring
    // meets it first at angle 0, and from radius 2 on meets the carrier on its left.
    Paint(carrier->GetColorID(), {205, 201}, 5.0f, Color{0.2f, 0.9f, 0.4f, 1.0f});

    // Limit 1.5 allows just the ring of radius 1. Its leftmost sample, x = 200, lies in the texel
    // centred at 201, 4 from the disc's centre and so inside it.
    EXPECT_EQ(snap->GetSnapEltFromColor({201, 201}, 1.5f, {"ElementCargoLine"}, Accept::All), nullptr)
        << "the first ring lies inside the disc";
    EXPECT_EQ(snap->GetSnapEltFromColor({201, 201}, 2.0f, {"ElementCargoLine"}, Accept::All), carrier);
    // Even at radius 8 the first sample, x = 209, is still in the disc. Each ring therefore
    // returns the unowned colour at angle 0 and never gets round to the carrier.
    EXPECT_EQ(snap->GetSnapEltFromColor({201, 201}, 8.0f, {}, Accept::All), nullptr)
        << "without a list each ring answers its first colour";
}

} // namespace
