/*
 * Drives the synchroniser base through a scripted subclass whose work waits for an answer from the
 * test, so each test decides when and how a request ends. A request runs at once up to that wait,
 * and giving the answer runs the rest before the call returns; most tests therefore need no update
 * loop. Only the state stream, which polls once per update, is stepped with one. Captured log
 * lines serve as a second view of what the base class did.
 */
#include "profiles/sync/SynchronizerBase.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/sync/SynchronizerExtensions.h"

#include "platform/async/CompletionSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillet::Synchronization {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::CompletionSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;
using Profiles::IProfile;
using State = SynchronizationState;

// A derived failure, as a cloud synchroniser throws one.
class CloudFault : public SynchronizationException {
public:
    using SynchronizationException::SynchronizationException;
    // Lets the tests tell whether a recorded fault kept its derived type or was cut down to the
    // base.
    const char* ClassName() const override { return "CloudFault"; }
};

// Each request waits for the test's answer, then looks at its token: a
// cancelled request ends only once its work observes the cancellation.
class Scripted : public SynchronizerBaseOf<std::shared_ptr<IProfile>> {
public:
    // One entry per request, in starting order: what the base class passed in, and the answer the
    // test gives to end it.
    struct Call {
        SynchronizationState from;
        int id;
        CancellationToken token;
        CompletionSource<SynchronizationState> answer;
    };

    // Debug lines are on by default because many tests read them. The colour appears in the log as
    // FF8000FF, the 0.5 becoming hexadecimal 80.
    explicit Scripted(Triggers triggers = {}, bool debug = true)
        : SynchronizerBaseOf(std::make_shared<Profiles::Profile>("p1", "Ann"), std::move(triggers),
                             DebugSettings{debug, {1, 0.5f, 0, 1}})
    {
    }

    std::vector<Call> calls;
    int RequestCounter() const { return requestTokenCounter; }
    void Debug(const std::string& message) const { DebugMessage("Probe", message); }

protected:
    Task<SynchronizationState> SynchronizeState(SynchronizationState state, int requestId,
                                                CancellationToken token) override
    {
        // Recorded before the first wait, so a test finds the entry as soon as Synchronize has
        // returned.
        calls.push_back({state, requestId, token, {}});
        // The task is taken out before waiting, because a later request may grow the vector and
        // move its entries while this one is suspended.
        Task<SynchronizationState> answered = calls.back().answer.GetTask();
        const SynchronizationState result = co_await answered;
        // Looked at only after the answer, so a request cancelled in the meantime ends as
        // cancelled whatever result the test gave.
        token.ThrowIfCancellationRequested();
        co_return result;
    }
};

class SynchronizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Profiles::RegisterTypes();
        // The name is looked up when a line is written, so registering after the fixture's
        // synchroniser was built is early enough. Lines show only the last part, "Scripted".
        Platform::Core::TypeRegistry::Register<Scripted, SynchronizerBase>("Quillet.Synchronization.Testing.Scripted");
    }

    std::shared_ptr<Scripted> sync = std::make_shared<Scripted>();
    LogCapture log;
};

// A fault with an inner error, as a failed attempt throws it; the state is the one the attempt
// claims to have started from.
std::exception_ptr Failure(State state, const std::string& inner = "boom")
{
    return std::make_exception_ptr(CloudFault(state, std::make_exception_ptr(std::runtime_error(inner))));
}

TEST_F(SynchronizerTest, RequestsAreNumberedAndEachResultBecomesTheState)
{
    EXPECT_EQ(sync->State(), State::None);
    EXPECT_FALSE(sync->IsSynchronizing());
    EXPECT_EQ(sync->Fault(), nullptr);
    EXPECT_EQ(sync->ToString(), "Scripted");

    // This form passes on the synchroniser's current state, which is None for the first request
    // and NonSynchronized for the second.
    Task<State> first = SynchronizerExtensions::Synchronize(*sync);
    EXPECT_TRUE(sync->IsSynchronizing());
    // Completes the request on the spot, so the result can be read on the next line without
    // stepping a loop.
    sync->calls.at(0).answer.TrySetResult(State::NonSynchronized);
    EXPECT_EQ(first.GetResult(), State::NonSynchronized);
    Task<State> second = SynchronizerExtensions::Synchronize(*sync);
    EXPECT_EQ(sync->calls.at(1).from, State::NonSynchronized) << "synchronising starts from the current state";
    sync->calls.at(1).answer.TrySetResult(State::Synchronized);
    EXPECT_EQ(second.GetResult(), State::Synchronized);
    EXPECT_EQ(sync->calls.at(0).id, 0);
    EXPECT_EQ(sync->calls.at(1).id, 1);
    EXPECT_FALSE(sync->IsSynchronizing());

    EXPECT_TRUE(
        log.Contains("<color=#FF8000FF>[0] Scripted.Synchronize: Start Synchronization From State: None</color>"));
    EXPECT_TRUE(log.Contains("[1] Scripted.Synchronize: Completed with state: Synchronized"));
}

