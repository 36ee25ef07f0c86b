/*
 * Pins down the behaviour that ElementBase gives to board elements, run mostly through real points
 * and segments and through the base kind itself. Elements are built with Make, so each check
 * starts from an object whose class record, name and skin are complete. The tests then follow that
 * object through ids and picking colours, copying and cloning, skin and character replacement,
 * group colours, JSON and state writes. Several of them touch state shared by the whole process:
 * the test clock, the character manager, the colour table, the goal-write count and the cached
 * picking material. Where a test swaps such state by hand, it puts it back or clears it at its
 * end.
 */
#include "game/elements/ElementBase.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Characters::ElementCharacterManager;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Skins::SkinPntBase;
using Platform::Core::Color;
using Platform::Core::Time;
using Platform::Core::Vector2;
using State = ElementBase::State;

using ElementBaseTest = Mirabon::Zovudedu::Testing::GameStateTest;

// The colour's bytes as the picking texture holds them.
struct Bytes {
    // Whole numbers from 0 to 255, so that expected colours can be written exactly and compared
    // with the defaulted operator.
    int r, g, b;
    bool operator==(const Bytes&) const = default;
};
Bytes BytesOf(Color c)
{
    // Multiplying a channel back by 255 can land just beside the whole number, so the value is
    // rounded; plain truncation could give 58 for 59.
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    // Checked for each colour converted here. The last two hex digits of an id's hash do not
    // become alpha: "48542247" gives 72, 84, 34 and the 47 is dropped.
    EXPECT_EQ(c.a, 1.0f);
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// Ids must keep these exact hashes and colours, since the colour is what identifies an element in
// picking.
TEST_F(ElementBaseTest, PickingColourOfIds)
{
    // Each row follows one id through all the steps. For "NA" the hash is 78 * 31 + 65 = 2483, or
    // 0x9B3; its hex digits are written lowest first and padded to eight, "3B900000"; the pairs
    // 3B, 90 and 00 give 59, 144 and 0.
    struct Case {
        const char* id;
        std::int32_t hash;
        const char* hex;
        Bytes bytes;
    };
    // Hashes over UTF-16 code units, wrapping in 32 bits: non-ASCII text counts by
    // its UTF-16 units (one for "é", a surrogate pair for the emoji).
    const Case cases[] = {
        {"NA", 2483, "3B900000", {59, 144, 0}},
        {"ElementPoint0", -223909220, "C9A67A2F", {201, 166, 122}},
        {"ElementLineSegment12", 1948403076, "48542247", {72, 84, 34}},
        {"ElementMacaron1000", -1229152254, "200ACB6B", {32, 10, 203}},
        {"\xC3\xA9", 233, "9E000000", {158, 0, 0}},
        {"\xF0\x9F\x98\x80", 1772899, "36D0B100", {54, 208, 177}},
        // ASCII before other text, and a byte that starts no character.
        {"Point\xC3\xA9", -1898886791, "97941DE8", {151, 148, 29}},
        {"a\xFF", 68540, "CBB01000", {203, 176, 16}},
        // ASCII after other text counts as itself: these two ids differ in colour.
        {"\xC3\xA9"
         "1",
         7272,
         "86C10000",
         {134, 193, 0}},
        {"\xC3\xA9"
         "2",
         7273,
         "96C10000",
         {150, 193, 0}},
        // Long ASCII ids (a carrier's piece), and other text inside the first four bytes.
        {"ElementCargoLine12:Mirabon.Zovudedu.Core.Elements.ElementLineSegment34",
         769225495,
         "71379DD2",
         {113, 55, 157}},
        {"ElementPoin\xC3\xA9", -422864759, "9889BC6E", {152, 137, 188}},
        {"", 0, "00000000", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A byte that starts no character counts as the replacement character U+FFFD: for "a\xFF"
        // that is 97 * 31 + 65533 = 68540.
        EXPECT_EQ(ElementBase::GetHashFromStr(c.id), c.hash);
        // A negative hash is written from its 32-bit pattern, without a sign: -223909220 is
        // 0xF2A76A9C, which reads "C9A67A2F" from the lowest digit up.
        EXPECT_EQ(ElementBase::GetHexFromHash(c.hash), c.hex);
        EXPECT_EQ(BytesOf(ElementBase::CreateColorID(c.id)), c.bytes);
        // Exactly the colour of the written digits.
        const Color viaText = ElementBase::GetColorFromHex(c.hex);
        // The direct route from id to colour is compared float by float with the route through
        // text, which is stricter than the rounded bytes above.
        const Color direct = ElementBase::CreateColorID(c.id);
        EXPECT_TRUE(direct.r == viaText.r && direct.g == viaText.g && direct.b == viaText.b && direct.a == viaText.a);
    }
    // The sign bit is part of the top byte: still eight digits.
    EXPECT_EQ(ElementBase::GetHexFromHash(-1), "FFFFFFFF");
    // With the lowest digit first, the 8 of 0x80000000 comes last.
    EXPECT_EQ(ElementBase::GetHexFromHash(INT32_MIN), "00000008");
}

// State of an element straight from Make, before anyone numbers, groups or draws it.
TEST_F(ElementBaseTest, NewElementDefaults)
{
    // The two clock values differ so that the check on m_TimeOfCreation shows which one is taken:
    // the first, 12.5.
    Time::SetForTesting(12.5, 12.0);
    auto e = ElementBase::Make<ElementBase>();
    EXPECT_EQ(e->m_ID, "NA");
    EXPECT_EQ(e->m_GroupID, -1);
    EXPECT_EQ(e->m_FxZoom, Vector2(1, 1));
    EXPECT_EQ(e->m_NameElt, "ElementBase");
    EXPECT_EQ(e->m_State, State::Starter);
    EXPECT_FALSE(e->m_HasColorID);
    // The colour of "NA" is already in place although m_HasColorID is false. It is provisional:
    // the first SetID replaces it.
    EXPECT_EQ(BytesOf(e->GetColorID()), (Bytes{59, 144, 0}));
    EXPECT_EQ(e->m_TimeOfCreation, 12.5f);
    EXPECT_TRUE(e->m_DrawElt);
    EXPECT_TRUE(e->m_DrawCollision);
    EXPECT_TRUE(e->m_DrawCharacter);
    ASSERT_NE(e->m_SkinBase, nullptr);
    // The skin refers back to its element by plain pointer, so the link has to be cut when the two
    // part.
    EXPECT_EQ(e->m_SkinBase->element, e.get());
    EXPECT_FALSE(e->GetPntShape().has_value());
    // The base kind has no geometry to snap to and answers the origin for this position.
    EXPECT_EQ(e->Snap({5, 5}), Vector2(0, 0));

    auto p = ElementBase::Make<ElementPoint>(Vector2{3, 4}, State::Target);
    EXPECT_EQ(p->m_NameElt, "ElementPoint");
    // Construction does not number an element, even one made with a position and a goal state; the
    // id stays "NA" until SetID.
    EXPECT_EQ(p->m_ID, "NA");
}

TEST_F(ElementBaseTest, NameIsTheClassUnlessReadOtherwise)
{
    // A made element, its clone and a split-off piece are named after the class.
    auto segment = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{5, 0}, State::Target);
    EXPECT_EQ(segment->m_NameElt, "ElementLineSegment");
    EXPECT_EQ(*segment->GetData().Find("m_Name")->AsText(), "ElementLineSegment");
    EXPECT_EQ(segment->Clone()->m_NameElt, "ElementLineSegment");
    // Unlike Clone, this leaves the id unset but still carries the geometry over, as the end point
    // checked below shows.
    const auto piece = segment->CloneUnnamed();
    EXPECT_EQ(piece->m_NameElt, "ElementLineSegment");
    EXPECT_EQ(piece->m_ID, "NA") << "the caller writes the piece's id";
    EXPECT_EQ(piece->m_P2, Vector2(5, 0));

    // A name read from a file is kept as read, an empty one too, and copied as it is.
    struct Case {
        const char* stored;
    };
    // The three names cover an empty text, which must not be taken for a missing name, a text
    // equal to the class name, and one of 41 characters.
    for (const Case c : {Case{""}, Case{"ElementBase"}, Case{"Un nom bien plus long que la place courte"}}) {
        Mirabon::Zovudedu::Json::JsonObject data;
        data.Set("m_Name", std::string(c.stored));
        auto read = ElementBase::Make<ElementBase>();
        read->Deserialize(&data);
        EXPECT_EQ(read->m_NameElt, c.stored);
        EXPECT_EQ(*read->GetData().Find("m_Name")->AsText(), c.stored);
        EXPECT_EQ(read->Clone()->m_NameElt, c.stored);
        // Copy replaces a read name by the class's and back.
        auto made = ElementBase::Make<ElementBase>();
        read->Copy(*made);
        EXPECT_EQ(read->m_NameElt, "ElementBase");
        // Deserialize returns the element it was called on, so the temporary stays alive until
        // Copy has finished with it.
        made->Copy(*ElementBase::Make<ElementBase>()->Deserialize(&data));
        EXPECT_EQ(made->m_NameElt, c.stored);
    }
}

// SetID derives the colour while m_HasColorID is false and then sets the flag. Later ids change
// m_ID alone, so an element can be renumbered without changing its picking colour.
TEST_F(ElementBaseTest, FirstIdGivesThePickingColourForGood)
{
    auto e = ElementBase::Make<ElementPoint>();
    e->SetID("ElementPoint0");
    EXPECT_TRUE(e->m_HasColorID);
    EXPECT_EQ(BytesOf(e->GetColorID()), (Bytes{201, 166, 122}));
    // The id moves from ElementPoint0 to ElementPoint7, while the bytes stay those of
    // ElementPoint0.
    e->SetID("ElementPoint7");
    EXPECT_EQ(e->m_ID, "ElementPoint7");
    EXPECT_EQ(BytesOf(e->GetColorID()), (Bytes{201, 166, 122}));

    // Copy takes the flag too, so a copy keeps its source's colour.
    auto copy = ElementBase::Make<ElementPoint>();
    copy->Copy(*e);
    copy->SetID("ElementPoint9");
    EXPECT_EQ(BytesOf(copy->GetColorID()), (Bytes{201, 166, 122}));
}

// Runs the same lists through matching by identity and matching by place, to show where the two
// differ.
TEST_F(ElementBaseTest, ListComparisons)
{
    auto A = ElementBase::Make<ElementPoint>(Vector2{0, 0}, State::Starter);
    auto B = ElementBase::Make<ElementPoint>(Vector2{10, 0}, State::Starter);
    auto C = ElementBase::Make<ElementPoint>(Vector2{20, 0}, State::Starter);
    // A different object half a unit from A: close enough to count as the same place, but not the
    // same element.
    auto nearA = ElementBase::Make<ElementPoint>(Vector2{0.5f, 0}, State::Starter);
    using L = ElementBase::ElementList;
    // The last two columns are the answers by identity and by place. They differ in one row,
    // {nearA, B} searched for {A}: false by identity, true by place. Searching {A} for {A, A}
    // fails both ways because an entry of the first list can be used once; {A, A} against {A, A}
    // succeeds. An empty lookFor is found in anything unless the counts must agree.
    struct Case {
        bool same;
        L into;
        L lookFor;
        bool expected;
        bool expectedPlace;
    };
    const Case cases[] = {
        {false, {A, B, C}, {C, A}, true, true},   {true, {A, B, C}, {C, A}, false, false},
        {true, {A, B, C}, {C, A, B}, true, true}, {false, {A}, {A, A}, false, false},
        {false, {A, A}, {A, A}, true, true},      {false, {A, B}, {A, nullptr}, false, false},
        {false, {A, B}, {}, true, true},          {true, {A}, {}, false, false},
        {false, {nearA, B}, {A}, false, true},    {false, {B, C}, {nearA}, false, false},
    };
    // The rows carry no label, so a failure is traced by its zero-based position in the table.
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(ElementBase::EltListComparaison(c.same, c.into, c.lookFor), c.expected);
        EXPECT_EQ(ElementBase::EltListComparaisonSamePlace(c.same, c.into, c.lookFor), c.expectedPlace);
    }
    EXPECT_EQ(ElementBase::GetLEltFromAElt({C, A}), (L{C, A}));
}

