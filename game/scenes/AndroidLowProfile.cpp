/*
 * Routes the start, a resume and a focus gain into Dim, which checks the SDK level and hands
 * DimOnUiThread to the activity's UI thread. That function may run after Dim has returned, so it
 * looks up the activity again and shares only the two static atomics with the component.
 */
#include "game/scenes/AndroidLowProfile.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/engine/GameObject.h"
#include "platform/os/AndroidBridge.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

constexpr const char* ViewUtilClass = "com.haldenway.util.ViewUtil";

void DimOnUiThread()
{
    using Platform::Os::AndroidBridge;
    auto activity = AndroidBridge::FindClass(AndroidBridge::PlayerClassName())->GetStaticObject("currentActivity");
    auto window = activity->CallObject("getWindow");
    auto view = window->CallObject("getDecorView");
    auto util = AndroidBridge::FindClass(ViewUtilClass);
    // Reading and clearing in one step lets only the first of several queued calls register the
    // view.
    if (AndroidLowProfile::registerOnce.exchange(false)) {
        util->Call("register", {view});
    }
    // Read when the call runs, not when it is posted: a pause that comes in between still keeps
    // the flags from being set.
    if (!AndroidLowProfile::isPaused) {
        util->Call("setImmersiveModeSticky", {view});
    }
}

} // namespace

void AndroidLowProfile::Log(const std::string& msg)
{
    Platform::Core::Log(">>> " + msg);
}

void AndroidLowProfile::Start()
{
    Log("AndroidLowProfile.Dim()");
    Dim();
}

void AndroidLowProfile::OnApplicationPause(bool paused)
{
    Log(name() + " OnApplicationPause " + (paused ? "True" : "False"));
    // Stored before Dim, since the UI thread would otherwise still see true on a resume and skip
    // the immersive mode.
    isPaused = paused;
    if (!paused) {
        Dim();
    }
}

void AndroidLowProfile::OnApplicationFocus(bool hasFocus)
{
    Log(name() + " OnApplicationFocus " + (hasFocus ? "True" : "False"));
    if (hasFocus) {
        Dim();
    }
}

void AndroidLowProfile::Dim()
{
    const int level = GetSDKLevel();
    Log("SDK_INT: " + std::to_string(level));
    // At level 10 nothing is posted; at 11 the call goes on.
    if (level < 11) {
        return;
    }
    using Platform::Os::AndroidBridge;
    auto activity = AndroidBridge::FindClass(AndroidBridge::PlayerClassName())->GetStaticObject("currentActivity");
    activity->RunOnUiThread(DimOnUiThread);
}

int AndroidLowProfile::GetSDKLevel()
{
    const int value = Platform::Os::AndroidBridge::FindClass("android.os.Build$VERSION")->GetStaticInt("SDK_INT");
    Log("SDK_INT: " + std::to_string(value));
    return value;
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Scenes::AndroidLowProfile", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Scenes::AndroidLowProfile::ResetStatics(); });
} // namespace