TEST_F(SynchronizerTest, ANewRequestCancelsTheRunningOneWithoutWaitingForIt)
{
    Task<State> old = sync->Synchronize(State::None, {});
    Task<State> newer = sync->Synchronize(State::None, {});
    EXPECT_TRUE(log.Contains("[2] Scripted.Synchronize: Cancelling previous synchronize request"))
        << "tagged with the number after the new request's";
    EXPECT_TRUE(sync->calls.at(0).token.IsCancellationRequested());
    EXPECT_FALSE(old.IsCompleted()) << "the old request ends once its work observes the cancellation";

    // The answer says Synchronized, but the work then sees its cancelled token and drops it, so
    // the state stays None.
    sync->calls.at(0).answer.TrySetResult(State::Synchronized);
    EXPECT_TRUE(old.IsCanceled());
    EXPECT_EQ(sync->State(), State::None) << "a cancelled request changes nothing";
    EXPECT_TRUE(log.Contains("[0] Scripted.Synchronize: Cancelled"));
    EXPECT_TRUE(log.Contains("\"ClassName\":\"System.OperationCanceledException\""));
    // The old request has ended, yet the field holds the newer request's source and must not be
    // cleared by it.
    EXPECT_TRUE(sync->IsSynchronizing()) << "the newer request still runs";

    sync->calls.at(1).answer.TrySetResult(State::Synchronized);
    EXPECT_EQ(newer.GetResult(), State::Synchronized);
    EXPECT_FALSE(sync->IsSynchronizing());

    // The caller's own token cancels its request.
    CancellationTokenSource caller;
    // The third request of this test, hence entry 2 below. No newer request interferes, so only
    // the linked token can cancel it.
    Task<State> cancelled = sync->Synchronize(State::Synchronized, caller.Token());
    caller.Cancel();
    // A Faulted answer would be visible in the state if the cancelled request still recorded its
    // result.
    sync->calls.at(2).answer.TrySetResult(State::Faulted);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(sync->State(), State::Synchronized);
}

TEST_F(SynchronizerTest, FaultsAreKeptUntilSynchronizedAndCountTheirRecoveries)
{
    Task<State> failed = sync->Synchronize(State::None, {});
    sync->calls.back().answer.TrySetException(Failure(State::None));
    EXPECT_EQ(failed.GetResult(), State::Faulted) << "a failed attempt is a result, not an error";
    ASSERT_NE(sync->Fault(), nullptr);
    EXPECT_EQ(sync->Fault()->State(), State::None);
    EXPECT_EQ(sync->Fault()->RecoverAttempts, 0);
    EXPECT_STREQ(sync->Fault()->ClassName(), "CloudFault") << "the fault keeps its own type";
    EXPECT_TRUE(log.Contains("Faulted From State: None, Type: CloudFault, Inner: boom"));

    // Two failed recoveries in a row carry the count forward.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Holding the old fault keeps it readable after the synchroniser has replaced it with the
        // next one.
        const auto previous = sync->Fault();
        Task<State> retry = SynchronizerExtensions::Synchronize(*sync);
        // Checked before the answer is given: the count rises when the recovery starts, not when
        // it fails.
        EXPECT_EQ(previous->RecoverAttempts, attempt) << "the attempt counts on the recorded fault";
        sync->calls.back().answer.TrySetException(Failure(State::Faulted));
        EXPECT_EQ(retry.GetResult(), State::Faulted);
        EXPECT_NE(sync->Fault(), previous);
        // The new error was created with 0 and took over the count. Round one goes from 0 to 1,
        // round two from 1 to 2.
        EXPECT_EQ(sync->Fault()->RecoverAttempts, attempt);
    }

    const auto kept = sync->Fault();
    // A third recovery, since the state is still Faulted; it raises the count on the kept fault to
    // 3.
    Task<State> partial = SynchronizerExtensions::Synchronize(*sync);
    sync->calls.back().answer.TrySetResult(State::NonSynchronized);
    EXPECT_EQ(partial.GetResult(), State::NonSynchronized);
    EXPECT_EQ(sync->Fault(), kept) << "only Synchronized clears the fault";
    // Starts from NonSynchronized, so it does not count as a recovery, but its success clears the
    // fault.
    Task<State> done = SynchronizerExtensions::Synchronize(*sync);
    sync->calls.back().answer.TrySetResult(State::Synchronized);
    EXPECT_EQ(done.GetResult(), State::Synchronized);
    EXPECT_EQ(sync->Fault(), nullptr);

    // The synchroniser has let go of the fault by now; the test's own pointer keeps it alive. The
    // copy has the plain class but the same count and inner error.
    const auto clone = kept->Clone();
    EXPECT_STREQ(clone->ClassName(), "SynchronizationException");
    EXPECT_EQ(clone->RecoverAttempts, kept->RecoverAttempts);
    EXPECT_EQ(clone->InnerMessage(), "boom");
    // The kept fault came from a retry, so the state it names is Faulted, not the None of the
    // first failure.
    EXPECT_STREQ(clone->what(), "A problem occurred while synchronizing state Faulted");
}

