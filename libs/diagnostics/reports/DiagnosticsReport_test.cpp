/*
 * Tests the folder report and its upload: the builder tests fill a temporary data folder and look
 * into the resulting zip, and the upload tests post reports to a local HTTPS server and look at
 * what arrived or which error came back. The fixtures build on each other, the first redirecting
 * the data folder and the second adding a server, a loop and a builder that counts its work. An
 * upload finishes only while the loop is stepped, so tests that need its outcome step until the
 * task is completed.
 */
#include "libs/diagnostics/reports/DiagnosticsFolderReportBuilder.h"
#include "libs/diagnostics/reports/DiagnosticsReporter.h"

#include "libs/appservices/buildenv/BuildEnv.h"

#include "platform/io/DataFolder.h"
#include "platform/io/SecureStore.h"
#include "platform/io/TestFolder.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/ZipContents.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

using namespace Mirabon::Diagnostics::Reports;
using Platform::Testing::HttpsTestServer;
namespace fs = std::filesystem;

namespace {

// Creates the parent folders, so tests can name nested paths directly. The temporary stream is
// destroyed at the end of its statement, which flushes and closes the file before the caller goes
// on.
void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Keeps the archive's order, so a comparison checks the order of the walk as well as the
// selection.
std::vector<std::string> Names(const std::vector<Platform::Testing::ZipEntry>& entries)
{
    std::vector<std::string> names;
    for (const auto& e : entries) {
        names.push_back(e.name);
    }
    return names;
}

struct Report : Platform::Io::Testing::TestFolder {
    void SetUp() override
    {
        // The base runs first so that its folder can become the data folder; TearDown undoes the
        // two in reverse order.
        TestFolder::SetUp();
        Platform::Io::DataFolder::SetPath(Folder());
    }
    void TearDown() override
    {
        Platform::Io::DataFolder::Reset();
        TestFolder::TearDown();
    }
};

TEST_F(Report, AMissingSourceFolderGivesAValidEmptyArchive)
{
    DiagnosticsFolderReportBuilder builder({.sourceFolder = "Logs"});
    const DiagnosticsData data = builder.GetData();
    EXPECT_EQ(data.fileName, "DiagnosticsReport.zip");
    EXPECT_TRUE(Platform::Testing::ZipContents(data.bytes).empty());
    // GetData created the missing source folder and removed its own archive, so the folder is what
    // remains.
    EXPECT_TRUE(fs::is_directory(Folder() / "Logs"));
    EXPECT_FALSE(fs::exists(Folder() / "DiagnosticsReport.zip"));
}

TEST_F(Report, ThePrefixAndDotRulesApplyToTheRelativeNameOnly)
{
    Write(Folder() / "Logs" / "debugger.log", "log text");
    Write(Folder() / "Logs" / ".hidden", "kept: not at the start of the name");
    Write(Folder() / ".hidden", "left out");
    Write(Folder() / "UnityCache" / "a.txt", "left out");
    Write(Folder() / "notes.txt", "top");
    // Lies exactly at the builder's target path, so it has to be replaced, and neither it nor the
    // new archive may appear among the entries.
    Write(Folder() / "DiagnosticsReport.zip", "a stale archive");
    // Lies beside the test folder and borrows its name, which keeps it apart from the files of
    // other tests. The two links below lead out of the folder, and nothing behind them may be
    // packed.
    Write(Folder().parent_path() / (Folder().filename().string() + "-outside.txt"), "outside");
    fs::create_symlink(Folder().parent_path() / (Folder().filename().string() + "-outside.txt"), Folder() / "link.txt");
    // Points at the parent, which contains this folder again, so a walk that followed it would go
    // round in circles.
    fs::create_directory_symlink(Folder().parent_path(), Folder() / "linked-folder");

    // The data folder itself: the archive lies in the walked folder.
    DiagnosticsFolderReportBuilder builder({.sourceFolder = ""});
    const auto entries = Platform::Testing::ZipContents(builder.GetData().bytes);
    ASSERT_EQ(Names(entries), (std::vector<std::string>{"notes.txt", "Logs/.hidden", "Logs/debugger.log"}))
        << "breadth first, folders' files after the top ones";
    EXPECT_EQ(entries[0].content, "top");
    EXPECT_EQ(entries[2].content, "log text");
    EXPECT_TRUE(entries[2].deflated);
    EXPECT_FALSE(fs::exists(Folder() / "DiagnosticsReport.zip"));
}

TEST_F(Report, TheSecureStoresFileWithTheSignInTokensIsLeftOut)
{
    // Where no Secret Service runs, the login state lives in this file of the data folder.
    Platform::Io::OwnerOnlyFileStore store(Folder());
    store.Set("LoginAccess.Save", "refresh-token-0123");
    Write(Folder() / "notes.txt", "top");
    Write(Folder() / "Logs" / "debugger.log", "log text");

    DiagnosticsFolderReportBuilder builder({.sourceFolder = ""});
    const auto entries = Platform::Testing::ZipContents(builder.GetData().bytes);
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"notes.txt", "Logs/debugger.log"}));
    for (const auto& entry : entries) {
        // Searches the contents as well as the names, so the token would be noticed in an entry of
        // any name.
        EXPECT_EQ(entry.content.find("refresh-token"), std::string::npos) << entry.name;
    }
    EXPECT_EQ(store.Get("LoginAccess.Save"), "refresh-token-0123") << "the store itself is left as it was";
}

