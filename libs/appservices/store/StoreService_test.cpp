/*
 * Checks the store choice, the configuration, the links and the iOS version guard without opening
 * a real browser or store. The fixture puts a temporary folder ahead of the shipped resources,
 * records the addresses given to the browser and resets the recorded Android activities. Tests
 * then write resources, set an override or pretend a platform, and compare the logs, the opened
 * links and the started intents. All of these hooks are process-wide, so TearDown has to undo them
 * or they would reach the next test.
 */
#include "libs/appservices/buildenv/BuildEnv.h"
#include "libs/appservices/store/AppConfigService.h"
#include "libs/appservices/store/OSes.h"
#include "libs/appservices/store/ResourceBasedAndroidStoreService.h"
#include "libs/appservices/store/StoreService.h"

#include "platform/engine/Resources.h"
#include "platform/io/TestFolder.h"
#include "platform/os/AndroidBridge.h"
#include "platform/os/Browser.h"
#include "platform/os/RuntimePlatform.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace com::mirabon::store;
using Platform::Core::LogType;
using Platform::Engine::Resources;
using Platform::Os::AndroidBridge;
using Platform::Os::Browser;
using Platform::Os::Runtime;
using Platform::Os::RuntimePlatform;

// The resources of each test come from its own folder first, then the shipped ones.
class Store : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        // Saved before the roots are replaced, so that TearDown can put them back.
        m_Roots = Resources::Roots();
        std::vector<std::string> roots{Folder().string()};
        roots.insert(roots.end(), m_Roots.begin(), m_Roots.end());
        Resources::SetRoots(roots);
        // Empty settings in the first root hide the shipped ones, so ANDROID_STORE is absent until
        // a test writes it.
        WriteResource("BuildEnv.json", "{}");
        // The opener captures the fixture, so TearDown must remove it before the fixture is
        // destroyed. Returning true reports each link as opened.
        Browser::SetOpenerForTesting([this](const std::string& url) {
            m_Opened.push_back(url);
            return true;
        });
        AndroidBridge::ResetActivitiesForTesting();
    }

    void TearDown() override
    {
        ResourceBasedAndroidStoreService::OverrideAndroidStore(std::nullopt);
        Runtime::SetPlatformForTesting(std::nullopt);
        Browser::SetOpenerForTesting({});
        AndroidBridge::ResetActivitiesForTesting();
        Resources::SetRoots(m_Roots);
        // Comes after SetRoots so that the build settings are refreshed against the restored roots
        // and keep nothing from this test's folder.
        HLDN::Core::BuildEnv::Refresh();
        TestFolder::TearDown();
    }

    void WriteResource(const std::string& relative, const std::string& text)
    {
        std::filesystem::create_directories((Folder() / relative).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Refresh runs.
        std::ofstream(Folder() / relative) << text;
        HLDN::Core::BuildEnv::Refresh();
    }

    // Looks for one entry with exactly this type and full text, anywhere in the log; it says
    // nothing about order or repeats.
    bool Logged(LogType type, const std::string& message) const
    {
        for (const auto& [t, m] : m_Logs) {
            if (t == type && m == message) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> m_Opened;

private:
    std::vector<std::string> m_Roots;
};

TEST_F(Store, WithoutSettingOrOverrideTheStoreIsGooglePlayAndTheAssumptionIsLogged)
{
    // The fixture's settings are empty, so this takes the branch for an absent key: a plain log
    // line and no error.
    EXPECT_EQ(ResourceBasedAndroidStoreService::GetAndroidStore(), AndroidStore::GooglePlay);
    EXPECT_TRUE(Logged(LogType::Log, "No AndroidStore found. Assuming GooglePlay"));
    EXPECT_EQ(CountLogs(LogType::Error), 0);
}

TEST_F(Store, TheBuildSettingNamesTheStoreExactly)
{
    WriteResource("BuildEnv.json", R"({"ANDROID_STORE": "Amazon"})");
    EXPECT_EQ(ResourceBasedAndroidStoreService::GetAndroidStore(), AndroidStore::Amazon);
    EXPECT_EQ(CountLogs(LogType::Error), 0);

    // Only the case differs. The name is rejected and the default used, and the message quotes it
    // twice: once as the text read, once from the exception.
    WriteResource("BuildEnv.json", R"({"ANDROID_STORE": "amazon"})");
    EXPECT_EQ(ResourceBasedAndroidStoreService::GetAndroidStore(), AndroidStore::GooglePlay);
    EXPECT_TRUE(Logged(LogType::Error, "Couldn't read or convert storepref 'amazon' to AndroidStore enum: "
                                       "amazon not a known AndroidStore"));

    // A null setting is a failed read: no text to quote.
    m_Logs.clear();
    WriteResource("BuildEnv.json", R"({"ANDROID_STORE": null})");
    EXPECT_EQ(ResourceBasedAndroidStoreService::GetAndroidStore(), AndroidStore::GooglePlay);
    // The log was cleared above, so the error about 'amazon' is not counted. This is an ASSERT
    // because the next line reads the last entry, which must exist.
    ASSERT_EQ(CountLogs(LogType::Error), 1);
    // rfind from position 0 tests for a prefix; the reason that follows it is left open.
    EXPECT_EQ(m_Logs.back().second.rfind("Couldn't read or convert storepref '' to AndroidStore enum: ", 0), 0u);
}

TEST_F(Store, AnOverrideWinsOverTheSettingAndIsCheckedWhenRead)
{
    WriteResource("BuildEnv.json", R"({"ANDROID_STORE": "Amazon"})");
    ResourceBasedAndroidStoreService::OverrideAndroidStore("AndroidPit");
    EXPECT_EQ(ResourceBasedAndroidStoreService::GetAndroidStore(), AndroidStore::AndroidPit);
    EXPECT_TRUE(Logged(LogType::Log, "Returning overriden value: AndroidPit"));

    // Setting an unknown name succeeds; only the read below throws. The build setting still says
    // Amazon, so this also shows that a bad override does not fall back to it.
    ResourceBasedAndroidStoreService::OverrideAndroidStore("Zeta");
    try {
        ResourceBasedAndroidStoreService::GetAndroidStore();
        FAIL() << "an unknown override was accepted";
    } catch (const UnknownAndroidStoreException& e) {
        EXPECT_STREQ(e.what(), "Zeta not a known AndroidStore");
    }

    // With the override gone, the setting written at the start counts again.
    ResourceBasedAndroidStoreService::OverrideAndroidStore(std::nullopt);
    EXPECT_EQ(ResourceBasedAndroidStoreService::GetAndroidStore(), AndroidStore::Amazon);
}

TEST_F(Store, OlderStoreResourcesAreReportedButNotUsed)
{
    WriteResource("HLDN_Store/AndroidStore.txt", "  Amazon \n");
    WriteResource("AndroidStore.txt", "AndroidPit");
    EXPECT_EQ(ResourceBasedAndroidStoreService::ReadResource("HLDN_Store/AndroidStore"), "Amazon");
    EXPECT_EQ(ResourceBasedAndroidStoreService::ReadResource("Nowhere/AndroidStore"), std::nullopt);
    // The direct read above has already logged "Found resource", so the log is emptied to make
    // sure that the line expected below comes from IdentifyAndroidStore.
    m_Logs.clear();

    // The two older resources name Amazon and AndroidPit, yet the answer is the default, because
    // there is no build setting.
    EXPECT_EQ(ResourceBasedAndroidStoreService::IdentifyAndroidStore(), AndroidStore::GooglePlay);
    EXPECT_TRUE(Logged(LogType::Log, "Found resource under HLDN_Store/AndroidStore"));
    EXPECT_TRUE(Logged(LogType::Error, "We haven't migrated the HLDN_Store/AndroidStore generation. Clean up"));
    EXPECT_TRUE(Logged(LogType::Error, "We haven't migrated the AndroidStore generation. Clean up"));
}

TEST_F(Store, TheShippedConfigurationIsHandedOutAsCopies)
{
    // The test's folder holds no such asset, so the search goes on to the shipped resources.
    AppConfigService service;
    const auto first = service.GetAppConfig();
    const auto second = service.GetAppConfig();
    // Compares the pointers: two calls must give two objects, while the values below agree.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetAppName(), "Zovudedu");
    EXPECT_EQ(first->GetAppIdAndroid(), second->GetAppIdAndroid());
    EXPECT_FALSE(first->GetAppIdIOS().empty());
    EXPECT_FALSE(first->GetAppIdWinRT().empty());
}

TEST_F(Store, AMissingConfigurationFailsTheService)
{
    // Drops the shipped roots altogether; with them still in place the shipped asset would be
    // found.
    Resources::SetRoots({Folder().string()});
    try {
        AppConfigService service;
        FAIL() << "built without its asset";
    } catch (const AppConfigMissingException& e) {
        EXPECT_STREQ(e.what(), "Resources/HLDN_Store/AppConfig.asset missing");
    }
}

// An app whose ids a test sets.
struct Ids {
    // The default of each member lets a test name just the ids it needs. Designated initialisers
    // must follow this order of declaration.
    std::string ios = {}, android = {}, osx = {}, winrt = {};
};
struct App : IApp {
    explicit App(Ids appIds = {}) : ids(std::move(appIds)) {}
    Ids ids;
    std::string GetAppName() const override { return "Zovudedu"; }
    std::string GetAppIdIOS() const override { return ids.ios; }
    std::string GetAppIdAndroid() const override { return ids.android; }
    std::string GetAppIdOSX() const override { return ids.osx; }
    std::string GetAppIdWinRT() const override { return ids.winrt; }
};

TEST_F(Store, IsOnStoreByPlatformAndItsId)
{
    struct Case {
        RuntimePlatform platform;
        Ids ids;
        bool expected;
    };
    // Each player platform looks at its own id: an iPhone with only an Android id is not on the
    // store. The editors need no id, and Linux answers false with all four set.
    const Case cases[] = {
        {RuntimePlatform::OSXEditor, {}, true},
        {RuntimePlatform::WindowsEditor, {}, true},
        {RuntimePlatform::IPhonePlayer, {.ios = "1"}, true},
        {RuntimePlatform::IPhonePlayer, {.android = "a"}, false},
        {RuntimePlatform::Android, {.android = "a"}, true},
        {RuntimePlatform::Android, {.ios = "1"}, false},
        {RuntimePlatform::OSXPlayer, {.osx = "2"}, true},
        {RuntimePlatform::OSXPlayer, {}, false},
        {RuntimePlatform::LinuxPlayer, {.ios = "1", .android = "a", .osx = "2", .winrt = "w"}, false},
    };
    StoreService service;
    for (const Case& c : cases) {
        Runtime::SetPlatformForTesting(c.platform);
        // The platform's name is added to a failure because all cases share this line.
        EXPECT_EQ(service.IsOnStore(App(c.ids)), c.expected) << Platform::Os::RuntimePlatformName(c.platform);
    }
}

TEST_F(Store, RatingOpensThePlatformsStorePage)
{
    StoreService service;
    const App app({.ios = "6450000001", .android = "com.mirabon.zovudedu", .osx = "6450000002", .winrt = "Pfn_1"});

    Runtime::SetPlatformForTesting(RuntimePlatform::IPhonePlayer);
    service.OpenRateDialog(app);
    service.OpenBuyAppDialog(app); // the in-app sheet: nothing opens
    Runtime::SetPlatformForTesting(RuntimePlatform::OSXPlayer);
    service.OpenRateDialog(app);
    // On macOS buying takes the rating path, so the same link is expected twice.
    service.OpenBuyAppDialog(app);
    Runtime::SetPlatformForTesting(RuntimePlatform::LinuxPlayer);
    service.OpenRateDialog(app);
    // Called directly, since the dialogs have no case that leads here. It does not check the
    // platform, so it opens its link even while Linux is set.
    StoreService::OpenRateDialogMetro(app.ids.winrt);

    const std::vector<std::string> expected = {
        "itms-apps://itunes.apple.com/app/id6450000001?at=Qm7xTr",
        "macappstore://itunes.apple.com/app/id6450000002",
        "macappstore://itunes.apple.com/app/id6450000002",
        "ms-windows-store:REVIEW?PFN=Pfn_1",
    };
    // Comparing the whole list also proves what did not open: six calls leave four links, as
    // buying on iOS and rating on Linux add none.
    EXPECT_EQ(m_Opened, expected);
    EXPECT_TRUE(Logged(LogType::Log, "opening ms-windows-store:REVIEW?PFN=Pfn_1"));
    EXPECT_TRUE(AndroidBridge::StartedActivitiesForTesting().empty());
}

TEST_F(Store, TheAppStoreSiteOpensWithTheSystemLoggedAndThePopupOpensNothing)
{
    // No platform is set, because neither of these static methods asks for it.
    StoreService::OpenAppstoreSiteIOS("6450000001");
    StoreService::OpenAppStoreDialogPopupIOS("6450000001");
    EXPECT_EQ(m_Opened, std::vector<std::string>{"itms-apps://itunes.apple.com/app/id6450000001?at=Qm7xTr"});
    // The expected text is built from the same call as the logged one, so the test does not depend
    // on the system it runs on.
    EXPECT_TRUE(Logged(LogType::Warning, "SystemInfo.operatingSystem = " + OSes::GetOperatingSystemVersion()));
    EXPECT_TRUE(AndroidBridge::StartedActivitiesForTesting().empty());
}

TEST_F(Store, OnAndroidTheStoresLinkGoesToAViewIntent)
{
    StoreService service;
    Runtime::SetPlatformForTesting(RuntimePlatform::Android);
    struct Case {
        std::optional<std::string> store;
        std::string appId;
        std::string uri;
    };
    const Case cases[] = {
        {std::nullopt, "com.mirabon.zovudedu", "market://details?id=com.mirabon.zovudedu"},
        {"Amazon", "com.mirabon.zovudedu", "https://www.amazon.com/gp/mas/dl/android?p=com.mirabon.zovudedu"},
        {"AndroidPit", "com.mirabon.zovudedu", "appcenter://package/com.mirabon.zovudedu"},
        // Not on the store, and still the intent goes out with an empty id.
        {std::nullopt, "", "market://details?id="},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the single activity expected below belongs to this case
        // and not to an earlier one.
        AndroidBridge::ResetActivitiesForTesting();
        // A case without a store removes the previous override; with empty settings the choice is
        // then Google Play.
        ResourceBasedAndroidStoreService::OverrideAndroidStore(c.store);
        service.OpenRateDialog(App({.android = c.appId}));
        // An ASSERT, because the next lines read the first element.
        ASSERT_EQ(AndroidBridge::StartedActivitiesForTesting().size(), 1u) << c.uri;
        EXPECT_EQ(AndroidBridge::StartedActivitiesForTesting()[0].action, "android.intent.action.VIEW");
        EXPECT_EQ(AndroidBridge::StartedActivitiesForTesting()[0].uri, c.uri);
    }
    // On Android the link goes through the bridge alone, never through the browser.
    EXPECT_TRUE(m_Opened.empty());
    // A count of zero shows that every Java reference taken during the four starts was released.
    EXPECT_EQ(AndroidBridge::LiveReferenceCount(), 0);
}

TEST_F(Store, AFailedStartIsLoggedAndCleared)
{
    StoreService service;
    // Fails just the next start. No platform is set, because AndroidStartActionViewActivity itself
    // does not check it.
    AndroidBridge::FailNextStartActivityForTesting("android.content.ActivityNotFoundException: no market");
    service.AndroidStartActionViewActivity("market://details?id=x");
    EXPECT_TRUE(Logged(LogType::Error, "Exception occurred while attempting to start the activity"));
    EXPECT_TRUE(Logged(LogType::Log, "android.content.ActivityNotFoundException: no market"));
    // None means that no Java exception is left pending, which the second start below relies on.
    EXPECT_EQ(AndroidBridge::ExceptionOccurred(), std::nullopt);
    EXPECT_TRUE(AndroidBridge::StartedActivitiesForTesting().empty());
    EXPECT_EQ(AndroidBridge::LiveReferenceCount(), 0);

    // The next start goes through.
    service.AndroidStartActionViewActivity("market://details?id=x");
    // Only the second start is recorded, so the count is 1 and not 2.
    EXPECT_EQ(AndroidBridge::StartedActivitiesForTesting().size(), 1u);
}

TEST_F(Store, IOSVersionQuestionsFailElsewhere)
{
    // Built at run time, because the message ends with the description of the system running the
    // test. No platform is set, so this must run on a system other than iOS.
    const std::string expected = "Operation not meaningful on " + OSes::GetOperatingSystemVersion();
    try {
        OSes::GetIOSVersionAsString();
        FAIL() << "answered on " << OSes::GetOperatingSystemVersion();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.what(), expected);
    }
    // The comparison asks for the running version first, so it meets the same guard before any
    // part is compared.
    EXPECT_THROW(OSes::CompareIOSVersionTo("16.0"), InvalidOperationException);
}

} // namespace
