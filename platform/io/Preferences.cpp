/*
 * Keeps one PreferenceStore for the process and forwards the static calls to it. Store builds it
 * on first use and hands the same object to later callers. Reset empties the shared pointer, so
 * the next call builds a new one.
 */
#include "platform/io/Preferences.h"

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/IoError.h"

#include <memory>

namespace Platform::Io {

namespace {

// Returns the pointer itself by reference, so that Store can fill it and Reset can empty it.
std::unique_ptr<PreferenceStore>& Shared()
{
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

} // namespace

PreferenceStore& Preferences::Store()
{
    std::unique_ptr<PreferenceStore>& store = Shared();
    if (!store) {
        // Stays empty when Join throws. The store built on it is kept like any other, so the
        // folder is not looked for again before a Reset.
        std::filesystem::path file;
        try {
            file = DataFolder::Join(FileName);
        } catch (const IoError& e) {
            // Without a data folder the preferences still work for this run.
            Platform::Core::LogError(std::string("Preferences kept in memory only: ") + e.what());
        }
        store = std::make_unique<PreferenceStore>(std::move(file));
    }
    return *store;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}

int Preferences::GetInt(std::string_view key, int defaultValue)
{
    return Store().GetInt(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    return Store().GetFloat(key, defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Store().SetInt(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Store().SetFloat(key, value);
}

bool Preferences::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    Store().DeleteKey(key);
}

void Preferences::DeleteAll()
{
    Store().DeleteAll();
}

bool Preferences::Save()
{
    return Store().Save();
}

void Preferences::Reset()
{
    // Destroys the store: a reference taken from Store earlier must not be used after this.
    Shared().reset();
}

} // namespace Platform::Io