TEST_F(Report, FilesSwappedForLinksOrGoneDuringTheListingAreSkippedAndTheRestKept)
{
    const fs::path outside = Folder().parent_path() / (Folder().filename().string() + "-secret.txt");
    Write(outside, "outside-secret");
    Write(Folder() / "data" / "stay.json", "stays");
    Write(Folder() / "data" / "swap.json", "inside");
    // What the game's atomic saves and a hostile process do meanwhile: files come
    // and go under temporary names, and one is swapped for a link and back.
    std::atomic<bool> running{true};
    // Even turns put a link to the outside file in the place of swap.json, odd turns a regular
    // file. Each is made under a temporary name and then renamed over the old one, so the builder
    // can meet a temporary name that is gone a moment later, or a file that has become a link
    // since it was listed.
    std::thread churn([&] {
        const fs::path data = Folder() / "data";
        for (int i = 0; running; ++i) {
            // A step that fails is ignored, since the next turn tries again with the other kind of
            // file.
            std::error_code ignored;
            if (i % 2 == 0) {
                fs::create_symlink(outside, data / "swap.link", ignored);
                fs::rename(data / "swap.link", data / "swap.json", ignored);
            } else {
                Write(data / "swap.file", "inside");
                fs::rename(data / "swap.file", data / "swap.json", ignored);
            }
        }
    });
    DiagnosticsFolderReportBuilder builder({.sourceFolder = ""});
    int withStay = 0;
    int rounds = 0;
    // The moment of a swap cannot be chosen from here, so many rounds are run to let the two
    // threads meet at different points.
    for (; rounds < 300; ++rounds) {
        std::vector<Platform::Testing::ZipEntry> entries;
        ASSERT_NO_THROW(entries = Platform::Testing::ZipContents(builder.GetData().bytes)) << "round " << rounds;
        bool stay = false;
        for (const auto& entry : entries) {
            // In a given round swap.json may be absent or hold "inside"; the one thing it may not
            // bring in is the outside text.
            EXPECT_NE(entry.content, "outside-secret") << entry.name << " in round " << rounds;
            stay = stay || (entry.name == "data/stay.json" && entry.content == "stays");
        }
        // Counts the rounds in which the untouched neighbour came through whole. Equality with the
        // number of rounds shows that a vanishing entry did not cost the folder its other files.
        withStay += stay ? 1 : 0;
    }
    // The thread loops until this flag is cleared, so join would not return if it came first.
    running = false;
    churn.join();
    EXPECT_EQ(withStay, rounds) << "the folder is never dropped";
}

