#pragma once
// Small questions about the operating system.

#include <stdexcept>
#include <string>

namespace com::mirabon::store {

class InvalidOperationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OSes {
public:
    // The engine's description of the operating system.
    static std::string GetOperatingSystemVersion();
    // iOS only, else InvalidOperationException: the version number of the
    // description ("iOS 16.2" gives "16.2").
    static std::string GetIOSVersionAsString();
    // iOS only: -1, 0 or 1 as the running version is below, equal to or above
    // `to`, comparing dotted numbers part by part (a missing part counts as 0).
    static int CompareIOSVersionTo(const std::string& to);
};

} // namespace com::mirabon::store
