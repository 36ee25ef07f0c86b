// libFuzzer target for the game's JSON reader and the typed access on what it
// reads. Whatever the input, nothing may crash, and a text that reads must write,
// read back and write again to the very same text (pretty and compact).

#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonRequest.h"

#include "platform/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace Mirabon::Zovudedu::Json {

enum class FuzzShape { Square, Rectangle };

template <>
struct JsonEnumNames<FuzzShape> {
    static constexpr std::pair<FuzzShape, std::string_view> values[] = {{FuzzShape::Square, "Square"},
                                                                        {FuzzShape::Rectangle, "Rectangle"}};
};

namespace {

[[noreturn]] void Fail(const char* what, std::string_view a, std::string_view b = {})
{
    std::fprintf(stderr, "GameJson_fuzz: %s\n--- first:\n%.*s\n--- second:\n%.*s\n", what, static_cast<int>(a.size()),
                 a.data(), static_cast<int>(b.size()), b.data());
    std::abort();
}

void ExerciseObject(const JsonObject& object, int depth);

// Nested decodes per input, so that a wide, deep input cannot make the run time explode.
int g_NestedBudget = 0;

// A record decoder that walks nested objects the way the game's records do.
struct Visit {};
struct Walker : IJsonSerializable<Visit> {
    int depth = 0;
    Visit Deserialize(const JsonObject* data) override
    {
        if (data != nullptr && depth < 4 && --g_NestedBudget > 0) {
            ExerciseObject(*data, depth + 1);
        }
        return {};
    }
    JsonObject GetData() override { return {}; }
};

template <class F>
void Try(F&& f)
{
    try {
        f();
    } catch (const JsonException&) {
        // field errors are the typed access's answer to odd data
    }
}

void ExerciseObject(const JsonObject& object, int depth)
{
    const JsonRequest r(object);
    Walker walker;
    walker.depth = depth;
    for (const auto& entry : object) {
        const std::string_view name = entry.first;
        Try([&] { r.RequiredIntField(name); });
        Try([&] { r.OptionalFloatField(name, 0.5f); });
        Try([&] { r.RequiredBooleanField(name); });
        Try([&] { r.RequiredStringField(name); });
        Try([&] { r.RequiredListObjectField(name); });
        Try([&] { r.OptionalVector2Field(name, {}); });
        Try([&] { r.DecodeOptionalVector2(name, {1, 2}); });
        Try([&] { r.DecodeOptionalVector3(name, {}); });
        Try([&] { r.DecodeOptionalColor(name, {}); });
        Try([&] { r.OptionnalEnumField(name, FuzzShape::Square); });
        Try([&] { r.DecodeType<Platform::Core::Color>(name); });
        Try([&] { r.DecodeType<Visit>(name, &walker); });
        Try([&] { r.DecodeListType<int>(name); });
        Try([&] { r.DecodeListType<bool>(name); });
        Try([&] { r.DecodeListType<std::string>(name); });
        Try([&] { r.DecodeListType<float>(name); });
        Try([&] { r.DecodeListType<double>(name); });
        Try([&] { r.DecodeListType<Platform::Core::Vector2>(name); });
        Try([&] { r.DecodeListType<Platform::Core::Vector3>(name); });
        Try([&] { r.DecodeListType<Visit>(name, &walker); });
        Try([&] {
            std::vector<std::string> texts;
            if (const JsonArray* list = r.RequiredListObjectField(name)) {
                JsonRequest::JsonDecodeStringList(texts, *list);
            }
        });
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Json

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Mirabon::Zovudedu::Json;
    static const bool quiet = [] {
        Platform::Core::LogHub::SetConsoleEcho(false);
        return true;
    }();
    (void)quiet;

    g_NestedBudget = 200;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonValue value;
    try {
        value = Json::Deserialize(text);
    } catch (const JsonFormatException&) {
        (void)Json::GetLastErrorSnippet();
        return 0; // a malformed number is reported to the caller, as it should be
    }
    if (!Json::LastDecodeSuccessful()) {
        (void)Json::GetLastErrorSnippet();
        return 0;
    }
    if (const JsonObject* object = value.AsObject()) {
        ExerciseObject(*object, 0);
    }

    for (const bool pretty : {true, false}) {
        const std::optional<std::string> first = Json::Serialize(value, pretty);
        if (!first) {
            Fail("a value the reader made could not be written", text);
        }
        JsonValue again;
        try {
            again = Json::Deserialize(*first);
        } catch (const JsonException& e) {
            Fail(e.what(), *first);
        }
        if (!Json::LastDecodeSuccessful()) {
            Fail("written text does not read back", *first, Json::GetLastErrorSnippet());
        }
        const std::optional<std::string> second = Json::Serialize(again, pretty);
        if (!second || *second != *first) {
            Fail("read -> write -> read -> write changed the text", *first, second ? *second : "<none>");
        }
    }
    return 0;
}
