/*
 * Gives each Android store the exact, case-sensitive name that settings and overrides are matched
 * against; a value outside the three enumerators yields empty text.
 */
#pragma once
// The Android store a build belongs to.

#include <string_view>

namespace com::mirabon::store {

enum class AndroidStore { GooglePlay = 0, Amazon = 1, AndroidPit = 2 };

constexpr std::string_view AndroidStoreName(AndroidStore store)
{
    switch (store) {
    case AndroidStore::GooglePlay:
        return "GooglePlay";
    case AndroidStore::Amazon:
        return "Amazon";
    case AndroidStore::AndroidPit:
        return "AndroidPit";
    }
    return "";
}

} // namespace com::mirabon::store
