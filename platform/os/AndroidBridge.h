#pragma once
// The Android bridge: references to objects on the Android side, their static
// fields and their methods. This machine has no Android, so the bridge is a
// stand-in that answers what the system asks of it: the engine's player class
// with its current activity, the activity's package manager, and the package
// manager's package information, found only for the running app's own package
// (and packages a test declares installed), and view intents started from the
// activity, which are recorded instead of opening anything; and the maker's
// browser plug-in classes, whose calls are recorded.

#include <functional>
#include <memory>
#include <optional>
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

class AndroidJavaObject;

using AndroidValue = std::variant<std::string, int, std::shared_ptr<AndroidJavaObject>>;

// A reference to an Android object (or class), released when the last handle goes.
class AndroidJavaObject {
public:
    virtual ~AndroidJavaObject() = default;
    virtual const std::string& ClassName() const = 0;
    // A method that answers an object: none for a null answer.
    virtual std::shared_ptr<AndroidJavaObject> CallObject(const std::string& method,
                                                          const std::vector<AndroidValue>& args = {}) = 0;
    virtual std::shared_ptr<AndroidJavaObject> GetStaticObject(const std::string& field) = 0;
    // A method without an answer. A failure on the Android side may be left
    // pending (see AndroidBridge::ExceptionOccurred) rather than thrown.
    virtual void Call(const std::string& method, const std::vector<AndroidValue>& args = {}) = 0;
    // A static int field of a class; objects without it throw.
    virtual int GetStaticInt(const std::string& field);
    // Posts a runnable to the Android UI thread (an activity's "runOnUiThread");
    // objects other than an activity throw.
    virtual void RunOnUiThread(std::function<void()> runnable);
    // Sets a static field of a class; objects without such a field throw.
    virtual void SetStatic(const std::string& field, const AndroidValue& value);
    // A method that answers a text: none for a null answer. Objects without it throw.
    virtual std::optional<std::string> CallString(const std::string& method,
                                                  const std::vector<AndroidValue>& args = {});
};

// An activity started through the bridge.
struct StartedActivity {
    std::string action;
    std::string uri;
};

// One call on a plug-in class or object, as the stand-in saw it: arguments as
// text (an object as its class name); setting the static field "mainActivity" is
// recorded as the method "set mainActivity".
struct PluginCall {
    std::string className;
    std::string method;
    std::vector<std::string> args;
    bool operator==(const PluginCall&) const = default;
};

// A call on the immersive-mode view utility class, with the thread it ran on.
struct ViewUtilCall {
    std::string method;
    std::string argClass;
    bool onUiThread = false;
    bool operator==(const ViewUtilCall&) const = default;
};

class AndroidBridge {
public:
    // The engine's player class, whose static field "currentActivity" holds the activity.
    static const std::string& PlayerClassName();
    static std::shared_ptr<AndroidJavaObject> FindClass(const std::string& className);
    // A new object of the class made by its constructor with these arguments.
    static std::shared_ptr<AndroidJavaObject> NewObject(const std::string& className,
                                                        const std::vector<AndroidValue>& args);

    // The exception left pending on the Android side (its text), or none; its
    // description goes to the log; clearing forgets it.
    static std::optional<std::string> ExceptionOccurred();
    static void ExceptionDescribe();
    static void ExceptionClear();

    // The running app's package id.
    static const std::string& PackageName();
    static void SetPackageName(std::string packageName);
    // Packages of other apps reported installed; tests set them.
    static void SetOtherInstalledPackagesForTesting(std::vector<std::string> packages);
    // References not released yet.
    static int LiveReferenceCount();

    // Activities started since the last reset, oldest first.
    static const std::vector<StartedActivity>& StartedActivitiesForTesting();
    // The next start of an activity leaves this exception pending instead.
    static void FailNextStartActivityForTesting(std::string exception);
    // Forgets the started activities, the launch intent's data, a pending or planned failure.
    static void ResetActivitiesForTesting();

    // The data string of the intent the activity was launched with ("getIntent",
    // then "getDataString"); empty answers null.
    static void SetLaunchIntentDataForTesting(std::string data);

    // Calls made on the browser plug-in classes since the last reset, oldest first.
    static const std::vector<PluginCall>& PluginCallsForTesting();
    // The next plug-in method call throws this exception instead.
    static void FailNextPluginCallForTesting(std::string exception);
    static void ResetPluginCallsForTesting();

    // "SDK_INT" of "android.os.Build$VERSION"; 30 unless a test sets another.
    static void SetSdkIntForTesting(int level);
    // Calls of "com.haldenway.util.ViewUtil" since the last reset, oldest first.
    static std::vector<ViewUtilCall> ViewUtilCallsForTesting();
    // Waits until every runnable posted to the UI thread so far has run.
    static void DrainUiThreadForTesting();
    // Forgets the view-utility calls and the test's SDK level.
    static void ResetViewUtilForTesting();
};

} // namespace Platform::Os
