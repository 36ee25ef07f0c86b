/*
 * Tests circles, areas and lengths through their public calls and through JSON read by the element
 * factory. The circle tests cover the outline, down to its exact bits, then comparison, touch and
 * snapping. The area test follows the centre through construction, reading and cloning. The length
 * test runs first without a level and then with one, because groups and materials are taken only
 * when a level is current.
 */
#include "game/elements/kinds/ElementArea.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"

#include "game/elements/ElementFactory.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinLengthBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/json/Json.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::ColorManager;
using Platform::Core::Vector2;
using State = ElementBase::State;

// Gives every test a new game state with the colours set up, and a shortcut for reading one
// element from JSON text.
class CircleAreaLengthTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so the colours are initialised within the state it
        // prepares.
        GameStateTest::SetUp();
        ColorManager::Init();
    }
    void TearDown() override { GameStateTest::TearDown(); }
    static std::shared_ptr<ElementBase> Read(const std::string& text)
    {
        const auto value = Mirabon::Zovudedu::Json::Json::Deserialize(text);
        // Going through the factory lets m_Name choose the class, so callers cast the result and
        // check it.
        return ElementFactory::Instance().Deserialize(value.AsObject());
    }
};

TEST_F(CircleAreaLengthTest, CircleOutlineHas361PointsFromItsFirstPoint)
{
    // The offset (3, 4) gives a radius of exactly 5.
    auto circle = ElementBase::Make<ElementCircle>(Vector2{0, 0}, Vector2{3, 4}, State::Constructed);
    EXPECT_FLOAT_EQ(circle->m_Radius, 5.0f);
    const auto points = circle->GetPntShape().value();
    ASSERT_EQ(points.size(), 361u) << "one per degree, the last a full turn after the first";
    EXPECT_NEAR(points.front().x, 3.0f, 1e-5f);
    EXPECT_NEAR(points.front().y, 4.0f, 1e-5f);
    // The last point gets a wider tolerance than the first, since its angle carries the rounding
    // of 360 additions.
    EXPECT_NEAR(points.back().x, 3.0f, 1e-3f);
    EXPECT_NEAR(points.back().y, 4.0f, 1e-3f);
    for (const Vector2& p : points) {
        EXPECT_NEAR(p.magnitude(), 5.0f, 1e-4f);
    }

    // Read from JSON the first point is the origin: the outline starts towards it,
    // and at +x for a circle centred there.
    auto read = std::dynamic_pointer_cast<ElementCircle>(
        Read(R"({"m_Name": "ElementCircle", "m_Center": {"x": 10, "y": 0}, "m_Radius": 2})"));
    // A failed cast gives null, so the test must stop here before the pointer is used.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_FirstPntOnCircle, Vector2(0, 0));
    const auto readPoints = read->GetPntShape().value();
    // From (10, 0) the origin lies towards -x, so the outline starts at 10 - 2 = 8.
    EXPECT_NEAR(readPoints.front().x, 8.0f, 1e-5f);
    auto centred = std::dynamic_pointer_cast<ElementCircle>(
        Read(R"({"m_Name": "ElementCircle", "m_Center": {"x": 0, "y": 0}, "m_Radius": 2})"));
    // Centre and first point coincide here, which gives the angle 0 and so x = 2.
    EXPECT_NEAR(centred->GetPntShape().value().front().x, 2.0f, 1e-5f);
    auto noRadius =
        std::dynamic_pointer_cast<ElementCircle>(Read(R"({"m_Name": "ElementCircle", "m_Center": {"x": 1, "y": 2}})"));
    // A missing radius reads as 0, and the state and the ID, also missing, take their defaults.
    EXPECT_FLOAT_EQ(noRadius->m_Radius, 0.0f);
    EXPECT_EQ(noRadius->m_State, State::Starter);
    EXPECT_EQ(noRadius->m_ID, "NA");
}