// An element counts as shown for a short while after its last Draw, so one that is no longer drawn
// drops out without being told.
TEST_F(ElementBaseTest, ShowMeshOnlyWithinFiveFramesOfTheLastDraw)
{
    Platform::Testing::TestLoop loop;
    loop.Step(0.1);
    auto e = ElementBase::Make<ElementBase>();
    e->Draw();
    EXPECT_TRUE(e->IsShowMesh());
    // The limit is inclusive: after five steps the mesh still shows, and the sixth step below ends
    // it.
    loop.Steps(5, 0.1);
    EXPECT_TRUE(e->IsShowMesh());
    loop.Step(0.1);
    EXPECT_FALSE(e->IsShowMesh());
    e->Draw();
    EXPECT_TRUE(e->IsShowMesh());
    // Switching the drawing off works at once, with no step in between, even though the element
    // was drawn just before.
    e->m_DrawElt = false;
    EXPECT_FALSE(e->IsShowMesh());
    EXPECT_FALSE(e->m_SkinBase->IsVisible());
}

TEST_F(ElementBaseTest, EveryMadeOrClonedElementKnowsItsOwnClass)
{
    // Made one after the other, each kind keeps its own record and name, and a
    // clone of a segment is a segment by record and by name.
    const std::vector<std::shared_ptr<ElementBase>> made{
        ElementBase::Make<ElementPoint>(Vector2{1, 2}, State::Starter),
        ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{5, 0}, State::Starter),
        ElementBase::Make<ElementLine>(Vector2{0, 0}, Vector2{5, 5}, State::Starter),
        ElementBase::Make<ElementCircle>(Vector2{0, 0}, Vector2{5, 0}, State::Starter),
        ElementBase::Make<ElementPoint>(Vector2{3, 4}, State::Target),
        ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{5, 0}, State::Starter)->Clone(),
        ElementBase::Make<ElementBase>(),
    };
    // The registry is asked about the finished object and its answer compared with the record Make
    // stored. ClassOf keeps one cached record per kind, so making several kinds in a row would
    // reveal a record shared between them. If the registry has no record, the expected name falls
    // back to "ElementBase".
    for (const auto& e : made) {
        const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::OfObject(*e);
        const std::string name = type != nullptr ? type->Name() : "ElementBase";
        EXPECT_EQ(e->GetTypeInfo(), type) << name;
        EXPECT_EQ(e->m_NameElt, name);
        EXPECT_EQ(e->GetClassName(), name);
    }
    // Index 5 is the cloned segment, held here through a base pointer.
    EXPECT_TRUE(made[5]->IsExactly<ElementLineSegment>());
}

