/*
 * Turns an app's id into a store link and opens it in the way the running platform needs. The
 * dialogs switch on the platform and take the matching id from the app. On iOS and macOS the link
 * goes through OpenURL to the browser; on Android a second switch picks the store the build
 * belongs to, and the link goes out as a view intent over the Java bridge. The object holds no
 * state: platform and Android store are asked anew on each call. The link builders insert the id
 * unchanged.
 */
#include "libs/appservices/store/StoreService.h"

#include "libs/appservices/store/OSes.h"
#include "libs/appservices/store/ResourceBasedAndroidStoreService.h"

#include "platform/core/Log.h"
#include "platform/os/AndroidBridge.h"
#include "platform/os/Browser.h"
#include "platform/os/RuntimePlatform.h"

namespace com::mirabon::store {

using Platform::Os::RuntimePlatform;

namespace {

RuntimePlatform Current()
{
    return Platform::Os::Runtime::platform();
}

} // namespace

std::string StoreService::AppStoreLink(const std::string& appId)
{
    // AffiliateToken is a string_view, hence the explicit std::string before it is joined to the
    // rest.
    return "itms-apps://itunes.apple.com/app/id" + appId + "?at=" + std::string(AffiliateToken);
}

std::string StoreService::MacAppStoreLink(const std::string& appId)
{
    return "macappstore://itunes.apple.com/app/id" + appId;
}

std::string StoreService::WindowsStoreReviewLink(const std::string& packageFamilyName)
{
    return "ms-windows-store:REVIEW?PFN=" + packageFamilyName;
}

std::string StoreService::GooglePlayLink(const std::string& appId)
{
    // The market scheme is handled by an installed store app, not by a web server. Where no app
    // takes it, the start fails and AndroidStartActionViewActivity logs it.
    return "market://details?id=" + appId;
}

// Over https: the store's web page carries nothing that needs plain http.
std::string StoreService::AmazonLink(const std::string& appId)
{
    return "https://www.amazon.com/gp/mas/dl/android?p=" + appId;
}

std::string StoreService::AndroidPitLink(const std::string& appId)
{
    return "appcenter://package/" + appId;
}

bool StoreService::IsOnStore(const IApp& app) const
{
    switch (Current()) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::WindowsEditor:
        // The editors answer true whatever ids the app has.
        return true;
    case RuntimePlatform::IPhonePlayer:
        // An empty id means that the app is not in this store. Only IsOnStore looks at that;
        // OpenRateDialog opens a link even with an empty id, so a caller that cares must ask here
        // first.
        return !app.GetAppIdIOS().empty();
    case RuntimePlatform::Android:
        return !app.GetAppIdAndroid().empty();
    case RuntimePlatform::OSXPlayer:
        return !app.GetAppIdOSX().empty();
    default:
        // Any other platform answers false, even for an app that has all its ids.
        return false;
    }
}

void StoreService::OpenRateDialog(const IApp& app)
{
    switch (Current()) {
    case RuntimePlatform::IPhonePlayer:
        OpenRateDialogIOS(app.GetAppIdIOS());
        break;
    case RuntimePlatform::Android:
        OpenRateDialogAndroid(app.GetAppIdAndroid());
        break;
    case RuntimePlatform::OSXPlayer:
        OpenRateDialogOSX(app.GetAppIdOSX());
        break;
    default:
        break;
    }
}

void StoreService::OpenBuyAppDialog(const IApp& app)
{
    // iOS leaves before OpenRateDialog, so buying opens no link there. On every other platform
    // buying and rating take the same path.
    if (Current() == RuntimePlatform::IPhonePlayer) {
        OpenAppStoreDialogIOS(app.GetAppIdIOS());
        return;
    }
    OpenRateDialog(app);
}

void StoreService::OpenRateDialogIOS(const std::string& appId)
{
    OpenURL(AppStoreLink(appId));
}

void StoreService::OpenRateDialogOSX(const std::string& appId)
{
    OpenURL(MacAppStoreLink(appId));
}

void StoreService::OpenRateDialogMetro(const std::string& packageFamilyName)
{
    OpenURL(WindowsStoreReviewLink(packageFamilyName));
}

