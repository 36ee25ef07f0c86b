/*
 * Feeds literal JSON answers to the three converters and checks the records they build, the log
 * line of the content reader and the refusal of malformed answers. The member names in the samples
 * mix upper and lower case on purpose, to show where case is ignored, where keys are lowered and
 * where they stay as sent. The last test runs a table of bad answers against each reader and also
 * confirms that writing is not supported.
 */
#include "profiles/cloudstorage/ResultConverters.h"

#include "platform/io/serialization/SerializationError.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Quillet::CloudStorage;
using namespace Quillet::CloudStorage::Utilities;
using Platform::Io::SerializationError;

namespace {

TEST(ListResultConverter, LowerCasesPathsButKeepsInnerKeys)
{
    const auto list = ListResultConverter::Read(R"({"Inventory": {
        "Profile/App/State": {"Identifier": "abc", "data_generation": 3, "flag": true, "gone": null},
        "other": {}}})");
    ASSERT_EQ(list->Inventory.size(), 2u);
    // Checks the lowered paths together with their order, which must be that of the answer.
    EXPECT_EQ((std::vector<std::string>{list->Inventory.begin()->first, std::next(list->Inventory.begin())->first}),
              (std::vector<std::string>{"profile/app/state", "other"}));
    const auto& metadata = *list->Inventory.At("profile/app/state")->metadata;
    EXPECT_EQ(metadata.At("Identifier"), "abc");
    // Lookups are exact, so the lowered spelling is not found when the inner key was kept as sent.
    EXPECT_FALSE(metadata.Contains("identifier"));
    // Numbers and booleans arrive as their JSON text.
    EXPECT_EQ(metadata.At("data_generation"), "3");
    EXPECT_EQ(metadata.At("flag"), "true");
    // Null is an absent value, not empty text.
    ASSERT_TRUE(metadata.Contains("gone"));
    EXPECT_FALSE(metadata.At("gone").has_value());
}

TEST(ReadResultConverter, DecodesTheFileAndLowerCasesTheMetadata)
{
    // Created before the read so that the line logged during it is captured.
    Platform::Testing::LogCapture log;
    const auto read = ReadResultConverter::Read(R"({"File": "c2VjcmV0IHNhdmU=",
        "METADATA": {"Identifier": "abc", "n": 1.5, "empty": null, "nested": {"a": [1]}}})");
    EXPECT_EQ(std::string(read->File.begin(), read->File.end()), "secret save");
    const auto& metadata = *read->metadata;
    EXPECT_EQ(metadata.At("identifier"), "abc");
    EXPECT_EQ(metadata.At("n"), "1.5");
    // In contrast to the listing, null becomes empty text here, so the comparison is with a value
    // that is present.
    EXPECT_EQ(metadata.At("empty"), "");
    // The nested value is written out anew from the parsed tree, which is why the blank after the
    // colon is gone.
    EXPECT_EQ(metadata.At("nested"), R"({"a":[1]})");
    // The log names the answer's size and members, never the content.
    EXPECT_TRUE(log.Contains("File, METADATA"));
    // These eight characters are the Base64 form of "secret", the start of the file; the next
    // check covers a metadata value.
    EXPECT_FALSE(log.Contains("c2VjcmV0"));
    EXPECT_FALSE(log.Contains("abc"));
}

TEST(UpdateResultConverter, ReadsThePathAndMetadata)
{
    const auto update =
        UpdateResultConverter::Read(R"({"pathToResource": "p/state", "metadata": {"MD5Hash": "h", "x": null}})");
    EXPECT_EQ(update->PathToResource, "p/state");
    // The key was sent as "MD5Hash" and is found only in lower case.
    EXPECT_EQ(update->metadata->At("md5hash"), "h");
    EXPECT_EQ(update->metadata->At("x"), "");
    // The first member that matches without regard to case wins.
    EXPECT_EQ(UpdateResultConverter::Read(R"({"PathToResource": "a", "pathtoresource": "b", "metadata": {}})")
                  ->PathToResource,
              "a");
}

TEST(ResultConverters, RefuseAnswersOfTheWrongShape)
{
    // Each reader gets answers that fail at different depths: a root that is no object, a missing
    // member, a member of the wrong kind, bad Base64, and keys that collide once lowered. The
    // final "{" of the first group is not JSON at all, so the parser's own error must have the
    // same type. Nested values are refused only in the listing group.
    const std::vector<std::pair<std::function<void(const char*)>, std::vector<const char*>>> cases = {
        {[](const char* j) { ListResultConverter::Read(j); },
         {"[]", "{}", R"({"inventory": []})", R"({"inventory": {"p": 1}})", R"({"inventory": {"p": {"k": {}}}})",
          R"({"inventory": {"p": {"k": [1]}}})", R"({"inventory": {"A": {}, "a": {}}})", "{"}},
        {[](const char* j) { ReadResultConverter::Read(j); },
         {R"({"metadata": {}})", R"({"file": "", "metadata": 1})", R"({"file": "!!", "metadata": {}})",
          R"({"file": 3, "metadata": {}})", R"({"file": "", "metadata": {"K": "1", "k": "2"}})"}},
        {[](const char* j) { UpdateResultConverter::Read(j); }, {R"({"metadata": {}})", R"({"pathToResource": "p"})"}},
    };
    for (const auto& [read, texts] : cases) {
        for (const char* text : texts) {
            // The offending text is added to the failure message, since the cases share this one
            // line.
            EXPECT_THROW(read(text), SerializationError) << text;
        }
    }
    // Default records are enough, because Write throws without looking at its argument.
    EXPECT_THROW(ListResultConverter::Write({}), NotImplementedException);
    EXPECT_THROW(ReadResultConverter::Write({}), NotImplementedException);
    EXPECT_THROW(UpdateResultConverter::Write({}), NotImplementedException);
}

} // namespace
