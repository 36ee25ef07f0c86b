#pragma once
// For the tests of the school synchronisers: the user backend's loopback
// stand-in, signed in as the teacher "kid" on the OpenID Connect provider that
// scripts/test starts, and the cloud store's backend-proxy stand-in, which
// keeps each bearer token's resources apart. The teacher teaches the class g1
// (students s2 "bea" and s3 "cyd"); s1 "ana" is in another teacher's class.
// A fixture can sign the same login in as a student of two classes instead.

#include "libs/oauth/DeepLinkListener.h"
#include "libs/oauth/backend/OAuthSettings.h"
#include "libs/oauth/frame/OAuthManager.h"
#include "libs/oauth/frame/OAuthenticator.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/userbackend/UserBackendServices.h"
#include "libs/userbackend/testing/SignInTestHelpers.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/DeepLinks.h"
#include "platform/testing/OidcProvider.h"
#include "platform/testing/ScriptedUserAgent.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/StorageBackend.h"
#include "platform/testing/UserBackendServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles::Sync::Testing {

namespace UB = HLDN::Backend::UserBackend;

using HLDN::Backend::UserBackend::Testing::ReadFile;
using HLDN::Backend::UserBackend::Testing::RecordingBrowser;

class SchoolSyncPeers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::Os::BrowserUtils::SetPlatformBrowser(browser);
        bundle = std::filesystem::path(users.CaFile()).parent_path() / "school-sync-ca.pem";
        std::ofstream(bundle) << ReadFile(provider.caFile) << ReadFile(users.CaFile()) << ReadFile(cloud.CaFile());
        Platform::Net::HttpClient::SetTrustedCertificates(bundle.string());

        users.AddStudent({"s1", "ana"});
        users.AddStudent({"s2", "bea"});
        users.AddStudent({"s3", "cyd"});
        users.AddTeacher({"t2", "Olga", "Vidal", "olga@example.org"});
        if (SignedInAsStudent()) {
            // The same login as a pupil of two of the other teacher's classes.
            users.AddStudent({"kid", "kim"});
            users.AddGroup({"g1", "CM1", "K7", {"t2"}, {"s2", "kid"}});
            users.AddGroup({"g3", "CE2", "Z5", {"t2"}, {"kid"}});
        } else {
            users.AddTeacher({"kid", "Ines", "Roy", "ines@example.org"});
            users.AddGroup({"g1", "CM1", "K7", {"kid"}, {"s2", "s3"}});
        }
        users.AddGroup({"g2", "CM2", "Q3", {"t2"}, {"s1"}});

        auto object = Platform::Engine::GameObject::Create("DeepLinkReceiver");
        listener = object->AddComponent<Quillet::OAuth::DeepLinkListener>();
        manager = object->AddComponent<HLDN::Backend::OAuth::OAuthManager>();
        manager->deepLinkListener = listener;
        HLDN::Backend::OAuth::OAuthSettings settings;
        provider.Configure(settings);
        manager->OverrideSettings(settings);
        authenticator = std::make_shared<HLDN::Backend::OAuth::OAuthenticator>(manager);
        students->SetAuthenticator(authenticator);
        groups->SetAuthenticator(authenticator);

        manager->Authenticate();
        loop.Steps(2, 1.0 / 60.0);
        ASSERT_FALSE(browser->opened.empty());
        Platform::Os::DeepLinks::Activate(
            Platform::Testing::ScriptedUserAgent(provider.caFile).SignIn(browser->opened.back()));
        ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return manager->CurrentToken() != nullptr; }));
    }

    void TearDown() override
    {
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Platform::Os::BrowserUtils::ResetForTesting();
        Platform::Os::DeepLinks::ResetForTesting();
    }

    // The login signs in as the student "kid" "kim" instead of the teacher.
    virtual bool SignedInAsStudent() const { return false; }

    template <class T>
    T Run(const Platform::Async::Task<T>& task)
    {
        EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    // The user backend's requests since the sign-in, as "METHOD path".
    std::vector<std::string> UserRequests(std::size_t from = 0) const
    {
        std::vector<std::string> lines;
        const auto exchanges = users.Exchanges();
        for (std::size_t i = from; i < exchanges.size(); ++i) {
            lines.push_back(exchanges[i].request.method + " " + exchanges[i].request.path);
        }
        return lines;
    }
    std::size_t UserRequestCount() const { return users.Exchanges().size(); }
    static std::size_t CountOf(const std::vector<std::string>& lines, const std::string& line)
    {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    Platform::Testing::OidcProvider provider = Platform::Testing::OidcProvider::FromEnvironment();
    Platform::Testing::UserBackendServer users{provider.UserinfoEndpoint(), provider.caFile};
    Platform::Testing::StorageBackend cloud;
    std::filesystem::path bundle;
    Platform::Testing::TestLoop loop;
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
    std::shared_ptr<Quillet::OAuth::DeepLinkListener> listener;
    std::shared_ptr<HLDN::Backend::OAuth::OAuthManager> manager;
    std::shared_ptr<HLDN::Backend::OAuth::OAuthenticator> authenticator;
    std::shared_ptr<HLDN::Persistence::JsonSerializor> serializer =
        std::make_shared<HLDN::Persistence::JsonSerializor>();
    std::shared_ptr<UB::Stubs::UserStudentService> students =
        std::make_shared<UB::Stubs::UserStudentService>(users.BaseUrl(), serializer);
    std::shared_ptr<UB::GroupService> groups = std::make_shared<UB::GroupService>(users.BaseUrl(), serializer);
    std::shared_ptr<UB::ExternalAuthorizationProviderService> tokens =
        std::make_shared<UB::ExternalAuthorizationProviderService>(users.BaseUrl(), serializer);
};

} // namespace Mirabon::AccountServices::Profiles::Sync::Testing