// Separates what a clone takes from its source from what it starts afresh. The source's fields are
// set away from their defaults first, so that a field left out of the copy shows.
TEST_F(ElementBaseTest, CopyTakesTheCommonFieldsAndAClonedSkin)
{
    Time::SetForTesting(3.0, 3.0);
    auto src = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{5, 0}, State::Target);
    src->m_PntSize = 4;
    src->m_DrawCollision = false;
    src->m_IsSelected = true;
    src->m_DrawElt = false;
    src->SetGroupID(3);
    src->SetID("ElementLineSegment4");
    src->m_SkinBase->color = {0.5f, 0.5f, 0.5f, 1};

    // Moving the clock from 3 to 9 tells a copied creation time from a new one: the segment's
    // clone keeps 3.
    Time::SetForTesting(9.0, 9.0);
    auto clone = src->Clone();
    EXPECT_EQ(clone->m_State, State::Target);
    EXPECT_EQ(clone->m_PntSize, 4.0f);
    EXPECT_FALSE(clone->m_DrawCollision);
    EXPECT_EQ(clone->m_ID, "ElementLineSegment4");
    EXPECT_EQ(clone->m_GroupID, 3);
    EXPECT_EQ(clone->m_TimeOfCreation, 3.0f);
    // Selection and the other draw switches are not copied.
    EXPECT_FALSE(clone->m_IsSelected);
    EXPECT_TRUE(clone->m_DrawElt);
    ASSERT_NE(clone->m_SkinBase, nullptr);
    EXPECT_NE(clone->m_SkinBase, src->m_SkinBase);
    EXPECT_EQ(clone->m_SkinBase->element, clone.get());
    EXPECT_EQ(clone->m_SkinBase->color.r, 0.5f);
    EXPECT_TRUE(clone->IsExactly<ElementLineSegment>());

    // The base kind's own clone is made now.
    auto base = ElementBase::Make<ElementBase>();
    // This element was itself made at 9, so its time is changed to 1; otherwise a copied time and
    // a new one would look the same.
    base->m_TimeOfCreation = 1.0f;
    EXPECT_EQ(base->Clone()->m_TimeOfCreation, 9.0f);

    // Without a skin at the source, the copy has none either.
    auto bare = ElementBase::Make<ElementBase>();
    bare->DestroySkin();
    // The field is emptied too, so that Copy meets a source with no skin at all.
    bare->m_SkinBase = nullptr;
    auto target = ElementBase::Make<ElementBase>();
    // Holding the old skin keeps it alive after Copy lets it go, so its cut link can be read
    // below.
    auto oldSkin = target->m_SkinBase;
    target->Copy(*bare);
    EXPECT_EQ(target->m_SkinBase, nullptr);
    EXPECT_EQ(oldSkin->element, nullptr);
}

