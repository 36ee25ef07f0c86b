/*
 * Imitates, inside the process, the part of Android's Java side that the game calls. AndroidBridge
 * hands out class objects, and calls on those lead to activities, intents, windows and plug-ins,
 * which are StandInObject with different kinds. They read from and record in the one State behind
 * S(), where the ForTesting methods set up answers and failures and look at the calls made.
 * Runnables given to an activity run later on the single worker behind Ui(). Unknown members throw
 * AndroidJavaException, while a failure set up for startActivity is left pending, and the caller
 * must ask for it.
 */
#include "platform/os/AndroidBridge.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Platform::Os {

namespace {

// What the imitation remembers between calls, shared by all its objects. Only live and sdkInt are
// atomic and only viewUtilCalls has a lock; the other fields must be used from one thread at a
// time.
struct State {
    std::string packageName = "com.mirabon.zovudedu";
    std::vector<std::string> others;
    // Objects are also made and released on the UI thread.
    std::atomic<int> live = 0;
    std::atomic<int> sdkInt = 30;
    std::mutex viewUtilMutex;
    std::vector<ViewUtilCall> viewUtilCalls;
    std::vector<StartedActivity> started;
    // The exception that a failed startActivity left behind; it stays until ExceptionClear or
    // ResetActivitiesForTesting.
    std::optional<std::string> pending;
    std::optional<std::string> failNextStart;
    std::string launchIntentData;
    std::vector<PluginCall> pluginCalls;
    std::optional<std::string> failNextPluginCall;
};

// The maker's browser plug-ins, which live outside the app.
bool IsPluginClass(const std::string& className)
{
    // An exact match on the full name: for a plug-in that is not listed here, FindClass throws
    // ClassNotFoundException.
    return className == "hldn.backend.browser.AndroidEmbeddedBrowser" ||
           className == "com.quillet.quilletfamily.browser.AndroidBrowserWithGoogleSignIn" ||
           className == "com.quillet.quilletfamily.browser.AndroidChromeCustomTabs";
}

std::vector<std::string> ArgsText(const std::vector<AndroidValue>& args)
{
    // Arguments are kept as text, so a record holds no object alive and does not raise the live
    // count. The arguments "a", 7 and a null object become "a", "7" and "null".
    std::vector<std::string> text;
    for (const auto& arg : args) {
        if (const auto* s = std::get_if<std::string>(&arg)) {
            text.push_back(*s);
        } else if (const auto* i = std::get_if<int>(&arg)) {
            text.push_back(std::to_string(*i));
        } else {
            const auto& object = std::get<std::shared_ptr<AndroidJavaObject>>(arg);
            text.push_back(object ? object->ClassName() : "null");
        }
    }
    return text;
}

State& S()
{
    static State s;
    return s;
}

// The Android UI thread: one worker that runs posted runnables in order.
class UiThread {
public:
    ~UiThread()
    {
        {
            // Set under the lock, so that the worker cannot test the flag, miss the wake-up and
            // then sleep for ever.
            std::lock_guard lock(m_Mutex);
            m_Stop = true;
        }
        m_Wake.notify_all();
        // There is no thread if nothing was posted. Otherwise the join waits until the runnables
        // still queued have run.
        if (m_Thread.joinable()) {
            m_Thread.join();
        }
    }

    void Post(std::function<void()> runnable)
    {
        std::lock_guard lock(m_Mutex);
        // The worker starts with the first runnable. It waits at its own lock until this method
        // lets go, and then finds the queue filled.
        if (!m_Thread.joinable()) {
            m_Thread = std::thread([this] { Run(); });
        }
        m_Queue.push_back(std::move(runnable));
        ++m_Posted;
        m_Wake.notify_all();
    }

    void Drain()
    {
        std::unique_lock lock(m_Mutex);
        // Counts are compared because an empty queue is not enough: with 3 posted and the third
        // still running, the queue is empty but m_Ran is 2. Must not be called from a runnable,
        // which would wait for itself.
        m_Done.wait(lock, [this] { return m_Ran == m_Posted; });
    }

    bool IsCurrent() const { return std::this_thread::get_id() == m_Id.load(); }

private:
    void Run()
    {
        m_Id = std::this_thread::get_id();
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_Stop || !m_Queue.empty(); });
            // Waking with an empty queue means that m_Stop is set. Testing the queue instead of
            // the flag lets the remaining work finish before the thread ends.
            if (m_Queue.empty()) {
                return;
            }
            auto next = std::move(m_Queue.front());
            m_Queue.pop_front();
            // Run without the lock, so that the runnable can itself post more.
            lock.unlock();
            try {
                next();
            } catch (const std::exception& e) {
                // An exception on the UI thread does not reach the game.
                Core::LogError(std::string("Android UI thread: ") + e.what());
            }
            lock.lock();
            // Counted after an exception as well, or Drain would wait for ever. The lock is still
            // held when next is destroyed at the end of this pass, so by the time Drain returns
            // the runnable has let go of the objects it captured.
            ++m_Ran;
            m_Done.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    std::deque<std::function<void()>> m_Queue;
    unsigned long long m_Posted = 0;
    unsigned long long m_Ran = 0;
    bool m_Stop = false;
    std::atomic<std::thread::id> m_Id;
    std::thread m_Thread;
};

