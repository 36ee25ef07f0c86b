#include "platform/os/AndroidBridge.h"

#include <algorithm>

namespace Platform::Os {

namespace {

struct State {
    std::string packageName = "com.mirabon.zovudedu";
    std::vector<std::string> others;
    int live = 0;
};

State& S()
{
    static State s;
    return s;
}

class StandInObject final : public AndroidJavaObject {
public:
    enum class Kind { PlayerClass, Activity, PackageManager, PackageInfo };

    StandInObject(Kind kind, std::string className) : m_Kind(kind), m_ClassName(std::move(className)) { ++S().live; }
    ~StandInObject() override { --S().live; }

    const std::string& ClassName() const override { return m_ClassName; }

    std::shared_ptr<AndroidJavaObject> CallObject(const std::string& method,
                                                  const std::vector<AndroidValue>& args) override
    {
        if (m_Kind == Kind::Activity && method == "getPackageManager" && args.empty()) {
            return std::make_shared<StandInObject>(Kind::PackageManager, "android.content.pm.PackageManager");
        }
        if (m_Kind == Kind::PackageManager && method == "getPackageInfo" && args.size() == 2 &&
            std::holds_alternative<std::string>(args[0]) && std::holds_alternative<int>(args[1])) {
            const auto& id = std::get<std::string>(args[0]);
            const auto& others = S().others;
            const bool installed = (!id.empty() && id == S().packageName) ||
                                   (!id.empty() && std::find(others.begin(), others.end(), id) != others.end());
            if (!installed) {
                throw AndroidJavaException("android.content.pm.PackageManager$NameNotFoundException: " + id);
            }
            return std::make_shared<StandInObject>(Kind::PackageInfo, "android.content.pm.PackageInfo");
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

private:
    Kind m_Kind;
    std::string m_ClassName;
};

} // namespace

const std::string& AndroidBridge::PlayerClassName()
{
    static const std::string name = "com.mirabon.platform.PlayerActivity";
    return name;
}

std::shared_ptr<AndroidJavaObject> AndroidBridge::FindClass(const std::string& className)
{
    if (className == PlayerClassName()) {
        return std::make_shared<StandInObject>(StandInObject::Kind::PlayerClass, className);
    }
    throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
}

const std::string& AndroidBridge::PackageName() { return S().packageName; }
void AndroidBridge::SetPackageName(std::string packageName) { S().packageName = std::move(packageName); }
void AndroidBridge::SetOtherInstalledPackagesForTesting(std::vector<std::string> packages)
{
    S().others = std::move(packages);
}
int AndroidBridge::LiveReferenceCount() { return S().live; }

} // namespace Platform::Os
