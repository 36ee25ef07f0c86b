/*
 * Exercises both JSON serializers and the JSON and BSON text layer on small record classes, by
 * comparing whole written texts and by expecting SerializationError. The fixture registers Sample
 * before each test; the test of unknown types registers its own classes and keeper before it
 * reads. Records are read into objects whose starting values are known, so a field that was left
 * alone can be told from one that was filled.
 */
#include "platform/io/serialization/LibraryJson.h"
#include "platform/io/serialization/ObjectJson.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"
#include "platform/io/serialization/UnknownTypeRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>

namespace Platform::Io {
namespace {

// One field for each case under test: a float with no exact binary form, an integer of narrow
// range, a map and an object reference.
class Sample : public Serializable {
public:
    float ratio = 0.1f;
    std::int8_t small = 0;
    std::map<std::string, int> counts;
    std::shared_ptr<Serializable> other;

    void VisitFields(FieldVisitor& f) override
    {
        f.Field("ratio", ratio);
        f.Field("small", small);
        f.Field("counts", counts);
        f.Field("other", other, FieldFlags::SerializeReference);
    }
};

// SetUp runs before every test, so the same registrations are repeated within one process and the
// registry has to accept that.
class SerializationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Serializable::RootType();
        Core::TypeRegistry::Register<Sample, Serializable>("Platform.Io.Testing.Sample");
    }
};

TEST_F(SerializationTest, FloatsAreWrittenAsTheirShortestTextAndMapsAsObjects)
{
    Sample sample;
    // Added as b, a but expected as a, b: the map sorts its keys, and the writer follows the map's
    // order.
    sample.counts = {{"b", 2}, {"a", 1}};
    // The two forms differ in the empty reference: the engine's writes the id -2, the library's
    // writes null. With no object referenced, no reference table follows.
    EXPECT_EQ(ObjectJson::ToJson(sample), R"({"ratio":0.1,"small":0,"counts":{"a":1,"b":2},"other":{"rid":-2}})");
    EXPECT_EQ(LibraryJson::Serialize(sample, {}), R"({"ratio":0.1,"small":0,"counts":{"a":1,"b":2},"other":null})");
}

TEST_F(SerializationTest, TheEngineKeepsFieldsItCannotReadAndTheLibraryRefusesThem)
{
    const auto& type = *Core::TypeRegistry::Of<Sample>();
    // Each text spoils one field: 300 is past the int8 maximum of 127, and the others hold a text,
    // a list and a bool where a number, a map and a float belong.
    for (const char* text : {R"({"small":300})", R"({"small":"x"})", R"({"counts":[1]})", R"({"ratio":true})"}) {
        SCOPED_TRACE(text);
        Sample read;
        // Differs from the initial 0, so that a reset would show as well as a bad conversion (300
        // cut to eight bits would be 44).
        read.small = 5;
        ObjectJson::FromJsonOverwrite(text, read);
        EXPECT_EQ(read.small, 5);
        EXPECT_EQ(read.ratio, 0.1f);
        EXPECT_THROW(LibraryJson::Deserialize(text, type, {}), SerializationError);
    }
}

TEST_F(SerializationTest, BrokenReferencesAndFormsAreErrors)
{
    Sample read;
    // The table does hold record 7, but its type is not registered, and Sample's field lacks
    // UnknownTypeAsNone, so the whole read fails.
    const char* unknownType =
        R"({"other":{"rid":7},"references":{"version":2,"RefIds":[{"rid":7,"type":{"class":"Nope","ns":"X","asm":"Y"},"data":{}}]}})";
    EXPECT_THROW(ObjectJson::FromJsonOverwrite(unknownType, read), SerializationError);
    // Here the id has no record at all, since the text has no reference table.
    EXPECT_THROW(ObjectJson::FromJsonOverwrite(R"({"other":{"rid":8}})", read), SerializationError);
    EXPECT_THROW(SerialText::ToBson(SerialValue::MakeArray()), SerializationError);
    // Announces 16 bytes but ends right after an element's type byte. The nesting walk gives up
    // quietly at the missing name, so the error comes from the library's reader.
    const std::vector<std::uint8_t> truncated{0x10, 0, 0, 0, 0x08};
    EXPECT_THROW(SerialText::FromBson(truncated), SerializationError);
}

