/*
 * Runs the synchronising manager against a real local manager and a stub service, with scripted
 * synchronisers in place of real ones. Collection events and synchroniser calls are written to one
 * shared journal, so a single comparison checks both what happened and in which order. Tests fill
 * the local manager, script an outcome per profile id, start a task and step the loop until it
 * ends. The last tests cover the synchroniser factory, its stub and the cloud paths on their own.
 */
#include "profiles/profiles/synchronization/SyncProfileManager.h"

#include "profiles/profiles/ProfileException.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/ProfileTypes.h"
#include "profiles/profiles/service/ProfileServiceStub.h"
#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"
#include "profiles/profiles/synchronization/ProfileCloudStorageExtensions.h"
#include "profiles/profiles/synchronization/ProfileSynchronizationException.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactory.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"
#include "profiles/sync/CompositeSynchronizer.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/async/TaskLoop.h"
#include "platform/os/AndroidBridge.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillet::Profiles::Synchronization {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Testing::LogCapture;
using Quillet::Synchronization::SynchronizationException;
using State = Quillet::Synchronization::SynchronizationState;
using Quillet::Synchronization::SynchronizationState;

// What a profile's synchroniser does when asked.
enum class Act {
    Succeed,    // ends Synchronized
    Fault,      // a failed attempt: ends Faulted
    AskService, // reads the profile from the service, then ends Synchronized
    LateFault,  // ends Faulted in the next frame
};

// A profile's synchroniser that follows the test's script and writes what it
// does to the journal.
class Probe : public Quillet::Synchronization::SynchronizerBaseOf<std::shared_ptr<IProfile>> {
public:
    // Script and journal are kept by reference: both must outlive the probe, and a script entry
    // changed later applies to the next synchronisation of an existing probe.
    Probe(std::shared_ptr<IProfile> profile, const std::map<std::string, Act>& script_,
          std::shared_ptr<Service::IProfileService> service_, std::vector<std::string>& journal_)
        : SynchronizerBaseOf(std::move(profile), {}, {}), script(script_), service(std::move(service_)),
          journal(journal_)
    {
    }

    void Dispose() override
    {
        // Written before the base disposal, while the entity is certainly still there to name.
        journal.push_back("dispose " + Entity()->Id());
        SynchronizerBase::Dispose();
    }
    bool disposed() const { return isDisposed; }

protected:
    Task<SynchronizationState> SynchronizeState(SynchronizationState, int, CancellationToken token) override
    {
        const std::string id = Entity()->Id();
        journal.push_back("sync " + id);
        const auto it = script.find(id);
        // An id without a script entry succeeds, so tests script just the profiles that should
        // behave differently.
        const Act act = it == script.end() ? Act::Succeed : it->second;
        if (act == Act::Fault) {
            // The base turns this into a Faulted result and keeps the error as its fault, which is
            // why tests find NonSynchronized in the error although the attempt ended Faulted.
            throw SynchronizationException(SynchronizationState::NonSynchronized);
        }
        if (act == Act::LateFault) {
            // Waiting a frame leaves the operation pending, giving a test the chance to change the
            // collection before the failure arrives.
            Task<> frame = Platform::Async::NextFrame(token);
            co_await frame;
            throw SynchronizationException(SynchronizationState::NonSynchronized);
        }
        if (act == Act::AskService) {
            // For an id the service does not know, this await throws an error that is no
            // synchronisation error; it is also where a cancellation can strike.
            Task<std::shared_ptr<IProfile>> got = service->Get(id, token);
            co_await got;
        }
        co_return SynchronizationState::Synchronized;
    }

private:
    const std::map<std::string, Act>& script;
    std::shared_ptr<Service::IProfileService> service;
    std::vector<std::string>& journal;
};

class ProbeFactory : public ProfileSynchronizerFactoryBase {
public:
    ProbeFactory(const std::map<std::string, Act>& script_, std::shared_ptr<Service::IProfileService> service_,
                 std::vector<std::string>& journal_)
        : script(script_), service(std::move(service_)), journal(journal_)
    {
    }
    std::shared_ptr<ProfileSynchronizer> Create(const std::shared_ptr<IProfile>& profile) override
    {
        // A new probe per call; finding an existing one again is the synchroniser manager's part.
        return std::make_shared<Probe>(profile, script, service, journal);
    }

private:
    const std::map<std::string, Act>& script;
    std::shared_ptr<Service::IProfileService> service;
    std::vector<std::string>& journal;
};

