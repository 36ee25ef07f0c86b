/*
 * Tests the element factory together with real element kinds: which names it knows, what a new
 * element starts with, and how elements survive being written and read back. Most cases start from
 * JSON text, which the fixture parses and passes to the factory, and then look at the element or
 * at the exception that comes out. Others write an element first and compare the text or the order
 * of its members. The last cases cover coordinates too large for a float and lists decoded with
 * the factory as element reader.
 */
#include "game/elements/ElementFactory.h"

#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementParallel.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonRequest.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Json::Json;
using Mirabon::Zovudedu::Json::JsonException;
using Mirabon::Zovudedu::Json::JsonObject;
using Mirabon::Zovudedu::Json::JsonRequest;
using Mirabon::Zovudedu::Json::JsonValue;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using State = ElementBase::State;

// Gives the tests short ways from text to element, from element to text and from a refused name to
// its message.
class ElementFactoryTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    static std::shared_ptr<ElementBase> Read(const std::string& text)
    {
        // The parsed value is kept in a local, so the object inside it lives until the element has
        // been read.
        const JsonValue value = Json::Deserialize(text);
        return ElementFactory::Instance().Deserialize(value.AsObject());
    }
    static std::string Write(ElementBase& element) { return element.Serialize().value_or("<none>"); }

    // Returns the refusal message, or "<created>" when the name was accepted, so one comparison
    // checks both that creation fails and what it says. Another exception type is not caught and
    // fails the test.
    static std::string CreateFailure(const std::string& name)
    {
        try {
            ElementFactory::Create(name);
        } catch (const ArgumentException& e) {
            return e.what();
        }
        return "<created>";
    }
};

// The comparison is exact in both directions: a kind missing from the table fails, and so does a
// registered kind that is not listed here. ElementBase itself is not in the set, while
// intermediate bases such as ElementLineBase are.
TEST_F(ElementFactoryTest, KnowsExactlyTheElementClasses)
{
    std::set<std::string> names;
    for (const auto& [name, type] : ElementFactory::GetTypeMap()) {
        EXPECT_EQ(name, type->Name());
        names.insert(name);
    }
    // The element kinds built so far; each kind added later joins this set.
    const std::set<std::string> expected{"ElementAngle30",
                                         "ElementAngle45",
                                         "ElementAngle60",
                                         "ElementAngleBase",
                                         "ElementAngleFlat",
                                         "ElementAngleRight",
                                         "ElementArea",
                                         "ElementCargoBase",
                                         "ElementCargoLine",
                                         "ElementCircle",
                                         "ElementLength",
                                         "ElementLine",
                                         "ElementLineBase",
                                         "ElementLineHalf",
                                         "ElementLineSegment",
                                         "ElementMacaron",
                                         "ElementParallel",
                                         "ElementPoint",
                                         "ElementShapeBase",
                                         "ElementShapeTriBase",
                                         "ElementShapeTriEquil",
                                         "ElementShapeTriIso",
                                         "ElementShapeTriRect",
                                         "ElementShapeQuadBase",
                                         "ElementShapeQuadDiamond",
                                         "ElementShapeQuadParallelogram",
                                         "ElementShapeQuadRect",
                                         "ElementShapeQuadSquare",
                                         "ElementShapeQuadTrapeze"};
    EXPECT_EQ(names, expected);
}

