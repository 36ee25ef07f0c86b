// The online services' settings from the environment, and the login session
// that the container restores at start from the data folder's secure store.

#include "accounts/composition/OnlineServicesInstaller.h"

#include "libs/loginaccess/LoginAccessController.h"
#include "libs/persistence/SecureDataStorage.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SecureStore.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Mirabon::AccountServices::OnlineServicesInstaller;
using Mirabon::AccountServices::OnlineServicesSettings;
using Mirabon::AccountServices::Login::Controllers::IUserTypeManager;
using Mirabon::AccountServices::Login::Controllers::UserType;

// Each variable that FromEnvironment reads has to be listed here; one left out could carry a value
// from the developer's shell, or from an earlier test, into a case.
const std::vector<const char*> Variables = {
    OnlineServicesSettings::UserBackendVariable,  OnlineServicesSettings::CloudStorageVariable,
    OnlineServicesSettings::CertificatesVariable, OnlineServicesSettings::AuthorizationVariable,
    OnlineServicesSettings::TokenVariable,        OnlineServicesSettings::RevocationVariable,
    OnlineServicesSettings::ClientIdVariable,     OnlineServicesSettings::RedirectVariable,
};

class OnlineSettings : public ::testing::Test {
protected:
    // Clearing before guards against the outer environment, clearing after against leaks into
    // later tests of the same process.
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        for (const char* name : Variables) {
            ::unsetenv(name);
        }
    }
};

TEST_F(OnlineSettings, TheServicesAreOnlineOnlyWithBothTheUserBackendAndTheCloudStoreNamed)
{
    struct Case {
        const char* users;
        const char* cloud;
        bool online;
    };
    // The fourth row names a variable that is set but empty, which must count the same as one not
    // set at all.
    const Case cases[] = {
        {nullptr, nullptr, false},
        {"https://127.0.0.1:1", nullptr, false},
        {nullptr, "https://127.0.0.1:2/", false},
        {"", "https://127.0.0.1:2/", false},
        {"https://127.0.0.1:1", "https://127.0.0.1:2/", true},
    };
    for (const auto& c : cases) {
        // Without this, the second row's user backend would still be set when the third row adds
        // the cloud store, and that row would come out online.
        Clear();
        if (c.users != nullptr) {
            ::setenv(OnlineServicesSettings::UserBackendVariable, c.users, 1);
        }
        if (c.cloud != nullptr) {
            ::setenv(OnlineServicesSettings::CloudStorageVariable, c.cloud, 1);
        }
        EXPECT_EQ(OnlineServicesSettings::FromEnvironment().has_value(), c.online)
            << (c.users ? c.users : "(none)") << " / " << (c.cloud ? c.cloud : "(none)");
    }

    ::setenv(OnlineServicesSettings::TokenVariable, "https://127.0.0.1:3/token", 1);
    ::setenv(OnlineServicesSettings::ClientIdVariable, "game", 1);
    ::setenv(OnlineServicesSettings::CertificatesVariable, "/tmp/ca.pem", 1);
    // The table's last row leaves both addresses set, and this part builds on them. A row added
    // after it that is not online would make the assertion below fail.
    const auto settings = OnlineServicesSettings::FromEnvironment();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->userBackend, "https://127.0.0.1:1");
    EXPECT_EQ(settings->cloudStorage, "https://127.0.0.1:2/");
    EXPECT_EQ(settings->trustedCertificates, "/tmp/ca.pem");
    EXPECT_EQ(settings->oauth.tokenEndpoint, "https://127.0.0.1:3/token");
    EXPECT_EQ(settings->oauth.clientId, "game");
    EXPECT_EQ(settings->oauth.authorizationEndpoint, "") << "an unnamed endpoint stays empty, never a built-in one";
}

// A container with the online services on a data folder of the test's own.
class RestoredSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
        // The folder carries the test's name, so the tests do not share files, and it is emptied
        // first in case an aborted run left something behind.
        folder = (base != nullptr ? fs::path(base) : fs::temp_directory_path()) / "RestoredSession" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The path must be set before Start, because the installer opens its secure store from
        // DataFolder::Path. The fixture opens a store on the same folder, through which a test
        // plants a session and looks at what is left of it.
        Platform::Io::DataFolder::SetPath(folder);
        store = std::make_shared<HLDN::Persistence::SecureDataStorage>(Platform::Io::SecureStore::Open(folder));
        // Loopback addresses keep a stray request on this machine.
        settings.userBackend = "https://127.0.0.1:9";
        settings.cloudStorage = "https://127.0.0.1:9/";
    }
    void TearDown() override
    {
        // The secure store need not be a file in the test's folder, so emptying the folder might
        // not forget the session; the key is deleted by name.
        store->DeleteKey(HLDN::LoginAccess::LoginAccessController::SaveKey);
        container.Dispose();
        // The certificates, the data folder and the engine world outlive the container, so they
        // are put back for the tests that follow.
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Platform::Io::DataFolder::Reset();
        Platform::Engine::World::Reset();
    }
    // Called by the tests and not by SetUp, so that a session can be stored first: Initialize runs
    // SessionRestore, and a session stored later would not be picked up by this container.
    void Start()
    {
        container.Install<OnlineServicesInstaller>(settings);
        container.Initialize();
        login = container.Resolve<HLDN::LoginAccess::ILoginAccessController>();
    }
    UserType TypeNow() { return container.Resolve<IUserTypeManager>()->GetUserType(); }

    fs::path folder;
    std::shared_ptr<HLDN::Persistence::SecureDataStorage> store;
    OnlineServicesSettings settings;
    Platform::Di::DiContainer container;
    std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> login;
};