UiThread& Ui()
{
    static UiThread ui;
    return ui;
}

// One class plays all the Java classes and instances. m_Kind decides which members an object
// answers to, and name and arguments must fit too; otherwise the call throws what Java would for a
// missing member. A Plugin is looser: Call takes any method name.
class StandInObject final : public AndroidJavaObject {
public:
    enum class Kind {
        PlayerClass,
        Activity,
        PackageManager,
        PackageInfo,
        UriClass,
        Uri,
        Intent,
        PluginClass,
        Plugin,
        BuildVersion,
        Window,
        DecorView,
        ViewUtilClass
    };

    StandInObject(Kind kind, std::string className, std::string text = {}, std::string action = {})
        : m_Kind(kind), m_ClassName(std::move(className)), m_Text(std::move(text)), m_Action(std::move(action))
    {
        // Paired with the destructor, so the count returns to its earlier value once the objects
        // handed out are released.
        ++S().live;
    }
    ~StandInObject() override { --S().live; }

    const std::string& ClassName() const override { return m_ClassName; }

    std::shared_ptr<AndroidJavaObject> CallObject(const std::string& method,
                                                  const std::vector<AndroidValue>& args) override
    {
        if (m_Kind == Kind::Activity && method == "getPackageManager" && args.empty()) {
            return std::make_shared<StandInObject>(Kind::PackageManager, "android.content.pm.PackageManager");
        }
        // The types are tested before std::get reads them. The int must be there, but its value
        // has no effect.
        if (m_Kind == Kind::PackageManager && method == "getPackageInfo" && args.size() == 2 &&
            std::holds_alternative<std::string>(args[0]) && std::holds_alternative<int>(args[1])) {
            const auto& id = std::get<std::string>(args[0]);
            const auto& others = S().others;
            // An empty id counts as not installed, even if packageName is empty too.
            const bool installed = (!id.empty() && id == S().packageName) ||
                                   (!id.empty() && std::find(others.begin(), others.end(), id) != others.end());
            if (!installed) {
                throw AndroidJavaException("android.content.pm.PackageManager$NameNotFoundException: " + id);
            }
            return std::make_shared<StandInObject>(Kind::PackageInfo, "android.content.pm.PackageInfo");
        }
        if (m_Kind == Kind::UriClass && method == "parse" && args.size() == 1 &&
            std::holds_alternative<std::string>(args[0])) {
            return std::make_shared<StandInObject>(Kind::Uri, "android.net.Uri", std::get<std::string>(args[0]));
        }
        if (m_Kind == Kind::Activity && method == "getIntent" && args.empty()) {
            // Made anew on each call from the launch data of that moment.
            return std::make_shared<StandInObject>(Kind::Intent, "android.content.Intent", S().launchIntentData,
                                                   "android.intent.action.VIEW");
        }
        if (m_Kind == Kind::Activity && method == "getWindow" && args.empty()) {
            return std::make_shared<StandInObject>(Kind::Window, "android.view.Window");
        }
        if (m_Kind == Kind::Window && method == "getDecorView" && args.empty()) {
            return std::make_shared<StandInObject>(Kind::DecorView, "android.view.View");
        }
        if (m_Kind == Kind::PluginClass && method == "getInstance" && args.empty()) {
            // The plug-in keeps its class's name, which tells the plug-ins apart in pluginCalls.
            return std::make_shared<StandInObject>(Kind::Plugin, m_ClassName);
        }
        throw AndroidJavaException("java.lang.NoSuchMethodError: no method " + method + " in " + m_ClassName);
    }

    std::shared_ptr<AndroidJavaObject> GetStaticObject(const std::string& field) override
    {
        if (m_Kind == Kind::PlayerClass && field == "currentActivity") {
            return std::make_shared<StandInObject>(Kind::Activity, "android.app.Activity");
        }
        throw AndroidJavaException("java.lang.NoSuchFieldError: no static field " + field + " in " + m_ClassName);
    }