TEST_F(SynchronizerTest, UnexpectedErrorsReachTheCallerAndTheirLinesHoldNoCredentials)
{
    Task<State> failed = sync->Synchronize(State::None, {});
    // Two forms in one message: a signed query in an address and a bearer token in a header.
    sync->calls.back().answer.TrySetException(std::make_exception_ptr(std::runtime_error(
        "PUT https://blob.test/p1/app/state?sv=2020&sig=SECRET1 failed; Authorization: Bearer SECRET2")));
    // Unlike a SynchronizationException, this error is passed on, and neither the state nor the
    // fault records it.
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
    EXPECT_EQ(sync->State(), State::None);
    EXPECT_EQ(sync->Fault(), nullptr);
    // The path stays readable; only the query is replaced.
    EXPECT_TRUE(log.Contains("Unexpected exception: PUT https://blob.test/p1/app/state?<redacted> failed"));
    EXPECT_FALSE(log.Contains("SECRET"));

    Task<State> faulted = sync->Synchronize(State::None, {});
    // Takes the other logging branch, where the inner message of a fault is written, with a JSON
    // field and a name=value pair.
    sync->calls.back().answer.TrySetException(Failure(State::None, R"({"access_token":"SECRET3"} token=SECRET4)"));
    EXPECT_EQ(faulted.GetResult(), State::Faulted);
    EXPECT_TRUE(log.Contains("Inner: {\"access_token\":\"<redacted>\"} token=<redacted>"));
    // Looks through the lines of both requests, as the capture is not emptied in between.
    EXPECT_FALSE(log.Contains("SECRET"));
}

class Recording : public SynchronizationTriggerOf<std::shared_ptr<IProfile>> {
public:
    // Only a reference to the trace is kept, so the vector has to outlive the trigger.
    Recording(std::vector<std::string>& trace, std::string name) : m_Trace(trace), m_Name(std::move(name)) {}
    using SynchronizationTriggerOf::Initialize;
    // Asks for the synchroniser while subscribing, which shows whether binding happened before
    // this call.
    void Initialize() override { m_Trace.push_back(m_Name + (Synchronizer() != nullptr ? " bound" : " unbound")); }
    void Dispose() override { m_Trace.push_back(m_Name + " disposed"); }

private:
    std::vector<std::string>& m_Trace;
    std::string m_Name;
};

// A subclass of Scripted, so a plain Scripted is not one and the cast to it fails, although the
// entity type matches.
class OtherSynchronizer : public Scripted {};

// Has no events of its own; it exists only to test the cast to the exact class S.
template <class S>
class Bare : public SynchronizationTriggerFor<S, std::shared_ptr<IProfile>> {
public:
    using SynchronizationTriggerFor<S, std::shared_ptr<IProfile>>::Initialize;
    void Initialize() override {}
    void Dispose() override {}
};

TEST_F(SynchronizerTest, TriggersLiveFromInitializeToDisposeAndDisposalEndsTheSynchronizer)
{
    std::vector<std::string> trace;
    auto first = std::make_shared<Recording>(trace, "first");
    auto withTriggers =
        std::make_shared<Scripted>(SynchronizerBase::Triggers{first, std::make_shared<Recording>(trace, "second")});
    withTriggers->Initialize();
    // Both the order and the binding are checked: triggers are initialised as listed, each with
    // its synchroniser already set.
    EXPECT_EQ(trace, (std::vector<std::string>{"first bound", "second bound"}));
    EXPECT_TRUE(log.Contains("Scripted.Initialize: Synchronizer Initialized."));
    EXPECT_EQ(first->Synchronizer(), withTriggers.get());

    Bare<Scripted> exact;
    exact.Initialize(withTriggers.get());
    EXPECT_EQ(exact.Synchronizer(), withTriggers.get());
    Bare<OtherSynchronizer> wrong;
    // Having no synchroniser is not an error; the strict cast applies only once one is bound.
    EXPECT_EQ(wrong.Synchronizer(), nullptr) << "an unbound trigger has none";
    // Binding to the wrong class goes through; the exception comes when the trigger asks for its
    // synchroniser.
    wrong.Initialize(withTriggers.get());
    EXPECT_THROW(wrong.Synchronizer(), HLDN::Persistence::InvalidCastException);

    Task<State> running = withTriggers->Synchronize(State::None, {});
    // Drops the entries from Initialize, so the comparison below covers disposal alone.
    trace.clear();
    withTriggers->Dispose();
    EXPECT_EQ(trace, (std::vector<std::string>{"first disposed", "second disposed"}));
    EXPECT_TRUE(withTriggers->calls.at(0).token.IsCancellationRequested());
    // Disposal has only requested the cancellation; the work still needs its answer before it
    // looks at the token.
    withTriggers->calls.at(0).answer.TrySetResult(State::Synchronized);
    EXPECT_TRUE(running.IsCanceled());

    // The call itself does not throw. The error is held in the task and comes out when the result
    // is read.
    Task<State> after = withTriggers->Synchronize(State::None, {});
    try {
        after.GetResult();
        ADD_FAILURE() << "no error";
    } catch (const HLDN::Persistence::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Synchronizing after dispose");
    }
}