TEST_F(ElementFactoryTest, CreatesByNameWithDefaultsAndRefusesOtherNames)
{
    // The clock is pinned so that the creation time can be compared exactly; 6.5 has an exact
    // float form.
    Platform::Core::Time::SetForTesting(6.5, 6.0);
    auto p = ElementFactory::Create("ElementPoint");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsExactly<ElementPoint>());
    EXPECT_EQ(p->m_ID, "NA");
    EXPECT_EQ(p->m_TimeOfCreation, 6.5f);
    EXPECT_EQ(p->m_NameElt, "ElementPoint");
    EXPECT_NE(p->m_SkinBase, nullptr);
    // The skin must point back at this very element, not at a copy or a prototype.
    EXPECT_EQ(p->m_SkinBase->element, p.get());

    // The root class is refused although the table is built from it. The next names show that the
    // lookup needs the exact case and the simple name, without a namespace. An empty name leaves
    // two spaces in the message.
    EXPECT_EQ(CreateFailure("ElementBase"), "Element ElementBase not found");
    EXPECT_EQ(CreateFailure("ElementNothing"), "Element ElementNothing not found");
    EXPECT_EQ(CreateFailure("elementpoint"), "Element elementpoint not found");
    EXPECT_EQ(CreateFailure("Mirabon.Zovudedu.Core.Elements.ElementPoint"),
              "Element Mirabon.Zovudedu.Core.Elements.ElementPoint not found");
    EXPECT_EQ(CreateFailure(""), "Element  not found");

    EXPECT_THROW(ElementFactory::Instance().Serialize(), NotImplementedException);
    EXPECT_THROW(ElementFactory::Instance().GetData(), NotImplementedException);
}

TEST_F(ElementFactoryTest, AnObjectWithoutAKnownNameIsRefused)
{
    // A missing "m_Name" reads as the empty name. The exception is caught by hand because its text
    // is checked too.
    try {
        Read(R"({"m_Pos":{"x":1,"y":2}})");
        FAIL() << "decoded";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Element  not found");
    }
    EXPECT_THROW(Read(R"({"m_Name":"ElementBase"})"), ArgumentException);
    // ElementFactory is a class of the same namespace but not an element, so its name is not in
    // the table.
    EXPECT_THROW(Read(R"({"m_Name":"ElementFactory"})"), ArgumentException);
    EXPECT_THROW(ElementFactory::Instance().Deserialize(nullptr), ArgumentException);
}

TEST_F(ElementFactoryTest, EveryKindRoundTripsThroughTheGameJson)
{
    // One round trip: make builds the element, and same compares the members particular to its
    // kind, with the original as first argument and the element read back as second.
    struct Case {
        std::function<std::shared_ptr<ElementBase>()> make;
        std::function<void(const ElementBase&, const ElementBase&)> same;
    };
    auto sameLine = [](const ElementBase& a, const ElementBase& b) {
        const auto& x = static_cast<const ElementLineBase&>(a);
        const auto& y = static_cast<const ElementLineBase&>(b);
        EXPECT_EQ(x.m_P1, y.m_P1);
        EXPECT_EQ(x.m_P2, y.m_P2);
    };
    const Case cases[] = {
        {[] {
             // 0.1f has no exact binary form, so the written digits must be enough to restore the
             // same float. The minimized flag is switched off here and keeps its initial true in
             // the next case, so both values make the trip.
             auto p = ElementBase::Make<ElementPoint>(Vector2{0.1f, -250.75f}, State::Target2);
             p->SetMinimized(false);
             return p;
         },
         [](const ElementBase& a, const ElementBase& b) {
             const auto& x = static_cast<const ElementPoint&>(a);
             const auto& y = static_cast<const ElementPoint&>(b);
             EXPECT_EQ(x.m_Pos, y.m_Pos);
             EXPECT_EQ(x.m_IsMinimized, y.m_IsMinimized);
         }},
        {[] {
             return ElementBase::Make<ElementPoint>(Vector2{3, 4}, State::Starter);
         },
         [](const ElementBase& a, const ElementBase& b) {
             EXPECT_TRUE(static_cast<const ElementPoint&>(b).m_IsMinimized);
             EXPECT_EQ(static_cast<const ElementPoint&>(a).m_Pos, static_cast<const ElementPoint&>(b).m_Pos);
         }},
        {[] {
             return ElementBase::Make<ElementLine>(Vector2{1, 2}, Vector2{1000.5f, 3}, State::Target);
         },
         sameLine},
        {[] {
             return ElementBase::Make<ElementLineHalf>(Vector2{-1, 2}, Vector2{7, 0.3f}, State::Constructed);
         },
         sameLine},
        {[] {
             return ElementBase::Make<ElementLineSegment>(Vector2{5, 5}, Vector2{9, 1}, State::TargetComplete);
         },
         sameLine},
        {[] {
             // The common base of the lines can be created and read under its own name as well.
             return ElementBase::Make<ElementLineBase>(Vector2{5, 5}, Vector2{9, 1}, State::Contextible);
         },
         sameLine},
        {[] {
             return ElementBase::Make<ElementParallel>(Vector2{0, 0}, Vector2{10, 0}, Vector2{3.3f, 40},
                                                       State::Starter);
         },
         [](const ElementBase& a, const ElementBase& b) {
             const auto& x = static_cast<const ElementParallel&>(a);
             const auto& y = static_cast<const ElementParallel&>(b);
             EXPECT_EQ(x.m_S1, y.m_S1);
             EXPECT_EQ(x.m_S2, y.m_S2);
             EXPECT_EQ(x.m_Pnt, y.m_Pnt);
         }},
    };
    for (const Case& c : cases) {
        auto original = c.make();
        // Names the kind in a failure message, since all cases share the checks below.
        SCOPED_TRACE(original->m_NameElt);
        const std::string text = Write(*original);
        auto read = Read(text);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetTypeInfo(), original->GetTypeInfo());
        EXPECT_EQ(read->m_NameElt, original->m_NameElt);
        EXPECT_EQ(read->m_State, original->m_State);
        // The written form holds no ID, so the element read back has the initial one.
        EXPECT_EQ(read->m_ID, "NA");
        c.same(*original, *read);
        // Writing the copy again must give the same text, which also covers written members that
        // the case's own comparison leaves out.
        EXPECT_EQ(Write(*read), text);
    }
}

