/*
 * Drives a composite through scripted children whose requests stay open until the test answers
 * them, so each test decides in which order children end. The fixture builds the composite and
 * keeps the children in kids, where a test reaches them by index. Results are read from the
 * composite's state and fault, the task it returned, the captured log and the journal. Only the
 * stream test steps a loop, because the stream notices changes by polling.
 */
#include "profiles/sync/CompositeSynchronizer.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/sync/SynchronizerBase.h"

#include "platform/async/CompletionSource.h"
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
using Platform::Async::Task;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;
using Key = std::shared_ptr<Profiles::IProfile>;
using State = SynchronizationState;
using Composite = CompositeSynchronizer<Key>;

// Each request waits for the test's answer; Initialize and Dispose are written
// to a shared journal.
class Child : public SynchronizerBaseOf<Key> {
public:
    // One request as the child received it: the state it was started from, and the source that
    // completes it when the test chooses.
    struct Call {
        SynchronizationState from;
        CompletionSource<SynchronizationState> answer;
    };

    // The journal is held by reference and must outlive the child.
    Child(Key entity, std::string name_, std::vector<std::string>& journal_)
        : SynchronizerBaseOf(std::move(entity), {}, {}), name(std::move(name_)), journal(journal_)
    {
    }

    void Initialize() override { journal.push_back(name + ".Initialize"); }
    void Dispose() override
    {
        // The entry is written first, then the base class is disposed, which makes later requests
        // on this child fail.
        journal.push_back(name + ".Dispose");
        SynchronizerBase::Dispose();
    }

    // Ends one request at once with the state, or faulted with the fault.
    void Reach(SynchronizationState state, std::shared_ptr<SynchronizationException> fault = nullptr)
    {
        // The request must have run up to its wait when Synchronize returns, since calls.back() is
        // taken to be this request's entry.
        Task<SynchronizationState> run = Synchronize(SynchronizerBase::State(), {});
        if (fault) {
            // The exception is thrown from a copy of the fault, so tests compare with the child's
            // own Fault() and not with the object passed in. The state argument plays no part on
            // this path.
            calls.back().answer.TrySetException(std::make_exception_ptr(*fault));
        } else {
            calls.back().answer.TrySetResult(state);
        }
        (void)run.GetResult();
    }

    std::vector<Call> calls;

protected:
    Task<SynchronizationState> SynchronizeState(SynchronizationState state, int, CancellationToken token) override
    {
        // Recorded before the wait, so that a test can inspect and answer the request while it is
        // open.
        calls.push_back({state, {}});
        // The task is kept in the coroutine's own frame; a reference into calls could dangle when
        // a later request makes the vector grow.
        Task<SynchronizationState> answered = calls.back().answer.GetTask();
        const SynchronizationState result = co_await answered;
        // The token is looked at only after the answer, so a cancelled request stays open until
        // the test answers it.
        token.ThrowIfCancellationRequested();
        co_return result;
    }

private:
    std::string name;
    std::vector<std::string>& journal;
};

// Records its calls in the same journal as the children, which makes the order between the two
// kinds visible.
class Trigger : public SynchronizationTrigger {
public:
    Trigger(std::string name_, std::vector<std::string>& journal_) : name(std::move(name_)), journal(journal_) {}
    void Initialize() override { journal.push_back(name + ".Initialize"); }
    void Dispose() override { journal.push_back(name + ".Dispose"); }

private:
    std::string name;
    std::vector<std::string>& journal;
};

class CompositeSynchronizerTest : public ::testing::Test {
protected:
    void SetUp() override { Profiles::RegisterTypes(); }

    // Appends to kids without clearing it. A test that calls this twice must clear kids first, or
    // kids[0] would still be a child of the earlier composite.
    std::shared_ptr<Composite> Make(int children, std::vector<std::shared_ptr<ISynchronizationTrigger>> triggers = {})
    {
        Composite::Children made;
        for (int i = 0; i < children; ++i) {
            kids.push_back(std::make_shared<Child>(profile, "child" + std::to_string(i), journal));
            made.push_back(kids.back());
        }
        return std::make_shared<Composite>(profile, made, std::move(triggers));
    }

    const Key profile = std::make_shared<Profiles::Profile>("p1", "Ann");
    // Declared before kids, so it is destroyed after the children that refer to it.
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<Child>> kids;
    LogCapture log;
};

std::shared_ptr<SynchronizationException> FaultFrom(State state)
{
    return std::make_shared<SynchronizationException>(state);
}

