/*
 * Keeps typed key-value entries in one text file and in memory. The first access loads and parses
 * the file; lookups and edits then work on the entry list, and edits reach the disk when Save
 * formats the whole list again. Two flags steer Save: one says that something changed, the other
 * that part of the file could not be parsed, which blocks writing so that those entries are not
 * lost. Saving goes through side files ending in .new and .old, which loading also looks for, so
 * an interrupted save can be picked up.
 */
#include "game/composition/LegacyPlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace Mirabon::Zovudedu::App::Storage {

namespace fs = std::filesystem;

namespace {

// Appends to the whole name and keeps the extension: "a.txt" with ".new" gives "a.txt.new", in the
// same folder.
fs::path WithSuffix(const fs::path& file, const char* suffix)
{
    fs::path out = file;
    out += suffix;
    return out;
}

// Backslashes themselves are not escaped. "a:b" becomes "a\:b", while "a\b" stays as it is,
// because Parse treats a backslash as an escape just before ':' or ';'.
void Escape(std::string& out, std::string_view text)
{
    for (const char c : text) {
        if (c == ':' || c == ';') {
            out += '\\';
        }
        out += c;
    }
}

// Turns the text into the variant alternative its type name selects. Failures are thrown as
// std::invalid_argument, the type Parse catches to collect errors.
LegacyPlayerPrefs::Value ParseValue(const std::string& text, const std::string& type)
{
    const auto whole = [&](auto& number) {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it cannot use, so "12abc" would pass as 12
        // without the end check. A number out of range is refused through ec.
        if (ec != std::errc() || end != text.data() + text.size()) {
            throw std::invalid_argument("'" + type + "' value is no number");
        }
    };
    if (type == "System.String") {
        return text;
    }
    if (type == "System.Int32") {
        int value = 0;
        whole(value);
        return value;
    }
    if (type == "System.Single") {
        float value = 0.0f;
        whole(value);
        return value;
    }
    if (type == "System.Boolean") {
        if (text == "True" || text == "true") {
            return true;
        }
        if (text == "False" || text == "false") {
            return false;
        }
        throw std::invalid_argument("'System.Boolean' value is neither True nor False");
    }
    throw std::invalid_argument("unsupported type name '" + type + "'");
}

} // namespace

LegacyPlayerPrefs::LegacyPlayerPrefs() : LegacyPlayerPrefs(Platform::Io::DataFolder::Join(FileName)) {}

LegacyPlayerPrefs::LegacyPlayerPrefs(fs::path file) : m_File(std::move(file)) {}

// An int 5 under "a" and a true under "b" give "a : 5 : System.Int32 ; b : True : System.Boolean".
// Entries keep their list order.
std::string LegacyPlayerPrefs::Format(const std::vector<std::pair<std::string, Value>>& entries)
{
    std::string out;
    for (const auto& [key, value] : entries) {
        if (!out.empty()) {
            out += " ; ";
        }
        Escape(out, key);
        out += " : ";
        std::string type;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    Escape(out, v);
                    type = "System.String";
                } else if constexpr (std::is_same_v<T, bool>) {
                    // Needs its own branch before the numeric one, since std::to_chars has no
                    // usable overload for bool.
                    out += v ? "True" : "False";
                    type = "System.Boolean";
                } else {
                    char buffer[32];
                    // Without a precision, to_chars writes the shortest text that from_chars reads
                    // back as the same float.
                    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
                    out.append(buffer, end);
                    type = std::is_same_v<T, int> ? "System.Int32" : "System.Single";
                }
            },
            value);
        out += " : ";
        out += type;
    }
    return out;
}

// Splits the text in one pass, collecting the current entry's parts until a separator closes it.
// With an errors list, bad entries are reported there and the rest are kept; with null, the first
// bad one throws.
std::vector<std::pair<std::string, LegacyPlayerPrefs::Value>> LegacyPlayerPrefs::Parse(std::string_view content,
                                                                                       std::vector<std::string>* errors)
{
    // One final line break is dropped, or it would become part of the last type name and make it
    // unsupported.
    if (content.ends_with("\r\n")) {
        content.remove_suffix(2);
    } else if (content.ends_with('\n')) {
        content.remove_suffix(1);
    }
    std::vector<std::pair<std::string, Value>> entries;
    std::vector<std::string> parts(1);
    const auto endEntry = [&] {
        if (parts.size() < 3) {
            const std::string error = "entry " + std::to_string(entries.size() + 1) + " has " +
                                      std::to_string(parts.size()) + " parts, not 3";
            if (errors == nullptr) {
                throw std::invalid_argument(error);
            }
            errors->push_back(error);
        } else {
            try {
                entries.emplace_back(parts[0], ParseValue(parts[1], parts[2]));
            } catch (const std::invalid_argument& e) {
                if (errors == nullptr) {
                    throw;
                }
                errors->push_back("key '" + parts[0] + "': " + e.what());
            }
        }
        // Leaves one empty part, so parts.back() is valid for the next entry.
        parts.assign(1, std::string());
    };
    // Empty text means no entries; without this the closing endEntry would report an entry with
    // one part.
    if (content.empty()) {
        return entries;
    }
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        // A backslash before any other character falls through and is kept as text.
        if (c == '\\' && i + 1 < content.size() && (content[i + 1] == ':' || content[i + 1] == ';')) {
            parts.back() += content[++i];
        } else if (c == ' ' && i + 2 < content.size() && content[i + 2] == ' ' &&
                   (content[i + 1] == ':' || content[i + 1] == ';')) {
            // Only ':' or ';' with a space on both sides separates, so an unescaped "12:30" stays
            // one part.
            if (content[i + 1] == ':') {
                parts.emplace_back();
            } else {
                endEntry();
            }
            // Together with the loop's own step this passes all three separator characters.
            i += 2;
        } else {
            parts.back() += c;
        }
    }
    // The last entry has no " ; " after it and is closed here.
    endEntry();
    return entries;
}

