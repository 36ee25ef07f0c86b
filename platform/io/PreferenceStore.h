#pragma once
// A key-value store of texts, ints and floats kept as one file. The file is read
// on first use and written, atomically, only by Save, readable by its owner only
// when Save creates it. A missing or corrupt file reads as an empty store (with a
// log line), never as a failure; a file that exists but cannot be read also reads
// as empty, and Save then refuses to replace it.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Platform::Io {

class PreferenceStore {
public:
    enum class LoadState { NotLoaded, Missing, Loaded, Corrupt, Unreadable };

    // An empty path gives a store that lives in memory only and cannot be saved.
    explicit PreferenceStore(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_File; }

    // A key holds one value of one type; reading it as another type gives the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store; a failure is logged and leaves the old file whole.
    // Refused (false, with a log line) while the file could not be read.
    bool Save();

    // Drops what is held, saved or not; the next use reads the file again.
    void Reset();

    LoadState State() const { return m_State; }

private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    template <typename T>
    T Get(std::string_view key, T defaultValue);
    void Set(std::string_view key, Value value);

    std::filesystem::path m_File;
    std::map<std::string, Value, std::less<>> m_Values;
    LoadState m_State = LoadState::NotLoaded;
};

} // namespace Platform::Io
