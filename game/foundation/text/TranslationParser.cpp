/*
 * Turns the text of a translation resource into a map from key to value. parse drops a byte order
 * mark, cuts the text into lines, skips blank and comment lines, splits the rest at the equals
 * sign and unescapes the values. A bad line is logged and passed over, so one mistake does not
 * cost the whole file.
 */
#include "game/foundation/text/TranslationParser.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cctype>

namespace Mirabon::Zovudedu::Localization {

namespace {

// The views point into the given text, which has to outlive them. CR LF counts as one line end,
// and a final line end adds no empty line.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

bool IsBlank(std::string_view line)
{
    // An empty line is blank too. The unsigned char matters: isspace is undefined for the negative
    // values UTF-8 bytes can have as char.
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Unescape(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Only backslash plus n is an escape; any other backslash is kept.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

} // namespace

std::vector<std::string> TranslationParser::SplitLine(std::string_view line)
{
    // Only the first equals sign splits: "a=b=c" gives "a" and "b=c", and "a=" an empty value.
    // Nothing is trimmed.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return {std::string(line)};
    }
    return {std::string(line.substr(0, eq)), std::string(line.substr(eq + 1))};
}

std::map<std::string, std::string> TranslationParser::parse(std::string_view text)
{
    std::map<std::string, std::string> result;
    // The resources are read as raw bytes: kept, the mark would be part of the
    // first line's key.
    text = Platform::Core::WithoutByteOrderMark(text);
    for (const std::string_view line : Lines(text)) {
        if (IsBlank(line) || line.starts_with("#") || line.starts_with("//")) {
            continue;
        }
        const std::vector<std::string> parts = SplitLine(line);
        if (parts.size() != 2) {
            Platform::Core::Log("Failed to parse <" + std::string(line) + ">");
            continue;
        }
        // The first entry for a key wins.
        if (result.contains(parts[0])) {
            Platform::Core::Log("Key already in dictionnary : " + parts[0]);
            continue;
        }
        result.emplace(parts[0], Unescape(parts[1]));
    }
    return result;
}

} // namespace Mirabon::Zovudedu::Localization
