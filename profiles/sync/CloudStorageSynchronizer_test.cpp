/*
 * Drives CloudStorageSynchronizer against a stub store and network and checks the requests it
 * sends, the states it returns, the fault it records and the lines it logs. A TestSynchronizer
 * keeps its local commit in a field and reaches the store through a CountingStub, which counts a
 * request, may refuse it and otherwise forwards it. Tests set up the outcome with queued refusals,
 * network errors or the gap between local and remote modification times, then step the loop until
 * the task ends. Pause, fault and request counter outlive a call, so the order of runs and waits
 * matters; tests with a case table build a new Device per case and clear the shared store.
 */
#include "profiles/sync/CloudStorageSynchronizer.h"

#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/CloudTestLoop.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/sync/Commit.h"
#include "profiles/sync/stubs/CloudStorageServiceStubWithRefresh.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillet::Synchronization {
namespace {

namespace CS = Quillet::CloudStorage;
using CS::Testing::Await;
using CS::Testing::kFrame;
using CS::Utilities::EncodingUtility;
using Mirabon::Net::Http::HttpStatusCode;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::DateTime;
using MH = CS::MetadataHolderExtensions;
using State = SynchronizationState;

// The synchroniser, Remote and the store accessors share this path. One log assertion spells it
// out in full, so a change here must be made there too.
constexpr const char* kPath = "p1/app/state";

// The refreshable stub, counting the requests that reach it by operation. A
// test may queue statuses that refuse the next requests of an operation before
// they reach the store, and act once just before an update reaches it.
class CountingStub : public Stubs::CloudStorageServiceStubWithRefresh {
public:
    using CloudStorageServiceStubWithRefresh::CloudStorageServiceStubWithRefresh;

    // Counts arrivals, not successes: a refused request and a failed renewal are included.
    std::map<std::string, int> requests;
    // Consumed from the front, one status per request of that operation; once the queue is empty,
    // requests go through to the stub.
    std::map<std::string, std::deque<HttpStatusCode>> refusals;
    // Filled after the queued refusals have been applied, so an Update refused from the queue
    // leaves no entry, while one refused by the store itself does.
    std::vector<std::string> updateIdentifiers;
    std::function<void()> beforeUpdate;
    // Stays in force until a test clears it, unlike a queued refusal, which is used up by one
    // request.
    std::exception_ptr refreshError;

    // Looks up with find, so asking about an operation that was not requested gives 0 without
    // adding an entry.
    int Count(const std::string& operation) const
    {
        const auto it = requests.find(operation);
        return it == requests.end() ? 0 : it->second;
    }