// Entries of a list whose declared type has a keeper: a type this build does not
// know is kept as read and written back so; without a keeper it reads as none.
class Entry : public Serializable {};
class KnownEntry : public Entry {
public:
    int n = 0;
    void VisitFields(FieldVisitor& f) override { f.Field("n", n); }
};
// It must be an Entry, because reading casts each object to the list's declared type and reports a
// mismatch when the cast fails; the other base holds the record as it was read.
class KeptEntry : public Entry, public UnknownTypeRecord {};
// Both lists carry the same flags and differ only in their declared type, so a different result
// can come only from the keeper registered for Entry.
class Holder : public Serializable {
public:
    std::vector<std::shared_ptr<Entry>> entries;
    std::vector<std::shared_ptr<Serializable>> others;
    void VisitFields(FieldVisitor& f) override
    {
        f.Field("entries", entries, FieldFlags::SerializeReference | FieldFlags::UnknownTypeAsNone);
        f.Field("others", others, FieldFlags::SerializeReference | FieldFlags::UnknownTypeAsNone);
    }
};

TEST_F(SerializationTest, UnknownTypesAreKeptAsReadWhereTheDeclaredTypeHasAKeeper)
{
    const auto& entry = Core::TypeRegistry::RegisterAbstract<Entry, Serializable>("Platform.Io.Testing.Entry");
    Core::TypeRegistry::Register<KnownEntry, Entry>("Platform.Io.Testing.KnownEntry");
    Core::TypeRegistry::Register<Holder, Serializable>("Platform.Io.Testing.Holder");
    ObjectJson::KeepUnknownTypes(entry,
                                 []() -> std::shared_ptr<Serializable> { return std::make_shared<KeptEntry>(); });

    // One case per id: 1000 is unknown with nested plain data, 1001 is known, 1002 is unknown and
    // holds a reference, and 1003 is unknown in the list without a keeper.
    const std::string newer =
        R"({"entries":[{"rid":1000},{"rid":1001},{"rid":1002}],"others":[{"rid":1003}],)"
        R"("references":{"version":2,"RefIds":[)"
        R"({"rid":1000,"type":{"class":"Later","ns":"X.Y","asm":"Newer"},"data":{"a":[1,{"b":"c"}],"d":0.5}},)"
        R"({"rid":1001,"type":{"class":"KnownEntry","ns":"Platform.Io.Testing","asm":"Zovudedu"},"data":{"n":3}},)"
        R"({"rid":1002,"type":{"class":"Linked","ns":"X.Y","asm":"Newer"},"data":{"next":{"rid":1000}}},)"
        R"({"rid":1003,"type":{"class":"Later","ns":"X.Y","asm":"Newer"},"data":{}}]}})";
    Holder read;
    ObjectJson::FromJsonOverwrite(newer, read);
    // A record read as none still takes its place in the list, so the size stays 3 and the
    // positions match the text.
    ASSERT_EQ(read.entries.size(), 3u);
    const auto* kept = dynamic_cast<const KeptEntry*>(read.entries[0].get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->TypeName(), "X.Y.Later");
    EXPECT_EQ(std::dynamic_pointer_cast<KnownEntry>(read.entries[1])->n, 3);
    EXPECT_EQ(read.entries[2], nullptr) << "a record holding references of its own cannot be written back";
    ASSERT_EQ(read.others.size(), 1u);
    EXPECT_EQ(read.others[0], nullptr) << "no keeper for the declared type";

    // Removes the empty entries, so that the text expected below holds just the two records that
    // were read as objects.
    read.entries.erase(read.entries.begin() + 2);
    read.others.clear();
    const std::string written = ObjectJson::ToJson(read);
    EXPECT_EQ(
        written,
        R"({"entries":[{"rid":1000},{"rid":1001}],"others":[],"references":{"version":2,"RefIds":[)"
        R"({"rid":1000,"type":{"class":"Later","ns":"X.Y","asm":"Newer"},"data":{"a":[1,{"b":"c"}],"d":0.5}},)"
        R"({"rid":1001,"type":{"class":"KnownEntry","ns":"Platform.Io.Testing","asm":"Zovudedu"},"data":{"n":3}}]}})");
    // A fresh holder shows that the written text is enough by itself to bring back the kept
    // record.
    Holder again;
    ObjectJson::FromJsonOverwrite(written, again);
    EXPECT_EQ(ObjectJson::ToJson(again), written) << "stable over a second round";
}