void StoreService::OpenAppstoreSiteIOS(const std::string& appId)
{
    // Logged before the link is opened, and on whatever platform this is called; nothing here
    // checks for iOS.
    Platform::Core::LogWarning("SystemInfo.operatingSystem = " + OSes::GetOperatingSystemVersion());
    OpenURL(AppStoreLink(appId));
}

void StoreService::OpenAppStoreDialogIOS(const std::string& appID)
{
    (void)appID;
}

void StoreService::OpenAppStoreDialogPopupIOS(const std::string& appID)
{
    (void)appID;
}

void StoreService::OpenURL(const std::string& url)
{
    Platform::Core::Log("opening " + url);
    Platform::Os::Browser::OpenUrl(url);
}

void StoreService::OpenRateDialogAndroid(const std::string& appName)
{
    // OpenRateDialog has already checked the platform, but this method can also be called
    // directly. Elsewhere it returns before the store is looked up or the Java bridge is used.
    if (Current() != RuntimePlatform::Android) {
        return;
    }
    // An unknown override makes GetAndroidStore throw; the exception passes through to the caller
    // and nothing is opened. The switch has no default, so a compiler that warns about unhandled
    // enumerators can point here when a store is added.
    switch (ResourceBasedAndroidStoreService::GetAndroidStore()) {
    case AndroidStore::GooglePlay:
        OpenRateDialogAndroidGooglePlay(appName);
        break;
    case AndroidStore::Amazon:
        OpenRateDialogAndroidAmazon(appName);
        break;
    case AndroidStore::AndroidPit:
        OpenRateDialogAndroidAndroidPit(appName);
        break;
    }
}

void StoreService::OpenRateDialogAndroidGooglePlay(const std::string& appName)
{
    AndroidStartActionViewActivity(GooglePlayLink(appName));
}

void StoreService::OpenRateDialogAndroidAmazon(const std::string& appName)
{
    AndroidStartActionViewActivity(AmazonLink(appName));
}

void StoreService::OpenRateDialogAndroidAndroidPit(const std::string& appName)
{
    AndroidStartActionViewActivity(AndroidPitLink(appName));
}

void StoreService::AndroidStartActionViewActivity(const std::string& uri)
{
    using Platform::Os::AndroidBridge;
    using Platform::Os::AndroidJavaObject;
    // Every reference taken here is released when it goes out of scope, also on a failure.
    bool failed = false;
    // Keeps the message beyond the catch block, because the reporting below must first see whether
    // a Java exception is still pending.
    std::string thrown;
    try {
        const auto player = AndroidBridge::FindClass(AndroidBridge::PlayerClassName());
        const std::shared_ptr<AndroidJavaObject> activity = player->GetStaticObject("currentActivity");
        if (!activity) {
            // Uses the bridge's own exception type so that a missing activity is caught and logged
            // like a failure on the Java side.
            throw Platform::Os::AndroidJavaException("java.lang.NullPointerException: no current activity");
        }
        // Together with the next two steps this is Java's startActivity(new Intent(ACTION_VIEW,
        // Uri.parse(uri))). The intent takes a Uri object and not text, so the parsing has to come
        // first.
        const std::shared_ptr<AndroidJavaObject> parsed =
            AndroidBridge::FindClass("android.net.Uri")->CallObject("parse", {uri});
        const std::shared_ptr<AndroidJavaObject> intent =
            AndroidBridge::NewObject("android.content.Intent", {std::string("android.intent.action.VIEW"), parsed});
        activity->Call("startActivity", {intent});
    } catch (const Platform::Os::AndroidJavaException& e) {
        failed = true;
        thrown = e.what();
    }
    // A pending Java exception must be cleared before further JNI work, so it is looked for even
    // when nothing was caught, and described before the clearing discards it. The other branch
    // covers a failure known only from the caught C++ exception. The else keeps one failure from
    // being reported as an error twice.
    if (AndroidBridge::ExceptionOccurred()) {
        Platform::Core::LogError("Exception occurred while attempting to start the activity");
        AndroidBridge::ExceptionDescribe();
        AndroidBridge::ExceptionClear();
    } else if (failed) {
        Platform::Core::LogError("Exception occurred while attempting to start the activity");
        Platform::Core::Log(thrown);
    }
}

} // namespace com::mirabon::store