// Each call makes a new object, so two calls with one id give profiles that are equal but not
// identical. Several tests rest on that difference.
std::shared_ptr<Profile> P(const std::string& id)
{
    return std::make_shared<Profile>(id, "nick " + id);
}

class SyncProfileManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTypes();
        // Listens on the local manager itself, so changes made directly and changes made through
        // the synchronising manager are both recorded.
        local->onAdded().Add([this](const auto& p) { journal.push_back("added " + p->Id()); });
        local->onRemoved().Add([this](const auto& p) { journal.push_back("removed " + p->Id()); });
        local->onUpdated().Add([this](const auto& p) { journal.push_back("updated " + p->Id()); });
    }

    // Steps frames until the task ends; its outcome.
    template <class T>
    T Run(const Task<T>& task)
    {
        // At most 100 steps of 0.1, which is 10 units of loop time, so a task that does not finish
        // cannot keep this loop going.
        for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame) {
            loop.Step(0.1);
        }
        // A failed task rethrows its error here, which the EXPECT_THROW checks rely on.
        return task.GetResult();
    }

    // Adds straight to the local manager, so the profiles start without synchronisers, and then
    // drops the "added" entries so that a test's journal starts empty.
    void Hold(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids) {
            local->Add(P(id));
        }
        journal.clear();
    }

    std::vector<std::string> LocalIds() const
    {
        std::vector<std::string> ids;
        for (const auto& p : *local) {
            ids.push_back(p->Id());
        }
        return ids;
    }

    std::shared_ptr<Probe> ProbeOf(const std::shared_ptr<IProfile>& profile) const
    {
        std::shared_ptr<ProfileSynchronizer> found;
        // Looks up without creating, so asking does not alter what is being tested; null means no
        // synchroniser, or one that is not a probe.
        return synchronizers->TryGet(profile, found) ? std::dynamic_pointer_cast<Probe>(found) : nullptr;
    }

    Platform::Testing::TestLoop loop;
    // Journal and script are declared before the synchroniser manager because members are
    // destroyed in reverse order and the probes it holds refer to both.
    std::vector<std::string> journal;
    std::map<std::string, Act> script;
    // The argument is the capacity; eight leaves ample room, and tests about a full manager build
    // their own with 1 or 0.
    std::shared_ptr<ProfileManager> local = std::make_shared<ProfileManager>(8);
    // The service starts out listing A and B, the remote side the whole-list tests count on.
    std::shared_ptr<Service::ProfileServiceStub> service =
        std::make_shared<Service::ProfileServiceStub>(std::vector<std::shared_ptr<Profile>>{P("A"), P("B")}, 0.0f);
    // Uses the script, service and journal members in its initialiser, so it has to be declared
    // after them.
    std::shared_ptr<ProfileSynchronizerManager> synchronizers =
        std::make_shared<ProfileSynchronizerManager>(std::make_shared<ProbeFactory>(script, service, journal));
    SyncProfileManager manager{local, service, synchronizers};
};