TEST_F(Report, TheMetadataIsTheFourteenPairsInOrder)
{
    DiagnosticsFolderReportBuilder builder({});
    const auto pairs = builder.GetMetadata();
    std::vector<std::string> keys;
    for (const auto& p : pairs) {
        keys.push_back(p.first);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "isEditor", "buildProductId", "bundleId", "os", "deviceModel",
                                              "deviceName", "processorType", "systemMemorySize", "graphicsMemorySize",
                                              "graphicsDeviceName", "graphicsDeviceVendor", "graphicsDeviceVersion",
                                              "graphicsDeviceType"}));
    // value() throws when there is no full version number, so the test needs a build environment
    // that has one.
    EXPECT_EQ(pairs[0].second, HLDN::Core::BuildEnv::instance().GetFullVersionNumber().value());
    EXPECT_EQ(pairs[1].second, "False");
    // Index 6 is deviceName, which carries the fixed neutral text.
    EXPECT_EQ(pairs[6].second, "N/A");
    // stoi throws on text that does not start with a number, so this also checks that the memory
    // size is numeric.
    EXPECT_GT(std::stoi(pairs[8].second), 0);
}

// Writes its header whenever it is asked, whatever can says. A reporter that forgot to check
// CanAuthenticate would therefore show up by the header it sent.
struct Authenticator : HLDN::Backend::Authenticator::IAuthenticator {
    bool can = false;
    bool CanAuthenticate() const override { return can; }
    void AuthenticateRequestHeaders(std::map<std::string, std::string>& headers) override
    {
        headers["Authorization"] = "Bearer token-1";
    }
};

// Counts the calls and then does the real work, so a test can tell a report refused before zipping
// from one that failed later.
struct CountingBuilder : DiagnosticsFolderReportBuilder {
    int zipped = 0;
    CountingBuilder() : DiagnosticsFolderReportBuilder({.sourceFolder = "Logs"}) {}
    DiagnosticsData GetData() override
    {
        ++zipped;
        return DiagnosticsFolderReportBuilder::GetData();
    }
};

struct Upload : Report {
    HttpsTestServer server;
    Platform::Testing::TestLoop loop;
    std::shared_ptr<CountingBuilder> builder = std::make_shared<CountingBuilder>();

    void SetUp() override
    {
        Report::SetUp();
        // The client has to accept the certificate of the test server. The setting is made through
        // a static call and outlives the fixture, so TearDown replaces it.
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
    }
    void TearDown() override
    {
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Report::TearDown();
    }

    // The task's error, or none.
    std::exception_ptr Send(DiagnosticsReporter& reporter, const std::string& message = "it broke")
    {
        auto task = reporter.Report(message, {}, nullptr);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so does not
        // compile in a function that returns one.
        EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
        try {
            // Rethrows the failure stored in the task, which the handler turns into a pointer that
            // the tests can inspect.
            task.GetResult();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
};

TEST_F(Upload, TheFormHoldsTheArchiveTheMessageAndThePairs)
{
    Write(Folder() / "Logs" / "debugger.log", "entries");
    DiagnosticsReporter reporter({.endPoint = server.Url("/diagnostics")}, builder);
    std::vector<float> progress;
    auto task = reporter.Report("it broke", {},
                                Platform::Async::Progress<float>::Create([&](float p) { progress.push_back(p); }));
    ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
    EXPECT_NO_THROW(task.GetResult());
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/diagnostics");
    // No authenticator was set on this reporter, so the request must go out without the header.
    EXPECT_FALSE(received[0].HasHeader("Authorization"));
    const auto& parts = received[0].parts;
    // Sixteen parts: the file, the message and the fourteen metadata pairs.
    ASSERT_EQ(parts.size(), 16u);
    EXPECT_EQ(parts[0].name, "File");
    EXPECT_EQ(parts[0].fileName, "DiagnosticsReport.zip");
    const std::vector<std::uint8_t> zip(parts[0].content.begin(), parts[0].content.end());
    // The name is debugger.log and not Logs/debugger.log, because names are relative to the source
    // folder, which is Logs here.
    EXPECT_EQ(Names(Platform::Testing::ZipContents(zip)), std::vector<std::string>{"debugger.log"});
    EXPECT_EQ(parts[1].name, "message");
    EXPECT_EQ(parts[1].content, "it broke");
    const auto pairs = builder->GetMetadata();
    // The pairs follow the file and the message: pair 0, version, is parts[2], and pair 13,
    // graphicsDeviceType, is parts[15].
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(parts[2 + i].name, pairs[i].first);
        EXPECT_EQ(parts[2 + i].content, pairs[i].second);
    }
}

TEST_F(Upload, ABearerHeaderOnlyWhenTheAuthenticatorCanAuthenticate)
{
    DiagnosticsReporter reporter({.endPoint = server.Url("/diagnostics")}, builder);
    auto authenticator = std::make_shared<Authenticator>();
    reporter.SetAuthenticator(authenticator);
    EXPECT_EQ(Send(reporter), nullptr);
    // The same reporter sends again, which shows that the authenticator is asked anew for each
    // report.
    authenticator->can = true;
    EXPECT_EQ(Send(reporter), nullptr);
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].HasHeader("Authorization"));
    EXPECT_EQ(received[1].Header("Authorization"), "Bearer token-1");
}

