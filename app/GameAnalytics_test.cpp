// The game with the batching analytics client bound to the loopback HTTPS server:
// the real play scene on the shipped chapter, the settings and profile stores in
// a data folder of the test, the storage manager, and a restart on the same folder.

#include "GameAnalytics.h"

#include "game/levels/play/LevelController.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/scenes/Popup.h"
#include "game/testing/GameState.h"
#include "game/testing/PlayScene.h"
#include "game/foundation/buttons/ButtonManager.h"

#include "libs/analytics/AnalyticsHelper.h"
#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"

#include "platform/io/DataFolder.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::AccountServices::Storage::FileBaseStorageWithId;
using Mirabon::Analytics::AnalyticsHelper;
using Platform::Testing::HttpsTestServer;
using Platform::Testing::LogCapture;

class GameWithWebAnalytics : public Mirabon::Zovudedu::Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        SetUpGame("zov-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    }
    void TearDown() override
    {
        PlaySceneTest::TearDown();
        Platform::Net::HttpClient::SetTrustedCertificates("");
    }

    // A run of the game as the game binary composes it: the settings store "app"
    // before the profile's, and the analytics started between the storage manager
    // and the profile, ended first at the quit (the queue goes to the store).
    void Start(const HttpsTestServer& server)
    {
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
        AnalyticsHelper::ResetForTesting();
        auto appStore = std::make_shared<FileBaseStorageWithId>(
            "app", std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                       std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(),
                       Platform::Io::DataFolder::Join("data/app.json")));
        Demo::GameAnalytics::Settings settings;
        settings.endpoint = server.Url("/2/httpapi");
        PlaySceneTest::Start({.stores = {appStore},
                              .start =
                                  [this, appStore, settings] {
                                      analytics = std::make_unique<Demo::GameAnalytics>(appStore, settings);
                                      analytics->Initialize("Zovudedu");
                                  },
                              .quit =
                                  [this] {
                                      analytics->Dispose();
                                      AnalyticsHelper::ResetForTesting();
                                  }});
    }
    // Steps until no transfer is under way.
    void Settle()
    {
        ASSERT_TRUE(Platform::Testing::StepUntil(*loop, [] { return Platform::Net::HttpClient::ActiveCount() == 0; }));
        Frames(1);
    }
    // A win of the level on the board: "Complete Level".
    void Win()
    {
        auto& board = *Scene().levelController;
        board.forceWinState = true;
        Frames(1);
        ASSERT_EQ(board.state, LevelController::State::Won);
    }
    // The next level after a win: "Start Level".
    void PlayNext()
    {
        Frames(35);
        auto button = Mirabon::Zovudedu::Display::Buttons::ButtonManager::Instance()->GetButton("PlayNext");
        ASSERT_NE(button, nullptr);
        button->SimulateClickedUp();
        // The button bounces for 0.24 s before the next level opens.
        Frames(6);
    }
    // The same level again: "Start Level".
    void Replay()
    {
        auto button = Mirabon::Zovudedu::Display::Buttons::ButtonManager::Instance()->GetButton("Replay");
        ASSERT_NE(button, nullptr);
        button->SimulateClickedUp();
        Frames(3);
        Scene().restartPopup->ClickPositiv();
        Frames(3);
    }

    struct Posted {
        std::string type;
        std::string level;
    };
    static std::vector<std::vector<Posted>> Batches(const HttpsTestServer& server)
    {
        std::vector<std::vector<Posted>> batches;
        for (const auto& request : server.Requests()) {
            std::vector<Posted> batch;
            const auto body = Platform::Io::SerialText::FromJson(request.body);
            for (const auto& event : body.Find("events")->AsArray()) {
                batch.push_back({event.Find("event_type")->AsString(),
                                 event.Find("event_properties")->Find("level_name")->AsString()});
            }
            batches.push_back(std::move(batch));
        }
        return batches;
    }
    static std::string Text(const std::vector<Posted>& batch)
    {
        std::string text;
        for (const auto& event : batch) {
            text += event.type + " " + event.level + "; ";
        }
        return text;
    }

    std::unique_ptr<Demo::GameAnalytics> analytics;
};

TEST_F(GameWithWebAnalytics, PlaysPostTheirLevelEventsInBatchesAndThoseOfADownServerAfterARestart)
{
    auto server = std::make_unique<HttpsTestServer>();
    server->SetResponse(200, R"({"code":200,"events_ingested":5})");
    Start(*server);
    ASSERT_EQ(Scene().chosenLevelId, "Ch1Segment");
    Win();
    PlayNext();
    Win();
    Settle();
    EXPECT_TRUE(server->Requests().empty()) << "four events post nothing";
    PlayNext();
    Settle();
    auto batches = Batches(*server);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(Text(batches[0]), "Start Level Ch1Segment; Complete Level Ch1Segment; Start Level Ch1Roof; "
                                "Complete Level Ch1Roof; Start Level Ch1Triangle; ");
    const auto body = Platform::Io::SerialText::FromJson(server->Requests()[0].body);
    const auto* user = body.Find("events")->AsArray().back().Find("user_properties");
    EXPECT_EQ(user->Find("levels_completed")->AsInteger(), 2) << "the game's user properties travel with its events";
    EXPECT_EQ(user->Find("app_name")->AsString(), "Zovudedu");

    // The server goes down: a win and four replays, and the due send fails.
    server.reset();
    LogCapture log;
    Win();
    for (int i = 0; i < 4; ++i) {
        Replay();
        Win();
    }
    Replay();
    Settle();
    EXPECT_TRUE(log.Contains("AmplitudeWebAnalytics batch of 10 not sent, Error=0 : "));
    EXPECT_EQ(analytics->Client()->Events().Count(), 10) << "every event kept";
    Stop();
    EXPECT_TRUE(log.Contains("AmplitudeWebUnsentEventStorer Storing event queue of 10"));

    // A restart on the same data folder, with the server back: the start posts them.
    HttpsTestServer back;
    back.SetResponse(200, R"({"code":200})");
    LogCapture restart;
    Start(back);
    EXPECT_TRUE(restart.Contains("AmplitudeWebUnsentEventStorer Restored event queue of 10"));
    Settle();
    batches = Batches(back);
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 10u);
    EXPECT_EQ(batches[0].front().type, "Complete Level");
    EXPECT_EQ(batches[0].front().level, "Ch1Triangle");
    for (std::size_t i = 1; i < 10; ++i) {
        EXPECT_EQ(batches[0][i].type, i % 2 == 1 ? "Start Level" : "Complete Level") << i;
        EXPECT_EQ(batches[0][i].level, "Ch1Triangle");
    }
    const auto& left = analytics->Client()->Events();
    ASSERT_EQ(left.Count(), 1) << "only this run's own start is queued";
    EXPECT_EQ((*left.begin())->EventType(), "Start Level");
    for (const auto& line : restart.lines()) {
        EXPECT_EQ(line.message.find("5c1b7e0a9d2f4863b0e7a1c9f5d2804b"), std::string::npos) << line.message;
    }
}

} // namespace