TEST_F(SyncProfileManagerTest, TheWholeListRemovesThenAddsThenSynchronizesEveryProfile)
{
    // Against the listed A and B, this makes C the one to remove, A the one to add and B the one
    // on both sides.
    Hold({"B", "C"});
    const auto c = local->Get("C");
    const auto remote = Run(manager.Synchronize(CancellationToken()));

    ASSERT_EQ(remote.size(), 2u);
    EXPECT_EQ(remote[0]->Id(), "A");
    EXPECT_EQ(remote[1]->Id(), "B");
    // The last two entries follow the local order, B and then the newly appended A, not the
    // service's order.
    EXPECT_EQ(journal, (std::vector<std::string>{"sync C", "dispose C", "removed C", "added A", "sync B", "sync A"}))
        << "C is synchronised before it goes; A is added without synchronisation";
    EXPECT_EQ(LocalIds(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(ProbeOf(c), nullptr) << "the removed profile's synchroniser is gone";
    // One each for B and A, made by the final synchronisation since neither had one before.
    EXPECT_EQ(synchronizers->Synchronizers().size(), 2u);
}

TEST_F(SyncProfileManagerTest, TheFirstIntolerableFailureEndsTheWholeList)
{
    // B's own attempt fails.
    Hold({"B"});
    // B is listed by the service, so the removal step has nothing to do and the failure comes in
    // the last step, after A was added.
    script["B"] = Act::Fault;
    const auto failed = manager.Synchronize(CancellationToken());
    try {
        Run(failed);
        FAIL() << "a failing profile fails the whole";
    } catch (const ProfileSynchronizationException& e) {
        EXPECT_EQ(e.Profile()->Id(), "B");
        EXPECT_EQ(e.State(), State::NonSynchronized) << "the state of the fault it wraps";
        EXPECT_STREQ(e.what(), "A problem occurred while synchronizing state NonSynchronized");
        // Two layers are expected: the whole-list error around the single-profile error, which in
        // turn holds the probe's own fault. The cast shows that the middle layer was not flattened
        // into a plain error.
        const auto* profileFault = dynamic_cast<ProfileSynchronizationException*>(e.InnerFault().get());
        ASSERT_NE(profileFault, nullptr) << "the single-profile error, as it was thrown";
        // Compared by pointer: it is the very fault the synchroniser kept. The lookup works
        // because B is held and so keeps its synchroniser through the failure.
        EXPECT_EQ(profileFault->InnerFault(), ProbeOf(local->Get("B"))->Fault());
    }
    EXPECT_EQ(LocalIds(), (std::vector<std::string>{"B", "A"})) << "what was done stays done";

    // B still fails in this second pass; tolerated, it does not stop the listed A and B from being
    // returned.
    const auto everything = [](const std::shared_ptr<IProfile>&, const std::exception_ptr&) { return true; };
    EXPECT_EQ(Run(manager.Synchronize(CancellationToken(), everything)).size(), 2u) << "a tolerant filter succeeds";
}

TEST_F(SyncProfileManagerTest, AFailureNamesTheProfileItsOperationWasStartedFor)
{
    Hold({"B"});
    script["B"] = Act::LateFault;
    const auto running = manager.Synchronize(CancellationToken());
    // Stops as soon as B's synchronisation has begun, while its fault is still a frame away.
    while (std::find(journal.begin(), journal.end(), "sync B") == journal.end()) {
        loop.Step(0.1);
    }
    // Removed from the local manager directly, so the running synchroniser is not disposed. The
    // collection shrinks from B, A to just A, and index 0 of the live list would now wrongly name
    // A.
    local->Remove(local->Get("B"));
    try {
        Run(running);
        FAIL() << "B's synchronisation failed";
    } catch (const ProfileSynchronizationException& e) {
        EXPECT_EQ(e.Profile()->Id(), "B") << "not the profile that now stands first in the collection";
    }
}

TEST_F(SyncProfileManagerTest, AnOtherErrorComesWrappedInAFaultedSynchronizationError)
{
    Hold({"C"});
    // C is held but not listed, so it is synchronised on its way out, and that is when the service
    // refuses its id.
    script["C"] = Act::AskService;
    try {
        Run(manager.Synchronize(CancellationToken()));
        FAIL() << "the service does not know C";
    } catch (const ProfileSynchronizationException& e) {
        EXPECT_EQ(e.Profile()->Id(), "C");
        EXPECT_EQ(e.State(), State::Faulted);
        try {
            // The more derived type has to be caught first; the handler for the plain
            // synchronisation error would take it as well.
            std::rethrow_exception(e.InnerException());
        } catch (const ProfileSynchronizationException&) {
            FAIL() << "not a profile error: a plain synchronisation error";
        } catch (const SynchronizationException& inner) {
            EXPECT_EQ(inner.State(), State::Faulted);
            EXPECT_THROW(std::rethrow_exception(inner.InnerException()), HLDN::Persistence::ArgumentException);
            EXPECT_EQ(inner.InnerMessage(), "This should be a status code");
        }
    }
    EXPECT_EQ(LocalIds(), (std::vector<std::string>{"C"})) << "the removals failed: nothing was added";
}

TEST_F(SyncProfileManagerTest, AToleratedFailedRemovalKeepsTheProfileAndItsSynchronizer)
{
    Hold({"C"});
    // The fault comes before the removal proper, as a profile is synchronised first, so C is not
    // taken out.
    script["C"] = Act::Fault;
    std::vector<std::string> tolerated;
    const auto filter = [&](const std::shared_ptr<IProfile>& p, const std::exception_ptr&) {
        tolerated.push_back(p->Id());
        return true;
    };
    Run(manager.Synchronize(CancellationToken(), filter));

    // C keeps its place in front, then A and B are appended in the service's order.
    EXPECT_EQ(LocalIds(), (std::vector<std::string>{"C", "A", "B"}));
    const auto probe = ProbeOf(local->Get("C"));
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->disposed()) << "its disposal would reset the profile's saved game";
    // The filter is asked twice about C: once for the failed removal, once for the failed
    // synchronisation in the last step.
    EXPECT_EQ(tolerated, (std::vector<std::string>{"C", "C"})) << "it is synchronised again with the others";
}

TEST_F(SyncProfileManagerTest, CancellationOfTheListPassesThroughAndOfAProfileIsCollected)
{
    CancellationTokenSource beforeList;
    const auto listing = manager.Synchronize(beforeList.Token());
    // Cancelled while the listing is still pending, so there is no profile yet to which the error
    // could be tied.
    beforeList.Cancel();
    EXPECT_THROW(Run(listing), Platform::Async::OperationCanceledException) << "unchanged";

    Hold({"C"});
    script["C"] = Act::AskService;
    CancellationTokenSource duringRemoval;
    const auto removing = manager.Synchronize(duringRemoval.Token());
    // The first journal entry is "sync C", so the loop ends with C's removal under way and its
    // probe waiting for the service.
    while (journal.empty()) {
        loop.Step(0.1);
    }
    duringRemoval.Cancel();
    try {
        Run(removing);
        FAIL() << "the cancelled removal is a failure of C";
    } catch (const ProfileSynchronizationException& e) {
        EXPECT_EQ(e.Profile()->Id(), "C");
        const auto& inner = e.InnerFault();
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->State(), State::Faulted);
        // The cancellation is not lost: it sits inside the Faulted error that was made for C.
        EXPECT_THROW(std::rethrow_exception(inner->InnerException()), Platform::Async::OperationCanceledException);
    }
}