// The skin keeps a state of its own, which follows the element's when asked to.
TEST_F(ElementBaseTest, SkinLinksAndStates)
{
    auto e = ElementBase::Make<ElementPoint>(Vector2{1, 1}, State::Target);
    auto skin = std::dynamic_pointer_cast<SkinPntBase>(e->m_SkinBase);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->m_SkinState, State::Target);

    // With updateSkin false the element moves on and the skin stays at Target; the call with true
    // below brings the skin to the new state.
    e->SetState(State::TargetComplete, false);
    EXPECT_EQ(e->GetState(), State::TargetComplete);
    EXPECT_EQ(skin->m_SkinState, State::Target);
    e->SetState(State::Target2, true);
    EXPECT_EQ(skin->m_SkinState, State::Target2);
    EXPECT_TRUE(e->IsTarget());
    e->SetState(State::Constructed, false);
    EXPECT_FALSE(e->IsTarget());

    e->SetSkinColor({0, 1, 0, 1});
    EXPECT_EQ(skin->color, Color(0, 1, 0, 1));

    // A skin outliving its element no longer points to it.
    std::weak_ptr<ElementPoint> weak = e;
    // This was the last owner, so the element is destroyed here while the local pointer keeps the
    // skin. The expired weak pointer shows that the skin does not keep its element alive.
    e.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(skin->element, nullptr);
    EXPECT_FALSE(skin->IsVisible());
}

