/*
 * Checks snake-shaped length elements, from the geometry of their outline up to the colours of
 * drawn pixels. Most tests build elements with the Length helper, call them directly and compare
 * with fixed expected values; the JSON test also goes through the element factory by way of Read.
 * SetUp prepares the group colours for the LengthTest cases, while the skin, shape and clock
 * singletons are shared state that the drawing tests set before they draw. The last test has its
 * own fixture with a sample board and reads the picture back from a render texture.
 */
#include "game/elements/kinds/ElementLength.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementFactory.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/SkinLengthBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/json/Json.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"
#include "game/testing/SampleBoard.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Display::ShapeManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::ColorManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Render::Texture;
using State = ElementBase::State;

class LengthTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // The base fixture is set up first, then the group colours, because several tests compare with
    // ColorManager::GetHSVFromGroup.
    void SetUp() override
    {
        GameStateTest::SetUp();
        ColorManager::Init();
    }
    // Elements are built through Make and owned by the returned shared pointer. Tests that depend
    // on a particular group assign it afterwards.
    static std::shared_ptr<ElementLength> Length(Vector2 a, Vector2 b, State state = State::Constructed)
    {
        return ElementBase::Make<ElementLength>(a, b, state, false);
    }
    // The parsed value is held in a local until Deserialize returns, so the object taken from it
    // stays valid while the factory reads it.
    static std::shared_ptr<ElementBase> Read(const std::string& text)
    {
        const auto value = Mirabon::Zovudedu::Json::Json::Deserialize(text);
        return ElementFactory::Instance().Deserialize(value.AsObject());
    }
};

// Each outline point is split into its distance along the length and its distance across it, so
// one formula covers a slanted direction. A length of 100 has 11 wave points and 4 straight ones;
// the straight ones lie at 5, 10, 90 and 95, and the waves fill the stretch between 10 and 90.
TEST_F(LengthTest, SnakeOutlineRunsStraightAtTheEndsAndWavesInBetween)
{
    struct Case {
        float length;
        std::size_t points;
        int waves;
    };
    // ceil(L / 10) + 1 wave points and four straight ones; one more wave every 15.
    for (const Case c : {Case{100, 15, 1}, Case{150, 20, 2}, Case{10, 6, 1}, Case{290, 34, 3}}) {
        SCOPED_TRACE(c.length);
        const Vector2 A{200, 300};
        const Vector2 dir = Vector2(3, -4) / 5.0f;
        // With dir (0.6, -0.8) this is (-0.8, -0.6). The side matters: the opposite normal would
        // flip the sign of the wave offsets.
        const Vector2 normal{dir.y, -dir.x};
        const auto shape = Length(A, A + dir * c.length)->GetPntShape();
        ASSERT_TRUE(shape.has_value());
        ASSERT_EQ(shape->size(), c.points);

        // The two straight points at either end do not belong to the wave.
        const int count = static_cast<int>(c.points) - 4;
        for (std::size_t k = 0; k < shape->size(); ++k) {
            const Vector2 offset = (*shape)[k] - A;
            const float along = Vector2::Dot(offset, dir);
            const float across = Vector2::Dot(offset, normal);
            float wantAlong;
            float wantAcross = 0.0f;
            if (k < 2) {
                wantAlong = 0.05f * c.length * static_cast<float>(k + 1);
            } else if (k >= shape->size() - 2) {
                // shape->size() - k is 2 and then 1 here, so for a length of 100 the last two
                // points lie at 90 and 95.
                wantAlong = c.length - 0.05f * c.length * static_cast<float>(shape->size() - k);
            } else {
                const int i = static_cast<int>(k) - 2;
                // A wave point sits in the middle of its share of the central 80 percent: for a
                // length of 100, i = 0 gives 10 + 80 * 0.5 / 11, about 13.6, and i = 10 gives
                // about 86.4.
                wantAlong = 0.1f * c.length + 0.8f * c.length * (static_cast<float>(i) + 0.5f) / count;
                // Dividing by count - 1 lets the phase run from zero to whole turns, so the first
                // and last wave points lie on the axis and meet the straight ends. A length of 10
                // has just two wave points, both with zero offset, and its snake is flat.
                wantAcross = 5.0f * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(i * c.waves) /
                                             static_cast<float>(count - 1));
            }
            EXPECT_NEAR(along, wantAlong, 1e-3f) << k;
            EXPECT_NEAR(across, wantAcross, 1e-3f) << k;
        }
    }
}