    Task<std::shared_ptr<CS::Models::MetadataResult>> GetMetadata(std::string path, CS::ProgressSink progress,
                                                                  CancellationToken token) override
    {
        Arrive("GetMetadata");
        Task<std::shared_ptr<CS::Models::MetadataResult>> answer =
            CloudStorageServiceStubWithRefresh::GetMetadata(std::move(path), std::move(progress), std::move(token));
        co_return co_await answer;
    }
    Task<std::shared_ptr<CS::Models::ReadResult>> Read(std::string path, CS::ProgressSink progress,
                                                       CancellationToken token) override
    {
        Arrive("Read");
        Task<std::shared_ptr<CS::Models::ReadResult>> answer =
            CloudStorageServiceStubWithRefresh::Read(std::move(path), std::move(progress), std::move(token));
        co_return co_await answer;
    }
    Task<std::shared_ptr<CS::Models::UpdateResult>> Create(std::shared_ptr<CS::Models::CreateRequest> request,
                                                           std::string path, CS::ProgressSink progress,
                                                           CancellationToken token) override
    {
        Arrive("Create");
        Task<std::shared_ptr<CS::Models::UpdateResult>> answer = CloudStorageServiceStubWithRefresh::Create(
            std::move(request), std::move(path), std::move(progress), std::move(token));
        co_return co_await answer;
    }
    Task<std::shared_ptr<CS::Models::UpdateResult>> Update(std::shared_ptr<CS::Models::UpdateRequest> request,
                                                           std::string path, CS::ProgressSink progress,
                                                           CancellationToken token) override
    {
        // Throws when a refusal is queued, so neither the identifier record nor beforeUpdate is
        // touched and the store keeps its copy unchanged.
        Arrive("Update");
        updateIdentifiers.push_back(request->Identifier);
        // The exchange empties the hook before it runs. A hot retry's second Update therefore
        // finds nothing to call and reaches the store undisturbed.
        if (auto act = std::exchange(beforeUpdate, nullptr)) {
            act();
        }
        Task<std::shared_ptr<CS::Models::UpdateResult>> answer = CloudStorageServiceStubWithRefresh::Update(
            std::move(request), std::move(path), std::move(progress), std::move(token));
        co_return co_await answer;
    }
    Task<void> RefreshToken(CancellationToken token) override
    {
        // Counted before the error is thrown, so a refused renewal still shows up in the count.
        ++requests["RefreshToken"];
        if (refreshError) {
            std::rethrow_exception(refreshError);
        }
        Task<void> renewed = CloudStorageServiceStubWithRefresh::RefreshToken(std::move(token));
        co_await renewed;
    }

private:
    void Arrive(const std::string& operation)
    {
        // Must come before the throw below, because tests compare these counts with the number of
        // attempts, refused ones included.
        ++requests[operation];
        auto& queue = refusals[operation];
        if (!queue.empty()) {
            const HttpStatusCode status = queue.front();
            // Popped before the throw, so the next request of this operation meets the next
            // status: with {429, 503} queued, the first peek gets 429, the second 503 and the
            // third goes through.
            queue.pop_front();
            // The status name doubles as the message; tests find it again in the fault's
            // InnerMessage and in the log, for example "Unauthorized".
            throw CS::CloudStorageBackendException(status, Mirabon::Net::Http::ToString(status));
        }
    }
};

// A remote copy from a newer client.
class OutdatedCommit : public Commit {
public:
    using Commit::Commit;
    // Ignores its argument and reports an outdated client, so a test installs this commit as the
    // local one and any remote copy it is compared with counts as too new.
    int CompareTo(const ICommit&) const override { return kOutdatedClient; }
};

class TestSynchronizer : public CloudStorageSynchronizer {
public:
    // Passes an empty set of triggers; the tests start runs themselves by calling Synchronize.
    TestSynchronizer(std::shared_ptr<CountingStub> service, Settings settings)
        : CloudStorageSynchronizer(std::move(service), {}, settings)
    {
    }

    // Null means that there is no local copy, which is what LocalExists reports.
    std::shared_ptr<ICommit> local;
    // Records successful SetLocal calls only, in order; a call that fails with setLocalError
    // leaves no entry.
    std::vector<std::shared_ptr<ICommit>> pulled;
    std::exception_ptr setLocalError;
    int outdatedCalls = 0;

protected:
    void OnOutdatedClientSynchronizationException() override { ++outdatedCalls; }
    std::string RemoteResourcePath() const override { return kPath; }
    Task<void> SetLocal(std::shared_ptr<ICommit> commit, CancellationToken) override
    {
        // Checked before anything changes, so a failed pull leaves both the local commit and the
        // record of pulls as they were.
        if (setLocalError) {
            std::rethrow_exception(setLocalError);
        }
        // Copies the pointer before the next line moves it away; in the other order a null pointer
        // would be recorded.
        pulled.push_back(commit);
        local = std::move(commit);
        co_return;
    }
    std::shared_ptr<ICommit> GetLocal() override { return local; }
    bool LocalExists() override { return local != nullptr; }
};

std::string Text(const CommitData& data)
{
    return data ? EncodingUtility::GetString(*data) : "<none>";
}

// Without a modification time the metadata has no last-modified entry, and comparing such a commit
// with the remote copy fails; one test relies on this to provoke an unexpected error.
std::shared_ptr<Commit> LocalCommit(const std::string& content, std::optional<DateTime> modified)
{
    CS::MetadataMap metadata{{"app_version", std::string("1.0")}};
    if (modified) {
        metadata.Set("last-modified", modified->ToGeneralString());
    }
    return std::make_shared<Commit>(EncodingUtility::GetBytes(content), metadata);
}

// One device: a synchroniser over its own client of a shared store.
struct Device {
    std::shared_ptr<CountingStub> service;
    std::shared_ptr<TestSynchronizer> sync;