TEST_F(ElementBaseTest, ResetSkinMakesANewSkinAndClearsTheStamp)
{
    Time::SetForTesting(4.0, 4.0);
    auto e = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{5, 0}, State::Starter);
    e->Draw();
    EXPECT_EQ(e->m_TimeStamp, 4.0f);
    // Keeping the old skin also keeps its address in use, so the new skin cannot be given the same
    // one and the inequality below means something.
    auto old = e->m_SkinBase;
    e->ResetSkin();
    EXPECT_NE(e->m_SkinBase, old);
    EXPECT_EQ(old->element, nullptr);
    EXPECT_EQ(e->m_TimeStamp, 0.0f);
}

// An element has at most one registered character: asking again keeps it, and refreshing swaps it
// without leaving the old one in the manager.
TEST_F(ElementBaseTest, CharactersAreMadeOnceAndRegistered)
{
    auto e = ElementBase::Make<ElementBase>();
    auto& manager = ElementCharacterManager::Instance();
    e->CreateAndAddCharacter();
    auto first = e->GetCharacter();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetEltBase(), e);
    e->CreateAndAddCharacter();
    EXPECT_EQ(e->GetCharacter(), first);
    // This counts the whole manager's list, so the test relies on that list being empty when it
    // starts.
    EXPECT_EQ(manager.m_LEltCharacter.size(), 1u);

    e->RefreshCharacter();
    ASSERT_NE(e->GetCharacter(), nullptr);
    EXPECT_NE(e->GetCharacter(), first);
    // A fatal check, because the next line indexes the list.
    ASSERT_EQ(manager.m_LEltCharacter.size(), 1u);
    EXPECT_EQ(manager.m_LEltCharacter[0], e->GetCharacter());

    // The goal bar's character is extra: it does not replace the element's own one, and the
    // manager's count stays at 1.
    auto hud = e->CreateHUDCharacter({10, 20, 30, 40});
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->IsHUD());
    EXPECT_TRUE(hud->m_IsInitialized);
    EXPECT_NE(hud, e->GetCharacter());
    EXPECT_EQ(manager.m_LEltCharacter.size(), 1u);
}