TEST_F(SyncProfileManagerTest, SingleProfileOperationsChangeTheCollectionOnlyAfterTheirSynchronization)
{
    const auto faulty = P("F");
    script["F"] = Act::Fault;
    // F is not held, so the synchroniser made for this attempt is let go when it fails.
    const auto added = ISyncProfileManagerExtensions::SynchronizedAdd(manager, faulty);
    EXPECT_THROW(Run(added), ProfileSynchronizationException);
    EXPECT_EQ(local->Count(), 0) << "nothing added";
    EXPECT_EQ(journal, (std::vector<std::string>{"sync F", "dispose F"})) << "nor its synchroniser kept";
    EXPECT_EQ(ProbeOf(faulty), nullptr);

    const auto bob = P("B");
    // B has no script entry and succeeds; the result is the object passed in, not the service's
    // own B.
    EXPECT_EQ(Run(ISyncProfileManagerExtensions::SynchronizedAddAndSelect(manager, bob)), bob);
    EXPECT_EQ(local->Current(), bob);

    journal.clear();
    bob->onInternalUpdate().Add([this](const auto&) { journal.push_back("internal update"); });
    Run(ISyncProfileManagerExtensions::SynchronizedUpdate(manager, bob));
    // The internal update comes before the synchronisation and the public one after it, so
    // listeners of the latter hear of an update only once it has been synchronised.
    EXPECT_EQ(journal, (std::vector<std::string>{"internal update", "sync B", "updated B"}));

    journal.clear();
    // F is still not held, so a new synchroniser is made and disposed again, just as in the failed
    // add.
    const auto failedUpdate = ISyncProfileManagerExtensions::SynchronizedUpdate(manager, faulty);
    EXPECT_THROW(Run(failedUpdate), ProfileSynchronizationException);
    EXPECT_EQ(journal, (std::vector<std::string>{"sync F", "dispose F"})) << "no update announced";

    // The same profile added again as a new object is synchronised through a
    // synchroniser of its own, not one holding the failed object.
    script["F"] = Act::Succeed;
    const auto again = P("F");
    EXPECT_EQ(Run(ISyncProfileManagerExtensions::SynchronizedAdd(manager, again)), again);
    ASSERT_NE(ProbeOf(again), nullptr);
    EXPECT_EQ(ProbeOf(again)->Entity(), again);
    // Now F is held and its synchroniser dates from the add, so the same failure must leave it in
    // place.
    script["F"] = Act::Fault;
    EXPECT_THROW(Run(ISyncProfileManagerExtensions::SynchronizedUpdate(manager, again)),
                 ProfileSynchronizationException);
    EXPECT_NE(ProbeOf(again), nullptr) << "a held profile keeps its synchroniser through a failure";

    journal.clear();
    EXPECT_EQ(Run(ISyncProfileManagerExtensions::SynchronizedRemove(manager, bob)), bob);
    EXPECT_EQ(journal, (std::vector<std::string>{"sync B", "dispose B", "removed B"}));

    // A profile never added: the manager refuses it, its synchroniser is gone anyway.
    const auto unsynchronized = P("U");
    // Synchronising makes a synchroniser without adding the profile, which sets up one that has no
    // held profile behind it.
    Run(manager.Synchronize(unsynchronized, {}));
    const auto probe = ProbeOf(unsynchronized);
    ASSERT_NE(probe, nullptr);
    // The synchroniser is taken away before the local manager is asked, so it is disposed although
    // the call ends in an exception.
    EXPECT_THROW(manager.Remove(unsynchronized), ProfileException);
    EXPECT_TRUE(probe->disposed());
    EXPECT_EQ(ProbeOf(unsynchronized), nullptr);
}