// Zero extent gives ceil(0) + 1 = 1 wave point, hence 5 points in all. With a single wave point
// count - 1 is zero, and that division must not put NaN into the outline.
TEST_F(LengthTest, ALengthWithoutExtentHasAFiniteStraightOutline)
{
    const auto shape = Length({40, 50}, {40, 50})->GetPntShape();
    ASSERT_TRUE(shape.has_value());
    ASSERT_EQ(shape->size(), 5u);
    for (const Vector2 p : *shape) {
        EXPECT_EQ(p, Vector2(40, 50));
    }
    // Ends that are not numbers or lie absurdly far apart still end.
    EXPECT_EQ(ElementLength::GetSnakeOutline({0, 0}, {NAN, 0}).size(), 5u);
    // The number of points has a ceiling of 100000 wave points plus the four straight ones;
    // without it, ends this far apart would ask for an outline that no memory can hold.
    EXPECT_LE(ElementLength::GetSnakeOutline({-1e30f, 0}, {1e30f, 0}).size(), 100004u);
}

TEST_F(LengthTest, SameLengthNeedsTheSameGroupAndLessThanATenthApart)
{
    struct Case {
        float a, b;
        int groupA, groupB;
        bool same;
    };
    // A gap of 0.09 still counts as equal and 0.2 does not. Two lengths without a group, both at
    // -1, count as sharing one.
    const Case cases[] = {
        {50.0f, 50.09f, 3, 3, true},
        {50.0f, 50.2f, 3, 3, false},
        {50.0f, 50.0f, 3, 4, false},
        {50.0f, 50.0f, -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " groups " << c.groupA << ", " << c.groupB);
        auto a = Length({0, 0}, {c.a, 0});
        // The second length stands upright at another place, so the result can depend on extent
        // and group but not on position or direction.
        auto b = Length({10, 40}, {10, 40 + c.b});
        a->SetGroupID(c.groupA);
        b->SetGroupID(c.groupB);
        EXPECT_EQ(a->IsSameLength(*b), c.same);
        EXPECT_EQ(b->IsSameLength(*a), c.same);
    }
    auto l = Length({10, 20}, {40, 60});
    EXPECT_FLOAT_EQ(l->GetLength(), 50.0f);
    EXPECT_EQ(l->GetMidPos(), Vector2(25, 40));
}

TEST_F(LengthTest, SamePlaceBetweenSegmentsLengthsAndLines)
{
    auto length = Length({0, 0}, {100, 0});
    auto along = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{100, 0}, State::Starter);
    // The ends are swapped and each is half a unit off, which a segment still accepts; the next
    // segment is 2 units off at one end and is refused.
    auto swapped = ElementBase::Make<ElementLineSegment>(Vector2{100.5f, 0}, Vector2{0, 0.5f}, State::Starter);
    auto other = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{102, 0}, State::Starter);
    auto line = ElementBase::Make<ElementLine>(Vector2{0, 0}, Vector2{100, 0}, State::Starter);

    EXPECT_TRUE(along->IsSamePlace(length.get()));
    EXPECT_TRUE(swapped->IsSamePlace(length.get())) << "either order, within the same-place test";
    EXPECT_TRUE(along->IsSamePlaceLength(*length));
    EXPECT_FALSE(other->IsSamePlace(length.get()));
    // An infinite line through the same two points is a different place from the segment,
    // whichever of the two is asked.
    EXPECT_FALSE(along->IsSamePlace(line.get()));
    EXPECT_FALSE(line->IsSamePlace(along.get()));

    // The length's own test accepts only lengths, with ends within 0.1.
    EXPECT_FALSE(length->IsSamePlace(along.get()));
    EXPECT_FALSE(length->IsSamePlace(nullptr));
    // Swapped ends that are 0.05 off pass, while 0.2 or 0.15 at a single end is enough to fail
    // below.
    EXPECT_TRUE(length->IsSamePlace(Length({100.05f, 0}, {0, 0.05f}).get()));
    EXPECT_TRUE(length->IsSamePlace(Length({0, 0}, {100, 0}).get()));
    EXPECT_FALSE(length->IsSamePlace(Length({0, 0}, {100.2f, 0}).get()));
    EXPECT_FALSE(length->IsSamePlace(Length({0, 0.15f}, {100, 0}).get()));
}