TEST_F(Upload, FailuresAreRaisedWithTheirStatus)
{
    server.SetResponse(500, "no");
    DiagnosticsReporter answered({.endPoint = server.Url("/diagnostics")}, builder);
    try {
        // rethrow_exception needs a pointer that is not null, so this relies on Send having
        // returned an error.
        std::rethrow_exception(Send(answered));
    } catch (const DiagnosticsReporterNetworkException&) {
        ADD_FAILURE() << "a 500 is an answer";
    } catch (const DiagnosticsReporterException& e) {
        EXPECT_EQ(e.StatusCode, 500);
    }

    const std::string closedPort = "https://127.0.0.1:" + std::to_string(HttpsTestServer::ClosedPort()) + "/d";
    // Two ways to get no answer: first the right certificates but a port where nothing listens,
    // then a running server whose certificate is not accepted. Both must arrive as network errors
    // with status 0.
    for (bool trusted : {true, false}) {
        Platform::Net::HttpClient::SetTrustedCertificates(trusted ? server.CaFile().string() : "");
        DiagnosticsReporter reporter({.endPoint = trusted ? closedPort : server.Url("/diagnostics")}, builder);
        try {
            std::rethrow_exception(Send(reporter));
        } catch (const DiagnosticsReporterNetworkException& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Network Error: ", 0), 0u) << e.what();
            EXPECT_EQ(e.StatusCode, 0);
        }
    }
}

TEST_F(Upload, AnAnswerPastTheLimitFailsTheReport)
{
    // The body is 1048576 bytes, sixteen times the limit of 65536, so the report fails although
    // the status is 200.
    server.SetResponse(200, std::string(1024 * 1024, 'x'), "text/plain");
    DiagnosticsReporter reporter({.endPoint = server.Url("/diagnostics")}, builder);
    try {
        std::rethrow_exception(Send(reporter));
    } catch (const DiagnosticsReporterNetworkException&) {
        ADD_FAILURE() << "the server answered";
    } catch (const DiagnosticsReporterException& e) {
        // The request's error text is passed on as it is; the "Network Error: " prefix is kept for
        // failed connections.
        EXPECT_STREQ(e.what(), "The response body is larger than 65536 bytes");
    }
}

TEST_F(Upload, WithoutAnHttpsEndpointNothingIsZipped)
{
    // An empty endpoint and a plain http one: Report turns down both before it asks the builder
    // for data.
    for (const std::string& endPoint : {std::string(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/d"}) {
        DiagnosticsReporter reporter({.endPoint = endPoint}, builder);
        auto task = reporter.Report("m", {}, nullptr);
        // Checked without stepping the loop: the coroutine runs in the caller's call until it
        // first waits, so the failure is already in the task.
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.GetResult(), DiagnosticsReporterException);
    }
    EXPECT_EQ(builder->zipped, 0);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Upload, CancellingEndsTheReportWithACancellation)
{
    // Holds the answer back, so the report is still under way when it is cancelled after two
    // steps.
    server.SetResponseDelay(2000);
    DiagnosticsReporter reporter({.endPoint = server.Url("/diagnostics")}, builder);
    Platform::Async::CancellationTokenSource source;
    auto task = reporter.Report("m", source.Token(), nullptr);
    loop.Steps(2, 1.0 / 60.0);
    source.Cancel();
    // No step follows Cancel, so the cancellation itself must end the task, and as cancelled
    // rather than faulted.
    EXPECT_TRUE(task.IsCanceled());
}

} // namespace
