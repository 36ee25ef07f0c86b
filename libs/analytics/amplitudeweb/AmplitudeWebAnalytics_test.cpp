// The batching web client against the loopback HTTPS server: when batches go
// out, what they hold, what a failed or slow post keeps, and what the stored
// queue gives back after a restart.

#include "libs/analytics/amplitudeweb/AmplitudeWebAnalytics.h"

#include "libs/persistence/MemoryDataStorage.h"
#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/storage/DataStorageManager.h"

#include "platform/io/Files.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Mirabon::Analytics::AmplitudeWeb {
namespace {

using Platform::Io::SerialText;
using Platform::Io::SerialValue;
using Platform::Testing::HttpsTestServer;
using Platform::Testing::LogCapture;
using Platform::Testing::StepUntil;

// The fixture wires a client to a real HTTPS server on loopback and to a store that outlives the
// client, so a second Start stands for a restart. The settings are copied when Start builds the
// service and the client: a case changes settings before Start, while the server's response can
// change at any moment.
class WebClient : public ::testing::Test {
public:
    WebClient()
    {
        // The trusted certificates belong to the process, not to this fixture, which is why the
        // destructor sets them again after each case.
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
        settings.endpoint = server.Url("/2/httpapi");
        server.SetResponse(200, R"({"code":200})");
    }
    ~WebClient() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }

    // A start of the client on the store, as the container makes it.
    void Start()
    {
        // Storer and client are made anew while store stays, so a queue that an earlier client
        // left in the store is what this start restores. The storer is initialized first because
        // the client's Initialize queues the stored events.
        storer = std::make_shared<AmplitudeWebUnsentEventStorer>(store, storageManager);
        storer->Initialize();
        client =
            std::make_shared<AmplitudeWebAnalytics>(storer, std::make_shared<AmplitudeWebService>(settings), settings);
        client->Initialize("unused key", "Zovudedu");
        // Initialize may start a send of restored events; waiting here lets a case look at
        // requests and queue right after Start.
        Settle();
    }
    // Logs events "<prefix>1".."<prefix>count".
    void Log(int count, const std::string& prefix = "E", int from = 1)
    {
        // No frame is stepped between the events, so sends that fall due in one call overlap. The
        // event is in the queue as soon as LogEventAsync returns its task, which lets cases check
        // Queued without settling. Log(1, "E", 5) logs just E5, with n = 5.
        for (int i = from; i < from + count; ++i) {
            steps.push_back(client->LogEventAsync(prefix + std::to_string(i), {{"n", i}}));
        }
    }
    // Steps frames until every event step and transfer has ended.
    void Settle()
    {
        // Both conditions matter: a finished transfer may still have a step to resume, and the
        // send that Initialize starts is not in steps, so only the transfer count shows it. A
        // timeout fails the test but returns from Settle alone.
        ASSERT_TRUE(StepUntil(loop, [&] {
            for (const auto& step : steps) {
                if (!step.IsCompleted()) {
                    return false;
                }
            }
            return Platform::Net::HttpClient::ActiveCount() == 0;
        }));
        // Two more frames give continuations that became ready with the last transfer a chance to
        // run.
        loop.Steps(2, 0.02);
    }
    // The event names of one posted body, in the order they were sent.
    static std::vector<std::string> Names(const SerialValue& body)
    {
        std::vector<std::string> names;
        for (const auto& event : body.Find("events")->AsArray()) {
            names.push_back(event.Find("event_type")->AsString());
        }
        return names;
    }
    // One entry per request since the fixture was made. Requests of earlier starts stay in the
    // list, so cases with several starts compare with a count taken before or look at back().
    std::vector<std::vector<std::string>> Posted() const
    {
        std::vector<std::vector<std::string>> posted;
        for (const auto& request : server.Requests()) {
            posted.push_back(Names(SerialText::FromJson(request.body)));
        }
        return posted;
    }
    // The client's own queue, oldest first; events in flight are still in it until their batch is
    // delivered.
    std::vector<std::string> Queued() const
    {
        std::vector<std::string> names;
        for (const auto& event : client->Events()) {
            names.push_back(event->EventType());
        }
        return names;
    }
    // The settings store on a file, loaded when the file is there: a run's start.
    static std::shared_ptr<HLDN::Persistence::IFullDataStorage> FileStore(const std::filesystem::path& file)
    {
        // Each call builds a separate storage object, so what a second one holds has come from the
        // file and not from the memory of the first.
        auto store = std::make_shared<Mirabon::AccountServices::Storage::FileBaseStorageWithId>(
            "app", std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                       std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(), file));
        if (std::filesystem::exists(file)) {
            store->Load();
        }
        return store;
    }
    // Both ends are included: Range(6, 15) is ten names, the same ones as Log(10, "E", 6) logs.
    static std::vector<std::string> Range(int from, int to, const std::string& prefix = "E")
    {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i) {
            names.push_back(prefix + std::to_string(i));
        }
        return names;
    }

    // Members are destroyed in reverse order, so the steps and the client go before the loop and
    // the server they run on.
    HttpsTestServer server;
    Platform::Testing::TestLoop loop;
    AmplitudeWebService::Settings settings;
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> store =
        std::make_shared<HLDN::Persistence::MemoryDataStorage>();
    // The manager that keeps the store, when a case has one.
    std::shared_ptr<Mirabon::AccountServices::Storage::IDataStorageManager> storageManager;
    std::shared_ptr<AmplitudeWebUnsentEventStorer> storer;
    std::shared_ptr<AmplitudeWebAnalytics> client;
    std::vector<Platform::Async::Task<>> steps;
};

