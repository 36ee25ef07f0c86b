/*
 * These tests pin the messages, defaults, conversions and exception types of JsonRequest, and the
 * JSON form of vectors. Most of them parse a literal into a local JsonObject, build a JsonRequest
 * that only refers to it, and call accessors on keys chosen to hit one rule each. The local object
 * therefore has to stay alive as long as the request. Hint stands for a record that can be decoded
 * and written, while NotARecord and HintOrNot cover lists whose static item type says nothing
 * about serialisation.
 */
#include "game/foundation/json/JsonRequest.h"

#include "game/foundation/json/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Json {

// Read by name through the table below, so a value without an entry there could not be read and
// would give the default.
enum class Shape { Square, Rectangle, Losange };

template <>
struct JsonEnumNames<Shape> {
    // The lookup walks this table and compares the text exactly, so "square" matches nothing.
    static constexpr std::pair<Shape, std::string_view> values[] = {
        {Shape::Square, "Square"}, {Shape::Rectangle, "Rectangle"}, {Shape::Losange, "Losange"}};
};

namespace {

using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Utilities::VectorExtensions;

// Returns a copy, because the parsed value dies with this call. Text that is not an object records
// a failure but lets the test go on with an empty object.
JsonObject Parse(const char* text)
{
    const JsonValue v = Json::Deserialize(text);
    EXPECT_TRUE(v.AsObject() != nullptr) << text;
    return v.AsObject() ? *v.AsObject() : JsonObject{};
}

// A level-data style record: Deserialize makes a new one.
struct Hint : IJsonSerializable<std::shared_ptr<Hint>> {
    std::string m_Name;
    int m_Step = 0;
    // Set only when Deserialize got a null pointer, so a test can tell a stored null from an empty
    // object.
    bool m_SawNull = false;

    // Fills a fresh Hint and leaves the decoder itself untouched, so one decoder can serve a whole
    // list without its items sharing state.
    std::shared_ptr<Hint> Deserialize(const JsonObject* data) override
    {
        auto h = std::make_shared<Hint>();
        if (data == nullptr) {
            h->m_SawNull = true;
            return h;
        }
        const JsonRequest r(*data);
        // An absent name throws, but a stored null comes back as no string and becomes "".
        h->m_Name = r.RequiredStringField("m_Name").value_or("");
        h->m_Step = r.OptionalIntField("m_Step", 0);
        return h;
    }
    // The order of the pairs is the order of the written text, which the expected strings below
    // depend on.
    JsonObject GetData() override { return JsonObject{{"m_Name", m_Name}, {"m_Step", m_Step}}; }
};

// The virtual destructor makes the type polymorphic. Without it AsSerializable could not use
// dynamic_cast and would treat every item in a list of NotARecord as not serialisable.
struct NotARecord {
    virtual ~NotARecord() = default;
};
// Seen through a NotARecord pointer, its serialisable side is found only by a dynamic_cast across
// to the other base.
struct HintOrNot : NotARecord, IJsonSerializable<std::shared_ptr<Hint>> {
    std::shared_ptr<Hint> Deserialize(const JsonObject*) override { return nullptr; }
    JsonObject GetData() override { return JsonObject{{"k", 1}}; }
};

// Each row pairs one failing call with its whole message, so a change of wording fails here too.
TEST(JsonRequest, FieldErrorsCarryTheirMessages)
{
    // Nearly every key holds a kind its accessor refuses. 5.0 is a Double because of its ".", and
    // is no int although its value is whole.
    const JsonObject data = Parse(R"({"m_Int":5.0, "m_Text":"5", "m_Bool":1, "m_Str":3, "m_List":{},
        "m_Obj":[], "m_Flt":true, "m_Vec":{"x":1}, "m_Null":null, "m_Rec":{}, "m_Shape":null})");
    const JsonRequest r(data);
    Hint decoder;
    // The calls are wrapped in functions so that they throw inside the loop's try and not while
    // the table is built. They hold r by reference.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { r.RequiredField("m_Id"); }, "Missing m_Id"},
        {[&] { r.RequiredIntField("m_Absent"); }, "Missing m_Absent"},
        {[&] { r.RequiredIntField("m_Int"); }, "Expected m_Int of type int"},
        {[&] { r.OptionalIntField("m_Text", 0); }, "Expected m_Text of type int"},
        {[&] { r.OptionalIntField("m_Null", 0); }, "Expected m_Null of type int"},
        {[&] { r.RequiredBooleanField("m_Bool"); }, "Expected m_Bool of type bool but was Int32"},
        {[&] { r.OptionalBooleanField("m_Null", true); }, "Expected m_Null of type bool but was null"},
        {[&] { r.RequiredStringField("m_Str"); }, "Expected m_Str of type String but was Int32"},
        {[&] { r.OptionalStringField("m_List", "d"); }, "Expected m_List of type String but was Dictionary`2"},
        {[&] { r.RequiredListObjectField("m_List"); }, "Expected m_List of type List<object> but was Dictionary`2"},
        {[&] { r.OptionalListObjectField("m_Int", nullptr); }, "Expected m_Int of type List<object> but was Double"},
        {[&] { r.OptionalFloatField("m_Flt", 0); }, "Expected m_Flt of type float"},
        {[&] { r.OptionalFloatField("m_Null", 0); }, "Expected m_Null of type float"},
        {[&] { r.OptionalVector2Field("m_Vec", {}); }, "Expected m_Vec of type Vector2 but was Dictionary`2"},
        {[&] { r.OptionalVector2Field("m_Null", {}); }, "Expected m_Null of type Vector2 but was null"},
        {[&] { r.DecodeType<std::shared_ptr<Hint>>("m_Rec"); }, "Can not decode m_Rec"},
        {[&] { r.DecodeListType<int>("m_Null"); }, "Expected m_Null of type List<object> but was null"},
        {[&] { r.DecodeListType<int>("m_Str"); }, "Expected m_Str of type List<object> but was Int32"},
        {[&] { r.OptionnalEnumField("m_Shape", Shape::Square); }, "Expected m_Shape of type enum but was null"},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            // Reached only when the call returned normally; the row is then reported and the loop
            // goes on.
            ADD_FAILURE() << "no error, expected: " << message;
        } catch (const JsonException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // DecodeType looks the key up itself instead of through RequiredField, hence another exception
    // type than "Missing ...".
    EXPECT_THROW(r.DecodeType<Vector2>("m_Absent"), KeyNotFoundException);
    EXPECT_THROW(r.DecodeType<std::shared_ptr<Hint>>("m_Absent", &decoder), KeyNotFoundException);
    // A present value of the wrong kind, here a list and then a number where an object is needed,
    // is a cast error.
    EXPECT_THROW(r.DecodeType<std::shared_ptr<Hint>>("m_Obj", &decoder), InvalidCastException);
    EXPECT_THROW(r.DecodeType<Vector2>("m_Int"), InvalidCastException);
}