TEST_F(ElementBaseTest, GroupColourComesFromTheColourTableWhenThereIsOne)
{
    using Mirabon::Zovudedu::Utilities::ColorManager;
    // The table is a process-wide pointer, put back on the last line. The checks in this test are
    // the non-fatal kind, so a failing one does not return before that.
    auto* const saved = ColorManager::m_Inst;
    ColorManager::m_Inst = nullptr;
    auto e = ElementBase::Make<ElementBase>();
    // Without a table the number is still stored, and hue and saturation stay at zero.
    e->SetGroupID(3);
    EXPECT_EQ(e->m_GroupID, 3);
    EXPECT_EQ(e->m_HSV.h, 0.0f);
    EXPECT_EQ(e->m_HSV.s, 0.0f);

    ColorManager::Init();
    // With the table in place, group 13 gives sable; further down, 4 gives vin and -1, no group,
    // gives beige.
    e->SetGroupID(13);
    const auto sable = ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::sable);
    EXPECT_EQ(e->m_HSV.h, sable.h);
    EXPECT_EQ(e->m_HSV.s, sable.s);
    EXPECT_EQ(e->m_HSV.v, sable.v);
    // The field alone stores the number and leaves the colour.
    e->m_GroupID = 4;
    EXPECT_EQ(e->m_GroupID, 4);
    EXPECT_EQ(e->m_HSV.h, sable.h);
    // A copy takes the group's colour from the table again.
    auto c = ElementBase::Make<ElementBase>();
    // The source now has number 4 but still the colour of 13. The copy comes out as vin, the
    // colour of 4, so the number decides and not the source's stored colour.
    c->Copy(*e);
    const auto vin = ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::vin);
    EXPECT_EQ(c->m_HSV.h, vin.h);
    e->SetGroupID(-1);
    EXPECT_EQ(e->m_HSV.h, ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::beige).h);
    ColorManager::m_Inst = saved;
}

// The part of the JSON form shared by the kinds: m_Name first, then m_State written by name.
TEST_F(ElementBaseTest, CommonJsonPart)
{
    auto e = ElementBase::Make<ElementBase>();
    e->m_State = State::Contextible;
    const auto data = e->GetData();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data.begin()->first, "m_Name");
    EXPECT_EQ(*data.Find("m_Name")->AsText(), "ElementBase");
    EXPECT_EQ(*data.Find("m_State")->AsText(), "Contextible");
    EXPECT_EQ(e->Serialize().value_or(""), "{\n\t\"m_Name\":\"ElementBase\",\n\t\"m_State\":\"Contextible\"\n}");

    auto read = ElementBase::Make<ElementBase>();
    // Set to a goal so that the reset shows: reading an object without m_State gives Starter and
    // does not keep the earlier state.
    read->m_State = State::Target;
    Mirabon::Zovudedu::Json::JsonObject empty;
    EXPECT_EQ(read->Deserialize(&empty), read);
    EXPECT_EQ(read->m_State, State::Starter);
    EXPECT_EQ(read->m_NameElt, "ElementBase");
}