    // The name "owner" is the same for every device, for Remote and for the direct store lookups,
    // which is how they all meet at one resource.
    Device(std::shared_ptr<CS::Stubs::NetworkStub> network, std::shared_ptr<CS::Stubs::CloudStorageStub> store)
        : service(std::make_shared<CountingStub>("owner", std::move(network), std::move(store)))
    {
        // Debug output is off by default and is switched on here because many tests assert on log
        // lines; the fixed colour replaces the random default.
        CloudStorageSynchronizer::Settings settings;
        settings.debug = true;
        settings.debugColor = {1, 1, 1, 1};
        sync = std::make_shared<TestSynchronizer>(service, settings);
    }
};

class CloudStorageSynchronizerTest : public ::testing::Test {
protected:
    CloudStorageSynchronizerTest()
    {
        // The members, the fixture's device among them, are already constructed when this body
        // runs, so the registrations come after the first synchroniser is built but before a test
        // calls Synchronize.
        Profiles::RegisterTypes();
        Platform::Core::TypeRegistry::Register<TestSynchronizer, CloudStorageSynchronizer>(
            "Quillet.Synchronization.Testing.TestSynchronizer");
        loop.Step(kFrame);
    }

    // Writes the remote copy through another client of the same owner, so that
    // the device's counts stay untouched; the stub stamps it now plus `age`.
    void Remote(const std::string& content, double age = 0)
    {
        auto other = std::make_shared<CS::Stubs::CloudStorageServiceStub>("owner", network, store);
        // A positive age stamps the copy in the future and a negative one in the past; the cast
        // drops fractions of a second.
        other->NowDateTimeOffset = std::chrono::seconds(static_cast<long long>(age));
        // A create is refused when the resource exists, so a second call within a test has to go
        // through Update instead.
        const auto existing = store->Get(kPath, "owner");
        if (!existing) {
            auto request = std::make_shared<CS::Models::CreateRequest>();
            request->File = EncodingUtility::GetBytes(content);
            Await(loop, other->Create(request, kPath, nullptr, {}));
            return;
        }
        auto request = std::make_shared<CS::Models::UpdateRequest>();
        request->File = EncodingUtility::GetBytes(content);
        // The store refuses a stale identifier, so the current one is read from the store just
        // before the write.
        request->Identifier = existing->identifier;
        Await(loop, other->Update(request, kPath, nullptr, {}));
    }
    // This accessor and the two below dereference the lookup's result, so a remote copy must exist
    // when they are called.
    DateTime RemoteModified() const { return MH::GetLastModifiedDateTime(*store->Get(kPath, "owner")); }
    std::string RemoteText() const { return store->Get(kPath, "owner")->data; }
    std::string RemoteIdentifier() const { return store->Get(kPath, "owner")->identifier; }

    // Uses the fixture's own device unless another is given, and steps the loop until the task has
    // ended, so game time passes during a run as well.
    State Run(State from, Device* on = nullptr) { return Await(loop, (on ? *on : device).sync->Synchronize(from, {})); }
    // Steps frames until `seconds` of game time have passed.
    void Wait(double seconds) { loop.Steps(static_cast<int>(seconds / 0.1 + 0.5), 0.1); }

