// The developer scene "CloudDemo" in an offscreen window, against the loopback
// peers: each of the proxy panel's buttons is pressed with scripted input and its
// log lines are read; the signed-URL panel runs its sequence on its own.
#include "CloudDemoScene.h"
#include "SceneClicks.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/net/HttpClient.h"
#include "platform/screen/Screen.h"
#include "platform/testing/BlobEmulator.h"
#include "platform/testing/HeadlessWindow.h"
#include "platform/testing/SignedAccessProvider.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/StorageBackend.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// Runs during static initialisation, and uses the same 1024 by 768 that the fixture gives to the
// screen.
const bool g_Window = Platform::Testing::HeadlessWindow::Register(1024, 768);

using Platform::Core::Vector2;
using Platform::Engine::World;

// Owns both peers for the length of a test and points the scene at them through the environment.
// The scene reads those variables while it is being built, so they must be set before it is
// loaded, which the constructor sees to.
struct CloudDemoInTheGame : ::testing::Test {
    Platform::Testing::StorageBackend backend;
    Platform::Testing::SignedAccessProvider provider{Platform::Testing::BlobEmulator::FromEnvironment()};
    Platform::Testing::TestLoop loop;
    Platform::Testing::LogCapture log;
    Platform::Input::InputInjector input;
    std::filesystem::path bundle = std::filesystem::path(::testing::TempDir()) / "cloud-demo-ca.pem";

    CloudDemoInTheGame()
    {
        // Screen, GUI, input and canvas state is static and outlives a test, so it is put into a
        // known state here and cleared again in the destructor.
        Platform::Screen::Screen::SetSize(1024, 768);
        Platform::Gui::GUI::Reset();
        Platform::Input::Input::Reset();
        Platform::Ui::Canvas::Reset();
        {
            // The inner scope closes the stream, so the whole bundle is on disk before the scene
            // hands its path to the HTTP client. The newline keeps the two PEM texts apart if the
            // first does not end with one.
            std::ofstream out(bundle, std::ios::binary);
            out << std::ifstream(backend.CaFile(), std::ios::binary).rdbuf() << "\n"
                << std::ifstream(provider.CaBundle(), std::ios::binary).rdbuf();
        }
        // Must equal the ZOV_CLOUD_STORAGE_TOKEN set below, or the provider and the panels would
        // disagree about the token.
        provider.RequireToken("dev-token");
        ::setenv("ZOV_CLOUD_STORAGE_TOKEN", "dev-token", 1);
        ::setenv("ZOV_CLOUD_DEMO_CA", bundle.c_str(), 1);
        ::setenv("ZOV_CLOUD_DEMO_PROXY_URI", backend.BaseUrl().c_str(), 1);
        ::setenv("ZOV_CLOUD_DEMO_SAS_URI", provider.BaseUrl().c_str(), 1);
    }
    ~CloudDemoInTheGame() override
    {
        for (const char* name :
             {"ZOV_CLOUD_STORAGE_TOKEN", "ZOV_CLOUD_DEMO_CA", "ZOV_CLOUD_DEMO_PROXY_URI", "ZOV_CLOUD_DEMO_SAS_URI"}) {
            ::unsetenv(name);
        }
        // Runs in the destructor's body, while the members still exist, so the scene's objects are
        // torn down before the peers, the loop and the log they were used with.
        World::Reset();
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Platform::Ui::Canvas::Reset();
        Platform::Input::Input::Reset();
        Platform::Gui::GUI::Reset();
        Platform::Screen::Screen::Reset();
    }

    void Frames(int n) { Demo::Testing::Frames(loop, input, n); }
    void Click(const std::string& objectName) { Demo::Testing::Click(loop, input, objectName); }
    // Presses the button and waits for the line that ends its action.
    void Press(const std::string& button, const std::string& last)
    {
        // The wait searches everything captured so far, and nothing here clears the log. The
        // expected text must therefore be one that no earlier action has logged, or the wait would
        // end at once.
        Click(button);
        EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return log.Contains(last); })) << button << ": " << last;
    }
};

TEST_F(CloudDemoInTheGame, EachProxyButtonLogsItsCallAndTheSignedUrlSequenceRunsThrough)
{
    (void)g_Window;
    Platform::Engine::SceneManager::Register(Demo::CloudDemoSceneName, Demo::BuildCloudDemoScene);
    Platform::Engine::SceneManager::LoadScene(Demo::CloudDemoSceneName);
    Frames(2);
    // The signed-URL panel starts without a click. Waiting for its delete step first means the two
    // lines checked next must already be there, and keeps most of its output ahead of the button
    // presses.
    EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return log.Contains("Try Delete"); }));
    EXPECT_TRUE(log.Contains("File successfully created."));
    EXPECT_TRUE(log.Contains("File successfully uploaded."));

    Press("Upload", "File successfully uploaded to: profile1/");
    EXPECT_TRUE(log.Contains("Uploading to: profile1/"));
    EXPECT_TRUE(log.Contains("Progress: 100.00 %"));
    Press("Download", "additionalprop3 : string");
    EXPECT_TRUE(log.Contains("Downloading file from profile1/"));
    Press("Peek", "\"md5hash\"");
    Press("List", "{\"Inventory\":{\"profile1/");
    Press("Delete", "Deleting file at profile1/");
    // The log line only announces the deletion. Its effect is read from the backend itself, which
    // may need further steps to reach a count of zero.
    EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return backend.Count("dev-token") == 0; }));

    // Goes over the captured lines of both panels, so an error or a leaked token in the signed-URL
    // sequence fails the test too.
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.type, static_cast<int>(Platform::Core::LogType::Error)) << line.message;
        EXPECT_EQ(line.message.find("dev-token"), std::string::npos) << "the token is never logged";
    }
}

} // namespace
