/*
 * Checks the marker in two settings: its geometry, JSON and character bookkeeping without a
 * screen, then its pixels on a small drawing surface. The geometry cases rest on the marker's rule
 * that it belongs to an infinite line and never leaves it when moved. The drawing cases follow the
 * first Draw, which makes the character, and then take that character away to see the marker's own
 * picture. Colours are compared with the badge's red put through the marker's own material, so no
 * group colour is written down here.
 */
#include "game/elements/kinds/ElementMacaron.h"

#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonExceptions.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/testing/GameState.h"
#include "game/testing/HueShift.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Vector2;
using State = ElementBase::State;

class Marker : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // Group colours are looked up by the tests below, so the colours are set up after the base
        // state.
        Mirabon::Zovudedu::Utilities::ColorManager::Init();
    }
    static std::shared_ptr<ElementMacaron> On(Vector2 a, Vector2 b)
    {
        // The segment is gone after this statement; the marker has taken its place and direction
        // from it and does not refer to it.
        return ElementBase::Make<ElementMacaron>(*ElementBase::Make<ElementLineSegment>(a, b, State::Constructed));
    }
};

TEST_F(Marker, MadeOnALineItLiesOnItOutsideTheFifthNextToTheSecondPoint)
{
    // Fixed seeds make the random places repeatable, and forty of them spread over the allowed
    // range.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Platform::Core::Random::InitState(seed);
        const auto m = On({0, 0}, {100, 0});
        EXPECT_EQ(m->m_Pnt.y, 0.0f);
        EXPECT_GE(m->m_Pnt.x, 0.0f);
        // 80 is 100 less the last fifth, with a little room for float rounding.
        EXPECT_LE(m->m_Pnt.x, 80.0f + 1e-4f);
        EXPECT_EQ(m->m_Direction, Vector2(1, 0));
        m->ComputeAngle();
        EXPECT_EQ(m->m_Angle, 0.0f);
    }
    // Direction (0, 1) is a quarter turn, positive because y comes first in the arc tangent.
    const auto down = On({10, 10}, {10, 110});
    down->ComputeAngle();
    EXPECT_FLOAT_EQ(down->m_Angle, 90.0f);
    const auto dot = On({5, 5}, {5, 5});
    EXPECT_EQ(dot->m_Pnt, Vector2(5, 5)) << "coinciding points: the marker stands on them";
    EXPECT_EQ(dot->m_Direction, Vector2(0, 0));
}

TEST_F(Marker, SetPosProjectsOntoItsLineAndSnapAlwaysAnswersItsPoint)
{
    ElementMacaron m({40, 10}, {1, 0});
    // Only the part along the line counts: x follows to 70 and y stays at 10.
    m.SetPos({70, 55});
    EXPECT_EQ(m.m_Pnt, Vector2(70, 10));
    ElementMacaron slant({0, 0}, Vector2{1, 1}.normalized());
    // The dot product with the diagonal is about 7.07, and that far along it lies (5, 5).
    slant.SetPos({10, 0});
    EXPECT_NEAR(slant.m_Pnt.x, 5.0f, 1e-4f);
    EXPECT_NEAR(slant.m_Pnt.y, 5.0f, 1e-4f);
    EXPECT_EQ(slant.Snap({300, -20}), slant.m_Pnt);
    ElementMacaron lost({1, 2}, {0, 0});
    lost.SetPos({7, 9});
    EXPECT_EQ(lost.m_Pnt, Vector2(7, 9)) << "without a direction there is no line to project on";
}

TEST_F(Marker, IsOnSameLineWithinOneUnitAndAThousandthOfARadianEitherSense)
{
    const ElementMacaron on({0, 0}, {1, 0});
    struct Case {
        Vector2 pnt;
        Vector2 dir;
        bool same;
        const char* why;
    };
    // Half the allowed angle; the last case uses twice the allowed one.
    const float tilt = 0.0005f;
    for (const Case& c :
         {Case{{500, 0.9f}, {1, 0}, true, "0.9 off the line"}, Case{{500, 1.1f}, {1, 0}, false, "1.1 off the line"},
          Case{{-50, 0}, {-1, 0}, true, "opposite sense"},
          Case{{20, 0}, {std::cos(tilt), std::sin(tilt)}, true, "0.0005 rad"},
          Case{{20, 0}, {std::cos(0.002f), std::sin(0.002f)}, false, "0.002 rad"}}) {
        SCOPED_TRACE(c.why);
        const ElementMacaron other(c.pnt, c.dir);
        EXPECT_EQ(on.IsOnSameLine(other), c.same);
        // For two markers, being at the same place means nothing more than being on the same line.
        EXPECT_EQ(on.IsSamePlace(&other), c.same);
    }
    // The segment lies exactly on the marker's line, so only its kind can make the answer false.
    const auto segment = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{9, 0}, State::Constructed);
    EXPECT_FALSE(on.IsSamePlace(segment.get())) << "only markers";
}