TEST_F(WebClient, TheFifthEventAfterAStartPostsThenEveryTenthInBodiesOfTheFixedShape)
{
    Start();
    // Set before the first event, because an event carries the user properties as they were when
    // it was logged.
    client->SetUserProperty("grade", 2);
    Log(4);
    Settle();
    EXPECT_TRUE(server.Requests().empty()) << "four events post nothing";
    Log(1, "E", 5);
    Settle();
    ASSERT_EQ(Posted(), (std::vector<std::vector<std::string>>{Range(1, 5)}));
    EXPECT_TRUE(client->Events().Empty()) << "delivered events leave the queue";

    // The first send fell on event 5 and the next is due ten events later, on event 15: E6 to E14
    // must stay quiet and E15 sends the ten together.
    Log(9, "E", 6);
    Settle();
    EXPECT_EQ(server.Requests().size(), 1u) << "nine more post nothing";
    Log(1, "E", 15);
    Settle();
    ASSERT_EQ(Posted().size(), 2u);
    EXPECT_EQ(Posted()[1], Range(6, 15));

    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/2/httpapi");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Accept"), "*/*");
    const SerialValue body = SerialText::FromJson(request.body);
    // The object keeps its members in the order written, so the checks by index and the key list
    // below pin the order as well as the names.
    ASSERT_EQ(body.AsObject().size(), 2u);
    EXPECT_EQ(body.AsObject()[0].first, "api_key");
    EXPECT_EQ(body.AsObject()[0].second.AsString(), "5c1b7e0a9d2f4863b0e7a1c9f5d2804b") << "the settings' key";
    EXPECT_EQ(body.AsObject()[1].first, "events");
    const SerialValue& first = body.Find("events")->AsArray().at(0);
    std::vector<std::string> keys;
    for (const auto& [key, value] : first.AsObject()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"event_type", "event_properties", "time", "user_properties"}));
    EXPECT_EQ(first.Find("event_properties")->Find("n")->AsInteger(), 1);
    // The kind is checked apart from the value, so that a time written as a floating-point number
    // would fail.
    EXPECT_EQ(first.Find("time")->kind(), SerialValue::Kind::Integer);
    EXPECT_GT(first.Find("time")->AsInteger(), 1'600'000'000'000) << "milliseconds since 1970";
    const SerialValue* users = first.Find("user_properties");
    EXPECT_EQ(users->Find("grade")->AsInteger(), 2);
    EXPECT_EQ(users->Find("app_name")->AsString(), "Zovudedu");
    EXPECT_EQ(users->Find("app_is_debug_build")->kind(), SerialValue::Kind::Bool);
    // The general properties travel with the event into the store but stay out of the request, so
    // a user id set on the client is not posted under this name.
    EXPECT_EQ(users->Find("userId"), nullptr) << "the general properties are not sent";
}

