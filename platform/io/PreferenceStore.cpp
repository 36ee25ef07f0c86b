/*
 * Keeps typed preferences in a map that is filled from a text file on first use and written back
 * as a whole by Save. The public calls that read or change values go through EnsureLoaded first,
 * which runs Parse once and records the outcome in m_State. That state later decides whether Save
 * may replace the file: a missing or corrupt file may be overwritten, an unreadable one may not.
 * Serialize and Parse are mirror images, so a change to the file form has to be made in both.
 */
#include "platform/io/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Files.h"
#include "platform/io/IoError.h"

#include <charconv>
#include <optional>
#include <vector>

namespace Platform::Io {

// File form, one entry a line, fields separated by tabs:
//   ZovudeduPreferences 1
//   i|f|s <TAB> escaped key <TAB> value (texts escaped)
//   end <TAB> number of entries
// The closing line makes a cut-off file detectable.
namespace {

constexpr std::string_view Header = "ZovudeduPreferences 1";
constexpr std::string_view Footer = "end";

// Turns a text into a form without raw tabs, line breaks or other control characters, which lets
// Parse split on tabs and newlines before it decodes anything. A tab becomes backslash and t, a
// bell (7) becomes \x07.
std::string Escape(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, because the bytes of é and other UTF-8 text can be negative as char and would
        // then pass for control characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                out += "\\x";
                out += Hex[byte >> 4];
                out += Hex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out;
}

// Reverses Escape. A lone backslash at the end, an unknown escape or a bad hex pair gives
// std::nullopt, which Parse reports as a malformed entry or text.
std::optional<std::string> Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            unsigned value = 0;
            // Both digits must lie inside the text. In \x4 the x is at index 1 and the size is 3,
            // so 1 + 2 >= 3 rejects it before from_chars could read past the end.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
            // from_chars stops quietly at the first character that is no hex digit, so the end
            // pointer has to show that both were used.
            if (ec != std::errc() || end != text.data() + i + 3) {
                return std::nullopt;
            }
            out += static_cast<char>(value);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

template <typename T>
std::string NumberText(T value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Accepts a number only when it fills the whole text: 1x leaves a character over, and 99999999999
// is out of range for an int.
template <typename T>
std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Keeps empty pieces, so n separators give n + 1 parts. The parts are views into the line, valid
// only as long as its text is.
std::vector<std::string_view> Split(std::string_view line, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(separator, start);
        parts.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// The line counts from 1, as an editor shows it, so entry index i is reported as i + 1.
struct ParseError {
    std::size_t line;
    std::string reason;
};

// Fills the map from the file text and returns the first error, or std::nullopt on success. The
// map must be empty on entry, because its size is compared with the footer's count. After an error
// it may hold the entries read so far, which the caller has to drop.
template <typename Map>
std::optional<ParseError> Parse(std::string_view text, Map& values)
{
    const std::vector<std::string_view> lines = Split(text, '\n');
    // A complete file ends with a newline, so the last piece is empty.
    if (lines.size() < 3 || !lines.back().empty()) {
        return ParseError{lines.size(), "the file is cut off"};
    }
    if (lines[0] != Header) {
        return ParseError{1, "unknown header"};
    }
    // The footer is the piece before the empty last one. A header, one entry and a footer split
    // into 4 pieces, so the footer is at index 2 and the loop visits index 1 alone.
    const std::size_t footerIndex = lines.size() - 2;
    for (std::size_t i = 1; i < footerIndex; ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], '\t');
        std::optional<std::string> key = fields.size() == 3 ? Unescape(fields[1]) : std::nullopt;
        if (!key) {
            return ParseError{i + 1, "malformed entry"};
        }
        typename Map::mapped_type value;
        if (fields[0] == "i") {
            const auto number = ParseNumber<int>(fields[2]);
            if (!number) {
                return ParseError{i + 1, "malformed int"};
            }
            value = *number;
        } else if (fields[0] == "f") {
            const auto number = ParseNumber<float>(fields[2]);
            if (!number) {
                return ParseError{i + 1, "malformed float"};
            }
            value = *number;
        } else if (fields[0] == "s") {
            auto string = Unescape(fields[2]);
            if (!string) {
                return ParseError{i + 1, "malformed text"};
            }
            value = std::move(*string);
        } else {
            return ParseError{i + 1, "unknown value type"};
        }
        // Keys are compared after decoding, so two spellings of one key, such as A and \x41, count
        // as duplicates.
        if (!values.emplace(std::move(*key), std::move(value)).second) {
            return ParseError{i + 1, "duplicate key"};
        }
    }
    const std::vector<std::string_view> footer = Split(lines[footerIndex], '\t');
    // A count that does not parse is an empty optional, which differs from any size and so fails
    // here too.
    if (footer.size() != 2 || footer[0] != Footer || ParseNumber<std::size_t>(footer[1]) != values.size()) {
        return ParseError{footerIndex + 1, "the file is cut off"};
    }
    return std::nullopt;
}

// Writes the form that Parse reads. A std::map iterates in key order, so equal contents give the
// same text whatever the order of the Set calls.
template <typename Map>
std::string Serialize(const Map& values)
{
    std::string out(Header);
    out += '\n';
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i\t" + Escape(key) + '\t' + NumberText(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "f\t" + Escape(key) + '\t' + NumberText(*f);
        } else {
            out += "s\t" + Escape(key) + '\t' + Escape(std::get<std::string>(value));
        }
        out += '\n';
    }
    out += std::string(Footer) + '\t' + NumberText(values.size()) + '\n';
    return out;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_File(std::move(file)) {}

// Does its work once, until Reset: each path below leaves a state other than NotLoaded, so a
// failed load is neither repeated nor logged again.
void PreferenceStore::EnsureLoaded()
{
    if (m_State != LoadState::NotLoaded) {
        return;
    }
    m_Values.clear();
    if (m_File.empty()) {
        m_State = LoadState::Missing;
        return;
    }
    AtomicFile::RemoveLeftovers(m_File);
    const std::optional<std::string> text = Files::ReadText(m_File);
    if (!text) {
        m_State = LoadState::Missing;
        // ReadText gives nothing both for a missing and for an unreadable file; this check tells
        // them apart, and Save depends on the difference.
        if (Files::Exists(m_File)) {
            m_State = LoadState::Unreadable;
            Platform::Core::LogWarning("Preferences file " + m_File.string() +
                                       " cannot be read; starting empty, and it will not be replaced");
        } else {
            Platform::Core::Log("No preferences file at " + m_File.string() + "; starting empty");
        }
        return;
    }
    if (const std::optional<ParseError> error = Parse(*text, m_Values)) {
        // Entries before the bad line are already in the map; dropping them makes a corrupt file
        // read as empty, not as half a store.
        m_Values.clear();
        m_State = LoadState::Corrupt;
        Platform::Core::LogWarning("Preferences file " + m_File.string() + " is corrupt (line " +
                                   std::to_string(error->line) + ": " + error->reason + "); starting empty");
        return;
    }
    m_State = LoadState::Loaded;
}

template <typename T>
T PreferenceStore::Get(std::string_view key, T defaultValue)
{
    EnsureLoaded();
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        return defaultValue;
    }
    // get_if gives null when the key holds another type, so a mismatch ends in the default instead
    // of an exception.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::Set(std::string_view key, Value value)
{
    // Loading has to come first: a later load clears the map and would throw away the value set
    // here.
    EnsureLoaded();
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        m_Values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue)
{
    EnsureLoaded();
    const auto it = m_Values.find(key);
    if (it != m_Values.end()) {
        if (const std::string* value = std::get_if<std::string>(&it->second)) {
            return *value;
        }
    }
    return std::string(defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue)
{
    return Get<int>(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue)
{
    return Get<float>(key, defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

bool PreferenceStore::HasKey(std::string_view key)
{
    EnsureLoaded();
    return m_Values.find(key) != m_Values.end();
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    EnsureLoaded();
    if (const auto it = m_Values.find(key); it != m_Values.end()) {
        m_Values.erase(it);
    }
}

void PreferenceStore::DeleteAll()
{
    // Without the load, the next Save would read the old file first and write its entries back.
    EnsureLoaded();
    m_Values.clear();
}

bool PreferenceStore::Save()
{
    // Loading first keeps a Save before any other use from wiping the file.
    EnsureLoaded();
    if (m_File.empty()) {
        Platform::Core::LogError("Could not save the preferences: no preferences file");
        return false;
    }
    if (m_State == LoadState::Unreadable) {
        // What it holds is unknown: replacing it would lose the player's settings.
        Platform::Core::LogError("Could not save the preferences: " + m_File.string() +
                                 " could not be read, so it is not replaced");
        return false;
    }
    try {
        // A bare file name has no parent path, and so no folder to create.
        if (m_File.has_parent_path()) {
            Files::CreateFolder(m_File.parent_path());
        }
        AtomicFile::Write(m_File, Serialize(m_Values), AtomicFile::NewFileAccess::OwnerOnly);
    } catch (const IoError& e) {
        Platform::Core::LogError(std::string("Could not save the preferences: ") + e.what());
        return false;
    }
    return true;
}

// Going back to NotLoaded also lifts an Unreadable state, so the next use tries the file afresh
// and Save is refused only if that fails again.
void PreferenceStore::Reset()
{
    m_Values.clear();
    m_State = LoadState::NotLoaded;
}

} // namespace Platform::Io
