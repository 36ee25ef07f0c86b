#pragma once
// The Android bridge: references to objects on the Android side, their static
// fields and their methods. This machine has no Android, so the bridge is a
// stand-in that answers what the system asks of it: the engine's player class
// with its current activity, the activity's package manager, and the package
// manager's package information, found only for the running app's own package
// (and packages a test declares installed).

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Os {

// An exception raised on the Android side; its message starts with its Java class.
class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using AndroidValue = std::variant<std::string, int>;

// A reference to an Android object (or class), released when the last handle goes.
class AndroidJavaObject {
public:
    virtual ~AndroidJavaObject() = default;
    virtual const std::string& ClassName() const = 0;
    // A method that answers an object: none for a null answer.
    virtual std::shared_ptr<AndroidJavaObject> CallObject(const std::string& method,
                                                          const std::vector<AndroidValue>& args = {}) = 0;
    virtual std::shared_ptr<AndroidJavaObject> GetStaticObject(const std::string& field) = 0;
};

class AndroidBridge {
public:
    // The engine's player class, whose static field "currentActivity" holds the activity.
    static const std::string& PlayerClassName();
    static std::shared_ptr<AndroidJavaObject> FindClass(const std::string& className);

    // The running app's package id.
    static const std::string& PackageName();
    static void SetPackageName(std::string packageName);
    // Packages of other apps reported installed; tests set them.
    static void SetOtherInstalledPackagesForTesting(std::vector<std::string> packages);
    // References not released yet.
    static int LiveReferenceCount();
};

} // namespace Platform::Os