TEST_F(WebClient, AStartPostsTheOldestThirtyStoredEventsAndTheNextSendTheRest)
{
    settings.endpoint = server.Url("/down");
    server.SetResponse(503, "");
    Start();
    // Sends fall due at events 5, 15, 25 and 35 and fail, so the forty events stay queued.
    Log(40);
    Settle();
    ASSERT_EQ(client->Events().Count(), 40);
    // The order counts: the client hands its queue to the storer, and then the storer puts it into
    // the store that the next Start reads.
    client->Dispose();
    storer->Dispose();

    server.SetResponse(200, "{}");
    settings.endpoint = server.Url("/2/httpapi");
    // The failed requests remain in the server's list, so the restart is measured against this
    // count rather than against zero.
    const auto failed = server.Requests().size();
    Start();
    auto posted = Posted();
    ASSERT_EQ(posted.size(), failed + 1);
    EXPECT_EQ(posted.back(), Range(1, 30)) << "at most 30 in one request, oldest first";
    EXPECT_EQ(Queued(), Range(31, 40));
    // The send at the start does not use up the count to five: the fifth new event makes a send
    // due, which takes the ten left over and then F1 to F5, fifteen in all.
    Log(5, "F");
    Settle();
    posted = Posted();
    auto rest = Range(31, 40);
    const auto fresh = Range(1, 5, "F");
    rest.insert(rest.end(), fresh.begin(), fresh.end());
    EXPECT_EQ(posted.back(), rest);
    EXPECT_TRUE(client->Events().Empty());
}