TEST_F(ElementFactoryTest, WrittenFormHasTheMembersInOrder)
{
    auto s = ElementBase::Make<ElementLineSegment>(Vector2{1, 2}, Vector2{3, 0.5f}, State::Constructed);
    // Pins the layout to the character: tabs for nesting, no space after the colon, and whole
    // numbers without a fraction, so 1 and not 1.0.
    EXPECT_EQ(Write(*s), "{\n\t\"m_Name\":\"ElementLineSegment\",\n\t\"m_State\":\"Constructed\",\n"
                         "\t\"m_P1\":{\n\t\t\"x\":1,\n\t\t\"y\":2\n\t},\n"
                         "\t\"m_P2\":{\n\t\t\"x\":3,\n\t\t\"y\":0.5\n\t}\n}");
    auto p = ElementBase::Make<ElementPoint>(Vector2{1, 2}, State::Starter);
    const JsonObject data = p->GetData();
    // The keys are gathered in iteration order into a vector, so a changed order fails as well as
    // a missing key.
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"m_Name", "m_State", "m_Pos", "m_IsMinimized"}));
}

TEST_F(ElementFactoryTest, ReadingDefaultsAndFailures)
{
    // A point without the flag reads it false; its skin keeps the look it had.
    auto p = std::dynamic_pointer_cast<ElementPoint>(Read(R"({"m_Name":"ElementPoint","m_Pos":{"x":1}})"));
    ASSERT_NE(p, nullptr);
    // Only x was given; the absent y reads as 0.
    EXPECT_EQ(p->m_Pos, Vector2(1, 0));
    EXPECT_FALSE(p->m_IsMinimized);
    EXPECT_TRUE(p->GetSkinPnt()->IsMinimized());
    EXPECT_EQ(p->m_State, State::Starter);

    // States that name nothing read as Starter, whatever their kind.
    for (const char* state : {R"("Nope")", R"("target")", "3", "null", "[]"}) {
        // The five values are an unknown name, a known name in the wrong case, a number, null and
        // an array. They are spliced in as raw JSON, which is why the two strings carry their own
        // quotes.
        SCOPED_TRACE(state);
        auto e = Read(std::string(R"({"m_Name":"ElementLine","m_State":)") + state +
                      R"(,"m_P1":{"x":1,"y":1},"m_P2":{"x":2,"y":2}})");
        EXPECT_EQ(e->m_State, State::Starter);
    }

    // Required members.
    EXPECT_THROW(Read(R"({"m_Name":"ElementPoint"})"), std::exception);
    // One end of the segment is given and m_P2 is absent. In the next line m_S1 and m_S2 are
    // present, though empty, and m_Pnt is absent.
    EXPECT_THROW(Read(R"({"m_Name":"ElementLineSegment","m_P1":{"x":1,"y":1}})"), std::exception);
    EXPECT_THROW(Read(R"({"m_Name":"ElementParallel","m_S1":{},"m_S2":{}})"), std::exception);
    // Wrong member types fail as the typed access says.
    try {
        Read(R"({"m_Name":"ElementPoint","m_Pos":{"x":1,"y":2},"m_IsMinimized":1})");
        FAIL() << "decoded";
    } catch (const JsonException& e) {
        // rfind from position 0 matches only at the start, so this pins the beginning of the
        // message and leaves the rest free.
        EXPECT_EQ(std::string(e.what()).rfind("Expected m_IsMinimized of type bool", 0), 0u) << e.what();
    }
}