TEST_F(SyncProfileManagerTest, AnAddRefusedAfterItsSynchronizationLetsGoOnlyOfTheRefusedObjectsSynchronizer)
{
    // A new object refused by a full manager, as the students of a class import
    // beyond the device's room are, or the held object itself.
    enum class Refused { NewObjectOfAFullManager, HeldObject };
    const std::pair<const char*, Refused> cases[] = {
        {"a new object, the manager full", Refused::NewObjectOfAFullManager},
        {"the held object itself", Refused::HeldObject},
    };
    for (const auto& [name, refused] : cases) {
        SCOPED_TRACE(name);
        // Capacity 1, so a single held profile fills it. Journal and service are shared with the
        // fixture, the synchroniser manager is separate for each case.
        const auto held = std::make_shared<ProfileManager>(1);
        const auto registry =
            std::make_shared<ProfileSynchronizerManager>(std::make_shared<ProbeFactory>(script, service, journal));
        SyncProfileManager synced{held, service, registry};
        // Holding A makes the add of S fail for lack of room; holding S makes the same add fail
        // because S is already there.
        held->Add(P(refused == Refused::HeldObject ? "S" : "A"));
        journal.clear();

        std::shared_ptr<IProfile> profile = P("S");
        if (refused == Refused::HeldObject) {
            // The very object that is held, not an equal one, so the synchroniser's entity and the
            // held profile are identical.
            profile = held->Get("S");
        }
        EXPECT_THROW(Run(ISyncProfileManagerExtensions::SynchronizedAdd(synced, profile)), ProfileException);
        std::shared_ptr<ProfileSynchronizer> found;
        if (refused == Refused::HeldObject) {
            // No "dispose S": the add was refused, but the manager does hold the profile, so its
            // synchroniser still serves it.
            EXPECT_EQ(journal, (std::vector<std::string>{"sync S"}));
            ASSERT_TRUE(registry->TryGet(profile, found)) << "a held profile keeps its synchroniser";
            EXPECT_EQ(found->Entity(), profile);
            continue;
        }
        EXPECT_EQ(journal, (std::vector<std::string>{"sync S", "dispose S"})) << "the refused object's goes";

        // Room made, the student imported again as a new object.
        held->Remove(held->Get("A"));
        // Same id, new object: had the refused object's synchroniser stayed, the lookup by profile
        // would find it and the entity check below would fail.
        const auto again = P("S");
        EXPECT_EQ(Run(ISyncProfileManagerExtensions::SynchronizedAdd(synced, again)), again);
        ASSERT_TRUE(registry->TryGet(again, found));
        EXPECT_EQ(found->Entity(), again) << "pulls land on the held object, its edits are sent";
    }
}