TEST_F(RestoredSession, TheStoredUserIsSignedInAtStartWithTheTypeOfTheirRecord)
{
    struct Case {
        const char* userInfo;
        UserType type;
    };
    // The "$type" entry names the class of the decoded record, and it is this class that
    // LoginUserTypeManager tests, not a field such as the id.
    const Case cases[] = {
        {R"({"$type":"HLDN.Backend.UserBackend.UserTeacherInfo, Mirabon.UserBackend","first_name":"Ines",)"
         R"("last_name":"Roy","email":"ines@example.org","id":"t9"})",
         UserType::Teacher},
        {R"({"$type":"HLDN.Backend.UserBackend.UserStudentInfo, Mirabon.UserBackend","identifier":"kim","id":"kid"})",
         UserType::Student},
    };
    for (const auto& c : cases) {
        // The token is null, so the case also shows that a stored record alone is enough to count
        // as signed in.
        store->SetString(HLDN::LoginAccess::LoginAccessController::SaveKey,
                         std::string(R"({"token":null,"userInfo":)") + c.userInfo + "}");
        // Each record needs a start of its own after it is stored, hence a new container per case
        // in place of the fixture's.
        Platform::Di::DiContainer fresh;
        fresh.Install<OnlineServicesInstaller>(settings);
        fresh.Initialize();
        const auto restored = fresh.Resolve<HLDN::LoginAccess::ILoginAccessController>();
        ASSERT_TRUE(restored->LoggedIn()) << c.userInfo;
        EXPECT_EQ(fresh.Resolve<IUserTypeManager>()->GetUserType(), c.type) << c.userInfo;
        fresh.Dispose();
    }
}

TEST_F(RestoredSession, NobodyStoredIsAStudentSignedOut)
{
    // An empty store is not an error: no user is loaded, and the type manager falls back to
    // Student.
    Start();
    EXPECT_FALSE(login->LoggedIn());
    EXPECT_EQ(TypeNow(), UserType::Student);
}

TEST_F(RestoredSession, AStoredSessionThatCannotBeReadIsDeletedAndNeverQuotedInTheLog)
{
    // The JSON breaks off after the refresh token's name, so it cannot be decoded. The marked
    // access token stands before the break, in text that a parser's message could quote.
    store->SetString(HLDN::LoginAccess::LoginAccessController::SaveKey,
                     R"({"token":{"access_token":"secret-access-1234","refresh_token":)");
    Platform::Testing::LogCapture log;
    Start();
    EXPECT_FALSE(login->LoggedIn());
    EXPECT_FALSE(store->HasKey(HLDN::LoginAccess::LoginAccessController::SaveKey)) << "the user signs in again";
    EXPECT_TRUE(log.Contains("The stored login session cannot be read; signed out"));
    // Every captured line is searched, not just the restore's own message, since the text must not
    // slip out through another log call either.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("secret-access"), std::string::npos) << line.message;
    }
}

TEST_F(RestoredSession, AStoreThatCannotBeReadKeepsItsSessionAndTheStartGoesOn)
{
    // The owner-only file store, whose file is a folder here: every read fails.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The value is copied because the pointer from getenv may no longer be valid once the
    // environment is changed.
    const std::string savedBus = bus != nullptr ? bus : "";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedRuntime = runtime != nullptr ? runtime : "";
    // Both must be gone before Start, whose installer opens a store of its own; the fixture's
    // store, opened in SetUp, keeps the kind it already had.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    const fs::path unreadable = folder / Platform::Io::OwnerOnlyFileStore::FileName;
    // A folder under the file's name cannot be read as a file whatever the user's rights, which a
    // change of permissions would not ensure for root. The inner folder is the witness that
    // nothing was removed.
    fs::create_directories(unreadable / "kept");
    Platform::Testing::LogCapture log;
    EXPECT_NO_THROW(Start());
    // The environment is restored before the first assertion that can leave the test, so a failure
    // does not pass the change on to later tests. A variable that was not set before stays unset.
    if (bus != nullptr) {
        setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
    }
    if (runtime != nullptr) {
        setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    }
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->LoggedIn());
    EXPECT_TRUE(fs::exists(unreadable / "kept")) << "nothing was deleted";
    EXPECT_TRUE(log.Contains("The login session store cannot be read now; the session is kept"));
    EXPECT_FALSE(log.Contains("signed out"));
    // TearDown still calls DeleteKey on the fixture's store, so the folder that blocks the file's
    // name has to be cleared away before the test ends.
    container.Dispose();
    fs::remove_all(unreadable); // the fixture's own store may be the file store
}

} // namespace
