/*
 * Checks which lengths a manager reports near a position and which one it finds lying on a given
 * segment. The fixture lists three lengths in a fixed order, flat, upright and far, each in a
 * different state, and both tests read that list without changing it. Results are compared as
 * whole lists, so the order of the hits counts as much as their presence.
 */
#include "game/elements/ElementLengthManager.h"

#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/SkinManager.h"
#include "game/testing/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using AcceptSnap = ElementLengthManager::AcceptSnap;
using State = ElementBase::State;

class LengthManagerTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // A horizontal length at y = 100 and a vertical one at x = 400.
        flat = Add({100, 100}, {200, 100}, State::Constructed);
        upright = Add({400, 100}, {400, 300}, State::Target);
        // Upright and far carry the two states that NoTarget skips, which leaves flat as the sole
        // hit in that mode.
        far = Add({900, 700}, {1000, 700}, State::Target2);
    }

    std::shared_ptr<ElementLength> Add(Vector2 a, Vector2 b, State state)
    {
        auto length = ElementBase::Make<ElementLength>(a, b, state, false);
        lengths.AddElement(length);
        return length;
    }
    std::vector<std::shared_ptr<ElementBase>> Near(Vector2 pos, float distance, AcceptSnap mode,
                                                   const std::vector<std::string>& names = {}) const
    {
        return lengths.GetLEltFromPos(pos, distance, mode, names);
    }

    ElementLengthManager lengths;
    std::shared_ptr<ElementLength> flat, upright, far;
};

TEST_F(LengthManagerTest, LengthsNearAFingerByClosestPointFilterAndNames)
{
    using List = std::vector<std::shared_ptr<ElementBase>>;
    // Strictly closer than the distance, measured to the closest point between the ends.
    EXPECT_EQ(Near({150, 110}, 10.5f, AcceptSnap::All), (List{flat}));
    EXPECT_EQ(Near({150, 110}, 10.0f, AcceptSnap::All), (List{})) << "exactly at the distance";
    // The closest point of flat is its end (200, 100), 5 units away and so under 6.
    EXPECT_EQ(Near({205, 100}, 6.0f, AcceptSnap::All), (List{flat})) << "beyond an end, to that end";
    // Flat and upright are both exactly 100 units away, so the result cannot come from ranking by
    // distance.
    EXPECT_EQ(Near({300, 100}, 101.0f, AcceptSnap::All), (List{flat, upright})) << "in list order";
    // The closest end of far, (900, 700), is about 849 units away.
    EXPECT_EQ(Near({300, 100}, 2000.0f, AcceptSnap::All), (List{flat, upright, far}));

    // Only NoTarget filters: lengths in Target or Target2 are skipped.
    EXPECT_EQ(Near({300, 100}, 2000.0f, AcceptSnap::NoTarget), (List{flat}));
    EXPECT_EQ(Near({300, 100}, 2000.0f, AcceptSnap::OnlyTarget), (List{flat, upright, far}));

    // A name list without "ElementLength" finds none, even on top of one.
    EXPECT_EQ(Near({150, 100}, 10.0f, AcceptSnap::All, {"ElementPoint"}), (List{}));
    EXPECT_EQ(Near({150, 100}, 10.0f, AcceptSnap::All, {"ElementPoint", "ElementLength"}), (List{flat}));
    EXPECT_EQ(Near({150, 100}, 10.0f, AcceptSnap::All, {}), (List{flat}));
}

TEST_F(LengthManagerTest, TheLengthOnASegmentInEitherOrder)
{
    // The ends come in the reverse order of upright's and each is half a unit off, which still
    // matches. The segment below has one end exact and the other 2 units off, and that is enough
    // to miss.
    const auto segment =
        ElementBase::Make<ElementLineSegment>(Vector2{400.5f, 300}, Vector2{400, 100.5f}, State::Starter);
    EXPECT_EQ(lengths.FindSegmentLength(*segment), upright);
    const auto elsewhere = ElementBase::Make<ElementLineSegment>(Vector2{400, 300}, Vector2{400, 102}, State::Starter);
    EXPECT_EQ(lengths.FindSegmentLength(*elsewhere), nullptr);
}

} // namespace
