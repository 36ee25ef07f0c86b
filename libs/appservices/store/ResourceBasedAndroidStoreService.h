#pragma once
// Which Android store the build belongs to: an override set at run time (the
// debug console's), else the build setting "ANDROID_STORE", else Google Play.

#include "libs/appservices/store/AndroidStore.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace com::mirabon::store {

class UnknownAndroidStoreException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ResourceBasedAndroidStoreService {
public:
    // The override when one is set (an invalid one throws), else identified anew.
    static AndroidStore GetAndroidStore();
    // Any text; it is checked when read. None removes the override.
    static void OverrideAndroidStore(std::optional<std::string> storePref);
    // The value of that exact (case-sensitive) name, else UnknownAndroidStoreException.
    static AndroidStore ToAndroidStore(const std::string& storePref);
    // From the build settings; never throws.
    static AndroidStore IdentifyAndroidStore();
    // The text resource trimmed of surrounding white space, or none when missing.
    static std::optional<std::string> ReadResource(const std::string& path);

private:
    static inline std::optional<std::string> m_AndroidStore;
};

} // namespace com::mirabon::store