TEST_F(CircleAreaLengthTest, CircleOutlineIsBitForBitTheDegreeWalkFromItsFirstPoint)
{
    // The draw-on's sparkle follows these floats: every point is the walk of one
    // degree steps added up in single precision from the first point's angle.
    const struct {
        Vector2 center;
        Vector2 first;
    } cases[] = {
        {{0, 0}, {3, 4}},          {{512.25f, 383.5f}, {700.125f, 90.75f}},
        {{-40, 12}, {-40, 11}},    {{1e4f, -2e4f}, {1e4f + 3.5f, -2e4f - 0.25f}},
        {{7, 7}, {7, 7}}, // no radius
        {{100, 200}, {-900, 200}},
    };
    for (const auto& c : cases) {
        auto circle = ElementBase::Make<ElementCircle>(c.center, c.first, State::Constructed);
        // The start is taken from the circle's stored members, so that the expected walk begins
        // with the same rounding as the real one.
        const Vector2 first = circle->m_FirstPntOnCircle - circle->m_Center;
        const float start = std::atan2(first.y, first.x);
        std::vector<Vector2> expected;
        // The literals and the running sum repeat those of the circle's own table; any other way
        // of stepping would differ in the last bits.
        for (float a = 0.0f; a < 6.2831855f; a += 0.017453292f) {
            expected.push_back(circle->m_Center + Vector2(std::cos(start + a), std::sin(start + a)) * circle->m_Radius);
        }
        const auto points = circle->GetPntShape().value();
        // Equal sizes are required first, since the loop indexes both lists.
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Comparing bits is stricter than ==, as it also tells 0 from -0. The cast needs a
            // Vector2 of exactly 64 bits, or the test does not compile.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(points[i]), std::bit_cast<std::uint64_t>(expected[i]))
                << "point " << i << " of the circle at " << c.center.x << ", " << c.center.y;
        }
    }
}

TEST_F(CircleAreaLengthTest, CircleSamePlaceTouchAndSnap)
{
    auto circle = ElementBase::Make<ElementCircle>(Vector2{0, 0}, Vector2{5, 0}, State::Constructed);
    struct Case {
        Vector2 centre;
        float radius;
        bool same;
    };
    // Radii 0.05 apart match and 0.2 apart do not, on either side of the 0.1 limit. A centre moved
    // by 0.5 still matches and one moved by 1.5 does not.
    const Case cases[] = {
        {{0, 0}, 5.05f, true},   {{0, 0}, 4.95f, true},    {{0, 0}, 5.2f, false},
        {{0.5f, 0}, 5.0f, true}, {{1.5f, 0}, 5.0f, false},
    };
    for (const Case& c : cases) {
        // Putting the first point at the centre plus (radius, 0) gives the circle that radius. The
        // state differs from the first circle's, which must not matter.
        auto other = ElementBase::Make<ElementCircle>(c.centre, c.centre + Vector2(c.radius, 0), State::Target);
        EXPECT_EQ(circle->IsSamePlace(other.get()), c.same) << c.centre.x << " r " << c.radius;
    }
    // A point at the circle's centre is of another kind, so it is refused before any position is
    // compared.
    EXPECT_FALSE(circle->IsSamePlace(ElementBase::Make<ElementPoint>(Vector2{0, 0}, State::Starter).get()));

    EXPECT_FALSE(circle->DoTouch({0, 0}, 1.0f)) << "the inside is not the circle";
    EXPECT_TRUE(circle->DoTouch({0, 5.5f}, 1.0f));
    // The distance to the line is exactly 1 here, so this also shows that the limit is included;
    // at 6.5 it is 1.5.
    EXPECT_TRUE(circle->DoTouch({0, 4.0f}, 1.0f));
    EXPECT_FALSE(circle->DoTouch({0, 6.5f}, 1.0f));

    // At the centre there is no direction, so the point at +x is expected.
    EXPECT_EQ(circle->Snap({0, 0}), Vector2(5, 0));
    // The direction (0, -1) times the radius 5 gives (0, -5).
    EXPECT_EQ(circle->Snap({0, -20}), Vector2(0, -5));

    auto clone = std::dynamic_pointer_cast<ElementCircle>(circle->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->m_FirstPntOnCircle, Vector2(5, 0));
    EXPECT_FLOAT_EQ(clone->m_Radius, 5.0f);
    EXPECT_TRUE(clone->GetSkinLine()) << "drawn as a ribbon like a line";
    // Copying from a point must throw rather than take over part of the element.
    EXPECT_THROW(circle->Copy(*ElementBase::Make<ElementPoint>()), std::invalid_argument);
}

