#pragma once
// The build-time settings of the application (version texts, product and bundle
// ids, ...), read once from the text resource "BuildEnv" and answered by key.

#include "platform/io/serialization/SerialValue.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace HLDN::Core {

// A lookup of a key the table does not hold.
class KeyNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BuildEnv {
public:
    static constexpr const char* AssetName = "BuildEnv";

    explicit BuildEnv(std::map<std::string, Platform::Io::SerialValue> map);

    // The table in use, read when first asked for.
    static BuildEnv& instance();
    // Reads the resource again and replaces the table.
    static void Refresh();
    // The resource's top-level object; empty (with an error line) when it is missing.
    static std::map<std::string, Platform::Io::SerialValue> ReadAsset();

    bool ContainsPref(const std::string& key) const;
    // The value as text (numbers and booleans in their usual form); none for a JSON
    // null. Throws KeyNotFoundException for a key the table does not hold.
    std::optional<std::string> GetPref(const std::string& key) const;

    std::optional<std::string> GetFullVersionNumber() const { return GetPref("BUILD_VERSION_AND_NUMBER"); }
    std::optional<std::string> GetBuildVersion() const { return GetPref("BUILD_VERSION"); }
    std::optional<std::string> GetBuildProductId() const { return GetPref("BUILD_PRODUCT_ID"); }

    std::map<std::string, Platform::Io::SerialValue> Dict;
};

} // namespace HLDN::Core
