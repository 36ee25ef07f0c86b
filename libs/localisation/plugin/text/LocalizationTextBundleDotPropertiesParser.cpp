/*
 * Turns the text of a resource into a bundle of key and text records. Parse and ParseGeneric load
 * the resource and hand its text to ParseText, which drops the byte-order mark, undoes spreadsheet
 * quoting over the whole text, and only then walks it line by line. Lines that cannot be split and
 * repeated keys are logged and skipped, so one bad line does not stop the rest.
 */
#include "libs/localisation/plugin/text/LocalizationTextBundleDotPropertiesParser.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/engine/Resources.h"

#include <unordered_set>

namespace HLDN::Zezireduzoziz::Plugin {

namespace {

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\v\f") == std::string_view::npos;
}

std::string ExpandLineBreaks(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end, or before any other character, is copied as it stands.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

} // namespace

std::string LocalizationTextBundleDotPropertiesParser::CleanXlsmFileContent(std::string_view fileContent)
{
    std::string_view text = fileContent;
    if (!text.empty() && text.front() == '"') {
        // Anything after the last quote, such as a final line break, is dropped with it. When the
        // opening quote is the only one, last is 0 and the text becomes empty.
        const std::size_t last = text.find_last_of('"');
        text = last == 0 ? std::string_view() : text.substr(1, last - 1);
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Skipping the second quote of a pair stops it from starting another: four quotes become
        // two, and three also become two.
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
        }
    }
    return out;
}

std::optional<std::pair<std::string, std::string>>
LocalizationTextBundleDotPropertiesParser::SplitLine(std::string_view line)
{
    const std::size_t cut = line.find('=');
    if (cut == std::string_view::npos) {
        return std::nullopt;
    }
    return std::make_pair(std::string(line.substr(0, cut)), std::string(line.substr(cut + 1)));
}

std::shared_ptr<LocalizationTextBundle> LocalizationTextBundleDotPropertiesParser::ParseText(std::string_view text,
                                                                                             std::string name)
{
    auto bundle = std::make_shared<LocalizationTextBundle>();
    bundle->SetName(std::move(name));
    // The mark has to go first, or a quoted file would not begin with its quote and would not be
    // unwrapped.
    text = Platform::Core::WithoutByteOrderMark(text);
    const std::string content = CleanXlsmFileContent(text);
    // The line views point into content, which must stay alive and unchanged through the loop.
    const std::string_view all(content);
    std::unordered_set<std::string> keys; // the bundle's keys, for one probe per line
    std::size_t start = 0;
    while (start < all.size()) {
        // A line ends at CR LF, LF or a lone CR.
        std::size_t end = all.find_first_of("\r\n", start);
        const std::string_view line =
            all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) {
            start = all.size();
        } else {
            // For "a\r\nb" the line ends at 1 and the next starts at 3; with a lone "\r" it would
            // start at 2.
            start = end + ((all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ? 2 : 1);
        }
        // Comment markers count only in the first column; an indented one is read as an ordinary
        // line.
        if (line.starts_with("#") || line.starts_with("//") || IsBlank(line)) {
            continue;
        }
        auto pair = SplitLine(line);
        if (!pair) {
            Platform::Core::Log("Failed to parse <" + std::string(line) + ">");
            continue;
        }
        // The insert copies the key, so it can still be moved into the bundle below.
        if (!keys.insert(pair->first).second) {
            Platform::Core::Log("Key already in dictionary : " + pair->first);
            continue;
        }
        bundle->AddText(std::move(pair->first), ExpandLineBreaks(pair->second));
    }
    return bundle;
}

std::shared_ptr<ILocalizationBundleT<TextKind>>
LocalizationTextBundleDotPropertiesParser::ParseGeneric(const std::string& bundlePath)
{
    const auto asset = Platform::Engine::Resources::LoadText(bundlePath);
    if (!asset || asset->text.empty()) {
        Platform::Core::LogError("No text found for resource: " + bundlePath);
        return std::make_shared<LocalizationTextBundle>();
    }
    // Parsed bundles are unnamed run-time assets.
    return ParseText(asset->text);
}

std::shared_ptr<ILocalizationBundle> LocalizationTextBundleDotPropertiesParser::Parse(const std::string& bundlePath)
{
    return ParseGeneric(bundlePath);
}

} // namespace HLDN::Zezireduzoziz::Plugin