TEST_F(Marker, JsonKeepsPlaceDirectionAndGroupAndNeedsThePlace)
{
    ElementMacaron m({12.5f, 40}, {0, -1});
    m.SetGroupID(4);
    m.m_State = State::Constructed;
    const auto text = m.Serialize();
    ASSERT_TRUE(text.has_value());
    const auto parsed = Mirabon::Zovudedu::Json::Json::Deserialize(*text);
    // The object is dereferenced from here on, so a failed parse has to end the test.
    ASSERT_NE(parsed.AsObject(), nullptr);
    EXPECT_NE(parsed.AsObject()->Find("m_Pnt"), nullptr);

    auto back = ElementBase::Make<ElementMacaron>();
    back->Deserialize(parsed.AsObject());
    EXPECT_EQ(back->m_Pnt, Vector2(12.5f, 40));
    EXPECT_EQ(back->m_Direction, Vector2(0, -1));
    EXPECT_EQ(back->m_GroupID, 4);
    EXPECT_EQ(back->m_HSV.h, m.m_HSV.h) << "the group's colour comes with it";
    EXPECT_EQ(back->GetState(), State::Constructed);

    // Works on a copy, so that the parsed object stays complete for the loop below.
    auto noGroup = *parsed.AsObject();
    noGroup.Remove("m_GroupID");
    auto plain = ElementBase::Make<ElementMacaron>();
    plain->Deserialize(&noGroup);
    EXPECT_EQ(plain->m_GroupID, -1);

    // Each key is removed on its own, which shows that either one missing is enough to throw.
    for (const char* key : {"m_Pnt", "m_Direction"}) {
        SCOPED_TRACE(key);
        auto missing = *parsed.AsObject();
        missing.Remove(key);
        EXPECT_THROW(ElementBase::Make<ElementMacaron>()->Deserialize(&missing),
                     Mirabon::Zovudedu::Json::JsonException);
    }
}

TEST_F(Marker, ACloneKeepsPlaceDirectionAndGroup)
{
    // A marker on the stack will do here: Clone makes a new shared element and needs no shared
    // owner of the original, unlike Deserialize.
    ElementMacaron m({3, 4}, {0, 1});
    m.SetGroupID(2);
    const auto copy = std::dynamic_pointer_cast<ElementMacaron>(m.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_Pnt, m.m_Pnt);
    EXPECT_EQ(copy->m_Direction, m.m_Direction);
    EXPECT_EQ(copy->m_GroupID, 2);
}

TEST_F(Marker, EveryCharacterMadeIsNewAndRegistered)
{
    auto m = ElementBase::Make<ElementMacaron>(Vector2{100, 100}, Vector2{1, 0});
    auto& characters = Characters::ElementCharacterManager::Instance();
    m->CreateAndAddCharacter();
    // Holding the first character keeps its memory in use, so the next one cannot appear at the
    // same address and spoil the comparison below.
    const auto first = m->GetCharacter();
    ASSERT_NE(first, nullptr);
    m->RefreshCharacter();
    EXPECT_NE(m->GetCharacter(), first);
    ASSERT_EQ(characters.m_LEltCharacter.size(), 1u) << "the old one is gone";
    EXPECT_EQ(characters.m_LEltCharacter.front(), m->GetCharacter());
    // What the first draw after a reset of the board's skins does.
    m->CreateAndAddCharacter();
    ASSERT_EQ(characters.m_LEltCharacter.size(), 1u) << "one character a marker";
    EXPECT_EQ(characters.m_LEltCharacter.front(), m->GetCharacter());
}

// --- drawing ------------------------------------------------------------------