TEST_F(CircleAreaLengthTest, AreaCentreCornersAndJson)
{
    auto area = ElementBase::Make<ElementArea>(Vector2{0, 0}, Vector2{6, 0}, Vector2{0, 9}, State::Constructed);
    // The average of the corners: (0 + 6 + 0) / 3 = 2 and (0 + 0 + 9) / 3 = 3.
    EXPECT_EQ(area->m_Middle, Vector2(2, 3));
    // At (2, 5) the distance to the centre is exactly 2 and counts; at (2, 5.5) it is 2.5 and does
    // not.
    EXPECT_TRUE(area->DoTouch({2, 5}, 2.0f));
    EXPECT_FALSE(area->DoTouch({2, 5.5f}, 2.0f));
    auto reordered = ElementBase::Make<ElementArea>(std::vector<Vector2>{{0, 9}, {0, 0}, {6, 0}}, State::Target);
    EXPECT_TRUE(area->IsSamePlace(reordered.get()));
    auto quad =
        ElementBase::Make<ElementArea>(Vector2{0, 0}, Vector2{6, 0}, Vector2{0, 9}, Vector2{6, 9}, State::Target);
    // The quad has all three of the area's corners and one more, so sharing corners is not enough.
    EXPECT_FALSE(area->IsSamePlace(quad.get()));
    EXPECT_EQ(quad->m_Middle, Vector2(3, 4.5f));
    // An area without corners gets the origin as its centre.
    EXPECT_EQ(ElementBase::Make<ElementArea>(std::vector<Vector2>{}, State::Target)->m_Middle, Vector2(0, 0));

    auto read = std::dynamic_pointer_cast<ElementArea>(
        Read(R"({"m_Name": "ElementArea", "m_LPnt": [{"x": 0, "y": 9}, {"x": 6, "y": 0}, {"x": 0, "y": 0}]})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_Middle, Vector2(0, 0)) << "a missing centre stays at the origin";
    // The expected order comes from the same function the reader uses, so no particular order is
    // fixed here.
    EXPECT_EQ(read->m_LPnt, ElementFunction::TriPntFromShape({{0, 9}, {6, 0}, {0, 0}}));
    EXPECT_TRUE(read->IsSamePlace(area.get()));

    auto copy = std::dynamic_pointer_cast<ElementArea>(read->Clone());
    ASSERT_TRUE(copy);
    // The corners average to (2, 3), although the area that was read holds (0, 0).
    EXPECT_EQ(copy->m_Middle, Vector2(2, 3)) << "a copy recomputes the centre";
}

TEST_F(CircleAreaLengthTest, LengthTakesAGroupAndItsLookOnlyOnABoard)
{
    // The base look, whose lengths bring no material of their own.
    Mirabon::Zovudedu::Skins::SkinManager::Instance().SetStyle("Default");
    // A group is asked for, but no level is current yet, so the length stays at -1 and gets no
    // material.
    auto alone = ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{10, 0}, State::Constructed, true);
    EXPECT_EQ(alone->m_GroupID, -1);
    ASSERT_TRUE(alone->GetSkinLength());
    EXPECT_FALSE(alone->GetSkinLength()->m_DoDecreaseOpacity) << "new length meshes never fade";
    EXPECT_FALSE(alone->m_SkinBase->GetMaterial());

    // From here on a level is current, so lengths made with ends take their look, and a group when
    // asked.
    LevelController controller;
    // A fixed seed keeps random choices the same from run to run.
    Platform::Core::Random::InitState(7);
    auto grouped = ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{10, 0}, State::Constructed, true);
    EXPECT_GE(grouped->m_GroupID, 0);
    EXPECT_LT(grouped->m_GroupID, 10) << "a free colour first";
    auto material = grouped->m_SkinBase->GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->mainTexture(), Platform::Render::Texture::Load("Skin/Night/snakes/grisRuban"));

    // Without asking for a group the length still takes its look, and the Contextible state
    // selects the other texture.
    auto ungrouped = ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{10, 0}, State::Contextible, false);
    EXPECT_EQ(ungrouped->m_GroupID, -1);
    ASSERT_TRUE(ungrouped->m_SkinBase->GetMaterial());
    EXPECT_EQ(ungrouped->m_SkinBase->GetMaterial()->mainTexture(),
              Platform::Render::Texture::Load("Skin/Night/snakes/gris"));

    // Thirty groups in use: none is free.
    auto& graph = *controller.elementGraphManager;
    // Lengths made without arguments take no group themselves, so the groups in use are exactly
    // the 0 to 29 set here.
    for (int g = 0; g < 30; ++g) {
        auto l = ElementBase::Make<ElementLength>();
        l->SetGroupID(g);
        graph.AddElt(l);
    }
    std::vector<std::string> lines;
    // The handler refers to the local list, so it must be removed before that list goes out of
    // scope.
    const auto token = Platform::Core::LogHub::OnMessage().Add(
        [&lines](const std::string& m, const std::string&, Platform::Core::LogType) { lines.push_back(m); });
    EXPECT_EQ(graph.GetAvailableGroup(), -1);
    Platform::Core::LogHub::OnMessage().Remove(token);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No more Available Groups!!!!"), lines.end());

    auto read = std::dynamic_pointer_cast<ElementLength>(
        Read(R"({"m_Name": "ElementLength", "m_P2": {"x": 4, "y": 5}, "m_GroupID": 12})"));
    ASSERT_TRUE(read);
    // The missing first end falls back to the origin.
    EXPECT_EQ(read->m_P1, Vector2(0, 0));
    EXPECT_EQ(read->m_P2, Vector2(4, 5));
    // The stored group is kept even though a level is current, because reading does not ask the
    // board for a group.
    EXPECT_EQ(read->m_GroupID, 12);
}

} // namespace