void LegacyPlayerPrefs::EnsureLoaded()
{
    if (m_Loaded) {
        return;
    }
    m_Loaded = true;
    m_Entries.clear();
    const fs::path fresh = WithSuffix(m_File, ".new");
    const fs::path old = WithSuffix(m_File, ".old");
    std::optional<std::string> text;
    std::error_code ec;
    if (Platform::Io::Files::FileExists(fresh)) {
        // A save that wrote its new file but did not finish: that file is the latest.
        text = Platform::Io::Files::ReadText(fresh);
        // Errors are ignored because the text is already in memory; if the rename fails, the .new
        // file stays and is preferred at the next load.
        fs::remove(m_File, ec);
        fs::rename(fresh, m_File, ec);
    } else if (Platform::Io::Files::FileExists(m_File)) {
        text = Platform::Io::Files::ReadText(m_File);
    } else if (Platform::Io::Files::FileExists(old)) {
        text = Platform::Io::Files::ReadText(old);
    }
    if (!text) {
        return;
    }
    std::vector<std::string> errors;
    m_Entries = Parse(*text, &errors);
    if (!errors.empty()) {
        m_Unreadable = true;
        for (const auto& error : errors) {
            Platform::Core::LogError("Legacy preferences " + m_File.filename().string() + ": " + error +
                                     "; the file is kept as it is");
        }
    }
}

// Linear search that loads on first use. If the file holds a key twice, the first entry is found.
// The iterator is valid until the list next changes.
std::vector<std::pair<std::string, LegacyPlayerPrefs::Value>>::iterator LegacyPlayerPrefs::Find(std::string_view key)
{
    EnsureLoaded();
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        if (it->first == key) {
            return it;
        }
    }
    return m_Entries.end();
}

std::optional<std::string> LegacyPlayerPrefs::GetString(std::string_view key)
{
    const auto it = Find(key);
    if (it == m_Entries.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

// Gives 0 for a missing key and for a value of another type; HasKey tells a missing key from a
// stored 0.
int LegacyPlayerPrefs::GetInt(std::string_view key)
{
    const auto it = Find(key);
    return it != m_Entries.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : 0;
}

// Stored as a whole percent. The default goes through the same steps, so 0.125 becomes 12 and
// comes back as 0.12.
float LegacyPlayerPrefs::GetPercentage(std::string_view key, float defaultValue)
{
    const auto it = Find(key);
    const int percent = it != m_Entries.end() && std::holds_alternative<int>(it->second)
                            ? std::get<int>(it->second)
                            : static_cast<int>(std::trunc(defaultValue * 100.0f));
    // Divided, not multiplied by 0.01f: 20 gives the float nearest to 0.2.
    return static_cast<float>(percent) / 100.0f;
}

bool LegacyPlayerPrefs::HasKey(std::string_view key)
{
    return Find(key) != m_Entries.end();
}

// An existing key keeps its place in the list but may change type.
void LegacyPlayerPrefs::Set(std::string_view key, Value value)
{
    const auto it = Find(key);
    if (it != m_Entries.end()) {
        it->second = std::move(value);
    } else {
        m_Entries.emplace_back(std::string(key), std::move(value));
    }
    m_Changed = true;
}

void LegacyPlayerPrefs::DeleteKey(std::string_view key)
{
    const auto it = Find(key);
    if (it != m_Entries.end()) {
        m_Entries.erase(it);
        m_Changed = true;
    }
}

void LegacyPlayerPrefs::DeleteAll()
{
    // Loaded first, or the next access would read the file and bring the deleted entries back.
    EnsureLoaded();
    // The unread entries go too: nothing is left that a save could lose.
    m_Changed = m_Changed || !m_Entries.empty() || m_Unreadable;
    m_Unreadable = false;
    m_Entries.clear();
}

std::vector<std::string> LegacyPlayerPrefs::GetAllKeys()
{
    EnsureLoaded();
    std::vector<std::string> keys;
    keys.reserve(m_Entries.size());
    for (const auto& entry : m_Entries) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Returns true when there is nothing to write. After a failure the changed flag stays set, so a
// later call tries again.
bool LegacyPlayerPrefs::Save()
{
    EnsureLoaded();
    if (!m_Changed) {
        return true;
    }
    if (m_Unreadable) {
        Platform::Core::LogError("Legacy preferences " + m_File.filename().string() +
                                 " not saved: entries of the file could not be read");
        return false;
    }
    const fs::path fresh = WithSuffix(m_File, ".new");
    const fs::path old = WithSuffix(m_File, ".old");
    try {
        // The complete new text is on disk before the current file is moved. If the process stops
        // between the renames, EnsureLoaded finds .new and takes it.
        Platform::Io::Files::WriteText(fresh, Format(m_Entries));
        Platform::Io::Files::DeleteFile(old);
        if (Platform::Io::Files::FileExists(m_File)) {
            fs::rename(m_File, old);
        }
        fs::rename(fresh, m_File);
    } catch (const std::exception& e) {
        Platform::Core::LogError("Legacy preferences " + m_File.filename().string() + " not saved: " + e.what());
        return false;
    }
    m_Changed = false;
    return true;
}

} // namespace Mirabon::Zovudedu::App::Storage