    void Call(const std::string& method, const std::vector<AndroidValue>& args) override
    {
        if (m_Kind == Kind::Activity && method == "startActivity" && args.size() == 1) {
            const auto* held = std::get_if<std::shared_ptr<AndroidJavaObject>>(&args[0]);
            // A missing, null or foreign object gives a null pointer here, and one of another
            // kind, such as a Uri, fails the next test, so all are turned down alike.
            const auto* intent = held != nullptr ? dynamic_cast<const StandInObject*>(held->get()) : nullptr;
            if (intent == nullptr || intent->m_Kind != Kind::Intent) {
                throw AndroidJavaException("java.lang.IllegalArgumentException: startActivity needs an Intent");
            }
            // The way the Android side fails here: the exception stays pending.
            if (S().failNextStart) {
                // A moved-from optional still holds a value, so without the reset later starts
                // would fail too. The call returns normally and records no start;
                // ExceptionOccurred is how the caller learns of it.
                S().pending = std::move(S().failNextStart);
                S().failNextStart.reset();
                return;
            }
            S().started.push_back({intent->m_Action, intent->m_Text});
            return;
        }
        if (m_Kind == Kind::ViewUtilClass && (method == "register" || method == "setImmersiveModeSticky") &&
            args.size() == 1) {
            const auto text = ArgsText(args);
            std::lock_guard lock(S().viewUtilMutex);
            S().viewUtilCalls.push_back({method, text.front(), Ui().IsCurrent()});
            return;
        }
        if (m_Kind == Kind::Plugin) {
            // Unlike startActivity, a plug-in call fails by throwing. The reset comes before the
            // throw, so one call fails, and that call is not recorded.
            if (S().failNextPluginCall) {
                const std::string failure = std::move(*S().failNextPluginCall);
                S().failNextPluginCall.reset();
                throw AndroidJavaException(failure);
            }
            S().pluginCalls.push_back({m_ClassName, method, ArgsText(args)});
            return;
        }
        throw AndroidJavaException("java.lang.NoSuchMethodError: no method " + method + " in " + m_ClassName);
    }

    static std::shared_ptr<AndroidJavaObject> NewIntent(const std::vector<AndroidValue>& args)
    {
        if (args.size() == 2 && std::holds_alternative<std::string>(args[0])) {
            const auto* held = std::get_if<std::shared_ptr<AndroidJavaObject>>(&args[1]);
            // Only a Uri object will do, and its text becomes the intent's data: action "VIEW"
            // with the Uri "app:start" gives an intent whose getDataString is "app:start".
            const auto* uri = held != nullptr ? dynamic_cast<const StandInObject*>(held->get()) : nullptr;
            if (uri != nullptr && uri->m_Kind == Kind::Uri) {
                return std::make_shared<StandInObject>(Kind::Intent, "android.content.Intent", uri->m_Text,
                                                       std::get<std::string>(args[0]));
            }
        }
        throw AndroidJavaException("java.lang.NoSuchMethodError: no such constructor of android.content.Intent");
    }

    std::optional<std::string> CallString(const std::string& method, const std::vector<AndroidValue>& args) override
    {
        if (m_Kind == Kind::Intent && method == "getDataString" && args.empty()) {
            // Empty text stands for Java's null, so an intent without data gives std::nullopt, not
            // an empty string.
            return m_Text.empty() ? std::nullopt : std::optional<std::string>(m_Text);
        }
        return AndroidJavaObject::CallString(method, args);
    }

    int GetStaticInt(const std::string& field) override
    {
        if (m_Kind == Kind::BuildVersion && field == "SDK_INT") {
            return S().sdkInt;
        }
        return AndroidJavaObject::GetStaticInt(field);
    }

    void RunOnUiThread(std::function<void()> runnable) override
    {
        if (m_Kind != Kind::Activity) {
            AndroidJavaObject::RunOnUiThread(std::move(runnable));
            return;
        }
        // Queued even when the caller is the UI thread itself. The runnable may not have run when
        // this returns, so what it captures must outlive the call.
        Ui().Post(std::move(runnable));
    }

    void SetStatic(const std::string& field, const AndroidValue& value) override
    {
        if (m_Kind == Kind::PluginClass && field == "mainActivity") {
            // The assignment is recorded among the plug-in calls, so its order relative to them
            // can be checked.
            S().pluginCalls.push_back({m_ClassName, "set mainActivity", ArgsText({value})});
            return;
        }
        AndroidJavaObject::SetStatic(field, value);
    }

private:
    Kind m_Kind;
    std::string m_ClassName;
    std::string m_Text;   // a URI's text, or an intent's data
    std::string m_Action; // an intent's action
};

} // namespace

// This and the three defaults below make a subclass that does not override them act like a Java
// class without the member. StandInObject falls back on them for kinds and names it does not
// handle.
void AndroidJavaObject::SetStatic(const std::string& field, const AndroidValue& value)
{
    (void)value;
    throw AndroidJavaException("java.lang.NoSuchFieldError: no static field " + field + " in " + ClassName());
}

int AndroidJavaObject::GetStaticInt(const std::string& field)
{
    throw AndroidJavaException("java.lang.NoSuchFieldError: no static field " + field + " in " + ClassName());
}