TEST_F(LengthTest, SnapClampsToTheEndsAndTouchHoldsWithinTwiceTheToleranceBetweenThem)
{
    auto length = Length({100, 100}, {200, 100});
    struct Case {
        Vector2 pos;
        Vector2 snap;
        bool touched;
    };
    // The tolerance passed is 2, so the touch band reaches 4 units to either side: y = 104 touches
    // and 104.1 does not. Snap has no such limit and brings (250, 90) to the end (200, 100).
    const Case cases[] = {
        {{150, 130}, {150, 100}, false},    {{150, 104}, {150, 100}, true}, // exactly 2·tol
        {{150, 104.1f}, {150, 100}, false}, {{100, 96}, {100, 100}, true},  // on the band's edge
        {{99.9f, 100}, {100, 100}, false},                                  // behind the first end
        {{250, 90}, {200, 100}, false},     {{50, 90}, {100, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.y);
        EXPECT_EQ(length->Snap(c.pos), c.snap);
        EXPECT_EQ(length->DoTouch(c.pos, 2.0f), c.touched);
    }
}

TEST_F(LengthTest, JsonEndsAndGroupAreOptional)
{
    // The class name alone is enough for the factory to choose the kind; a wrong kind would make
    // the cast null and stop the test.
    auto bare = std::dynamic_pointer_cast<ElementLength>(Read(R"({"m_Name": "ElementLength"})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->m_P1, Vector2(0, 0));
    EXPECT_EQ(bare->m_P2, Vector2(0, 0));
    EXPECT_EQ(bare->m_GroupID, -1);
    EXPECT_EQ(bare->m_State, State::Starter);

    auto length = Length({1.5f, 2}, {300, -4}, State::Contextible);
    length->SetGroupID(7);
    const std::string text = length->Serialize().value();
    auto read = std::dynamic_pointer_cast<ElementLength>(Read(text));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_P1, length->m_P1);
    EXPECT_EQ(read->m_P2, length->m_P2);
    EXPECT_EQ(read->m_GroupID, 7);
    EXPECT_EQ(read->m_HSV, ColorManager::GetHSVFromGroup(7)) << "the group brings its colour";
    EXPECT_EQ(read->m_State, State::Contextible);
    // Writing the read element again must give the same text, which catches a written field that
    // is lost or altered on reading, even one not compared above.
    EXPECT_EQ(read->Serialize().value(), text);
}

TEST_F(LengthTest, ConstructorsTakeTheirGroupOnlyOnABoard)
{
    auto segment = ElementBase::Make<ElementLineSegment>(Vector2{5, 6}, Vector2{7, 8}, State::Starter);
    auto onSegment = ElementBase::Make<ElementLength>(*segment, State::Target, true);
    EXPECT_EQ(onSegment->m_P1, Vector2(5, 6));
    EXPECT_EQ(onSegment->m_P2, Vector2(7, 8));
    EXPECT_EQ(onSegment->m_State, State::Target);
    EXPECT_EQ(onSegment->m_GroupID, -1) << "no board, no group";
    EXPECT_EQ(ElementBase::Make<ElementLength>(true)->m_GroupID, -1);

    // From here on a LevelController exists and the same construction yields a group. The checks
    // for -1 have to come before this declaration.
    LevelController level;
    auto grouped = ElementBase::Make<ElementLength>(*segment, State::Target, true);
    EXPECT_GE(grouped->m_GroupID, 0);
    EXPECT_TRUE(grouped->m_SkinBase->GetMaterial()) << "its look is refreshed";
    // The flag form takes a fresh group whatever the flag.
    for (const bool flag : {true, false}) {
        auto fresh = ElementBase::Make<ElementLength>(flag);
        EXPECT_GE(fresh->m_GroupID, 0) << flag;
        EXPECT_TRUE(fresh->m_SkinBase->GetMaterial()) << flag;
    }
}

TEST_F(LengthTest, ColorSnakesGivesEveryLengthTheGroupAndItsLook)
{
    auto a = Length({0, 0}, {10, 0}, State::Contextible);
    auto b = Length({0, 0}, {0, 10}, State::Starter);
    a->SetGroupID(1);
    // The null entry must be skipped without stopping the others. One length starts in group 1 and
    // must leave it for group 5.
    ElementLength::ColorSnakes({a, b, nullptr}, 5);
    for (const auto& l : {a, b}) {
        EXPECT_EQ(l->m_GroupID, 5);
        EXPECT_EQ(l->m_HSV, ColorManager::GetHSVFromGroup(5));
        ASSERT_TRUE(l->m_SkinBase->GetMaterial());
    }
    // Both lengths share the group's colour, but the state chooses the texture: Contextible takes
    // the plain one and Starter the ribbon one.
    EXPECT_EQ(a->m_SkinBase->GetMaterial()->mainTexture(), Texture::Load("Skin/Night/snakes/gris"));
    EXPECT_EQ(b->m_SkinBase->GetMaterial()->mainTexture(), Texture::Load("Skin/Night/snakes/grisRuban"));
}

TEST_F(LengthTest, CompareColorPutsRedThenGreenThenBlueFirst)
{
    struct Case {
        Color c1, c2;
        int order;
    };
    // -1 puts the first colour in front. More red wins, green decides when red is equal, and blue
    // when both are; the last case differs in alpha alone and gives 0.
    const Case cases[] = {
        {{0.9f, 0, 0}, {0.1f, 1, 1}, -1},
        {{0.1f, 1, 1}, {0.9f, 0, 0}, 1},
        {{0.5f, 0.6f, 0}, {0.5f, 0.4f, 1}, -1},
        {{0.5f, 0.5f, 0.2f}, {0.5f, 0.5f, 0.3f}, 1},
        {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ElementLength::CompareColor(c.c1, c.c2), c.order)
            << c.c1.r << "," << c.c1.g << "," << c.c1.b << " vs " << c.c2.r << "," << c.c2.g << "," << c.c2.b;
    }
    auto a = Length({0, 0}, {10, 0});
    auto b = Length({0, 0}, {10, 0});
    // The member form compares the colours of the two skins, so these are set directly instead of
    // coming from a group.
    a->m_SkinBase->SetColor({1, 0, 0, 1});
    b->m_SkinBase->SetColor({0, 1, 0, 1});
    EXPECT_EQ(a->CompareColor(*b), -1);
    EXPECT_EQ(b->CompareColor(*a), 1);
}

TEST_F(LengthTest, ThePickingMaterialCarriesThePickingColourAndTheRibbonMask)
{
    auto length = Length({0, 0}, {10, 0});
    // The picking colour is derived from the ID, so the ID is set before the material is computed.
    length->SetID("ElementLength4");
    length->ComputeCollisionMaterial();
    ASSERT_TRUE(length->m_CollisionMaterial);
    EXPECT_EQ(length->m_CollisionMaterial->GetColor("_Color"), length->GetColorID());
    EXPECT_EQ(length->GetColorID(), ElementBase::CreateColorID("ElementLength4"));
    const auto mask = length->m_CollisionMaterial->mainTexture();
    ASSERT_TRUE(mask) << "the mask is an asset of the game";
    EXPECT_EQ(mask, Texture::Load(ElementLength::CollisionMaskPath));
}

TEST_F(LengthTest, TheFirstShownDrawBuildsTheRibbonInFrontWithTheGroupLook)
{
    Platform::Testing::TestLoop loop;
    SkinManager::Instance().SetStyle("Night");
    // A stamp of 0 means not drawn yet. The clock is set to 2 so that a stamp written by Draw can
    // be told from the initial one.
    Platform::Core::Time::SetForTesting(2.0, 2.0);
    auto length = Length({100, 100}, {300, 100}, State::Contextible);
    length->SetID("ElementLength9");
    length->SetGroupID(2);
    auto& root = ShapeManager::Instance().m_ObjRoot->transform();

    // Hidden, as the border effect keeps new lengths: no mesh and no time stamp.
    length->m_DrawElt = false;
    length->Draw();
    EXPECT_EQ(length->m_TimeStamp, 0.0f);
    EXPECT_EQ(root.Find("ElementLength9"), nullptr);

    length->m_DrawElt = true;
    // With the material removed, the one found after Draw must have been made by that first
    // visible draw. The hidden draw left the stamp at 0, so this one still counts as the first.
    length->m_SkinBase->SetMaterial(nullptr);
    length->Draw();
    EXPECT_EQ(length->m_TimeStamp, 2.0f);
    auto* ribbon = root.Find("ElementLength9");
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->gameObject()->layer(), ShapeManager::kMeshLayer);
    EXPECT_EQ(ribbon->localPosition().z, -5.0f) << "lengths lie in front of the other meshes";
    const auto material = length->m_SkinBase->GetMaterial();
    ASSERT_TRUE(material) << "the colour is refreshed";
    EXPECT_EQ(material->mainTexture(), Texture::Load("Skin/Night/snakes/gris"));

    // A later draw moves the stamp forward but must neither add a second ribbon nor replace the
    // material.
    Platform::Core::Time::SetForTesting(3.0, 3.0);
    length->Draw();
    EXPECT_EQ(length->m_TimeStamp, 3.0f);
    EXPECT_EQ(root.childCount(), 1) << "one ribbon only";
    EXPECT_EQ(length->m_SkinBase->GetMaterial(), material) << "later draws keep the material";
}

// Lengths of one group show one colour, lengths of two groups two colours, read
// back from the meshes in the proof look.
struct LengthPixels : Mirabon::Zovudedu::Testing::SampleBoardFixture {};

TEST_F(LengthPixels, EqualGroupsShowEqualColoursAndOtherGroupsOthers)
{
    using Mirabon::Zovudedu::Testing::Distance;
    Scene();
    ColorManager::Init();
    SkinManager::Instance().SetStyle("Night");
    struct Snake {
        float y;
        int group;
        std::shared_ptr<ElementLength> length;
    };
    // Two lengths share group 1 and the third is in group 6, so one picture gives both an equal
    // and a different pair.
    std::vector<Snake> snakes{{200, 1, nullptr}, {400, 1, nullptr}, {600, 6, nullptr}};
    for (Snake& s : snakes) {
        s.length = ElementBase::Make<ElementLength>(Vector2{300, s.y}, Vector2{700, s.y}, State::Starter, false);
        ElementLength::ColorSnakes({s.length}, s.group);
    }
    for (int frame = 0; frame < 3; ++frame) {
        for (Snake& s : snakes) {
            s.length->Draw();
            // Set after Draw, because Draw writes the current time into the stamp and would
            // overwrite this value.
            s.length->m_TimeStamp = Platform::Core::Time::time() + 1.0f / 30.0f;
        }
        loop->Step(1.0 / 30.0);
    }
    // Point filtering keeps neighbouring pixels from being blended when the colours are read.
    auto meshes = Platform::Render::RenderTexture::Create(
        Mirabon::Zovudedu::Testing::kW, Mirabon::Zovudedu::Testing::kH, 0, Platform::Render::FilterMode::Point);
    ShapeManager::Instance().DrawCollisionCam(meshes);
    std::vector<Platform::Core::Color32> seen;
    for (const Snake& s : snakes) {
        // The window covers x from 480 to 520, around the middle of a length from 300 to 700, and
        // 8 units to either side of its axis, which leaves room for the wave's swing of 5.
        seen.push_back(Brightest(meshes, {480, s.y - 8}, {520, s.y + 8}));
        const auto c = seen.back();
        SCOPED_TRACE(testing::Message() << "group " << s.group << ": " << int(c.r) << "," << int(c.g) << ","
                                        << int(c.b));
        // A grey has three equal channels and a spread of 0, so a spread above 40 proves that a
        // group colour was drawn.
        EXPECT_GT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 40) << "a colour, not a grey";
    }
    // The small allowance absorbs rounding in the rendered pixels, while the bound for different
    // groups is far above it.
    EXPECT_LE(Distance(seen[0], seen[1]), 6) << "one group, one colour";
    EXPECT_GT(Distance(seen[0], seen[2]), 90) << "another group, another colour";
}

} // namespace