TEST_F(CompositeSynchronizerTest, StateIsTheLowestChildStateAndFaultTheFirstChildFault)
{
    struct Case {
        State first, second, expected;
    };
    // Both orders of a faulted child are covered, and the expected values rank Faulted below
    // NonSynchronized below Synchronized.
    for (const Case c : {Case{State::Synchronized, State::NonSynchronized, State::NonSynchronized},
                         Case{State::Synchronized, State::Synchronized, State::Synchronized},
                         Case{State::NonSynchronized, State::Faulted, State::Faulted},
                         Case{State::Faulted, State::Synchronized, State::Faulted}}) {
        kids.clear();
        const auto composite = Make(2);
        // Without a fault, Reach completes the request with the plain state instead of an
        // exception.
        const auto faultOf = [](State s) { return s == State::Faulted ? FaultFrom(State::NonSynchronized) : nullptr; };
        kids[0]->Reach(c.first, faultOf(c.first));
        kids[1]->Reach(c.second, faultOf(c.second));
        EXPECT_EQ(composite->State(), c.expected)
            << SynchronizationStateName(c.first) << ", " << SynchronizationStateName(c.second);
        const auto faulted = c.first == State::Faulted ? kids[0] : c.second == State::Faulted ? kids[1] : nullptr;
        // Compares pointers: the composite hands on the child's own fault object, or null when
        // neither child has one.
        EXPECT_EQ(composite->Fault(), faulted ? faulted->Fault() : nullptr);
    }

    kids.clear();
    const auto composite = Make(3);
    EXPECT_EQ(composite->State(), State::None) << "children that never synchronised";
    kids[0]->Reach(State::Synchronized);
    kids[1]->Reach(State::Faulted, FaultFrom(State::None));
    // The two faults carry different states, so the check for None below tells the second child's
    // fault from the third's.
    kids[2]->Reach(State::Faulted, FaultFrom(State::Synchronized));
    ASSERT_NE(composite->Fault(), nullptr);
    EXPECT_EQ(composite->Fault(), kids[1]->Fault()) << "the first faulted child's, in list order";
    EXPECT_EQ(composite->Fault()->State(), State::None);
    EXPECT_EQ(composite->Entity(), profile);
    EXPECT_EQ(composite->Synchronizers().size(), 3u);
    EXPECT_EQ(composite->ToString(), "CompositeSynchronizer");
}

TEST_F(CompositeSynchronizerTest, ACompositeWithoutChildrenIsRefused)
{
    // The constructor throws before any object exists, so this composite needs no shared pointer.
    EXPECT_THROW(Composite(profile, {}, {}), HLDN::Persistence::ArgumentException);
}

TEST_F(CompositeSynchronizerTest, ChildrenRunTogetherEachFromItsOwnState)
{
    const auto composite = Make(2);
    kids[0]->Reach(State::Synchronized);
    kids[1]->Reach(State::Synchronized);

    // Faulted is passed on purpose, as neither child is in that state: if the composite forwarded
    // it, the from checks below would see it. Each child then has two calls, one from Reach and
    // one from here.
    Task<State> run = composite->Synchronize(State::Faulted, {});
    ASSERT_EQ(kids[0]->calls.size(), 2u);
    ASSERT_EQ(kids[1]->calls.size(), 2u) << "the second child starts before the first ends";
    EXPECT_EQ(kids[0]->calls.back().from, State::Synchronized);
    EXPECT_EQ(kids[1]->calls.back().from, State::Synchronized);
    EXPECT_TRUE(composite->IsSynchronizing());
    EXPECT_TRUE(log.Contains("<color=#FFFFFFFF>CompositeSynchronizer.CompositeSynchronizer: Start Synchronization "
                             "(With: 2 child-synchronizers) From State: Faulted</color>"));

    // A SynchronizationException becomes the child's Faulted state, and the child's task still
    // ends with a result.
    kids[1]->calls.back().answer.TrySetException(std::make_exception_ptr(*FaultFrom(State::Synchronized)));
    EXPECT_FALSE(run.IsCompleted()) << "a faulted child is a result: the composite waits for the others";
    kids[0]->calls.back().answer.TrySetResult(State::NonSynchronized);
    // The lowest of NonSynchronized and Faulted is Faulted, although the last child to end
    // reported NonSynchronized.
    EXPECT_EQ(run.GetResult(), State::Faulted);
    EXPECT_EQ(composite->Fault(), kids[1]->Fault());
    EXPECT_FALSE(composite->IsSynchronizing());
    EXPECT_TRUE(log.Contains("CompositeSynchronizer.CompositeSynchronizer: Completed with state: Faulted"));
}

