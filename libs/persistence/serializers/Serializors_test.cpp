/*
 * Runs the same records through the engine JSON, library JSON and BSON serializers and pins down
 * where the three agree and where they differ. The round-trip tests loop over a table of forms,
 * each a label and a function that writes a record and reads it back; the later tests call single
 * serializers to check member selection, indentation and failures. The fixture registers the
 * record types before each test, which the type lookups and the creation by name depend on.
 */
#include "libs/persistence/StorageExceptions.h"
#include "libs/persistence/serializers/BsonSerializor.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/testing/TestRecords.h"

#include "platform/io/serialization/SerializationError.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace HLDN::Persistence {
namespace {

using namespace Testing;

class SerializorsTest : public ::testing::Test {
protected:
    // Runs before each test, so in a full run the registration is repeated within one process and
    // has to bear that.
    void SetUp() override { RegisterTestRecords(); }
};

// Each form writes a record and reads a new one of the asked type back.
struct Form {
    const char* name;
    // The type is passed apart from the record because reading needs it: the serial form does not
    // name the type of its outermost object for the caller.
    std::function<std::shared_ptr<Serializable>(Serializable&, const Platform::Core::TypeInfo&)> roundTrip;
};

std::vector<Form> Forms()
{
    return {
        {"engine JSON",
         [](Serializable& obj, const Platform::Core::TypeInfo& type) {
             // Each call makes its own serializer, so no setting carries over from one round trip
             // to the next.
             JsonUtilitySerializor s;
             return s.Deserialize(s.Serialize(obj), type);
         }},
        {"library JSON",
         [](Serializable& obj, const Platform::Core::TypeInfo& type) {
             JsonSerializor s;
             return s.Deserialize(s.Serialize(obj), type);
         }},
        {"BSON",
         [](Serializable& obj, const Platform::Core::TypeInfo& type) {
             BsonSerializor s;
             return s.Deserialize(s.Serialize(obj), type);
         }},
    };
}

// Dereferences the registry's answer unchecked, so T has to be registered by the fixture first.
template <class T>
const Platform::Core::TypeInfo& TypeOf()
{
    return *Platform::Core::TypeRegistry::Of<T>();
}

TEST_F(SerializorsTest, NestedRecordsAndListsRoundTripInEveryForm)
{
    Progression progression;
    progression.chapters.push_back(*SampleChapter("A", 3));
    progression.chapters.push_back(*SampleChapter("B", 0));
    // 2 to the power of 40 is 1,099,511,627,776, beyond 32 bits, so a form that narrowed whole
    // numbers on the way would fail here.
    progression.playerCoins = 1LL << 40;
    progression.difficulty = 2.5;

    for (const Form& form : Forms()) {
        // Names the form in the failure output, since the same assertions run once per form.
        SCOPED_TRACE(form.name);
        const auto back = std::dynamic_pointer_cast<Progression>(form.roundTrip(progression, TypeOf<Progression>()));
        ASSERT_TRUE(back);
        // Stops the test on a wrong size, because the elements are indexed below.
        ASSERT_EQ(back->chapters.size(), 2u);
        EXPECT_EQ(back->playerCoins, 1LL << 40);
        EXPECT_EQ(back->difficulty, 2.5);
        const ChapterStatus& a = back->chapters[0];
        EXPECT_EQ(a.name, "A");
        ASSERT_EQ(a.levels.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(a.levels[i].name, "A-" + std::to_string(i));
            EXPECT_EQ(a.levels[i].stars, i % 4);
            EXPECT_EQ(a.levels[i].won, i % 2 == 0);
            // For i = 1 and 2 the values are 0.1f and about 0.2f, which binary floats cannot hold
            // as exact decimals; plain equality therefore demands that the text keeps enough
            // digits.
            EXPECT_EQ(a.levels[i].coins, 0.1f * static_cast<float>(i)) << "floats come back exactly";
        }
        EXPECT_EQ(a.best.name, "A-2");
        EXPECT_TRUE(back->chapters[1].levels.empty());
    }
}

TEST_F(SerializorsTest, AnObjectFieldComesBackAsItsConcreteTypeExceptFromBson)
{
    Holder holder;
    holder.payload = SampleChapter("C", 2);
    auto hard = std::make_shared<HardLevelStatus>();
    hard->name = "hard";
    hard->hints = 3;
    holder.level = hard;
    // A default record, a null and the payload again: the null has to keep its place, so three
    // entries must come back with the middle one empty.
    holder.items = {std::make_shared<LevelStatus>(), nullptr, holder.payload};

    const std::vector<Form> forms = Forms();
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const auto back = std::dynamic_pointer_cast<Holder>(form.roundTrip(holder, TypeOf<Holder>()));
        ASSERT_TRUE(back);
        // Wrapped in a string so that the characters are compared; two bare char pointers would
        // compare addresses.
        const bool bson = std::string(form.name) == "BSON";
        const auto chapter = std::dynamic_pointer_cast<ChapterStatus>(back->payload);
        ASSERT_TRUE(back->payload);
        ASSERT_EQ(back->items.size(), 3u);
        EXPECT_FALSE(back->items[1]);
        if (bson) {
            // No type names: the object field is read as the document it was.
            EXPECT_FALSE(chapter);
            EXPECT_TRUE(std::dynamic_pointer_cast<Platform::Io::SerialDocument>(back->payload));
            // The level is read as its field's declared type, so the subclass and its hints are
            // gone while the inherited name survives.
            EXPECT_FALSE(std::dynamic_pointer_cast<HardLevelStatus>(back->level));
            ASSERT_TRUE(back->level);
            EXPECT_EQ(back->level->name, "hard");
        } else {
            ASSERT_TRUE(chapter);
            EXPECT_EQ(chapter->levels.size(), 2u);
            const auto level = std::dynamic_pointer_cast<HardLevelStatus>(back->level);
            ASSERT_TRUE(level) << "a subclass in a field of its base keeps its type";
            EXPECT_EQ(level->hints, 3);
            EXPECT_TRUE(std::dynamic_pointer_cast<LevelStatus>(back->items[0]));
            EXPECT_TRUE(std::dynamic_pointer_cast<ChapterStatus>(back->items[2]));
        }
    }