TEST(JsonRequest, ValuesAndDefaults)
{
    // "big" is 2^31, one more than the largest 32-bit int, 2147483647. "fsp" has blanks around its
    // number.
    const JsonObject data = Parse(R"({"i":5, "f3":3, "f":0.1, "fs":"2.5", "fbad":"abc", "fsp":" -1e2 ",
        "b":true, "s":"txt", "n":null, "l":[1,"a"], "big":2147483648})");
    const JsonRequest r(data);
    EXPECT_EQ(r.RequiredIntField("i"), 5);
    EXPECT_EQ(r.OptionalIntField("absent", -3), -3);
    EXPECT_THROW(r.OptionalIntField("big", 0), JsonException); // beyond 32 bits is no int
    EXPECT_EQ(r.OptionalFloatField("f3", 0), 3.0f);
    EXPECT_EQ(r.OptionalFloatField("f", 0), 0.1f);
    EXPECT_EQ(r.OptionalFloatField("fs", 0), 2.5f);
    // Text that is no number reads as 0, not as the caller's 9: the default is for absent keys. A
    // float list is stricter and throws for such text.
    EXPECT_EQ(r.OptionalFloatField("fbad", 9), 0.0f);
    EXPECT_EQ(r.OptionalFloatField("fsp", 0), -100.0f);
    EXPECT_EQ(r.OptionalFloatField("big", 0), 2147483648.0f);
    EXPECT_EQ(r.OptionalFloatField("absent", 1.5f), 1.5f);
    // A single-precision default passes through 7 significant digits.
    EXPECT_EQ(r.OptionalFloatField("absent", 1.00000012f), 1.0f);
    EXPECT_TRUE(r.OptionalBooleanField("b", false));
    EXPECT_FALSE(r.OptionalBooleanField("absent", false));
    EXPECT_EQ(r.OptionalStringField("s", "d"), "txt");
    EXPECT_EQ(r.OptionalStringField("n", "d"), std::nullopt); // present null is not the default
    EXPECT_EQ(r.OptionalStringField("absent", "d"), "d");
    EXPECT_EQ(r.RequiredStringField("n"), std::nullopt);
    // A stored null list passes the type check and comes back as a null pointer, so callers must
    // test the result before using it.
    EXPECT_EQ(r.RequiredListObjectField("n"), nullptr);
    ASSERT_NE(r.RequiredListObjectField("l"), nullptr);
    EXPECT_EQ(r.RequiredListObjectField("l")->size(), 2u);
    const JsonArray fallback{1};
    // The same pointer comes back, not a copy, so the fallback must live as long as the result is
    // used.
    EXPECT_EQ(r.OptionalListObjectField("absent", &fallback), &fallback);
    // The temporary default lasts until the end of this statement. A reference kept longer would
    // dangle if the key were absent.
    EXPECT_TRUE(r.OptionalField("n", JsonValue(1)).IsNull());
    EXPECT_EQ(r.OptionalVector2Field("absent", {1, 2}), (Vector2{1, 2}));
    EXPECT_EQ(r.DecodeOptionalInt("i", 0), 5);
    EXPECT_EQ(r.DecodeOptionalFloat("f3", 0), 3.0f);
    EXPECT_TRUE(r.DecodeOptionalBool("b", false));
    EXPECT_EQ(r.DecodeOptionalString("s", std::nullopt), "txt");
}