TEST_F(SynchronizerTest, DebugLinesFollowTheSwitchButTheDirectFormsAlwaysWrite)
{
    // The same class with the switch off, so silence cannot be due to anything else.
    auto quiet = std::make_shared<Scripted>(SynchronizerBase::Triggers{}, false);
    quiet->Initialize();
    Task<State> run = quiet->Synchronize(State::None, {});
    quiet->calls.back().answer.TrySetResult(State::Synchronized);
    quiet->Debug("hidden");
    // Covers initialising, a whole request and a direct call from the derived class.
    EXPECT_TRUE(log.lines().empty());

    sync->Debug("shown");
    // Called directly on the quiet synchroniser: the switch is tested in the base class's own
    // DebugMessage, not in these functions. Without a colour the line is white.
    SynchronizerExtensions::DebugMessage(*quiet, "M", "plain");
    // The request tag is text and is put in brackets as given; the alpha of 0.5 is written as 80.
    SynchronizerExtensions::DebugMessage(*quiet, "7", "M", "tagged", Platform::Core::Color(0, 0, 1, 0.5f));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].message, "<color=#FF8000FF>Scripted.Probe: shown</color>");
    EXPECT_EQ(log.lines()[1].message, "<color=#FFFFFFFF>Scripted.M: plain</color>");
    EXPECT_EQ(log.lines()[2].message, "<color=#0000FF80>[7] Scripted.M: tagged</color>");
}

// Streams test once per update: a consumer sees each change that lasts until
// the next update, at most one per update, and never the state it started at.
TEST_F(SynchronizerTest, AStateStreamSendsChangesSeenAtUpdates)
{
    TestLoop loop;
    // Runs a whole request between two updates, so the state changes without the loop moving.
    // Answering Faulted sets that state without recording a fault.
    auto finish = [this](State state) {
        Task<State> t = sync->Synchronize(state, {});
        sync->calls.back().answer.TrySetResult(state);
    };
    // Sets the state the stream will start from, which it must not send.
    finish(State::Synchronized);

    std::vector<State> seen;
    // The enumerator and the list are passed as parameters, not captured, and both are locals of
    // the test that outlive the waiting consumer.
    auto consume = [](Platform::Async::AsyncEnumerator<State>& e, std::vector<State>& seen) -> Task<> {
        for (;;) {
            Task<bool> next = e.MoveNextAsync();
            if (!co_await next) {
                break;
            }
            seen.push_back(e.Current());
        }
    };
    auto e = sync->StateStream().GetAsyncEnumerator();
    // Runs up to its first wait, by which time the stream has noted Synchronized as the last known
    // state.
    Task<> consumer = consume(e, seen);
    loop.Steps(3, 0.1);
    EXPECT_TRUE(seen.empty()) << "nothing until the state changes";

    // Away from Synchronized and back before the next update: the test then compares Synchronized
    // with Synchronized and finds no change.
    finish(State::NonSynchronized);
    finish(State::Synchronized);
    loop.Step(0.1);
    EXPECT_TRUE(seen.empty()) << "a change undone before the test is not seen";

    finish(State::NonSynchronized);
    loop.Step(0.1);
    // Both changes fall between two updates, so Faulted is skipped and only the final Synchronized
    // is sent, as it differs from the NonSynchronized sent before.
    finish(State::Faulted);
    finish(State::Synchronized);
    loop.Step(0.1);
    EXPECT_EQ(seen, (std::vector<State>{State::NonSynchronized, State::Synchronized}));
    // The consumer is still waiting for a next change; disposing the enumerator ends it as
    // cancelled instead of letting its loop finish normally.
    e.Dispose();
    EXPECT_TRUE(consumer.IsCanceled());
}

} // namespace
} // namespace Quillet::Synchronization
