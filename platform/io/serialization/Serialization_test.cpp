#include "platform/io/serialization/LibraryJson.h"
#include "platform/io/serialization/ObjectJson.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace Platform::Io {
namespace {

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
    sample.counts = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(ObjectJson::ToJson(sample), R"({"ratio":0.1,"small":0,"counts":{"a":1,"b":2},"other":{"rid":-2}})");
    EXPECT_EQ(LibraryJson::Serialize(sample, {}), R"({"ratio":0.1,"small":0,"counts":{"a":1,"b":2},"other":null})");
}

TEST_F(SerializationTest, TheEngineKeepsFieldsItCannotReadAndTheLibraryRefusesThem)
{
    const auto& type = *Core::TypeRegistry::Of<Sample>();
    for (const char* text : {R"({"small":300})", R"({"small":"x"})", R"({"counts":[1]})", R"({"ratio":true})"}) {
        SCOPED_TRACE(text);
        Sample read;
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
    const char* unknownType =
        R"({"other":{"rid":7},"references":{"version":2,"RefIds":[{"rid":7,"type":{"class":"Nope","ns":"X","asm":"Y"},"data":{}}]}})";
    EXPECT_THROW(ObjectJson::FromJsonOverwrite(unknownType, read), SerializationError);
    EXPECT_THROW(ObjectJson::FromJsonOverwrite(R"({"other":{"rid":8}})", read), SerializationError);
    EXPECT_THROW(SerialText::ToBson(SerialValue::MakeArray()), SerializationError);
    const std::vector<std::uint8_t> truncated{0x10, 0, 0, 0, 0x08};
    EXPECT_THROW(SerialText::FromBson(truncated), SerializationError);
}

} // namespace
} // namespace Platform::Io