TEST(JsonRequest, FloatsGoThroughFifteenDigits)
{
    // 0.30000001192092896 is a float exactly; with 15 digits it is 0.300000011920929,
    // whose nearest float is the same value.
    const JsonObject data = Parse(R"({"a":0.30000001192092896, "b":16777217, "c":1e39, "d":-1e-50})");
    const JsonRequest r(data);
    EXPECT_EQ(r.OptionalFloatField("a", 0), 0.3f);
    // 16777217 is 2^24 + 1, which a float cannot hold. It lies halfway between 16777216 and
    // 16777218 and rounds to the even neighbour.
    EXPECT_EQ(r.OptionalFloatField("b", 0), 16777216.0f);
    // Beyond the float range of about 3.4e38 the result is infinity, not an error.
    EXPECT_TRUE(std::isinf(r.OptionalFloatField("c", 0)));
    // Too small for even a subnormal float, so it becomes zero. The default of 1 shows that the
    // stored value was used.
    EXPECT_EQ(r.OptionalFloatField("d", 1), 0.0f);
}

TEST(JsonRequest, EnumFieldsByExactName)
{
    const JsonObject data = Parse(R"({"a":"Rectangle", "b":"rectangle", "c":"Circle", "d":1, "e":"Losange"})");
    const JsonRequest r(data);
    EXPECT_EQ(r.OptionnalEnumField("a", Shape::Square), Shape::Rectangle);
    EXPECT_EQ(r.DecodeOptionalEnum("e", Shape::Square), Shape::Losange);
    // In turn: wrong letter case, unknown name, a number and no key. The 1 is not taken as a
    // position, which would have given Rectangle.
    for (const char* key : {"b", "c", "d", "absent"}) {
        EXPECT_EQ(r.OptionnalEnumField(key, Shape::Losange), Shape::Losange) << key;
    }
    EXPECT_EQ(r.OptionnalEnumField("a", 7), 7); // not an enumeration: the default
}

TEST(JsonRequest, NestedRecordsAndVectors)
{
    const JsonObject data = Parse(R"({"rec":{"m_Name":"h1","m_Step":2}, "nul":null, "pos":{"x":1.5,"y":-2},
        "pos3":{"x":1,"z":3}, "col":{"r":0.5,"b":1}})");
    const JsonRequest r(data);
    Hint decoder;
    const auto h = r.DecodeType<std::shared_ptr<Hint>>("rec", &decoder);
    EXPECT_EQ(h->m_Name, "h1");
    EXPECT_EQ(h->m_Step, 2);
    // A stored null still calls the decoder, with a null pointer, so each decoder must be ready
    // for one.
    EXPECT_TRUE(r.DecodeType<std::shared_ptr<Hint>>("nul", &decoder)->m_SawNull);
    EXPECT_EQ(r.DecodeType<Vector2>("pos"), (Vector2{1.5f, -2}));
    // DecodeType starts from a default-constructed vector, so the missing "y" is 0.
    EXPECT_EQ(r.DecodeType<Vector3>("pos3"), (Vector3{1, 0, 3}));
    EXPECT_EQ(r.DecodeType<Color>("col"), (Color{0.5f, 0, 1, 1})); // "a" defaults to 1
}

