/*
 * Tests the synchroniser registry, its aggregate state and the stream of that state, then the
 * function-backed factory and the redaction of error text. The registry tests use a synchroniser
 * whose runs end with a preset state, and a manager that stores one on each Create. They move
 * members with Reach and read the result through the manager's extension functions.
 */
#include "profiles/sync/SynchronizerManager.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/sync/IFactory.h"
#include "profiles/sync/SafeErrorText.h"
#include "profiles/sync/SynchronizerBase.h"

#include "platform/async/CompletionSource.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillet::Synchronization {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Profiles::IProfile;
using Profiles::Profile;
using Key = std::shared_ptr<IProfile>;

// Ends every request at once with the state it was told to.
class Fixed : public SynchronizerBaseOf<Key> {
public:
    explicit Fixed(Key entity) : SynchronizerBaseOf(std::move(entity), {}, {}) {}
    SynchronizationState next = SynchronizationState::Synchronized;
    bool disposed = false;

    // Sets next before starting the run, because SynchronizeState reads it to answer. That
    // coroutine awaits nothing, so the result can be taken here without a running loop.
    void Reach(SynchronizationState state)
    {
        next = state;
        Task<SynchronizationState> run = Synchronize(state, {});
        (void)run.GetResult();
    }
    // Records the call before the base disposal, so a test can tell that Remove reached the
    // synchroniser.
    void Dispose() override
    {
        disposed = true;
        SynchronizerBase::Dispose();
    }

protected:
    Task<SynchronizationState> SynchronizeState(SynchronizationState, int, CancellationToken) override
    {
        co_return next;
    }
};

class Manager : public SynchronizerManager<Key> {
public:
    int created = 0;
    // Stores what it makes, since GetOrCreate stores nothing itself. An equal entity's earlier
    // entry is overwritten, including one that holds none.
    std::shared_ptr<ISynchronizerOf<Key>> Create(const Key& entity) override
    {
        ++created;
        auto made = std::make_shared<Fixed>(entity);
        map[entity] = made;
        return made;
    }
    // Leaves a key with a null value, which TryGet must report as not found although the map has
    // an entry.
    void StoreNone(const Key& entity) { map[entity] = nullptr; }
};

std::shared_ptr<Fixed> AsFixed(const std::shared_ptr<ISynchronizerOf<Key>>& s)
{
    return std::dynamic_pointer_cast<Fixed>(s);
}

TEST(SynchronizerManager, EntitiesAreFoundByIdAndRemovalDisposes)
{
    Manager manager;
    const Key ann = std::make_shared<Profile>("p1", "Ann");
    EXPECT_FALSE(SynchronizerManagerExtensions::Contains<Key>(manager, ann));
    EXPECT_THROW(manager.Get(ann), HLDN::Persistence::KeyNotFoundException);

    const auto made = SynchronizerManagerExtensions::GetOrCreate<Key>(manager, ann);
    // A separate object with the same id must reach the same entry, because the map hashes and
    // compares profiles by their own methods and not by pointer.
    const Key sameId = std::make_shared<Profile>("p1", "Other record");
    EXPECT_EQ(SynchronizerManagerExtensions::GetOrCreate<Key>(manager, sameId), made);
    EXPECT_EQ(manager.Get(sameId), made);
    EXPECT_EQ(manager.created, 1);

    const Key bo = std::make_shared<Profile>("p2", "Bo");
    manager.StoreNone(bo);
    std::shared_ptr<ISynchronizerOf<Key>> found;
    EXPECT_FALSE(manager.TryGet(bo, found)) << "an entry that holds none is not found";
    SynchronizerManagerExtensions::GetOrCreate<Key>(manager, bo);
    EXPECT_EQ(manager.created, 2) << "and GetOrCreate makes one";

    // Removal works through the equal key too. The local pointer made keeps the synchroniser
    // alive, so its disposed flag can still be read afterwards.
    EXPECT_TRUE(manager.Remove(sameId));
    EXPECT_TRUE(AsFixed(made)->disposed);
    EXPECT_FALSE(manager.Remove(ann));
    // Only the entry for p2 is left: Create replaced its null value in place, and p1 was erased.
    EXPECT_EQ(manager.Synchronizers().size(), 1u);
}