// Covers x and y, a plain number and one held in a string, and the second point of a segment as
// well as a single point.
TEST_F(ElementFactoryTest, NonFiniteCoordinatesAreRefused)
{
    // 1e39 is a fine double but overflows single precision.
    const char* texts[] = {
        R"({"m_Name":"ElementPoint","m_Pos":{"x":1e39,"y":2}})",
        R"({"m_Name":"ElementPoint","m_Pos":{"x":1,"y":"-1e39"}})", // a number stored as text
        R"({"m_Name":"ElementLineSegment","m_P1":{"x":1,"y":1},"m_P2":{"x":2,"y":-1e39}})",
    };
    for (const char* text : texts) {
        try {
            Read(text);
            // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
            ADD_FAILURE() << "decoded " << text;
        } catch (const JsonException& e) {
            EXPECT_NE(std::string(e.what()).find("is not a finite single-precision number"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(ElementFactoryTest, ElementListsDecodeThroughTheFactory)
{
    const JsonValue level = Json::Deserialize(R"({"m_LStartingElt":[
        {"m_Name":"ElementPoint","m_State":"Target","m_Pos":{"x":1,"y":2}},
        {"m_Name":"ElementLineHalf","m_P1":{"x":0,"y":0},"m_P2":{"x":5,"y":0}}]})");
    ASSERT_NE(level.AsObject(), nullptr);
    const JsonRequest request(*level.AsObject());
    // The factory serves as the reader of each entry, so one list can hold different kinds, chosen
    // by each entry's own "m_Name".
    const auto list =
        request.DecodeListType<std::shared_ptr<ElementBase>>("m_LStartingElt", &ElementFactory::Instance());
    // Stops the test on a wrong size, because the lines below index the list.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0]->IsExactly<ElementPoint>());
    EXPECT_EQ(list[0]->m_State, State::Target);
    EXPECT_TRUE(list[1]->IsExactly<ElementLineHalf>());
    // A key that is absent gives an empty list, not a failure.
    EXPECT_TRUE(
        request.DecodeListType<std::shared_ptr<ElementBase>>("m_LNothing", &ElementFactory::Instance()).empty());

    // The bare 5 is not an object. The call throws as a whole instead of returning the entry
    // before it.
    const JsonValue bad = Json::Deserialize(R"({"m_L":[{"m_Name":"ElementPoint","m_Pos":{}}, 5]})");
    const JsonRequest badRequest(*bad.AsObject());
    EXPECT_THROW(badRequest.DecodeListType<std::shared_ptr<ElementBase>>("m_L", &ElementFactory::Instance()),
                 std::exception);
}

} // namespace
