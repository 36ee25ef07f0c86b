/*
 * Drives the developer panel's buttons against a loopback storage backend and judges them by the
 * captured log, by what the backend holds and by the requests it received. The fixture trusts the
 * backend's certificate, fills the panel's fields and calls Start, which builds the client. A
 * press only starts an operation, so the test steps the loop until an expected line is logged. The
 * button test runs in a fixed order, because the download, peek and listing need the file that the
 * upload stored.
 */
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyServiceDemo.h"

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/StorageBackend.h"
#include "platform/testing/TestLoop.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyWithAuthTokenService.h"

#include <gtest/gtest.h>

namespace Quillet::CloudStorage::FrontEndProxy::Demo {
namespace {

using Config::CloudStorageScriptableConfig;
using Config::StagingPhase;
using Platform::Core::LogType;

// The three phases get different addresses, so the address a client ends up with shows which phase
// selected it.
std::shared_ptr<CloudStorageScriptableConfig> Asset(StagingPhase phase, const std::string& local,
                                                    const std::string& development)
{
    return Platform::Engine::ScriptableObject::Create<CloudStorageScriptableConfig>(
        "CloudStorageConfig", [&](CloudStorageScriptableConfig& asset) {
            asset.config.stagingPhase = phase;
            asset.config.localUri = local;
            asset.config.developmentUri = development;
            asset.config.productionUri = "https://127.0.0.1:3/";
        });
}

// Two by two pixels of four bytes each make a 16-byte file. The space in the name makes escaping
// visible: "pic one" becomes "pic%20one" in the request path.
std::shared_ptr<Platform::Render::Texture> Picture()
{
    auto picture = Platform::Render::Texture::Create(2, 2);
    picture->SetName("pic one");
    // Rows are taken bottom first, so pixel (0, 0) supplies the first four bytes of the file: 1,
    // 2, 3, 4.
    picture->SetPixel32(0, 0, {1, 2, 3, 4});
    return picture;
}

struct ProxyPanelTest : ::testing::Test {
    Platform::Testing::StorageBackend backend;
    Platform::Testing::TestLoop loop;
    Platform::Testing::LogCapture log;
    std::shared_ptr<CloudStorageFrontEndProxyServiceDemo> panel =
        std::make_shared<CloudStorageFrontEndProxyServiceDemo>();

    ProxyPanelTest()
    {
        // The certificate has to be trusted before the first HTTPS request. The setting is static
        // and outlives the fixture, which is why the destructor replaces it.
        Platform::Net::HttpClient::SetTrustedCertificates(backend.CaFile().string());
        panel->token = "dev-token";
        panel->imageToUpload = Picture();
        panel->stagingPhase = StagingPhase::Development;
        // The asset says Production while the panel says Development, and only the development
        // address is the running backend. A client built from the asset's own phase would not
        // reach it.
        panel->scriptableConfig = Asset(StagingPhase::Production, "https://127.0.0.1:1/", backend.BaseUrl());
        // Start comes last because it builds the client from the fields set above.
        panel->Start();
    }
    ~ProxyPanelTest() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }

