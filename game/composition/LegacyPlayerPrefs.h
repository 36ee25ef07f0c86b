#pragma once
// The plain-text key/value preferences of earlier versions of the game, kept for
// the one-time migration and the clear-game-data command. Keys keep the order of
// the file, new keys after them. The file is "PlayerPrefs.txt" in the data folder
// with the companions ".new" (a save in progress) and ".old" (the one before).
//
// An entry that cannot be read (an unknown type name, too few parts, a bad number)
// is logged and left out, and the store then refuses to save, so that the file
// that still holds it is never replaced; DeleteAll lifts that refusal, since the
// entries it drops, read or not, are meant to go.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Mirabon::Zovudedu::App::Storage {

class LegacyPlayerPrefs {
public:
    using Value = std::variant<std::string, int, float, bool>;

    static constexpr const char* FileName = "PlayerPrefs.txt";

    // The file in the data folder.
    LegacyPlayerPrefs();
    explicit LegacyPlayerPrefs(std::filesystem::path file);

    std::optional<std::string> GetString(std::string_view key);
    // 0 when missing or not an integer.
    int GetInt(std::string_view key);
    // The integer under the key, or `defaultValue` x 100 truncated when the key is
    // missing, as a fraction of 100.
    float GetPercentage(std::string_view key, float defaultValue);
    bool HasKey(std::string_view key);

    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);
    // Every entry, those that could not be read included.
    void DeleteAll();
    std::vector<std::string> GetAllKeys();

    // Writes the file when something changed; false when refused or failed (logged).
    bool Save();

    // The file's text for these entries, and the entries of a text; Parse throws
    // std::invalid_argument for an entry it cannot read.
    static std::string Format(const std::vector<std::pair<std::string, Value>>& entries);
    static std::vector<std::pair<std::string, Value>> Parse(std::string_view content, std::vector<std::string>* errors);

private:
    void EnsureLoaded();
    std::vector<std::pair<std::string, Value>>::iterator Find(std::string_view key);

    std::filesystem::path m_File;
    std::vector<std::pair<std::string, Value>> m_Entries;
    bool m_Loaded = false;
    bool m_Changed = false;
    bool m_Unreadable = false;
};

} // namespace Mirabon::Zovudedu::App::Storage