TEST_F(SyncProfileManagerTest, CreateAndDeleteGoThroughTheServiceWithoutSynchronization)
{
    const auto created = Run(manager.SynchronizedCreate("Cid", {}));
    EXPECT_EQ(created->Id(), "2") << "the service chose the id";
    EXPECT_EQ(LocalIds(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(ProbeOf(created), nullptr) << "no synchroniser yet";

    // Makes a synchroniser, so that the deletion has one to dispose and the journal can show it.
    Run(manager.Synchronize(created, {}));
    journal.clear();
    EXPECT_EQ(Run(manager.SynchronizedDelete(created, {})), created);
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose 2", "removed 2"})) << "deleted without synchronising";
    // A and B are left of the three, so the remote profile was deleted too.
    EXPECT_EQ(Run(service->GetProfiles({})).size(), 2u);

    // The service does have an A; the refusal therefore comes from the local manager, which holds
    // none.
    const auto unknown = manager.SynchronizedDelete(P("A"), {});
    // Already faulted without one step of the loop.
    ASSERT_TRUE(unknown.IsFaulted()) << "before any remote call";
    try {
        unknown.GetResult();
    } catch (const HLDN::Persistence::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Profile Profile(A, nick A) is unknown");
    }
    EXPECT_EQ(Run(service->GetProfiles({})).size(), 2u);

    // A full collection refuses the created profile; the remote one stays.
    local = std::make_shared<ProfileManager>(0);
    // Its local manager has capacity 0 and refuses any profile. The fixture's own manager keeps
    // the earlier collection through its own pointer.
    SyncProfileManager full{local, service, synchronizers};
    EXPECT_THROW(Run(full.SynchronizedCreate("Dan", {})), ProfileException);
    // A and B plus the newly created one: the local refusal does not undo the remote creation.
    EXPECT_EQ(Run(service->GetProfiles({})).size(), 3u);
}

TEST_F(SyncProfileManagerTest, ClearDisposesEverySynchronizerFirst)
{
    Hold({"A", "B"});
    for (const auto& p : local->Profiles()) {
        // Gives each held profile a synchroniser, as holding it alone does not.
        Run(manager.Synchronize(p, {}));
    }
    journal.clear();
    manager.Clear();
    // No "removed" entries: clearing the local manager does not announce its profiles one by one.
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose A", "dispose B"}));
    EXPECT_EQ(local->Count(), 0);
    EXPECT_TRUE(synchronizers->Synchronizers().empty());
}

TEST_F(SyncProfileManagerTest, AProfileGetsOneSynchronizer)
{
    const auto ann = std::make_shared<Profile>("p1", "Ann");
    synchronizers->Create(ann);
    try {
        // Another object and another nickname, but the same id, which is what counts for having a
        // synchroniser already.
        synchronizers->Create(std::make_shared<Profile>("p1", "Other"));
        FAIL() << "a second synchroniser for the id";
    } catch (const ProfileException& e) {
        EXPECT_STREQ(e.what(), "Profile(p1, Other) synchronizer already created");
    }
}

// A trigger that counts how often it was made and bound.
class CountedTrigger : public Quillet::Synchronization::SynchronizationTrigger {
public:
    explicit CountedTrigger(int& bound_) : bound(bound_) {}
    // Counts initialisations, not constructions; the counter is a reference and has to outlive the
    // trigger.
    void Initialize() override { ++bound; }
    void Dispose() override {}

private:
    int& bound;
};

TEST(ProfileSynchronizerFactory, MakesAnUninitializedCompositeOfOneChildPerFactoryInOrder)
{
    std::vector<std::string> journal;
    const std::map<std::string, Act> script;
    const auto service = std::make_shared<Service::ProfileServiceStub>(std::vector<std::shared_ptr<Profile>>{}, 0.0f);
    // Two counters tell making from binding: one rises each time the trigger list is built, the
    // other when a trigger is initialised.
    int made = 0;
    int bound = 0;
    using Triggers = std::vector<std::shared_ptr<Quillet::Synchronization::ISynchronizationTrigger>>;
    const auto triggers = std::make_shared<Quillet::Synchronization::FuncFactory<Triggers>>([&] {
        ++made;
        return Triggers{std::make_shared<CountedTrigger>(bound)};
    });
    const auto stub = std::make_shared<ProfileSynchronizerFactoryStub>();
    // Two child factories of different kinds, so the order of the children can be read from their
    // types.
    ProfileSynchronizerFactory factory({std::make_shared<ProbeFactory>(script, service, journal), stub}, triggers);

    const std::shared_ptr<IProfile> ann = P("p1");
    const auto composite =
        std::dynamic_pointer_cast<Quillet::Synchronization::CompositeSynchronizer<std::shared_ptr<IProfile>>>(
            factory.Create(ann));
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->Entity(), ann);
    ASSERT_EQ(composite->Synchronizers().size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<Probe>(composite->Synchronizers()[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ProfileSynchronizerStub>(composite->Synchronizers()[1]), nullptr);
    EXPECT_EQ(composite->Synchronizers()[1]->Entity(), ann);
    EXPECT_EQ(bound, 0) << "left for the owner to initialise";
    // Initialising the composite initialises its one trigger, taking the count from 0 to 1.
    composite->Initialize();
    EXPECT_EQ(bound, 1);
    (void)factory.Create(ann);
    // Two calls of Create, two trigger lists: sharing one would tie both composites to the same
    // triggers.
    EXPECT_EQ(made, 2) << "fresh triggers for each composite";
}

TEST(ProfileSynchronizerStub, IsSynchronizedFromEveryStateAndSaysSo)
{
    LogCapture log;
    const auto stub = ProfileSynchronizerFactoryStub().Create(P("p1"));
    EXPECT_EQ(stub->ToString(), "ProfileSynchronizerStub(p1)");
    for (const State from : {State::Faulted, State::None, State::NonSynchronized, State::Synchronized}) {
        // The result is read without a loop to step, so the stub has to finish at once. Faulted
        // comes first and Synchronized last, which gives them run numbers 0 and 3 in the log lines
        // checked below.
        EXPECT_EQ(stub->Synchronize(from, {}).GetResult(), State::Synchronized);
    }
    EXPECT_TRUE(log.Contains("<color=#00FFFFFF>[0] ProfileSynchronizerStub(p1).Synchronize: Start Synchronization From "
                             "State: Faulted</color>"));
    EXPECT_TRUE(log.Contains("[3] ProfileSynchronizerStub(p1).Synchronize: Completed with state: Synchronized"));
}

TEST(ProfileCloudStorageExtensions, APathIsTheIdTheApplicationAndTheResource)
{
    // The package name is shared by the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    const std::string running = Platform::Os::AndroidBridge::PackageName();
    Platform::Os::AndroidBridge::SetPackageName("com.example.app");
    // The id "p1" leads the path and the nickname "Ann" does not appear, so renaming a profile
    // does not move its data.
    EXPECT_EQ(ProfileCloudStorageExtensions::GetCloudResourcePath(Profile("p1", "Ann"), "metadata"),
              "p1/com.example.app/metadata");
    EXPECT_EQ(ProfileCloudStorageExtensions::GetCloudResourcePath(Profile("p1", "Ann"), "state"),
              "p1/com.example.app/state");
    Platform::Os::AndroidBridge::SetPackageName(running);
}

} // namespace
} // namespace Quillet::Profiles::Synchronization