TEST(JsonRequest, OptionalVectorsTakeMissingMembersFromTheDefault)
{
    const JsonObject data = Parse(R"({"v":{"x":4}, "v3":{"y":5}, "c":{"g":0.25}, "bad":3})");
    const JsonRequest r(data);
    // "x" is stored and gives 4; "y" is missing and keeps the 8 of the default.
    EXPECT_EQ(r.DecodeOptionalVector2("v", {7, 8}), (Vector2{4, 8}));
    // The default was for that one decode only.
    EXPECT_EQ(r.DecodeType<Vector2>("v"), (Vector2{4, 0}));
    EXPECT_EQ(r.DecodeOptionalVector2("absent", {7, 8}), (Vector2{7, 8}));
    EXPECT_EQ(r.DecodeOptionalVector3("v3", {1, 2, 3}), (Vector3{1, 5, 3}));
    EXPECT_EQ(r.DecodeOptionalColor("c", {0.1f, 0.2f, 0.3f, 0.4f}), (Color{0.1f, 0.25f, 0.3f, 0.4f}));
    EXPECT_EQ(r.DecodeOptionalColor("absent", Color::red()), Color::red());
    // The default does not cover a present value that is no object.
    EXPECT_THROW(r.DecodeOptionalVector2("bad", {}), InvalidCastException);
}

TEST(JsonRequest, Lists)
{
    // "mixed" and "floatsBad" start with a good item, so the error has to come from a later one.
    const JsonObject data = Parse(R"({"ints":[1,2,3], "mixed":[1,2.5], "bools":[true,false], "strs":["a","b"],
        "strsNull":["a",null], "floats":[1, 2.5, "3.5", 0.1], "floatsBad":[1, "x"], "doubles":[0.1234567890123456, 2],
        "vecs":[{"x":1},{"y":2}], "recs":[{"m_Name":"a"}, null, {"m_Name":"c","m_Step":3}], "recsBad":[1],
        "vecsBad":[1], "empty":[]})");
    const JsonRequest r(data);
    Hint decoder;
    EXPECT_EQ(r.DecodeListType<int>("ints"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.DecodeListType<int>("absent"), std::vector<int>{});
    // Items must have exactly the requested kind. 2.5 is a Double, so the whole call throws and
    // the 1 already read is lost.
    EXPECT_THROW(r.DecodeListType<int>("mixed"), InvalidCastException);
    EXPECT_EQ(r.DecodeListType<bool>("bools"), (std::vector<bool>{true, false}));
    EXPECT_EQ(r.DecodeListType<std::string>("strs"), (std::vector<std::string>{"a", "b"}));
    // A null is no text here, whereas in a list of records it is passed on to the decoder.
    EXPECT_THROW(r.DecodeListType<std::string>("strsNull"), InvalidCastException);
    // The reader never makes 16- or 64-bit ints: such lists decode only when empty.
    EXPECT_THROW(r.DecodeListType<std::int64_t>("ints"), InvalidCastException);
    // With no items the kind check never runs.
    EXPECT_EQ(r.DecodeListType<std::int16_t>("empty"), std::vector<std::int16_t>{});
    // Float lists go through the text form of each item, so whole numbers, fractions and numbers
    // stored as text may be mixed.
    EXPECT_EQ(r.DecodeListType<float>("floats"), (std::vector<float>{1, 2.5f, 3.5f, 0.1f}));
    EXPECT_THROW(r.DecodeListType<float>("floatsBad"), JsonFormatException);
    // The stored number has 16 significant digits. The text form keeps 15, so the final 56 is
    // rounded to 6.
    EXPECT_EQ(r.DecodeListType<double>("doubles"), (std::vector<double>{0.123456789012346, 2}));
    EXPECT_EQ(r.DecodeListType<Vector2>("vecs"), (std::vector<Vector2>{{1, 0}, {0, 2}}));
    EXPECT_THROW(r.DecodeListType<Vector2>("vecsBad"), InvalidCastException);

    const auto recs = r.DecodeListType<std::shared_ptr<Hint>>("recs", &decoder);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0]->m_Name, "a");
    EXPECT_TRUE(recs[1]->m_SawNull); // a JSON null item reaches the decoder as null
    EXPECT_EQ(recs[2]->m_Step, 3);
    EXPECT_TRUE(r.DecodeListType<std::shared_ptr<Hint>>("recs").empty()); // no decoder
    // Only an object or a null can be handed to the decoder; a number is refused before the
    // decoder is called.
    EXPECT_THROW(r.DecodeListType<std::shared_ptr<Hint>>("recsBad", &decoder), InvalidCastException);

    // Starting with "z" shows that items are appended and earlier content is kept.
    std::vector<std::string> target{"z"};
    JsonRequest::JsonDecodeStringList(target, *r.RequiredListObjectField("strs"));
    EXPECT_EQ(target, (std::vector<std::string>{"z", "a", "b"}));
    EXPECT_THROW(JsonRequest::JsonDecodeStringList(target, *r.RequiredListObjectField("ints")), InvalidCastException);
}