TEST_F(WebClient, AFailedPostKeepsEveryEventLogsWithoutSecretsAndTheNextDueSendRetriesTheOldest)
{
    // Each case breaks the post in another way and names the log line it must leave. The code in
    // that line is the HTTP status, also when the status was 200 and only the body was too long.
    struct Case {
        const char* what;
        std::function<void(WebClient&)> setUp;
        std::string line;
    };
    const Case cases[] = {
        {"an error status", [](WebClient& t) { t.server.SetResponse(500, "{\"error\":\"down\"}"); },
         "AmplitudeWebAnalytics batch of 5 not sent, Error=500 : HTTP/1.1 500"},
        {"a redirect", [](WebClient& t) { t.server.SetResponse(302, ""); },
         "AmplitudeWebAnalytics batch of 5 not sent, Error=302 : HTTP/1.1 302"},
        {"an answer past the limit", [](WebClient& t) { t.server.SetResponse(200, std::string(100'000, ' ')); },
         "AmplitudeWebAnalytics batch of 5 not sent, Error=200 : The response body is larger than 65536 bytes"},
        {"a not-modified answer", [](WebClient& t) { t.server.SetResponse(304, ""); },
         "AmplitudeWebAnalytics batch of 5 not sent, Error=304 : HTTP/1.1 304"},
        {"no server",
         [](WebClient& t) {
             // Nothing listens on this port, so no status ever arrives and the code in the log
             // stays 0.
             t.settings.endpoint = "https://127.0.0.1:" + std::to_string(HttpsTestServer::ClosedPort()) + "/2/httpapi";
         },
         "AmplitudeWebAnalytics batch of 5 not sent, Error=0 : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so settings, response and store are put back first; a queue
        // left by the case before would change the batch size in the expected line.
        settings = {};
        settings.endpoint = server.Url("/2/httpapi");
        server.SetResponse(200, "{}");
        store = std::make_shared<HLDN::Persistence::MemoryDataStorage>();
        // It must run before Start, which copies the settings: a later change of the endpoint
        // would not reach the client.
        c.setUp(*this);
        Start();
        // A user id that is easy to find, so that the search through the log lines below can tell
        // whether it leaked.
        client->SetUserID("kid-4711");
        LogCapture log;
        Log(5);
        Settle();
        EXPECT_EQ(Queued(), Range(1, 5)) << "nothing removed";
        EXPECT_TRUE(log.Contains(c.line));
        // The whole capture is searched, not just the failure line, since a key or an id in a
        // neighbouring line would be as bad.
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.message.find(settings.ApiKey), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find("kid-4711"), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find(client->UserState().GeneralUserProperties.deviceId), std::string::npos);
            EXPECT_EQ(line.message.find("event_type"), std::string::npos) << "no body in the log";
        }
        client->Dispose();
    }

    // Failures until 35 events wait; then the next due send posts the oldest 30.
    settings = {};
    settings.endpoint = server.Url("/2/httpapi");
    store = std::make_shared<HLDN::Persistence::MemoryDataStorage>();
    server.SetResponse(500, "");
    Start();
    // The last due send is the one at event 35, so the next falls on the tenth event after it,
    // which is F10.
    Log(35);
    Settle();
    ASSERT_EQ(client->Events().Count(), 35);
    server.SetResponse(200, "{}");
    Log(10, "F");
    Settle();
    // With 45 events waiting, the batch limit of 30 leaves 15: E31 to E35 and the ten new ones.
    EXPECT_EQ(Posted().back(), Range(1, 30));
    auto left = Range(31, 35);
    const auto fresh = Range(1, 10, "F");
    left.insert(left.end(), fresh.begin(), fresh.end());
    EXPECT_EQ(Queued(), left);
}

TEST_F(WebClient, WithoutAnEndpointOrAKeyTheClientIsOffKeepsNoQueueAndPostsNothing)
{
    EXPECT_TRUE(AmplitudeWebService::Settings{}.endpoint.empty()) << "no host unless the settings name one";
    struct Case {
        const char* what;
        std::function<void(AmplitudeWebService::Settings&)> setUp;
    };
    const Case cases[] = {
        {"no endpoint", [](AmplitudeWebService::Settings& s) { s.endpoint.clear(); }},
        {"no key", [](AmplitudeWebService::Settings& s) { s.ApiKey.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = {};
        settings.endpoint = server.Url("/2/httpapi");
        // One setting is cleared from an otherwise complete set, so each case shows that a single
        // missing value is enough to turn the client off.
        c.setUp(settings);
        // A queue stored by an earlier run that had analytics on.
        store = std::make_shared<HLDN::Persistence::MemoryDataStorage>();
        {
            AmplitudeWebUnsentEventStorer earlier(store);
            earlier.Initialize();
            earlier.Save(std::vector<std::shared_ptr<const AmplitudeEvent>>{
                std::make_shared<const AmplitudeEvent>("Old", AnalyticsProperties{}, AmplitudeUserState{}, 1)});
        }
        // The capture starts before the client does, because the message is written during
        // Initialize.
        LogCapture log;
        Start();
        EXPECT_FALSE(client->IsOn());
        EXPECT_TRUE(log.Contains("AmplitudeWebAnalytics analytics is off: the settings name no endpoint or no key"));
        // Twelve events pass the fifth, where a client that is on would send.
        Log(12);
        // This has to be checked before Settle, which waits for the transfers to end and would
        // hide one that had started.
        EXPECT_EQ(Platform::Net::HttpClient::ActiveCount(), 0u) << "no transfer even starts";
        Settle();
        EXPECT_TRUE(client->Events().Empty());
        // Dispose hands over the client's empty queue, and that replaces the stored event named
        // Old.
        client->Dispose();
        EXPECT_TRUE(storer->CurrentState()->unsentEvents.empty()) << "nothing kept for a later send";
    }
    // The server has served both cases, so one check after the loop covers them.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebClient, ADeliveredBatchHasTheQueueWrittenToTheFileAtOnce)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zov-amplitude-written-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A folder left by an aborted run would bring its stored events into this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto fileStore = [&] { return FileStore(folder / "app.json"); };
    // A run whose sends fail ends with seven events on disk.
    server.SetResponse(500, "");
    store = fileStore();
    Start();
    // The send at the fifth event fails and two more events follow, so seven wait.
    Log(7);
    Settle();
    // The queue moves from client to storer, from storer to store and from store to file; in
    // another order the last step would write an older state.
    client->Dispose();
    storer->Dispose();
    store->Save();

    // The next run delivers them at its start and is killed before any pause or quit.
    server.SetResponse(200, "{}");
    store = fileStore();
    Start();
    ASSERT_TRUE(client->Events().Empty());
    // Two events are too few for a send, so nothing after the delivery causes another write.
    Log(2, "F");
    Settle();
    // Neither Dispose nor Save has run since the delivery, so this reads what a killed process
    // would leave. F1 and F2 are not in it: logging alone does not write the file.
    AmplitudeWebUnsentEventStorer reread(fileStore());
    reread.Initialize();
    EXPECT_TRUE(reread.GetUnsentEvents().empty()) << "the delivered seven are not sent again";
    client->Dispose();
    std::filesystem::remove_all(folder);
}

TEST_F(WebClient, ADeliveryWritesTheFileOnlyWhileTheStorageManagerKeepsTheStoreOn)
{
    using Mirabon::AccountServices::Storage::DataStorageManager;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zov-amplitude-off-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "app.json";
    {
        // An unrelated setting gives the file content that an unwanted write would change.
        auto earlier = FileStore(file);
        earlier->SetString("musicVol", "0.75");
        earlier->Save();
    }
    // The text is compared as a whole, so even a rewrite that keeps musicVol but adds the queue
    // key is noticed.
    const auto before = Platform::Io::Files::ReadText(file);
    ASSERT_TRUE(before.has_value());
    // Switched off as the manager leaves a store whose file it could not read at the start.
    store = FileStore(file);
    auto manager = std::make_shared<DataStorageManager>(DataStorageManager::Settings{},
                                                        std::vector<DataStorageManager::StoragePtr>{});
    // The manager finds a store by the text of ToString, so Add and SetEnabled must be given the
    // same one.
    manager->Add(store, store->ToString(), false);
    manager->SetEnabled(store->ToString(), false);
    // Start passes the manager to the storer, so it has to be set by then. The other cases leave
    // it null, and there a delivery writes the file without asking.
    storageManager = manager;
    Start();
    Log(5);
    Settle();
    // The delivery itself goes on while the store is off; only the write to disk is held back.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(client->Events().Empty());
    EXPECT_EQ(Platform::Io::Files::ReadText(file), before) << "nothing but the manager writes over that file";

    manager->SetEnabled(store->ToString(), true);
    // Ten events, not five, because the first send of this start is already done.
    Log(10, "F");
    Settle();
    ASSERT_EQ(server.Requests().size(), 2u);
    // A new store object reads the file, so the key is known to be on disk and not just in memory.
    EXPECT_TRUE(FileStore(file)->HasKey(AmplitudeWebUnsentEventStorer::StorageKey)) << "switched on, written at once";
    client->Dispose();
    std::filesystem::remove_all(folder);
}

TEST_F(WebClient, AnEndpointThatIsNotHttpsIsRefusedAndKeepsTheEvents)
{
    // The port is the real server's, so a request that went out in spite of the check could reach
    // something. The refusal is raised before a request is built, and the client treats it like a
    // failed send: it logs the message and keeps the five events.
    settings.endpoint = "http://127.0.0.1:" + std::to_string(server.Port()) + "/2/httpapi";
    Start();
    LogCapture log;
    Log(5);
    Settle();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(log.Contains("The analytics endpoint must be an https address"));
    EXPECT_EQ(client->Events().Count(), 5);
}

TEST_F(WebClient, ASendDuringASlowReplyPostsOnlyOtherEventsAndADeliveryRemovesItsOwn)
{
    // The delay keeps the first transfer open long enough for a second send to fall due.
    server.SetResponseDelay(800);
    Start();
    Log(5);
    // Goes on only while the first post is under way and the server has listed nothing, so the
    // next ten events meet a batch in flight.
    ASSERT_TRUE(
        StepUntil(loop, [&] { return server.Requests().empty() && Platform::Net::HttpClient::ActiveCount() == 1; }));
    // E15 makes the second send due. E1 to E5 are still queued but already being posted, so it
    // must start at E6.
    Log(10, "E", 6);
    Settle();
    const auto posted = Posted();
    ASSERT_EQ(posted.size(), 2u);
    std::vector<std::vector<std::string>> sorted = posted;
    // The two posts use separate transfers whose order of arrival is not fixed; sorting by size
    // puts the batch of five before the batch of ten.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    EXPECT_EQ(sorted[0], Range(1, 5));
    EXPECT_EQ(sorted[1], Range(6, 15)) << "the second send takes the events behind the first batch";
    EXPECT_TRUE(client->Events().Empty());

    // The cap drops events of a batch in flight: its delivery removes only what is left of it.
    settings.maxUnsentEventStorage = 10;
    // The smaller cap reaches only the client made by the next Start.
    store = std::make_shared<HLDN::Persistence::MemoryDataStorage>();
    Start();
    Log(5, "G");
    // G5 starts a send of G1 to G5. Fourteen events against a cap of ten then push out the four
    // oldest, while the nine after G5 are one short of another send.
    Log(9, "G", 6);
    ASSERT_EQ(Queued(), Range(5, 14, "G")) << "G1 to G4 pushed out";
    Settle();
    // Only G5 was left of the delivered batch. Removing five from the front by count would have
    // lost G6 to G9, which were never posted.
    EXPECT_EQ(Queued(), Range(6, 14, "G")) << "no unsent event removed";
}

TEST_F(WebClient, ARestoredQueueIsSortedByTimeAheadOfTheRunsEventsThroughTheFile)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zov-amplitude-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto fileStore = [&] { return FileStore(folder / "app.json"); };
    {
        auto file = fileStore();
        AmplitudeWebUnsentEventStorer first(file);
        LogCapture log;
        first.Initialize();
        EXPECT_TRUE(log.Contains("AmplitudeWebUnsentEventStorer Restored event queue of 0"));
        EXPECT_TRUE(file->HasKey("amplitudeQueue")) << "the key is written from the first run on";
        std::vector<std::shared_ptr<const AmplitudeEvent>> stored;
        // The times are out of order and two are equal: early and early too must keep their stored
        // order, so the sort has to be stable.
        for (const auto& [name, time] : std::vector<std::pair<std::string, std::int64_t>>{
                 {"late", 300}, {"early", 100}, {"middle", 200}, {"early too", 100}}) {
            stored.push_back(
                std::make_shared<const AmplitudeEvent>(name, AnalyticsProperties{}, AmplitudeUserState{}, time));
        }
        first.Save(stored);
        // Dispose puts the queue into the store; the Save below takes it to the file.
        first.Dispose();
        EXPECT_TRUE(log.Contains("AmplitudeWebUnsentEventStorer Storing event queue of 4"));
        file->Save();
    }
    store = fileStore();
    // With a good answer the send at the start would empty the queue before its order could be
    // seen.
    server.SetResponse(500, "");
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("AmplitudeWebUnsentEventStorer Restored event queue of 4"));
    Log(1, "new");
    // The restored events lie ahead of the new one, with times 100, 100, 200 and 300.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"early", "early too", "middle", "late", "new1"}));
    std::filesystem::remove_all(folder);
}

TEST_F(WebClient, QueuedEventsKeepTheirUserPropertiesAndStoredValuesComeBackAsTheirKinds)
{
    Start();
    client->SetUserProperty("grade", std::string("one"));
    Log(1);
    client->SetUserProperty("grade", std::string("two"));
    client->SetUserProperties({{"share", 0.25f}});
    Log(1, "E", 2);
    ASSERT_EQ(client->Events().Count(), 2);
    // The pointer is copied out of the queue. The event must still say one although the client's
    // property is two by now, which shows that an event holds its own copy of the user state.
    const auto first = *client->Events().begin();
    EXPECT_EQ(std::get<std::string>(first->CustomUserProperties().at("grade")), "one");
    EXPECT_FALSE(first->CustomUserProperties().contains("share"));

    // Most kinds come back as they went in, but a null and an enum value return as plain strings,
    // because the stored form is text.
    struct Case {
        const char* key;
        AnalyticsValue value;
        AnalyticsValue restored;
    };
    const Case cases[] = {
        {"none", nullptr, std::string("null")},
        {"kind", Platform::Os::AnalyticsEnumValue{"Hard"}, std::string("Hard")},
        {"text", std::string("a;b;c"), std::string("a")},
        {"int", 7, 7},
        {"long", std::int64_t{1'700'000'000'123}, std::int64_t{1'700'000'000'123}},
        {"flag", false, false},
        {"single", 0.33333334f, 0.33333334f},
        {"double", 2.5e-3, 2.5e-3},
    };
    AnalyticsProperties properties;
    for (const Case& c : cases) {
        properties.emplace(c.key, c.value);
    }
    AmplitudeUserState state;
    state.CustomUserProperties = properties;
    state.GeneralUserProperties.userId = "u";
    // Save replaces the stored queue rather than adding to it, so the two events logged above are
    // gone and one comes back.
    storer->Save(std::vector<std::shared_ptr<const AmplitudeEvent>>{
        std::make_shared<const AmplitudeEvent>("Typed", properties, state, 42)});
    const auto back = storer->GetUnsentEvents();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Time(), 42);
    // The stored event keeps the general properties, unlike the posted body.
    EXPECT_EQ(back[0].GeneralUserProperties(), state.GeneralUserProperties);
    for (const Case& c : cases) {
        EXPECT_EQ(back[0].EventProperties().at(c.key), c.restored) << c.key;
        EXPECT_EQ(back[0].CustomUserProperties().at(c.key), c.restored) << c.key;
    }
    // A stored property is one string of key, type name and value parted by semicolons, with
    // 2.5e-3 written as 0.0025. Queues already on disk have this form, so a change to it affects
    // reading them.
    EXPECT_EQ(storer->CurrentState()->unsentEvents[0].eventProperties.front(), "double;System.Double;0.0025");
}

TEST(CappedQueue, AFullQueueDropsItsOldestAndACapacityBelowOneIsRefused)
{
    CappedQueue<int> queue(3);
    int reached = 0;
    queue.OnCapacityReached = [&] { ++reached; };
    // Items 1 to 3 fill the queue; 4 pushes out 1 and 5 pushes out 2, so the callback runs twice,
    // once per dropped item.
    queue.AddRange(std::vector<int>{1, 2, 3, 4, 5});
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(std::vector<int>(queue.begin(), queue.end()), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(reached, 2);
    // Taking three leaves the queue empty, so asking for one more must throw.
    queue.Dequeue(3);
    EXPECT_THROW(queue.Dequeue(1), std::out_of_range);
    EXPECT_THROW(CappedQueue<int>(0), std::invalid_argument);

    AmplitudeWebService::Settings settings;
    settings.maxUnsentEventStorage = 0;
    auto store = std::make_shared<HLDN::Persistence::MemoryDataStorage>();
    // The client builds its queue with this setting, so a capacity of 0 is refused when the client
    // is constructed and not at the first event.
    EXPECT_THROW(AmplitudeWebAnalytics(std::make_shared<AmplitudeWebUnsentEventStorer>(store),
                                       std::make_shared<AmplitudeWebService>(settings), settings),
                 std::invalid_argument);
}

TEST(GeneralUserProperties, EqualRecordsHashAlikeAndAnyFieldTellsThemApart)
{
    AmplitudeGeneralUserProperties a;
    a.userId = "u";
    a.deviceModel = "PC";
    AmplitudeGeneralUserProperties b = a;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // Only one field differs, and it was unset in both before. Different records may share a hash
    // in general; the inequality below holds for these fixed values.
    b.deviceManufacturer = "x";
    EXPECT_FALSE(a == b);
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(AmplitudeGeneralUserProperties{}.GetHashCode(), 0) << "unset fields hash to 0";
}

} // namespace
} // namespace Mirabon::Analytics::AmplitudeWeb
