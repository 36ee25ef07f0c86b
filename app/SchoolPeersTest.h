#pragma once
// The school services on loopback for the game-binary tests: the sign-in
// provider, the user backend and the cloud store, named to the game through
// its environment (the school layer online), and the sign-in of the user the
// provider signs in, "kid", on a data folder as the game's own composition
// would sign them in: the session left in that folder's secure store. The
// sign-ins' access and refresh tokens are kept, for the tests that look for them.

#include "GameBinaryRun.h"

#include "accounts/composition/OnlineServicesInstaller.h"

#include "libs/loginaccess/LoginAccessController.h"
#include "libs/loginaccess/testdata/TeacherUserService.h"
#include "libs/oauth/DeepLinkListener.h"
#include "libs/oauth/frame/OAuthManager.h"
#include "libs/persistence/SecureDataStorage.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/userbackend/UserBackendServices.h"
#include "libs/userbackend/testing/SignInTestHelpers.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SecureStore.h"
#include "platform/net/HttpClient.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/DeepLinks.h"
#include "platform/testing/OidcProvider.h"
#include "platform/testing/ScriptedUserAgent.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/StorageBackend.h"
#include "platform/testing/TestLoop.h"
#include "platform/testing/UserBackendServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace AppTesting {

class SchoolPeersTest : public ::testing::Test {
protected:
    using Settings = Mirabon::AccountServices::OnlineServicesSettings;

    // `folderName`: the test's folder under the tests' data home, made afresh.
    void StartPeers(const std::string& folderName)
    {
        namespace UBT = HLDN::Backend::UserBackend::Testing;
        root = AppTesting::FreshFolder(folderName);
        bundle = root / "school-ca.pem";
        std::ofstream(bundle) << UBT::ReadFile(provider.caFile) << UBT::ReadFile(users.CaFile())
                              << UBT::ReadFile(cloud.CaFile());
        settings.userBackend = users.BaseUrl();
        settings.cloudStorage = cloud.BaseUrl();
        settings.trustedCertificates = bundle.string();
        provider.Configure(settings.oauth);
        Set("ZOVUDEDU_SERVICE_LAYER", "Mirabon");
        Set(Settings::UserBackendVariable, settings.userBackend);
        Set(Settings::CloudStorageVariable, settings.cloudStorage);
        Set(Settings::CertificatesVariable, settings.trustedCertificates);
        Set(Settings::AuthorizationVariable, settings.oauth.authorizationEndpoint);
        Set(Settings::TokenVariable, settings.oauth.tokenEndpoint);
        Set(Settings::RevocationVariable, settings.oauth.revokeTokenEndpoint);
        Set(Settings::ClientIdVariable, settings.oauth.clientId);
        Set(Settings::RedirectVariable, settings.oauth.redirectUri);
        Platform::Os::BrowserUtils::SetPlatformBrowser(browser);
    }

    // The user the provider signs in, "kid", as the teacher of "CM1" (Ann,
    // Bob, Chloe) and "CE2" (Bob, Dan), before StartPeers.
    void AddTeacherOfTwoClasses()
    {
        users.AddTeacher({"kid", "Ines", "Roy", "ines@example.org"});
        for (const auto& [id, name] : {std::pair{"st1", "Ann"}, {"st2", "Bob"}, {"st3", "Chloe"}, {"st4", "Dan"}}) {
            users.AddStudent({id, name});
        }
        users.AddGroup({"g1", "CM1", "K7", {"kid"}, {"st1", "st2", "st3"}});
        users.AddGroup({"g2", "CE2", "Q3", {"kid"}, {"st2", "st4"}});
    }

    void TearDown() override
    {
        for (const auto& name : variables) {
            ::unsetenv(name.c_str());
        }
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Platform::Os::BrowserUtils::ResetForTesting();
        Platform::Os::DeepLinks::ResetForTesting();
        Platform::Io::DataFolder::Reset();
        Platform::Engine::World::Reset();
    }

    void Set(const std::string& name, const std::string& value)
    {
        ::setenv(name.c_str(), value.c_str(), 1);
        variables.push_back(name);
    }

    // Signs "kid" in on that data folder; keeps the access token.
    void SignIn(const std::filesystem::path& folder)
    {
        Platform::Io::DataFolder::SetPath(folder);
        Platform::Di::DiContainer container;
        container.Install<Mirabon::AccountServices::OnlineServicesInstaller>(settings);
        container.Initialize();
        Complete(container.Resolve<HLDN::LoginAccess::LoginAccessController>());
        container.Dispose();
        Platform::Io::DataFolder::Reset();
    }

    // Signs "kid" in as a teacher on that data folder: the login controller
    // over the teacher service of the user backend, its session in the same
    // secure store. (The game's own composition asks the student service
    // whenever nobody is signed in yet.)
    void SignInTeacher(const std::filesystem::path& folder)
    {
        namespace UB = HLDN::Backend::UserBackend;
        Platform::Io::DataFolder::SetPath(folder);
        Platform::Net::HttpClient::SetTrustedCertificates(settings.trustedCertificates);
        auto object = Platform::Engine::GameObject::Create("DeepLinkReceiver");
        auto manager = object->AddComponent<HLDN::Backend::OAuth::OAuthManager>();
        manager->deepLinkListener = object->AddComponent<Quillet::OAuth::DeepLinkListener>();
        manager->OverrideSettings(settings.oauth);
        auto teachers = std::make_shared<UB::UserTeacherService>(settings.userBackend,
                                                                 std::make_shared<HLDN::Persistence::JsonSerializor>());
        auto store = std::make_shared<HLDN::Persistence::SecureDataStorage>(
            Platform::Io::SecureStore::Open(Platform::Io::DataFolder::Path()));
        Complete(std::make_shared<HLDN::LoginAccess::LoginAccessController>(
            manager, std::make_shared<HLDN::LoginAccess::Testing::TeacherUserService<UB::UserTeacherService>>(teachers),
            store));
        Platform::Engine::World::Reset();
        Platform::Io::DataFolder::Reset();
    }

    // Runs the controller's sign-in through the provider's pages.
    void Complete(const std::shared_ptr<HLDN::LoginAccess::LoginAccessController>& login)
    {
        const std::size_t pages = browser->opened.size();
        auto task = login->Login({});
        ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return browser->opened.size() > pages; }));
        Platform::Os::DeepLinks::Activate(
            Platform::Testing::ScriptedUserAgent(provider.caFile).SignIn(browser->opened.back()));
        ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
        ASSERT_FALSE(task.IsFaulted());
        ASSERT_TRUE(login->LoggedIn());
        tokens.push_back(login->AuthorizationToken()->AccessToken());
        if (!login->AuthorizationToken()->RefreshToken().empty()) {
            refreshTokens.push_back(login->AuthorizationToken()->RefreshToken());
        }
    }

    std::filesystem::path root;
    std::filesystem::path bundle;
    Settings settings;
    std::vector<std::string> variables;
    std::vector<std::string> tokens;
    std::vector<std::string> refreshTokens;
    Platform::Testing::OidcProvider provider = Platform::Testing::OidcProvider::FromEnvironment();
    Platform::Testing::UserBackendServer users{provider.UserinfoEndpoint(), provider.caFile};
    Platform::Testing::StorageBackend cloud;
    Platform::Testing::TestLoop loop;
    std::shared_ptr<HLDN::Backend::UserBackend::Testing::RecordingBrowser> browser =
        std::make_shared<HLDN::Backend::UserBackend::Testing::RecordingBrowser>();
};

} // namespace AppTesting