// Walks that found no goal trust the count: every way a state becomes a goal
// counts, and nothing else does.
TEST_F(ElementBaseTest, EveryWriteOfAGoalStateIsCounted)
{
    // Made ahead of the table, so its own goal write falls outside the counts taken around each
    // case.
    auto goal = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{1, 0}, State::Target);
    auto e = ElementBase::Make<ElementBase>();
    Mirabon::Zovudedu::Json::JsonObject stored;
    stored.Set("m_State", std::string("Target2"));
    struct Case {
        const char* way;
        std::function<void()> write;
        bool counted;
    };
    // The cases run in order on the same e. Several write a goal over a goal, as the direct write
    // does after SetState, and must count even so: what matters is the write, not a change.
    const Case cases[] = {
        {"made as a goal", [] { ElementBase::Make<ElementPoint>(Vector2{}, State::Target2); }, true},
        {"SetState", [&e] { e->SetState(State::Target, false); }, true},
        {"a direct write", [&e] { e->m_State = State::Target2; }, true},
        {"a copy of a goal", [&e, &goal] { e->Copy(*goal); }, true},
        {"a clone of a goal", [&goal] { goal->Clone(); }, true},
        {"read as a goal", [&e, &stored] { e->Deserialize(&stored); }, true},
        {"other states",
         [&e] {
             // The element is a goal when this case starts, so this also shows that leaving a goal
             // state does not count.
             e->SetState(State::TargetComplete, false);
             e->m_State = State::Constructed;
             ElementBase::Make<ElementPoint>(Vector2{}, State::Starter);
         },
         false},
        {"reads and compares",
         [&goal] {
             const State s = goal->m_State;
             // This copies the StateField itself through its defaulted copy constructor, which
             // does not count; assigning one field to another goes through operator= and does.
             const auto copy = goal->m_State;
             EXPECT_TRUE(s == State::Target && copy == goal->m_State && goal->IsTarget());
         },
         false},
    };
    for (const auto& c : cases) {
        // The test asks whether the count moved, not by how much, since the number of writes
        // behind one operation is not part of the rule.
        const auto before = ElementBase::GoalWrites();
        c.write();
        EXPECT_EQ(ElementBase::GoalWrites() != before, c.counted) << c.way;
    }
    // The last case that writes to e leaves it Constructed, which confirms that the uncounted
    // writes did take effect.
    EXPECT_EQ(e->GetState(), State::Constructed);
}

// Covers both PrintTo overloads, for the field and for the plain enum. The value 9 lies outside
// the named states 0 to 5, so its number is shown.
TEST_F(ElementBaseTest, FailuresShowAStateByItsName)
{
    auto goal = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{1, 0}, State::Target2);
    EXPECT_EQ(testing::PrintToString(goal->m_State), "Target2") << "the field, as EXPECT_EQ shows it";
    EXPECT_EQ(testing::PrintToString(State::Contextible), "Contextible");
    EXPECT_EQ(testing::PrintToString(static_cast<State>(9)), "State(9)") << "a value without a name";
}

} // namespace

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;

// Uses plain TEST, without the game state fixture, so it needs a suite name of its own and sets up
// and clears its shared state itself.
TEST(ElementBaseMaterial, EachElementGetsItsOwnCopyOfThePickingMaterial)
{
    using Platform::Render::Material;
    // Drops a picking material kept from earlier, which would otherwise be used in place of the
    // one registered below.
    ElementBase::ResetStatics();
    auto shared = std::make_shared<Material>("Flat/Color");
    shared->SetColor({0.2f, 0.3f, 0.4f, 1});
    Material::Register("Std/Shader/ColorShadMat", shared);

    auto a = ElementBase::Make<ElementBase>();
    auto b = ElementBase::Make<ElementBase>();
    a->ComputeCollisionMaterial();
    b->ComputeCollisionMaterial();
    ASSERT_NE(a->m_CollisionMaterial, nullptr);
    ASSERT_NE(b->m_CollisionMaterial, nullptr);
    EXPECT_NE(a->m_CollisionMaterial, shared);
    EXPECT_NE(a->m_CollisionMaterial, b->m_CollisionMaterial);
    // Recolouring one element's material must reach neither the other element nor the registered
    // original, so both are compared with the starting colour.
    a->m_CollisionMaterial->SetColor({1, 0, 0, 1});
    EXPECT_EQ(b->m_CollisionMaterial->color(), Platform::Core::Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(shared->color(), Platform::Core::Color(0.2f, 0.3f, 0.4f, 1));

    // Both places that hold the material are cleared, the registry and the element class's own
    // cache, so that later tests do not pick it up.
    Material::ClearRegistry();
    ElementBase::ResetStatics();
}

} // namespace