TEST_F(SerializationTest, NestingPastTheLimitIsRefusedBeforeItIsBuiltAndErrorsHoldNoContent)
{
    // nested(3) gives [[[]]], so the argument is exactly the number of levels.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(SerialText::FromJson(nested(SerialText::MaxDepth)));
    EXPECT_THROW(SerialText::FromJson(nested(SerialText::MaxDepth + 1)), SerializationError);
    EXPECT_NO_THROW(SerialText::FromJson("[\"" + std::string(2000, '[') + "\"]")) << "brackets in a text do not count";
    // Goes through the stream overload; the nesting check throws at the 513th brace, before the
    // parser sees the text.
    std::istringstream deep(std::string(300'000, '{'));
    EXPECT_THROW(SerialText::FromJson(deep), SerializationError);

    // BSON: each level an object holding one field "a" with the next level inside.
    const auto nestedBson = [](int depth) {
        // The length fields stay zero: the nesting walk skips them, and the accepted case below
        // relies on the reader doing without them too.
        std::vector<std::uint8_t> bytes{0, 0, 0, 0};
        for (int i = 1; i < depth; ++i) {
            // Seven bytes open a level: the type, the name with its closing zero, and four of
            // length. Depth 2 thus takes 4 + 7 + 2 = 13 bytes, the last two closing the levels.
            bytes.insert(bytes.end(), {0x03, 'a', 0, 0, 0, 0, 0});
        }
        bytes.insert(bytes.end(), depth, 0);
        return bytes;
    };
    EXPECT_NO_THROW(SerialText::FromBson(nestedBson(SerialText::MaxDepth)));
    EXPECT_THROW(SerialText::FromBson(nestedBson(SerialText::MaxDepth + 1)), SerializationError);
    std::vector<std::uint8_t> deepBson = nestedBson(400'000);
    // Cuts off exactly the closing zeros, leaving only openings; the walk still throws at level
    // 513, long before the cut.
    deepBson.resize(deepBson.size() - 400'000);
    EXPECT_THROW(SerialText::FromBson(deepBson), SerializationError) << "cut off, deep: refused, no crash";

    try {
        // The unclosed string makes the parser fail while it holds the text, which its message
        // would otherwise quote.
        SerialText::FromJson(R"({"name":"private text, cut off)");
        ADD_FAILURE();
    } catch (const SerializationError& e) {
        EXPECT_EQ(std::string(e.what()).find("private"), std::string::npos) << e.what();
    }

    // Strict reading names the field; lenient reading keeps its initial value.
    Sample sample;
    ObjectJson::FromJsonOverwrite(R"({"small":"x","ratio":2})", sample);
    EXPECT_EQ(sample.small, 0);
    // The whole number 2 is accepted for a float field; only the wrong kind in small is passed
    // over.
    EXPECT_EQ(sample.ratio, 2.0f);
    try {
        ObjectJson::FromJsonOverwrite(R"({"counts":{"a":true}})", sample, ObjectJson::Reading::Strict);
        ADD_FAILURE();
    } catch (const SerializationError& e) {
        // The wrong value is the map's entry a, so the wording comes from reading an int, while
        // the name given is that of the record's field.
        EXPECT_STREQ(e.what(), "The field counts is not a whole number");
    }
}

} // namespace
} // namespace Platform::Io