    // Presses a button and waits for the line that ends its action.
    void Press(void (CloudStorageFrontEndProxyServiceDemo::*action)(), const std::string& last)
    {
        (panel.get()->*action)();
        // The search covers the whole captured log, earlier presses included. The awaited text
        // must therefore be one that no previous action has logged, or the wait ends at once.
        EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return log.Contains(last); })) << last;
    }
    // Compares the whole message and its type, whereas log.Contains accepts a fragment.
    bool Logged(const std::string& line, LogType type = LogType::Log) const
    {
        for (const auto& entry : log.lines()) {
            if (entry.message == line && entry.type == static_cast<int>(type)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ProxyPanelTest, ThePanelUsesItsOwnPhaseAndItsOwnTokenWithTheTwentySecondClient)
{
    const auto client = std::dynamic_pointer_cast<CloudStorageFrontEndProxyWithAuthTokenService>(panel->cloudStorage);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->uri, backend.BaseUrl()) << "the development address, not the asset's production one";
    EXPECT_EQ(client->Token(), "dev-token");
    EXPECT_EQ(client->timeout, 20);
    EXPECT_EQ(panel->ResourcePath(), "profile1/pic%20one");
}

TEST_F(ProxyPanelTest, EachButtonLogsWhatItSendsAndWhatComesBack)
{
    const auto bytes = CloudStorageFrontEndProxyServiceDemo::RawBytes(panel->imageToUpload);
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<std::uint8_t>{1, 2, 3, 4}));

    Press(&CloudStorageFrontEndProxyServiceDemo::Upload, "File successfully uploaded to: ");
    EXPECT_TRUE(Logged("Uploading to: profile1/pic%20one"));
    // The request names the escaped path, but the answer reports the resource unescaped.
    EXPECT_TRUE(Logged("File successfully uploaded to: profile1/pic one"));
    EXPECT_TRUE(log.Contains("Progress: "));

    Press(&CloudStorageFrontEndProxyServiceDemo::Download, "additionalprop3 : string");
    EXPECT_TRUE(Logged("Downloading file from profile1/pic%20one"));
    EXPECT_TRUE(Logged("File: 16 bytes"));
    EXPECT_TRUE(Logged("additionalprop1 : string"));
    // The identifier is the Base64 MD5 of the stored bytes, so it can be computed here from the
    // same 16 pixel bytes.
    const std::string md5 = Utilities::MD5Utility::CalculateBase64EncodedMD5(bytes);
    EXPECT_TRUE(Logged("identifier : " + md5));

    // The quotes matter: the download logged its metadata as "key : value" lines, so only the
    // peek's JSON can satisfy this wait.
    Press(&CloudStorageFrontEndProxyServiceDemo::Peek, "\"md5hash\"");
    EXPECT_TRUE(Logged("Peek at: profile1/pic%20one"));
    EXPECT_TRUE(log.Contains(R"({"additionalprop1":"string","additionalprop2":"string","additionalprop3":"string",)"));

    Press(&CloudStorageFrontEndProxyServiceDemo::List, R"({"Inventory":{"profile1/pic one":{)");
    EXPECT_TRUE(Logged("Listing files in cloud storage"));

    // Delete names the hexadecimal MD5, which this backend takes as well; it logs
    // nothing after its call, so the listing that follows shows it.
    panel->Delete();
    EXPECT_TRUE(Logged("Deleting file at profile1/pic%20one"));
    EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return backend.Count("dev-token") == 0; }));
    // An empty inventory differs from the text of the first listing, so that older line cannot end
    // this wait early.
    Press(&CloudStorageFrontEndProxyServiceDemo::List, R"({"Inventory":{}})");
    for (const auto& entry : log.lines()) {
        EXPECT_NE(entry.type, static_cast<int>(LogType::Error)) << entry.message;
    }
    for (const auto& request : backend.Requests()) {
        EXPECT_EQ(request.Header("authorization"), "bearer dev-token");
    }
}

TEST_F(ProxyPanelTest, AFailedCallIsLoggedAsAnErrorAndProgressIsAPercentage)
{
    // Nothing has been uploaded in this test, so the fresh backend answers 404.
    Press(&CloudStorageFrontEndProxyServiceDemo::Download, "HTTP/1.1 404");
    bool error = false;
    for (const auto& entry : log.lines()) {
        error =
            error || (entry.type == static_cast<int>(LogType::Error) && entry.message.find("404") != std::string::npos);
    }
    EXPECT_TRUE(error);
    // A failed download must not go on to log a file size.
    EXPECT_FALSE(log.Contains("File: "));

    // The fraction is multiplied by 100 and shown with two decimals, so 0.123 gives 12.30.
    const std::pair<float, const char*> reports[] = {{0.5f, "Progress: 50.00 %"},
                                                     {0.f, "Progress: 0.00 %"},
                                                     {1.f, "Progress: 100.00 %"},
                                                     {0.123f, "Progress: 12.30 %"}};
    for (const auto& [value, line] : reports) {
        panel->Report(value);
        EXPECT_TRUE(Logged(line)) << line;
    }
}

} // namespace
} // namespace Quillet::CloudStorage::FrontEndProxy::Demo