void AndroidJavaObject::RunOnUiThread(std::function<void()> /*runnable*/)
{
    throw AndroidJavaException("java.lang.NoSuchMethodError: no method runOnUiThread in " + ClassName());
}

std::optional<std::string> AndroidJavaObject::CallString(const std::string& method,
                                                         const std::vector<AndroidValue>& args)
{
    (void)args;
    throw AndroidJavaException("java.lang.NoSuchMethodError: no method " + method + " in " + ClassName());
}

const std::string& AndroidBridge::PlayerClassName()
{
    static const std::string name = "com.mirabon.platform.PlayerActivity";
    return name;
}

std::shared_ptr<AndroidJavaObject> AndroidBridge::FindClass(const std::string& className)
{
    // Each lookup makes a new object, so two lookups of one class raise the live count by two
    // until released.
    if (className == PlayerClassName()) {
        return std::make_shared<StandInObject>(StandInObject::Kind::PlayerClass, className);
    }
    if (className == "android.net.Uri") {
        return std::make_shared<StandInObject>(StandInObject::Kind::UriClass, className);
    }
    if (className == "android.os.Build$VERSION") {
        return std::make_shared<StandInObject>(StandInObject::Kind::BuildVersion, className);
    }
    if (className == "com.haldenway.util.ViewUtil") {
        return std::make_shared<StandInObject>(StandInObject::Kind::ViewUtilClass, className);
    }
    if (IsPluginClass(className)) {
        return std::make_shared<StandInObject>(StandInObject::Kind::PluginClass, className);
    }
    throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
}

std::shared_ptr<AndroidJavaObject> AndroidBridge::NewObject(const std::string& className,
                                                            const std::vector<AndroidValue>& args)
{
    // Intent is the only class that can be constructed; other objects come from FindClass and
    // calls on its results.
    if (className == "android.content.Intent") {
        return StandInObject::NewIntent(args);
    }
    throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
}

std::optional<std::string> AndroidBridge::ExceptionOccurred()
{
    // A copy; the exception stays pending, so asking again gives the same answer until it is
    // cleared.
    return S().pending;
}

void AndroidBridge::ExceptionDescribe()
{
    if (S().pending) {
        Core::Log(*S().pending);
    }
}

void AndroidBridge::ExceptionClear()
{
    S().pending.reset();
}

const std::string& AndroidBridge::PackageName()
{
    return S().packageName;
}
void AndroidBridge::SetPackageName(std::string packageName)
{
    S().packageName = std::move(packageName);
}
void AndroidBridge::SetOtherInstalledPackagesForTesting(std::vector<std::string> packages)
{
    S().others = std::move(packages);
}
int AndroidBridge::LiveReferenceCount()
{
    return S().live;
}

const std::vector<StartedActivity>& AndroidBridge::StartedActivitiesForTesting()
{
    // The list itself, not a copy: later starts show up in it and a reset empties it.
    return S().started;
}

void AndroidBridge::FailNextStartActivityForTesting(std::string exception)
{
    S().failNextStart = std::move(exception);
}

void AndroidBridge::ResetActivitiesForTesting()
{
    // Launch data and an unused failure go as well, so that they do not reach the next test.
    // Plug-in and ViewUtil records have their own resets.
    S().started.clear();
    S().launchIntentData.clear();
    S().pending.reset();
    S().failNextStart.reset();
}

void AndroidBridge::SetLaunchIntentDataForTesting(std::string data)
{
    S().launchIntentData = std::move(data);
}

const std::vector<PluginCall>& AndroidBridge::PluginCallsForTesting()
{
    return S().pluginCalls;
}

void AndroidBridge::FailNextPluginCallForTesting(std::string exception)
{
    S().failNextPluginCall = std::move(exception);
}

void AndroidBridge::ResetPluginCallsForTesting()
{
    S().pluginCalls.clear();
    S().failNextPluginCall.reset();
}

} // namespace Platform::Os

namespace Platform::Os {

void AndroidBridge::SetSdkIntForTesting(int level)
{
    S().sdkInt = level;
}

std::vector<ViewUtilCall> AndroidBridge::ViewUtilCallsForTesting()
{
    // Copied under the lock, since a runnable may add to the list while the caller reads.
    std::lock_guard lock(S().viewUtilMutex);
    return S().viewUtilCalls;
}

void AndroidBridge::DrainUiThreadForTesting()
{
    Ui().Drain();
}

void AndroidBridge::ResetViewUtilForTesting()
{
    // Drained first, because a runnable still queued could add its call after the clear. Draining
    // with the lock held could hang, as that runnable needs the same lock to finish.
    Ui().Drain();
    std::lock_guard lock(S().viewUtilMutex);
    S().viewUtilCalls.clear();
    // The level that State starts with; the two must be changed together.
    S().sdkInt = 30;
}

} // namespace Platform::Os