TEST_F(CompositeSynchronizerTest, AChildErrorFailsTheCompositeAtOnceWhileTheOthersRunOn)
{
    const auto composite = Make(2);
    Task<State> run = composite->Synchronize(State::None, {});
    // Unlike a SynchronizationException, a runtime_error leaves the child's task as an error, and
    // the first such error ends the composite's wait.
    kids[0]->calls.back().answer.TrySetException(std::make_exception_ptr(std::runtime_error("socket closed")));
    ASSERT_TRUE(run.IsFaulted()) << "without waiting for the second child";
    EXPECT_THROW(run.GetResult(), std::runtime_error);
    EXPECT_FALSE(log.Contains("Completed with state"));
    EXPECT_TRUE(kids[1]->IsSynchronizing());

    // The composite's request is already over; this late answer changes only the child, and the
    // aggregate stays at the None of the first child.
    kids[1]->calls.back().answer.TrySetResult(State::Synchronized);
    EXPECT_EQ(kids[1]->State(), State::Synchronized);
    EXPECT_EQ(composite->State(), State::None) << "the failed child kept its state";
    // No new composite request is needed for the aggregate to rise, since State() asks the
    // children on each call.
    kids[0]->Reach(State::Synchronized);
    EXPECT_EQ(composite->State(), State::Synchronized) << "read from the children as they end";

    // A cancelled token reaches every child and fails the composite as a cancellation.
    CancellationTokenSource cancel;
    Task<State> cancelled = composite->Synchronize(State::Synchronized, cancel.Token());
    // Cancelling alone ends nothing here. The first child throws once it is answered, and that
    // already cancels the composite while the second child is still waiting.
    cancel.Cancel();
    kids[0]->calls.back().answer.TrySetResult(State::Synchronized);
    EXPECT_TRUE(cancelled.IsCanceled());
    kids[1]->calls.back().answer.TrySetResult(State::Synchronized);

    // A disposed child refuses, and so the composite fails.
    composite->Dispose();
    // The composite has no disposed flag of its own; the refusal comes from a child and is carried
    // by the task until GetResult.
    Task<State> afterDispose = composite->Synchronize(State::Synchronized, {});
    EXPECT_THROW(afterDispose.GetResult(), HLDN::Persistence::InvalidOperationException);
}

TEST_F(CompositeSynchronizerTest, ChildrenComeBeforeTriggersInitializedAndDisposedInListOrder)
{
    const auto first = std::make_shared<Trigger>("trigger0", journal);
    const auto second = std::make_shared<Trigger>("trigger1", journal);
    const auto composite = Make(2, {first, second});
    EXPECT_TRUE(journal.empty()) << "construction initialises nothing";

    composite->Initialize();
    EXPECT_EQ(journal, (std::vector<std::string>{"child0.Initialize", "child1.Initialize", "trigger0.Initialize",
                                                 "trigger1.Initialize"}));
    EXPECT_EQ(first->Synchronizer(), static_cast<ISynchronizer*>(composite.get())) << "bound to the composite";

    journal.clear();
    composite->Dispose();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"child0.Dispose", "child1.Dispose", "trigger0.Dispose", "trigger1.Dispose"}));
}

TEST_F(CompositeSynchronizerTest, EachStateStreamSendsEveryChangeItSeesOnce)
{
    TestLoop loop;
    const auto composite = Make(2);
    // Both children are brought to Synchronized first, so the stream starts from that aggregate
    // and not from None.
    kids[0]->Reach(State::Synchronized);
    kids[1]->Reach(State::Synchronized);

    // The coroutine keeps references to the enumerator and the vector, so both must stay alive
    // while it waits. It captures nothing, hence does not depend on the lambda object.
    auto consume = [](Platform::Async::AsyncEnumerator<State>& e, std::vector<State>& seen) -> Task<> {
        for (;;) {
            Task<bool> next = e.MoveNextAsync();
            if (!co_await next) {
                break;
            }
            seen.push_back(e.Current());
        }
    };
    std::vector<State> early;
    auto first = composite->StateStream().GetAsyncEnumerator();
    Task<> firstConsumer = consume(first, early);
    loop.Steps(3, 0.1);
    EXPECT_TRUE(early.empty()) << "nothing for the state at the start";

    // The aggregate falls to NonSynchronized, which the first stream sends. The second stream
    // opens after that and takes it as its starting state, so it is absent from late.
    kids[1]->Reach(State::NonSynchronized);
    loop.Steps(3, 0.1);
    std::vector<State> late;
    auto second = composite->StateStream().GetAsyncEnumerator();
    Task<> secondConsumer = consume(second, late);
    loop.Steps(2, 0.1);

    kids[0]->Reach(State::Faulted, FaultFrom(State::Synchronized));
    loop.Steps(3, 0.1);
    // After this call alone the aggregate would be NonSynchronized, because of the second child.
    // The loop is not stepped between the two calls, so the streams see only the final
    // Synchronized.
    kids[0]->Reach(State::Synchronized);
    kids[1]->Reach(State::Synchronized);
    loop.Steps(3, 0.1);
    EXPECT_EQ(early, (std::vector<State>{State::NonSynchronized, State::Faulted, State::Synchronized}));
    EXPECT_EQ(late, (std::vector<State>{State::Faulted, State::Synchronized})) << "each enumeration starts afresh";
    // The composite is still alive and its streams would go on polling, so they are ended by hand.
    first.Dispose();
    second.Dispose();
}

} // namespace
} // namespace Quillet::Synchronization