    // The engine writes an object referenced twice once and reads it back as one.
    JsonUtilitySerializor engine;
    const auto back = engine.Deserialize<Holder>(engine.Serialize(holder));
    // Compares the pointers, so two equal but separate copies would fail.
    EXPECT_EQ(back->items[2], back->payload);
}

TEST_F(SerializorsTest, TheLibraryWritesNonPublicFieldsAndLeavesIgnoredOnesOut)
{
    Holder holder;
    holder.secret = "s3";
    holder.ignored = 7;
    JsonSerializor library;
    const std::string text = library.Serialize(holder);
    // The pattern has no space after the colon, so it matches the compact layout that
    // IndentSerialization gives at its default of false.
    EXPECT_NE(text.find("\"secret\":\"s3\""), std::string::npos) << text;
    EXPECT_EQ(text.find("ignored"), std::string::npos) << text;
    // The text offers 9 for the ignored field, yet the new record keeps 0: the field is passed
    // over in reading as well as in writing.
    const auto back = library.Deserialize<Holder>(R"({"secret":"x","ignored":9})");
    EXPECT_EQ(back->secret, "x");
    EXPECT_EQ(back->ignored, 0);

    // BSON's default member search sees public fields only.
    const auto fromBson = BsonSerializor::ByteArrayToObj(BsonSerializor::ObjectToByteArray(holder), TypeOf<Holder>());
    EXPECT_EQ(std::static_pointer_cast<Holder>(fromBson)->secret, "");
    EXPECT_EQ(std::static_pointer_cast<Holder>(fromBson)->ignored, 0);
}

TEST_F(SerializorsTest, IndentationAppliesToTextsButNotToWriters)
{
    LevelStatus level;
    level.name = "x";
    JsonSerializor library;
    library.IndentSerialization = true;
    EXPECT_NE(library.Serialize(level).find('\n'), std::string::npos);
    std::ostringstream writer;
    library.Serialize(level, writer);
    // The flag is still on, yet the writer's text is on one line. The full comparison also fixes
    // the field order and the form 0.0 for a whole float.
    EXPECT_EQ(writer.str(), R"({"name":"x","stars":0,"won":false,"coins":0.0})");

    std::istringstream reader(writer.str());
    EXPECT_EQ(library.Deserialize<LevelStatus>(reader)->name, "x");
}

TEST_F(SerializorsTest, ReadFailuresAreLoggedAndThrownOn)
{
    // Has to exist before the first failing read, or that read's log line would be missed.
    Platform::Testing::LogCapture logs;
    JsonSerializor library;
    try {
        library.Deserialize<LevelStatus>("{");
        FAIL() << "an opening brace alone is no JSON";
    } catch (const Platform::Io::SerializationError& e) {
        // Ends the test when no line was captured, before the first one is indexed.
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_EQ(logs.lines()[0].message, std::string("Deserialization exception : Data : (1 bytes) ") + e.what())
            << "the size, never the content";
    }
    std::istringstream reader("[1,");
    EXPECT_THROW(library.Deserialize<LevelStatus>(reader), Platform::Io::SerializationError);
    EXPECT_TRUE(logs.Contains("Deserialization exception : Data : "));
    // The library is strict about kinds; the engine keeps the field's initial value.
    EXPECT_THROW(library.Deserialize<LevelStatus>(R"({"stars":"many"})"), Platform::Io::SerializationError);
    // The first name belongs to no registered type; the second is that of a record that does not
    // fit the field. Both are refused rather than read as the declared type.
    EXPECT_THROW(library.Deserialize<Holder>(R"({"level":{"$type":"No.Such.Type"}})"),
                 Platform::Io::SerializationError);
    EXPECT_THROW(library.Deserialize<Holder>(R"({"level":{"$type":"HLDN.Persistence.Testing.Holder"}})"),
                 Platform::Io::SerializationError);

    // The store's engine form reads strictly: a field the engine would keep at its
    // initial value makes the record damaged, and the error names the field.
    JsonUtilitySerializor engine;
    // Written out as try and catch because the message is compared too, which EXPECT_THROW cannot
    // do.
    try {
        engine.Deserialize<LevelStatus>(R"({"stars":"many","name":"n"})");
        ADD_FAILURE() << "a text in a number field read";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The field stars is not a whole number");
    }
    EXPECT_EQ(engine.Deserialize<LevelStatus>(R"({"name":"n","extra":[1]})")->name, "n")
        << "unknown members stay ignored";
    // The last two are valid JSON but no objects, and they are refused with the same error as
    // broken text.
    for (const char* bad : {"{", "not json", "[1,2]", "null"}) {
        EXPECT_THROW(engine.Deserialize<LevelStatus>(bad), ArgumentException) << bad;
    }
}

} // namespace
} // namespace HLDN::Persistence