TEST(JsonRequest, TransformLists)
{
    auto a = std::make_shared<Hint>();
    a->m_Name = "a";
    auto b = std::make_shared<Hint>();
    b->m_Name = "b";
    const std::vector<std::shared_ptr<Hint>> hints{a, b};
    // The template argument is the type that Deserialize returns, a shared_ptr, and not Hint
    // itself. The item type is deduced from the list.
    EXPECT_EQ(*Json::Serialize(JsonRequest::TransformLDico<std::shared_ptr<Hint>>(hints), false),
              R"([{"m_Name":"a","m_Step":0},{"m_Name":"b","m_Step":0}])");

    // The first item decides for the whole list: a null there gives an empty result although the
    // second item could be written.
    const std::vector<std::shared_ptr<Hint>> nullFirst{nullptr, a};
    EXPECT_TRUE(JsonRequest::TransformLDico<std::shared_ptr<Hint>>(nullFirst).empty());
    EXPECT_EQ(JsonRequest::TransformLDicoWithNull<std::shared_ptr<Hint>>(nullFirst).size(), 1u);
    // The same null after a good first item throws instead.
    const std::vector<std::shared_ptr<Hint>> nullLater{a, nullptr};
    EXPECT_THROW(JsonRequest::TransformLDico<std::shared_ptr<Hint>>(nullLater), InvalidCastException);

    // The variant with null skips the plain item and keeps the other one, so it returns one map
    // where TransformLDico returns none.
    const std::vector<std::shared_ptr<NotARecord>> mixed{std::make_shared<NotARecord>(), std::make_shared<HintOrNot>()};
    EXPECT_TRUE(JsonRequest::TransformLDico<std::shared_ptr<Hint>>(mixed).empty());
    EXPECT_EQ(JsonRequest::TransformLDicoWithNull<std::shared_ptr<Hint>>(mixed).size(), 1u);
    const std::vector<std::shared_ptr<NotARecord>> mixedLater{std::make_shared<HintOrNot>(),
                                                              std::make_shared<NotARecord>()};
    EXPECT_THROW(JsonRequest::TransformLDico<std::shared_ptr<Hint>>(mixedLater), InvalidCastException);

    EXPECT_EQ(*Json::Serialize(JsonRequest::TransformLVec2Dico({{1, 2}, {0.5f, 0}}), false),
              R"([{"x":1,"y":2},{"x":0.5,"y":0}])");
    EXPECT_EQ(*Json::Serialize(JsonRequest::TransformLVec3Dico({{1, 2, 3}}), false), R"([{"x":1,"y":2,"z":3}])");
}

// Pretty text has one member per line, indented by a tab, with no blank after the colon. m_SawNull
// is absent because GetData leaves it out.
TEST(JsonRequest, RecordSerializeIsPretty)
{
    Hint h;
    h.m_Name = "x";
    EXPECT_EQ(h.Serialize(), "{\n\t\"m_Name\":\"x\",\n\t\"m_Step\":0\n}");
}

TEST(VectorExtensions, WrittenInSinglePrecisionAndReadBack)
{
    const JsonObject json = VectorExtensions::ToJson(Vector2{0.1f, 2});
    const std::string text = *Json::Serialize(json, true);
    // 0.1f is really 0.10000000149..., and the text shows that value with 15 digits, not the short
    // 0.1.
    EXPECT_EQ(text, "{\n\t\"x\":0.100000001490116,\n\t\"y\":2\n}");
    const JsonValue back = Json::Deserialize(text);
    // The longer text still has 0.1f as its nearest float, so nothing is lost on the way back.
    EXPECT_EQ(VectorExtensions::DecodeJson(Vector2{}, *back.AsObject()), (Vector2{0.1f, 2}));

    EXPECT_EQ(*Json::Serialize(VectorExtensions::ToJson(Vector3{1, 2, 0.5f}), false), R"({"x":1,"y":2,"z":0.5})");
}

} // namespace
} // namespace Mirabon::Zovudedu::Json