    // Declaration order matters here: device is built from the network and the store, and the two
    // references below it point into device, so all of them must follow what they use.
    std::shared_ptr<CS::Stubs::CloudStorageStub> store = std::make_shared<CS::Stubs::CloudStorageStub>();
    std::shared_ptr<CS::Stubs::NetworkStub> network = std::make_shared<CS::Stubs::NetworkStub>(0.1f);
    Device device{network, store};
    // Refers to the fixture's device; tests that build a fresh Device must check that device's own
    // service and synchroniser instead.
    CountingStub& service = *device.service;
    TestSynchronizer& sync = *device.sync;
    Platform::Testing::LogCapture log;
    // Last, so that it cancels what is still pending while the services exist.
    Platform::Testing::TestLoop loop;
};

TEST_F(CloudStorageSynchronizerTest, APeekAndTheCommitsComparisonChooseCreatePullPushOrNothing)
{
    enum class Local { Absent, Earlier, Equal, Later };
    struct Case {
        const char* name;
        bool remote;
        Local local;
        // Expected request counts of a single run. The peek is not listed because it is expected
        // once in every case.
        int create, read, update;
        const char* remoteAfter; // nullptr: no remote copy
        const char* localAfter;
    };
    const Case cases[] = {
        {"remote missing, local present: create", false, Local::Later, 1, 0, 0, "mine", "mine"},
        {"neither copy: nothing after the peek", false, Local::Absent, 0, 0, 0, nullptr, "<absent>"},
        {"remote only: pull", true, Local::Absent, 0, 1, 0, "theirs", "theirs"},
        {"local later: push", true, Local::Later, 0, 0, 1, "mine", "mine"},
        {"local earlier: pull", true, Local::Earlier, 0, 1, 0, "theirs", "theirs"},
        {"same version: nothing", true, Local::Equal, 0, 0, 0, "theirs", "mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the copy left by the previous case; otherwise the cases without a remote copy
        // would start with one.
        store->resources.clear();
        Device fresh(network, store);
        std::string peeked;
        if (c.remote) {
            Remote("theirs");
            // Read before the run, because a push may give the resource a new identifier.
            peeked = RemoteIdentifier();
        }
        // The remote stamp serves as the base, so Equal compares two identical times and cannot
        // drift with the clock. Later and Earlier lie 3600 seconds to either side, far more than a
        // run takes.
        const DateTime base = c.remote ? RemoteModified() : DateTime::UtcNow();
        const double shift = c.local == Local::Later ? 3600 : c.local == Local::Earlier ? -3600 : 0;
        if (c.local != Local::Absent) {
            fresh.sync->local = LocalCommit("mine", base.AddSeconds(shift));
        }

        EXPECT_EQ(Run(State::None, &fresh), State::Synchronized);
        EXPECT_EQ(fresh.service->Count("GetMetadata"), 1);
        EXPECT_EQ(fresh.service->Count("Create"), c.create);
        EXPECT_EQ(fresh.service->Count("Read"), c.read);
        EXPECT_EQ(fresh.service->Count("Update"), c.update);
        EXPECT_EQ(fresh.sync->pulled.size(), static_cast<std::size_t>(c.read)) << "one SetLocal per pull";
        if (c.update) {
            EXPECT_EQ(fresh.service->updateIdentifiers.at(0), peeked) << "a push carries the peeked identifier";
        }
        if (c.remoteAfter) {
            EXPECT_EQ(RemoteText(), c.remoteAfter);
        } else {
            EXPECT_TRUE(store->resources.empty());
        }
        // In the "same version" case the copies keep different contents, "mine" and "theirs":
        // equal modification times are enough for the commits to count as the same version.
        EXPECT_EQ(fresh.sync->local ? Text(fresh.sync->local->Data()) : "<absent>", c.localAfter);
    }
    // The capture gathers lines from the whole table, so these two checks follow the loop: the
    // first is met by the "same version" case, the second by the create case.
    EXPECT_TRUE(log.Contains("TestSynchronizer.ResolveState: Already up to date."));
    EXPECT_TRUE(log.Contains("TestSynchronizer.Create: Created resource p1/app/state last modified "));
}

TEST_F(CloudStorageSynchronizerTest, TooManyRequestsPausesAndABackendIssueDuringRecoveryPausesLonger)
{
    Remote("theirs");
    // Sixty seconds later than the remote copy, so the first resolution that gets past the pauses
    // ends in a push.
    sync.local = LocalCommit("mine", RemoteModified().AddSeconds(60));
    service.refusals["GetMetadata"] = {HttpStatusCode::TooManyRequests};
    EXPECT_EQ(Run(State::NonSynchronized), State::Faulted);
    EXPECT_TRUE(sync.IsPaused());
    // The fault keeps the state the attempt started from, not the Faulted it returned, because
    // recovery resolves again from that state.
    EXPECT_EQ(sync.Fault()->State(), State::NonSynchronized);

    // 4.9 seconds are 49 frames of 0.1, just short of the 5000 ms pause; the 0.2 seconds further
    // down carry the clock past its end.
    Wait(4.9);
    // Called directly rather than through Run, which steps the loop: the task has to be complete
    // before another frame passes.
    Task<State> paused = sync.Synchronize(State::Faulted, {});
    ASSERT_TRUE(paused.IsCompleted()) << "a paused synchroniser answers at once";
    EXPECT_EQ(paused.GetResult(), State::Faulted);
    // The counter moves on and the line carries its new value.
    EXPECT_TRUE(log.Contains("[2] TestSynchronizer.Synchronize:  is paused until: "));
    EXPECT_EQ(service.Count("GetMetadata"), 1) << "nothing is sent while paused";

    Wait(0.2);
    EXPECT_FALSE(sync.IsPaused());
    // This refusal meets a recovery, since the 429 is still the recorded fault. A 500 pauses for
    // 15000 ms, so the waits below stop at 14.9 and then 15.1 seconds.
    service.refusals["GetMetadata"] = {HttpStatusCode::InternalServerError};
    EXPECT_EQ(Run(State::Faulted), State::Faulted);
    EXPECT_TRUE(log.Contains("[2] TestSynchronizer.Synchronize: Start Synchronization From State: Faulted"))
        << "the paused call used up request number 1";
    EXPECT_FALSE(log.Contains("[1] TestSynchronizer.Synchronize: Start"));
    EXPECT_TRUE(log.Contains("[2] TestSynchronizer.SynchronizeState: Retrying to resolve TooManyRequests."));
    EXPECT_EQ(sync.Fault()->State(), State::Faulted) << "the pause fails the attempt from its own state";

    Wait(14.9);
    EXPECT_TRUE(sync.IsPaused());
    Wait(0.2);
    EXPECT_EQ(Run(State::Faulted), State::Synchronized);
    // The refused peeks with 429 and 500 plus the one that went through; the call made during the
    // pause added none.
    EXPECT_EQ(service.Count("GetMetadata"), 3);
    EXPECT_EQ(RemoteText(), "mine");
    EXPECT_EQ(sync.Fault(), nullptr);
}

TEST_F(CloudStorageSynchronizerTest, SomeRefusalsPauseForTheObjectsLife)
{
    struct Case {
        const char* name;
        const char* operation;
        HttpStatusCode status;
        const char* refresh; // the renewal's error, if any
    };
    // The third case takes two steps: the push is refused with 401, then the renewal that follows
    // fails as well, and it is this failure that pauses the object for good.
    const Case cases[] = {
        {"413", "Update", HttpStatusCode::RequestEntityTooLarge, nullptr},
        {"414", "GetMetadata", HttpStatusCode::RequestUriTooLong, nullptr},
        {"refused renewal", "Update", HttpStatusCode::Unauthorized, "Error 400 --> Invalid grant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->resources.clear();
        Device fresh(network, store);
        Remote("theirs");
        fresh.sync->local = LocalCommit("mine", RemoteModified().AddSeconds(60));
        fresh.service->refusals[c.operation] = {c.status};
        if (c.refresh) {
            fresh.service->refreshError = std::make_exception_ptr(std::runtime_error(c.refresh));
        }
        EXPECT_EQ(Run(State::NonSynchronized, &fresh), State::Faulted);
        // Taken after the failing run, so the check below compares with whatever that run sent and
        // does not depend on where in the attempt the refusal came.
        const int sent = fresh.service->Count("GetMetadata");

        // One frame of ten million seconds, about 115 days, outlasts both timed pauses, so a
        // synchroniser that is still paused must have no end to its pause.
        loop.Step(1e7);
        EXPECT_TRUE(fresh.sync->IsPaused());
        Task<State> later = fresh.sync->Synchronize(State::Faulted, {});
        ASSERT_TRUE(later.IsCompleted());
        EXPECT_EQ(later.GetResult(), State::Faulted);
        EXPECT_EQ(fresh.service->Count("GetMetadata"), sent);
        // A pause without end has an infinite end time, which the log prints as this last
        // representable date.
        EXPECT_TRUE(log.Contains(" is paused until: 12/31/9999 23:59:59"));
    }
    EXPECT_TRUE(log.Contains("SynchronizeState: Unrecoverable Error 400 --> Invalid grant error. Pausing Synchronizer "
                             "until game is restarted."));
}

TEST_F(CloudStorageSynchronizerTest, AnUnauthorizedPushRenewsTheTokenOnceAndResolvesAgainInTheSameRequest)
{
    // With one refusal the request runs peek, push (401), renewal, peek, push. With two, the
    // second push is refused as well, and since this request has already renewed the token, it
    // fails. Both paths make two peeks and two pushes and differ only in the outcome.
    for (const int refusals : {1, 2}) {
        SCOPED_TRACE(refusals);
        store->resources.clear();
        Device fresh(network, store);
        Remote("theirs");
        fresh.sync->local = LocalCommit("mine", RemoteModified().AddSeconds(60));
        fresh.service->refusals["Update"] = std::deque<HttpStatusCode>(refusals, HttpStatusCode::Unauthorized);

        const State result = Run(State::NonSynchronized, &fresh);
        EXPECT_EQ(fresh.service->Count("RefreshToken"), 1);
        EXPECT_EQ(fresh.service->Count("GetMetadata"), 2) << "the second resolution peeks again";
        EXPECT_EQ(fresh.service->Count("Update"), 2);
        if (refusals == 1) {
            EXPECT_EQ(result, State::Synchronized);
            EXPECT_EQ(RemoteText(), "mine");
        } else {
            EXPECT_EQ(result, State::Faulted) << "a second 401 in the request fails it";
            ASSERT_NE(fresh.sync->Fault(), nullptr);
            EXPECT_EQ(fresh.sync->Fault()->State(), State::NonSynchronized);
            EXPECT_EQ(fresh.sync->Fault()->InnerMessage(), "Unauthorized");
        }
    }
    EXPECT_TRUE(log.Contains("[0] TestSynchronizer.SynchronizationState: Hot retry before fault"));
    EXPECT_TRUE(log.Contains("[0] TestSynchronizer.SynchronizeState: Trying to resolve Unauthorized"));
}

// Another device writes between the peek and the push: the store refuses the
// stale identifier, and the hot retry compares with the new version.
TEST_F(CloudStorageSynchronizerTest, APushRefusedForAStaleIdentifierComparesAgainAndPullsOrPushes)
{
    // Both local commits are newer than the day-old remote copy, so the first comparison chooses a
    // push either way. The other device then stamps its version with the current time: a local
    // commit an hour ahead still wins and is pushed again, one an hour behind loses and is
    // replaced by a pull.
    for (const bool localNewer : {true, false}) {
        SCOPED_TRACE(localNewer ? "push" : "pull");
        store->resources.clear();
        Device fresh(network, store);
        Remote("first", -86400);
        fresh.sync->local = LocalCommit("mine", DateTime::UtcNow().AddSeconds(localNewer ? 3600 : -3600));
        const std::string newer = "other-device-version";
        // Runs after the first push has recorded its identifier and before the store sees it,
        // which makes that identifier stale at exactly this point.
        fresh.service->beforeUpdate = [&] {
            const auto resource = store->Get(kPath, "owner");
            resource->SetData(EncodingUtility::GetBytes("other device"));
            resource->identifier = newer;
            auto metadata = resource->Metadata();
            // The identifier is set on the resource and in its metadata, so that the two agree
            // when the hot retry peeks again.
            metadata->Set("identifier", newer);
            metadata->Set("last-modified", DateTime::UtcNow().ToGeneralString());
            resource->SetMetadata(metadata);
        };

        EXPECT_EQ(Run(State::NonSynchronized, &fresh), State::Synchronized);
        EXPECT_EQ(fresh.service->Count("GetMetadata"), 2);
        if (localNewer) {
            // An assertion that ends the test, because the next line indexes the second recorded
            // identifier.
            ASSERT_EQ(fresh.service->Count("Update"), 2);
            EXPECT_EQ(fresh.service->updateIdentifiers[1], newer);
            EXPECT_EQ(RemoteText(), "mine");
        } else {
            // This single Update is the refused one; the second comparison chose a pull, hence the
            // one Read below.
            EXPECT_EQ(fresh.service->Count("Update"), 1);
            EXPECT_EQ(fresh.service->Count("Read"), 1);
            EXPECT_EQ(RemoteText(), "other device");
            EXPECT_EQ(Text(fresh.sync->local->Data()), "other device");
        }
    }
    EXPECT_TRUE(log.Contains("SynchronizeState: Retrying to resolve PreconditionFailed."));
}

TEST_F(CloudStorageSynchronizerTest, ANetworkErrorFailsAtOnceAndTheNextRecoveryResolvesFromItsState)
{
    Remote("theirs");
    sync.local = LocalCommit("mine", RemoteModified().AddSeconds(60));
    network->SetNetworkError(true);
    // Limits the error to one request, so the recovery below succeeds without the network being
    // reset.
    network->SetSingleError(true);
    EXPECT_EQ(Run(State::NonSynchronized), State::Faulted);
    EXPECT_EQ(service.Count("GetMetadata"), 1);
    EXPECT_FALSE(log.Contains("Hot retry")) << "no hot retry for a network error";
    EXPECT_FALSE(sync.IsPaused());
    EXPECT_EQ(sync.Fault()->State(), State::NonSynchronized);

    // Recovery reads NonSynchronized from the fault and resolves from there, which leads to the
    // peek and push that the failed attempt did not reach.
    EXPECT_EQ(Run(State::Faulted), State::Synchronized);
    EXPECT_TRUE(log.Contains("Retrying to resolve Simulated network error."));
    EXPECT_EQ(service.Count("Update"), 1);
    EXPECT_EQ(RemoteText(), "mine");
}

// A 401 fault recorded from Faulted leads recovery back into itself; renewals
// stay at one per request however long the peer refuses.
TEST_F(CloudStorageSynchronizerTest, APeerRefusingEveryTokenGetsOneRenewalPerRequest)
{
    Remote("theirs");
    sync.local = LocalCommit("mine", RemoteModified().AddSeconds(60));
    // Two refusals are needed to record a fault whose own state is Faulted: the 429 is recorded
    // from None, and the 503, met while recovering from it, is recorded from Faulted.
    service.refusals["GetMetadata"] = {HttpStatusCode::TooManyRequests, HttpStatusCode::ServiceUnavailable};
    Run(State::None);
    Wait(5.1);
    Run(State::Faulted);
    Wait(15.1);
    // From here on the network answers 401 to requests until it is set back, unlike the queued
    // refusals, which are used up one by one.
    network->SetHttpStatusCode(HttpStatusCode::Unauthorized);
    EXPECT_EQ(Run(State::Faulted), State::Faulted);
    ASSERT_EQ(sync.Fault()->State(), State::Faulted);
    EXPECT_EQ(sync.Fault()->InnerMessage(), "Unauthorized");
    // No renewal yet: the run began from the 503 fault, and with a recovery attempt already
    // counted on it the 401 gets no hot retry. It is recorded as the new fault, still with the
    // state Faulted.
    EXPECT_EQ(service.Count("RefreshToken"), 0);

    // In each round the recorded 401 leads to a renewal first and then to one peek, which is
    // refused again and leaves the same kind of fault for the next round. More than one renewal or
    // peek per round would mean that recovery had looped within a request.
    for (int round = 1; round <= 3; ++round) {
        const int peeks = service.Count("GetMetadata");
        EXPECT_EQ(Run(State::Faulted), State::Faulted);
        EXPECT_EQ(service.Count("RefreshToken"), round);
        EXPECT_EQ(service.Count("GetMetadata"), peeks + 1) << "one resolution after the renewal";
    }
    network->SetHttpStatusCode(HttpStatusCode::OK);
    EXPECT_EQ(Run(State::Faulted), State::Synchronized);
    // Three rounds plus this run, which still starts from a recorded 401 and so renews before it
    // resolves.
    EXPECT_EQ(service.Count("RefreshToken"), 4);
    EXPECT_EQ(RemoteText(), "mine");
}

TEST_F(CloudStorageSynchronizerTest, ARemoteCopyTooNewForThisClientFaultsWithItsHookAndSendsNothingAfter)
{
    Remote("theirs");
    // The empty metadata does no harm here, since this commit's comparison does not read any.
    sync.local = std::make_shared<OutdatedCommit>(EncodingUtility::GetBytes("mine"), CS::MetadataMap{});
    EXPECT_EQ(Run(State::Synchronized), State::Faulted);
    ASSERT_NE(sync.Fault(), nullptr);
    EXPECT_STREQ(sync.Fault()->ClassName(), "OutdatedClientSynchronizationException");
    EXPECT_EQ(sync.Fault()->State(), State::Synchronized);
    EXPECT_EQ(sync.outdatedCalls, 1);
    EXPECT_TRUE(log.Contains("Client is out of date with remote. App update required."));

    EXPECT_EQ(Run(State::Faulted), State::Faulted);
    // The one peek belongs to the first run. Recovery from this kind of fault ends before a
    // request is sent and does not call the hook again.
    EXPECT_EQ(service.Count("GetMetadata"), 1) << "recovery sends nothing";
    EXPECT_EQ(sync.outdatedCalls, 1);
    EXPECT_EQ(RemoteText(), "theirs");
}

// Such an error used to leave the state as it was, so that a failed pull from
// Synchronized read as success.
TEST_F(CloudStorageSynchronizerTest, AnUnexpectedErrorIsRecordedAsTheFaultAndRecoveryResolvesAgain)
{
    struct Case {
        const char* name;
        bool refuseSetLocal;
        bool unreadableDate;
    };
    const Case cases[] = {
        {"failed SetLocal", true, false},
        {"local commit without a last-modified entry", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->resources.clear();
        Device fresh(network, store);
        Remote("theirs");
        // Older than the remote copy, so the first run pulls "theirs" and the case goes on from a
        // truly synchronised state.
        fresh.sync->local = LocalCommit("mine", RemoteModified().AddSeconds(-60));
        EXPECT_EQ(Run(State::None, &fresh), State::Synchronized);
        // Stamped a minute ahead, so it is later than the copy just pulled however quickly the
        // case runs, and the next run has to pull again.
        Remote("newer", 60);
        if (c.refuseSetLocal) {
            // The message imitates an error that carries a signed address; the checks at the end
            // expect its beginning in the log but not the signature.
            fresh.sync->setLocalError =
                std::make_exception_ptr(std::runtime_error("disk full at https://x.test/a?sig=SECRET"));
        }
        if (c.unreadableDate) {
            fresh.sync->local = LocalCommit("mine", std::nullopt);
        }

        EXPECT_EQ(Run(State::Synchronized, &fresh), State::Faulted) << "a failure never reads as success";
        ASSERT_NE(fresh.sync->Fault(), nullptr);
        EXPECT_EQ(fresh.sync->Fault()->State(), State::Synchronized);
        EXPECT_NE(fresh.sync->Fault()->InnerException(), nullptr);

        fresh.sync->setLocalError = nullptr;
        // Gives both cases a readable local commit older than "newer", so recovery has to pull;
        // for the second case this also removes the cause of the failure.
        fresh.sync->local = LocalCommit("mine", RemoteModified().AddSeconds(-60));
        EXPECT_EQ(Run(State::Faulted, &fresh), State::Synchronized);
        EXPECT_EQ(Text(fresh.sync->local->Data()), "newer");
    }
    // Log.Contains looks at text alone, so the lines are searched by hand to make sure that the
    // message was logged as an error.
    bool errorLine = false;
    for (const auto& line : log.lines()) {
        errorLine = errorLine || (line.type == static_cast<int>(Platform::Core::LogType::Error) &&
                                  line.message.find("TestSynchronizer.Synchronize: unexpected error: disk full") !=
                                      std::string::npos);
    }
    EXPECT_TRUE(errorLine);
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(CloudStorageSynchronizerTest, TenTriggersInOneFramePushOnlyTheLastCommit)
{
    Remote("theirs");
    const DateTime remote = RemoteModified();
    std::vector<Task<State>> requests;
    // No frame is stepped inside the loop, so all ten requests fall into one frame and each new
    // one supersedes the request before it. The commits are 60 to 69 seconds newer than the remote
    // copy, so any of them would be pushed if its request ran.
    for (int i = 0; i < 10; ++i) {
        sync.local = LocalCommit("v" + std::to_string(i), remote.AddSeconds(60 + i));
        requests.push_back(sync.Synchronize(sync.State(), {}));
    }
    EXPECT_EQ(Await(loop, requests.back()), State::Synchronized);
    // The superseded requests end as cancelled, which is the one error a caller gets to see,
    // rather than as Faulted.
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(requests[static_cast<std::size_t>(i)].IsCanceled()) << i;
    }
    EXPECT_EQ(service.Count("Update"), 1);
    EXPECT_EQ(service.Count("Read") + service.Count("Create"), 0);
    EXPECT_EQ(RemoteText(), "v9");
}

// Creates are create-only: the second device's create is refused and its hot
// retry compares with what the first created.
TEST_F(CloudStorageSynchronizerTest, TwoDevicesCreatingOneResourceAtOnceLoseNothing)
{
    for (const bool secondNewer : {false, true}) {
        SCOPED_TRACE(secondNewer ? "second newer" : "first newer");
        store->resources.clear();
        Device first(network, store);
        Device second(network, store);
        const DateTime now = DateTime::UtcNow();
        first.sync->local = LocalCommit("first", now);
        second.sync->local = LocalCommit("second", now.AddSeconds(secondNewer ? 3600 : -3600));

        // Both requests start before the loop is stepped, so both peeks find no resource and both
        // devices go on to create it.
        Task<State> a = first.sync->Synchronize(State::NonSynchronized, {});
        Task<State> b = second.sync->Synchronize(State::NonSynchronized, {});
        EXPECT_EQ(Await(loop, a), State::Synchronized);
        EXPECT_EQ(Await(loop, b), State::Synchronized);
        EXPECT_EQ(store->resources.size(), 1u);
        EXPECT_EQ(second.service->Count("Create"), 1);
        // One peek before the refused create and one in the hot retry. The second comparison then
        // pushes when this device's commit is an hour newer and pulls when it is an hour older.
        EXPECT_EQ(second.service->Count("GetMetadata"), 2);
        if (secondNewer) {
            EXPECT_EQ(RemoteText(), "second");
        } else {
            EXPECT_EQ(RemoteText(), "first");
            EXPECT_EQ(Text(second.sync->local->Data()), "first");
        }
    }
    EXPECT_TRUE(log.Contains("Retrying to resolve Forbidden."));
}

TEST_F(CloudStorageSynchronizerTest, TheStubsRenewalRestoresItsFirstToken)
{
    // Replaces the token given at construction, so the check below can tell a real renewal from a
    // token that was left alone.
    service.SetAuthToken("expired");
    Await(loop, service.RefreshToken({}));
    EXPECT_EQ(service.AuthToken(), "owner");
}

} // namespace
} // namespace Quillet::Synchronization