TEST(SynchronizerManager, TheAggregateIsTheLowestStateAndSynchronizedWhenEmpty)
{
    using S = SynchronizationState;
    struct Case {
        std::vector<S> members;
        S aggregate;
    };
    // The aggregate is a minimum over the enum's order, so one Faulted member beside a
    // Synchronized one gives Faulted. With no members the starting value, Synchronized, is
    // returned.
    for (const Case& c : {Case{{}, S::Synchronized}, Case{{S::Synchronized, S::Faulted}, S::Faulted},
                          Case{{S::Synchronized, S::NonSynchronized, S::Synchronized}, S::NonSynchronized},
                          Case{{S::Synchronized, S::Synchronized}, S::Synchronized}, Case{{S::None}, S::None}}) {
        Manager manager;
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            // The ids p0, p1 and so on must differ, or equal profiles would overwrite each other's
            // entry.
            const auto s = manager.Create(std::make_shared<Profile>("p" + std::to_string(i), ""));
            // A None member is left without a run, as that is the state it starts in.
            if (c.members[i] != S::None) {
                AsFixed(s)->Reach(c.members[i]);
            }
        }
        EXPECT_EQ(SynchronizerManagerExtensions::GetState<Key>(manager), c.aggregate) << c.members.size();
    }
}

TEST(SynchronizerManager, TheAggregateStreamSendsChangesAndEndsWithItsToken)
{
    Platform::Testing::TestLoop loop;
    auto manager = std::make_shared<Manager>();
    const auto a = AsFixed(manager->Create(std::make_shared<Profile>("a", "")));
    const auto b = AsFixed(manager->Create(std::make_shared<Profile>("b", "")));
    // Both members are brought to Synchronized first, so the stream takes that as its starting
    // aggregate.
    a->Reach(SynchronizationState::Synchronized);
    b->Reach(SynchronizationState::Synchronized);

    Platform::Async::CancellationTokenSource source;
    auto e = SynchronizerManagerExtensions::GetStateStream<Key>(manager).GetAsyncEnumerator(source.Token());
    Task<bool> next = e.MoveNextAsync();
    loop.Steps(2, 0.1);
    EXPECT_FALSE(next.IsCompleted()) << "the state at the start is not sent";
    // Lowering one member is enough: the minimum falls from Synchronized to NonSynchronized while
    // the other stays put, and the next poll sees it.
    b->Reach(SynchronizationState::NonSynchronized);
    loop.Step(0.1);
    ASSERT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ(e.Current(), SynchronizationState::NonSynchronized);

    // This wait starts from NonSynchronized, with no further change to report, so only the token
    // can end it, and no loop step is needed.
    Task<bool> last = e.MoveNextAsync();
    source.Cancel();
    EXPECT_TRUE(last.IsCanceled()) << "cancelling ends the wait at once";
}

TEST(FuncFactory, CallsItsFunctionOnEveryCreate)
{
    int calls = 0;
    FuncFactory<int> factory([&calls] { return ++calls; });
    IFactory<int>& asInterface = factory;
    // Results of 1 and then 2 show that the function runs anew each time and its first result is
    // not kept.
    EXPECT_EQ(asInterface.Create(), 1);
    EXPECT_EQ(asInterface.Create(), 2);
}

TEST(SafeErrorText, TakesOutCredentialsAndKeepsTheRest)
{
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {
             // The query goes as a whole, up to the space, while the host, path and status stay
             // readable. In the later cases quotes and neighbouring fields such as state=1
             // survive, and a URL without a query is unchanged.
             Case{"GET https://acct.blob.test/c/p1/app/state?sv=2021&se=x&sig=abc%2F failed (403)",
                  "GET https://acct.blob.test/c/p1/app/state?<redacted> failed (403)"},
             Case{"headers: Authorization: Bearer eyJabc.def\nX-ClientId: game",
                  "headers: Authorization: <redacted>\nX-ClientId: game"},
             Case{R"({"Authorization":"Bearer abc","status":401})", R"({"Authorization":"<redacted>","status":401})"},
             Case{"refresh failed for bearer abc.def", "refresh failed for bearer <redacted>"},
             Case{"access_token=abc&state=1 refresh_token: 'xyz'",
                  "access_token=<redacted>&state=1 refresh_token: '<redacted>'"},
             Case{"The remote resource was not found (404) at https://api.test/v1/storage/p1",
                  "The remote resource was not found (404) at https://api.test/v1/storage/p1"},
         }) {
        EXPECT_EQ(SafeErrorText(c.in), c.out) << c.in;
    }
}

} // namespace
} // namespace Quillet::Synchronization