class MarkerDrawing : public Mirabon::Zovudedu::Testing::GuiDrawingFixture {
protected:
    // The surface is 256 pixels across, so the 1024 units of board width are drawn at a quarter of
    // their size.
    MarkerDrawing() : GuiDrawingFixture(256) { Mirabon::Zovudedu::Utilities::ColorManager::Init(); }
    Color32 AtBoard(Vector2 board) const
    {
        // Turns a board position into the pixel that shows it, with fractions cut off.
        const Vector2 s = GUIUtility::AdaptRealToScreen(board);
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // The badge's flat red, "#e53935", through the marker's hue-shift material.
    static Color32 ShiftedBadge(const ElementMacaron& m)
    {
        return Mirabon::Zovudedu::Testing::HueShifted(Platform::Testing::Hex("#e53935"), *m.GetMaterial());
    }
};

TEST_F(MarkerDrawing, ItsFirstDrawGivesItACharacterAndThenOnlyTheCharacterShowsIt)
{
    Platform::Core::Time::SetForTesting(1.0, 1.0, 10);
    auto m = ElementBase::Make<ElementMacaron>(Vector2{512, 384}, Vector2{1, 0});
    // The group is set before the first Draw, since the material is made from the group's colour
    // there.
    m->SetGroupID(1);
    m->Draw();
    ASSERT_NE(m->GetCharacter(), nullptr);
    ASSERT_NE(m->GetMaterial(), nullptr);
    // The character manager is not asked to draw here, so the spot has to stay black.
    EXPECT_TRUE(Platform::Testing::ColourNear(AtBoard(m->m_Pnt), {0, 0, 0, 255}, 0)) << "nothing but the character";
    EXPECT_NEAR(m->m_Rct.width, 40.0f, 1e-4f) << "half the picture's 80 pixels";
    EXPECT_EQ(m->m_Rct.center(), m->m_Pnt);
    EXPECT_EQ(m->GetCharacter()->m_Center, m->m_Pnt) << "the character starts on the marker";

    // Without its character the picture shows, in the group's colour.
    Characters::ElementCharacterManager::Instance().RemoveCharacter(m->m_Character);
    // Draw looks only at this pointer, so leaving the manager is not enough. The stamp is no
    // longer zero, so the next Draw does not make a new character.
    m->m_Character = nullptr;
    Platform::Core::Time::SetForTesting(1.1, 1.1, 11);
    m->Draw();
    // Left of the centre, clear of the chevrons and the rim: the badge's flat red,
    // shifted to the group's colour (within 6 per channel, for the filtering of an
    // 80-pixel picture drawn 10 pixels wide).
    const Vector2 onBadge{-12, 0};
    // 12 board units are 3 pixels, inside the 5 that the picture reaches to either side.
    const Color32 body = AtBoard(m->m_Pnt + onBadge);
    EXPECT_TRUE(Platform::Testing::RgbNear(body, ShiftedBadge(*m), 6)) << "the badge in its group's colour";

    // 84 units above the first marker, so the two 40-unit footprints do not overlap.
    auto other = ElementBase::Make<ElementMacaron>(Vector2{512, 300}, Vector2{1, 0});
    other->SetGroupID(5);
    other->Draw();
    Characters::ElementCharacterManager::Instance().RemoveCharacter(other->m_Character);
    other->m_Character = nullptr;
    other->Draw();
    // 12 is twice the tolerance used for the pixels: if the colours are further apart than that,
    // no pixel can pass as both.
    ASSERT_FALSE(Platform::Testing::RgbNear(ShiftedBadge(*other), ShiftedBadge(*m), 12))
        << "the groups' colours differ";
    EXPECT_TRUE(Platform::Testing::RgbNear(AtBoard(other->m_Pnt + onBadge), ShiftedBadge(*other), 6))
        << "another group, another colour";
}

TEST_F(MarkerDrawing, PickingDrawsTheSilhouetteInThePickingColourExactly)
{
    Platform::Core::Time::SetForTesting(1.0, 1.0, 10);
    auto m = ElementBase::Make<ElementMacaron>(Vector2{512, 384}, Vector2{0, 1});
    // The draw comes first because picking fills the footprint it computes.
    m->Draw();
    // Whole bytes over 255, so the colour can be read back as the same bytes.
    const Color picking(0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1.0f);
    m->DrawCollision(nullptr, picking);
    EXPECT_TRUE(Platform::Testing::ColourNear(AtBoard(m->m_Pnt), {0x12, 0x34, 0x56, 255}, 1));
    // 19 is still inside the footprint, which reaches 20 from the centre, but outside the badge. A
    // plain filled square would colour it.
    EXPECT_TRUE(Platform::Testing::ColourNear(AtBoard(m->m_Pnt + Vector2{19, 0}), {0, 0, 0, 255}, 0))
        << "the silhouette is not turned: its badge is 32 wide, 24 tall";
    EXPECT_EQ(Platform::Gui::GUI::color(), Color::white()) << "the drawing colour is restored";
}

TEST_F(MarkerDrawing, TheDrawRectFollowsTheEffectZoom)
{
    auto m = ElementBase::Make<ElementMacaron>(Vector2{100, 100}, Vector2{1, 0});
    // The footprint is written by hand, so no draw is needed: 40 by 40 becomes 60 by 20 with the
    // level's marker zoom at 1.
    m->m_Rct = {80, 80, 40, 40};
    m->m_FxZoom = {1.5f, 0.5f};
    const auto r = m->GetDrawRect();
    EXPECT_FLOAT_EQ(r.width, 60.0f);
    EXPECT_FLOAT_EQ(r.height, 20.0f);
    EXPECT_EQ(r.center(), Vector2(100, 100));
}

} // namespace
