// libFuzzer target for the two readers of key=value text: the localisation
// library's "DotProperties" bundle parser and the game's translation tables. Whatever
// the input, nothing may crash; no key may hold "=" or a line end; and on a text
// without a double quote (which only the bundle reader treats specially), both must
// read the same pairs, since they share one line form and both drop a byte-order mark.

#include "game/foundation/text/TranslationParser.h"
#include "libs/localisation/plugin/text/LocalizationTextBundleDotPropertiesParser.h"

#include "platform/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

using HLDN::Zezireduzoziz::Plugin::LocalizationTextBundleDotPropertiesParser;
using Mirabon::Zovudedu::Localization::TranslationParser;

[[noreturn]] void Fail(const char* what, std::string_view key, std::string_view a = {}, std::string_view b = {})
{
    std::fprintf(stderr, "TextBundles_fuzz: %s\n--- key:\n%.*s\n--- first:\n%.*s\n--- second:\n%.*s\n", what,
                 static_cast<int>(key.size()), key.data(), static_cast<int>(a.size()), a.data(),
                 static_cast<int>(b.size()), b.data());
    std::abort();
}

void CheckKey(std::string_view key)
{
    if (key.find_first_of("=\r\n") != std::string_view::npos) {
        Fail("a key holds \"=\" or a line end", key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        Platform::Core::LogHub::SetConsoleEcho(false);
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto bundle = LocalizationTextBundleDotPropertiesParser::ParseText(text, "Fuzz");
    const std::map<std::string, std::string> table = TranslationParser::parse(text);

    std::map<std::string, std::string> fromBundle;
    for (const auto& record : bundle->Records()) {
        CheckKey(record->Key());
        if (!fromBundle.emplace(record->Key(), record->Text()).second) {
            Fail("the bundle holds a key twice", record->Key());
        }
    }
    for (const auto& [key, value] : table) {
        CheckKey(key);
    }

    if (text.find('"') != std::string_view::npos) {
        return 0; // whole-file unquoting belongs to the bundle reader alone
    }
    if (fromBundle.size() != table.size()) {
        Fail("the readers found a different number of pairs", "", std::to_string(fromBundle.size()),
             std::to_string(table.size()));
    }
    for (const auto& [key, value] : table) {
        const auto it = fromBundle.find(key);
        if (it == fromBundle.end()) {
            Fail("a pair of the table is not in the bundle", key, value);
        }
        if (it->second != value) {
            Fail("the readers read a different value", key, it->second, value);
        }
    }
    return 0;
}
