#pragma once
// Opens the store page of an application on the platform the game runs on, so
// that the user can rate it or get it.

#include "libs/appservices/store/IStoreService.h"

#include <string>
#include <string_view>

namespace com::mirabon::store {

class StoreService : public IStoreService {
public:
    // The maker's affiliate token on the App Store.
    static constexpr std::string_view AffiliateToken = "Qm7xTr";

    bool IsOnStore(const IApp& app) const override;
    void OpenRateDialog(const IApp& app) override;
    void OpenBuyAppDialog(const IApp& app) override;

    static void OpenRateDialogIOS(const std::string& appId);
    static void OpenRateDialogOSX(const std::string& appId);
    static void OpenRateDialogMetro(const std::string& packageFamilyName);
    static void OpenAppstoreSiteIOS(const std::string& appId);
    // The in-app store sheet of iOS; nothing here.
    static void OpenAppStoreDialogIOS(const std::string& appID);
    static void OpenAppStoreDialogPopupIOS(const std::string& appID);
    static void OpenURL(const std::string& url);

    // Only on Android: the page of the Android store the build belongs to.
    void OpenRateDialogAndroid(const std::string& appName);
    void OpenRateDialogAndroidGooglePlay(const std::string& appName);
    void OpenRateDialogAndroidAmazon(const std::string& appName);
    void OpenRateDialogAndroidAndroidPit(const std::string& appName);
    // Starts a view activity for the address; a failure is logged, never thrown.
    void AndroidStartActionViewActivity(const std::string& uri);

    // The links opened for each store.
    static std::string AppStoreLink(const std::string& appId);
    static std::string MacAppStoreLink(const std::string& appId);
    static std::string WindowsStoreReviewLink(const std::string& packageFamilyName);
    static std::string GooglePlayLink(const std::string& appId);
    static std::string AmazonLink(const std::string& appId);
    static std::string AndroidPitLink(const std::string& appId);
};

} // namespace com::mirabon::store
