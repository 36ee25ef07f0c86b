// libFuzzer target for the conversion of legacy progress: a slot's player and
// chapter records in their plain form (split at the input's first NUL byte) read
// and converted into the current progress record, and a book in its key form read
// through the game's JSON. Whatever the input, nothing may crash; the converted
// record must write, read back strictly and write again to the very same text,
// and the book's written key form must read back to the same text.

#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonExceptions.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/legacy/LegacyBookStatus.h"
#include "game/levels/progress/legacy/LegacyChapterStatus.h"
#include "game/levels/progress/legacy/LegacyPlayerStatus.h"

#include "platform/core/Log.h"
#include "platform/io/serialization/ObjectJson.h"
#include "platform/io/serialization/SerializationError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace Mirabon::Zovudedu::Core::Progression;
using namespace Mirabon::Zovudedu::Core::Progression::Legacy;
using Mirabon::Zovudedu::Json::Json;
using Mirabon::Zovudedu::Json::JsonException;
using Mirabon::Zovudedu::Json::JsonValue;
using Platform::Io::ObjectJson;

[[noreturn]] void Fail(const char* what, const std::string& first, const std::string& second)
{
    std::fprintf(stderr, "LegacyProgress_fuzz: %s\n--- first:\n%s\n--- second:\n%s\n", what, first.c_str(),
                 second.c_str());
    std::abort();
}

void ConvertPlainForm(std::string_view playerText, std::string_view chapterText)
{
    std::shared_ptr<LegacyPlayerStatus> player;
    try {
        player = ObjectJson::FromJson<LegacyPlayerStatus>(playerText);
        auto chapter = ObjectJson::FromJson<LegacyChapterStatus>(chapterText);
        chapter->id = "Players/Fuzz/Ch_Fuzz";
        player->chapters.push_back(chapter);
    } catch (const Platform::Io::SerializationError&) {
        return; // not a record: the migration skips the slot
    }
    const auto status = player->ToPlayerStatus();
    const std::string first = ObjectJson::ToJson(*status);
    auto again = std::make_shared<PlayerStatus>();
    try {
        ObjectJson::FromJsonOverwrite(first, *again, ObjectJson::Reading::Strict);
    } catch (const Platform::Io::SerializationError& e) {
        Fail(e.what(), first, "");
    }
    const std::string second = ObjectJson::ToJson(*again);
    if (first != second) {
        Fail("the converted record changed on its way back", first, second);
    }
}

void ReadKeyForm(std::string_view text)
{
    std::shared_ptr<LegacyBookStatus> book;
    try {
        const JsonValue parsed = Json::Deserialize(text);
        if (!Json::LastDecodeSuccessful() || parsed.AsObject() == nullptr) {
            return;
        }
        book = LegacyBookStatus().Deserialize(parsed.AsObject());
    } catch (const JsonException&) {
        return; // field errors are the typed access's answer to odd data
    }
    const std::optional<std::string> first = Json::Serialize(JsonValue(book->GetData()), false);
    if (!first) {
        Fail("a book read could not be written", std::string(text), "");
    }
    std::shared_ptr<LegacyBookStatus> again;
    try {
        const JsonValue reparsed = Json::Deserialize(*first);
        again = LegacyBookStatus().Deserialize(reparsed.AsObject());
    } catch (const JsonException& e) {
        Fail(e.what(), *first, "");
    }
    const std::optional<std::string> second = Json::Serialize(JsonValue(again->GetData()), false);
    if (second != first) {
        Fail("the book's key form changed on its way back", *first, second.value_or("<none>"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        Platform::Core::LogHub::SetConsoleEcho(false);
        RegisterProgressionTypes();
        RegisterLegacyProgressionTypes();
        return true;
    }();
    (void)ready;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\0');
    const std::string_view player = text.substr(0, split);
    const std::string_view chapter = split == std::string_view::npos ? text : text.substr(split + 1);
    ConvertPlainForm(player, chapter);
    ReadKeyForm(text.substr(0, split));
    return 0;
}
