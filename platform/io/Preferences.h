#pragma once
// The app's player preferences: one PreferenceStore in the data folder, reached
// through static calls, read on first use and written by Save.

#include "platform/io/PreferenceStore.h"

#include <string>
#include <string_view>

namespace Platform::Io {

class Preferences {
public:
    static constexpr const char* FileName = "preferences.txt";

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static bool Save();

    // For tests: drops unsaved changes; the next use finds the data folder and
    // reads the file again.
    static void Reset();

    static PreferenceStore& Store();
};

} // namespace Platform::Io
