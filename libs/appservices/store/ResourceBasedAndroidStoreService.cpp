/*
 * Decides which Android store applies by trying its sources in order. A run-time override, shared
 * by the whole process, is converted on each read and ends the search; otherwise the build setting
 * is read afresh and falls back to Google Play. The two differ on a bad name: an override throws
 * to the caller, while a setting is logged as an error and replaced by the default.
 */
#include "libs/appservices/store/ResourceBasedAndroidStoreService.h"

#include "libs/appservices/buildenv/BuildEnv.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

namespace com::mirabon::store {

namespace {

// ToAndroidStore searches this list alone, so a new enumerator must be added here as well as to
// AndroidStoreName, or its name is rejected as unknown.
constexpr AndroidStore kStores[] = {AndroidStore::GooglePlay, AndroidStore::Amazon, AndroidStore::AndroidPit};

} // namespace

AndroidStore ResourceBasedAndroidStoreService::GetAndroidStore()
{
    // Being set is what counts, not being valid: an unknown override throws here and does not fall
    // through to the build setting.
    if (m_AndroidStore) {
        Platform::Core::Log("Returning overriden value: " + *m_AndroidStore);
        return ToAndroidStore(*m_AndroidStore);
    }
    return IdentifyAndroidStore();
}

void ResourceBasedAndroidStoreService::OverrideAndroidStore(std::optional<std::string> storePref)
{
    m_AndroidStore = std::move(storePref);
}

AndroidStore ResourceBasedAndroidStoreService::ToAndroidStore(const std::string& storePref)
{
    for (const AndroidStore store : kStores) {
        if (AndroidStoreName(store) == storePref) {
            return store;
        }
    }
    throw UnknownAndroidStoreException(storePref + " not a known AndroidStore");
}

AndroidStore ResourceBasedAndroidStoreService::IdentifyAndroidStore()
{
    constexpr const char* key = "ANDROID_STORE";
    AndroidStore store = AndroidStore::GooglePlay;
    const HLDN::Core::BuildEnv& env = HLDN::Core::BuildEnv::instance();
    if (env.ContainsPref(key)) {
        // Declared outside the try so that the handler can quote it. It is still empty when the
        // read fails, and holds the rejected name when the conversion fails.
        std::string text;
        try {
            const std::optional<std::string> read = env.GetPref(key);
            if (!read) {
                // Thrown only to reach the handler below, so that a setting without text is
                // treated like an unknown name.
                throw std::runtime_error(std::string("The setting ") + key + " holds no text");
            }
            text = *read;
            store = ToAndroidStore(text);
        } catch (const std::exception& e) {
            Platform::Core::LogError("Couldn't read or convert storepref '" + text +
                                     "' to AndroidStore enum: " + e.what());
            store = AndroidStore::GooglePlay;
        }
    } else {
        Platform::Core::Log("No AndroidStore found. Assuming " +
                            std::string(AndroidStoreName(AndroidStore::GooglePlay)));
    }

    // Older builds shipped the store as a resource of its own.
    if (ReadResource("HLDN_Store/AndroidStore")) {
        Platform::Core::LogError("We haven't migrated the HLDN_Store/AndroidStore generation. Clean up");
    }
    // Only the presence of the resource matters, even when its text is blank; what it names never
    // changes the result.
    if (ReadResource("AndroidStore")) {
        Platform::Core::LogError("We haven't migrated the AndroidStore generation. Clean up");
    }
    return store;
}

std::optional<std::string> ResourceBasedAndroidStoreService::ReadResource(const std::string& path)
{
    using Platform::Engine::Resources;
    // Looked up first so that the usual absence leaves no "not found" line.
    if (!Resources::FindFile(path, Platform::Engine::AssetKind::Text)) {
        return std::nullopt;
    }
    const auto asset = Resources::LoadText(path);
    if (!asset) {
        return std::nullopt;
    }
    Platform::Core::Log("Found resource under " + path);
    constexpr const char* space = " \t\r\n\f\v";
    const std::size_t first = asset->text.find_first_not_of(space);
    // Blank text gives an empty string and not none, so callers can still tell it from a missing
    // resource.
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = asset->text.find_last_not_of(space);
    // For "  Amazon \n" first is 2 and last is 7, so 6 characters are kept.
    return asset->text.substr(first, last - first + 1);
}

} // namespace com::mirabon::store
