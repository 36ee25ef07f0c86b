/*
 * Checks a profile manager through its public calls: what it refuses, which events it raises, what
 * its observers receive, and what is left after its state is copied, restored or sent through a
 * store file. One helper logs a readable line per event and another keeps the states pushed to a
 * subscriber, and the tests compare these logs with exact expected sequences. Refused calls are
 * compared by their message text, so a change of wording in the manager shows up here. Where it
 * matters whether a record was copied or shared, the tests compare pointers.
 */
#include "profiles/profiles/ProfileManager.h"

#include "profiles/profiles/ProfileException.h"
#include "profiles/profiles/ProfileExtensions.h"
#include "profiles/profiles/ProfileTypes.h"

#include "libs/persistence/files/FileBaseDataStorage.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "platform/io/Files.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::Profiles {
namespace {

using Storage::ProfileManagerState;

// With the nickname left out, a message prints the profile as "Profile(a, )".
std::shared_ptr<Profile> P(const std::string& id, const std::string& nickname = "")
{
    return std::make_shared<Profile>(id, nickname);
}

// The message of the ProfileException the action throws, or "no exception".
std::string Refusal(const std::function<void()>& action)
{
    // An exception of another type is not caught here, so it fails the test instead of being
    // compared as text.
    try {
        action();
    } catch (const ProfileException& e) {
        return e.what();
    }
    return "no exception";
}

// Keeps the pushed state pointers in order of arrival, so that a test can check what a state held
// and also whether two observers got the same object.
class Recorder final : public Platform::Rx::IObserver<ProfileManagerStatePtr> {
public:
    std::vector<ProfileManagerStatePtr> states;
    std::function<void()> onNext;

    void OnNext(const ProfileManagerStatePtr& state) override
    {
        states.push_back(state);
        // The state is stored before the hook runs, so a hook that reads states.size() already
        // counts the notification it is called for.
        if (onNext) {
            onNext();
        }
    }
    void OnError(const std::exception_ptr&) override {}
    void OnCompleted() override {}

    std::vector<std::string> Ids(std::size_t i) const
    {
        // at() throws for an index past the recorded states, so a missing notification fails the
        // test instead of reading outside the vector.
        std::vector<std::string> ids;
        for (const auto& p : states.at(i)->profiles) {
            ids.push_back(p->Id());
        }
        return ids;
    }
};

// Counts each event of a manager.
struct Events {
    std::vector<std::string> trace;
    // The handlers hold this object's address and are not taken off again, so it must stay where
    // it is for as long as the manager can raise events.
    explicit Events(IProfileManager& m)
    {
        m.onAdded().Add([this](const auto& p) { trace.push_back("added " + p->Id()); });
        m.onRemoved().Add([this](const auto& p) { trace.push_back("removed " + p->Id()); });
        m.onUpdated().Add([this](const auto& p) { trace.push_back("updated " + p->Id()); });
        m.onSelected().Add([this](const auto& p) { trace.push_back("selected " + p->Id()); });
    }
};

// The ids p0, p1 and so on are all distinct, so none is left out as a duplicate on restoring; the
// current id keeps its default.
ProfileManagerStatePtr StateOf(int count)
{
    auto state = std::make_shared<ProfileManagerState>();
    for (int i = 0; i < count; ++i) {
        state->profiles.push_back(P("p" + std::to_string(i)));
    }
    return state;
}

TEST(ProfileManager, CapacityRefusesTheExcessAndGrowsOnlyWhenAStateIsRestored)
{
    ProfileManager manager(10);
    for (int i = 0; i < 10; ++i) {
        manager.Add(P("p" + std::to_string(i), "n"));
    }
    EXPECT_EQ(Refusal([&] { manager.Add(P("p10", "Ten")); }), "Profile(p10, Ten) would provoke an excess of capacity");
    EXPECT_EQ(Refusal([&] { manager.Add(P("p3", "n")); }), "Profile(p3, n) would provoke an excess of capacity")
        << "a full manager reports the capacity before the duplicate";
    EXPECT_EQ(manager.Count(), 10);

    // Made without arguments, a manager has no room at all, and even its first Add is refused.
    ProfileManager empty;
    EXPECT_EQ(empty.Capacity(), 0);
    EXPECT_EQ(Refusal([&] { empty.Add(P("a")); }), "Profile(a, ) would provoke an excess of capacity");

    // Restoring appends one by one, the storage doubling from 4 when full.
    struct Case {
        int initialCapacity;
        int restored;
        int capacityAfter;
    };
    // From 10, the eleventh record finds the storage full and doubles it to 20, while three
    // records fit and leave 10. From 0, the first record makes room for 4 and the fifth doubles
    // that to 8. An empty state leaves 0 as it is.
    for (const Case& c : {Case{10, 11, 20}, Case{10, 3, 10}, Case{0, 3, 4}, Case{0, 5, 8}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.initialCapacity) + " <- " + std::to_string(c.restored));
        ProfileManager m(c.initialCapacity);
        m.SetState(StateOf(c.restored));
        EXPECT_EQ(m.Count(), c.restored);
        EXPECT_EQ(m.Capacity(), c.capacityAfter);
    }
    // The single restored record takes the capacity from 0 to 4, so the next Add, of the kind
    // refused above, finds a free place.
    empty.SetState(StateOf(1));
    empty.Add(P("b"));
    EXPECT_EQ(empty.Count(), 2) << "a restored state makes room";

    // A manager built from a list ends with the capacity that appending gives: 4, then 8 for the
    // fifth profile.
    EXPECT_EQ(ProfileManager(ProfileList{P("a"), P("b"), P("c"), P("d"), P("e")}).Capacity(), 8);
}

TEST(ProfileManager, RefusalsNameTheProfileAndAnyRecordWithAHeldIdIsAccepted)
{
    ProfileManager manager(5);
    Events events(manager);
    const auto held = P("p1", "Ann");
    manager.Add(held);
    // Same id as the held profile, but another object and nickname, so that the checks below show
    // whether the manager goes by the id or by the object.
    const auto sameId = P("p1", "Other");
    const auto stranger = P("x", "Xu");

    EXPECT_EQ(Refusal([&] { manager.Add(sameId); }), "Profile(p1, Other) has already been added");
    EXPECT_EQ(Refusal([&] { manager.Remove(stranger); }), "Profile(x, Xu) has not been added");
    EXPECT_EQ(Refusal([&] { manager.Update(stranger); }), "Profile(x, Xu) not added");
    EXPECT_EQ(Refusal([&] { manager.SetCurrent(stranger); }), "Profile(x, Xu) not added");
    EXPECT_EQ(Refusal([&] { manager.SetCurrent(nullptr); }), " not added") << "none shows as empty text";
    EXPECT_EQ(events.trace, std::vector<std::string>{"added p1"}) << "a refusal changes nothing";

    EXPECT_TRUE(manager.Contains(sameId));
    manager.Update(sameId);
    EXPECT_EQ(manager.Get("p1"), held) << "Update announces and does not replace";
    std::shared_ptr<IProfile> removedArg;
    manager.onRemoved().Add([&](const auto& p) { removedArg = p; });
    // The match is by id: this takes out the held record, although the object passed in was never
    // stored.
    EXPECT_TRUE(manager.Remove(sameId));
    EXPECT_EQ(removedArg, sameId) << "onRemoved carries the record passed in";
    EXPECT_EQ(manager.Count(), 0);
}

TEST(ProfileManager, TheCurrentIdOutlivesItsProfile)
{
    ProfileManager manager(5);
    Events events(manager);
    const auto ann = P("p1", "Ann");
    manager.Add(P("p0"));
    AddAndSelect(manager, ann);
    // The profile is already current after AddAndSelect, so this call must leave no second
    // "selected p1" in the trace.
    manager.SetCurrent(ann);
    EXPECT_EQ(events.trace, (std::vector<std::string>{"added p0", "added p1", "selected p1"}))
        << "selecting the current profile again raises nothing";

    // Removal leaves the current id in place. Current() then finds no profile for it, while the
    // state still says "p1".
    manager.Remove(ann);
    EXPECT_EQ(manager.Current(), nullptr);
    EXPECT_EQ(manager.GetState()->current, "p1");

    events.trace.clear();
    const auto back = P("p1", "Ann again");
    // The added object carries the id that is still current, so it becomes the current profile
    // without a SetCurrent.
    manager.Add(back);
    EXPECT_EQ(manager.Current(), back);
    EXPECT_EQ(events.trace, std::vector<std::string>{"added p1"}) << "no onSelected on coming back";

    std::vector<std::shared_ptr<IProfile>> copied(3);
    // From index 1 the two profiles fill slots 1 and 2 in list order, p0 first because p1 was
    // added again after it. From index 2 only one slot is left for two profiles, and the copy
    // throws.
    manager.CopyTo(copied, 1);
    EXPECT_EQ(copied[1]->Id(), "p0");
    EXPECT_EQ(copied[2], back);
    EXPECT_THROW(manager.CopyTo(copied, 2), std::out_of_range);
}

TEST(ProfileManager, ObserversGetOneSharedStatePerChange)
{
    ProfileManager manager(5);
    Events events(manager);
    auto a = std::make_shared<Recorder>();
    auto b = std::make_shared<Recorder>();
    auto first = manager.Subscribe(a);
    ASSERT_EQ(a->states.size(), 1u) << "the state is sent during Subscribe";
    auto again = manager.Subscribe(a);
    EXPECT_EQ(a->states.size(), 1u) << "a second subscription sends nothing";
    // Letting the returned handle go does not end the subscription: this observer still receives
    // each later state.
    manager.Subscribe(b);

    AddAndSelect(manager, P("p1"));
    // One state came at Subscribe, one for the addition and one for the selection.
    ASSERT_EQ(a->states.size(), 3u);
    EXPECT_EQ(a->Ids(1), std::vector<std::string>{"p1"});
    EXPECT_EQ(a->states[1]->current, "") << "the first state keeps the old current id";
    EXPECT_EQ(a->states[2]->current, "p1");
    EXPECT_EQ(a->states[2], b->states[2]) << "one snapshot for all observers";

    manager.Add(P("p2"));
    manager.Add(P("p3"));
    events.trace.clear();
    manager.Clear();
    EXPECT_TRUE(events.trace.empty()) << "Clear raises no onRemoved";
    // Two additions and one Clear bring the count from 3 to 6; Clear sends a single state although
    // it drops three profiles.
    ASSERT_EQ(a->states.size(), 6u);
    EXPECT_TRUE(a->states[5]->profiles.empty());
    EXPECT_EQ(a->states[5]->current, "");

    // The second Subscribe made no second entry, so disposing its handle ends the notifications
    // even though the first handle has not been disposed yet.
    again->Dispose();
    manager.Add(P("p4"));
    EXPECT_EQ(a->states.size(), 6u) << "either subscription ends the notifications";
    first->Dispose();
    // One at Subscribe, two for p1, two for p2 and p3, one for Clear and one for p4.
    EXPECT_EQ(b->states.size(), 7u);
}

TEST(ProfileManager, ObserversJoiningOrLeavingDuringANotificationKeepTheWalkWhole)
{
    ProfileManager manager(5);
    auto leaver = std::make_shared<Recorder>();
    auto stayer = std::make_shared<Recorder>();
    auto joiner = std::make_shared<Recorder>();
    auto kicker = std::make_shared<Recorder>();
    std::shared_ptr<Platform::Rx::IDisposable> leaverSubscription;
    kicker->onNext = [&] {
        // The first state arrives during Subscribe, when leaverSubscription is still empty. The
        // hook therefore waits for the second, which the first Add sends.
        if (kicker->states.size() == 2) {
            leaverSubscription->Dispose();
            manager.Subscribe(joiner);
        }
    };
    // The order matters: this observer must come first so that the leaver goes before its own
    // turn, and the stayer must come after the leaver, where a walk upset by the removal could
    // miss it.
    manager.Subscribe(kicker);
    leaverSubscription = manager.Subscribe(leaver);
    manager.Subscribe(stayer);

    manager.Add(P("p1"));
    EXPECT_EQ(leaver->states.size(), 1u) << "one that left before its turn is skipped";
    EXPECT_EQ(stayer->states.size(), 2u) << "one that stays is still called";
    EXPECT_EQ(joiner->states.size(), 1u) << "one that joins gets the state at Subscribe only";
    manager.Add(P("p2"));
    EXPECT_EQ(joiner->states.size(), 2u);
}

TEST(ProfileManager, StatesAreCopiesThatShareTheEntries)
{
    RegisterTypes();
    ProfileManager manager(5);
    const auto held = P("p1", "Ann");
    manager.Add(held);
    auto state = manager.GetState();
    EXPECT_EQ(state->capacity, 0);
    // Both the record and its metadata list are copies, so neither of these changes reaches the
    // held profile.
    state->profiles[0]->SetNickname("changed");
    state->profiles[0]->Metadata().push_back(nullptr);
    EXPECT_EQ(held->Nickname(), "Ann");
    EXPECT_TRUE(held->Metadata().empty());

    ProfileManager restored;
    // SetState does not copy as GetState does, so whoever keeps the state also holds the manager's
    // own records.
    restored.SetState(state);
    EXPECT_EQ(restored.Get("p1"), state->profiles[0]) << "restoring takes the records themselves";
}

// Nothing writes one id twice; a damaged or edited file may. Its later record is
// left out, so that each profile has one session: the first record plays and is
// written back once.
TEST(ProfileManagerTest, ARestoredStateNamingAProfileTwiceKeepsItsFirstRecord)
{
    RegisterTypes();
    auto state = std::make_shared<ProfileManagerState>();
    // Both ids come twice, the later record each time with another nickname, so four records
    // shrink to two and the checks can tell which of each pair stayed.
    state->profiles = {P("p1", "Ann"), P("p2", "Bo"), P("p1", "Other"), P("p2")};
    state->current = "p1";
    ProfileManager manager;
    manager.SetState(state);
    ASSERT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.Get("p1"), state->profiles[0]);
    EXPECT_EQ(manager.Get("p2"), state->profiles[1]);
    EXPECT_EQ(manager.Current()->Nickname(), "Ann");
    // The state read back has only the kept records, so a save after such a load writes each id
    // once.
    const auto written = manager.GetState();
    ASSERT_EQ(written->profiles.size(), 2u);
    EXPECT_EQ(written->profiles[1]->Nickname(), "Bo");
}

// The typed store keeps the record as the JSON library's text with type names: a
// store read back from its file gives the same profiles, entries and current id.
class ProfileManagerStoreTest : public Platform::Io::Testing::TestFolder {};

class Culture : public IProfileMetadata {
public:
    std::string name;
    void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("name", name); }
};

TEST_F(ProfileManagerStoreTest, AStateRoundTripsThroughAStoreFile)
{
    RegisterTypes();
    HLDN::Persistence::RegisterPersistenceTypes();
    // The entry is stored under this name and created again from it, so it has to be registered
    // before the first save and load.
    Platform::Core::TypeRegistry::Register<Culture, IProfileMetadata>("Quillet.Profiles.Testing.Culture");
    // Each call builds a new store on the same file, so what a later store holds after Load has
    // come from the file.
    auto storeAt = [this] {
        return std::make_shared<HLDN::Persistence::FileBaseDataStorage>(
            std::make_shared<HLDN::Persistence::ObjectFileStorer>(std::make_shared<HLDN::Persistence::JsonSerializor>(),
                                                                  Folder() / "profiles.json"));
    };
    {
        ProfileManager manager(10);
        const auto ann = P("p1", "Ann");
        GetOrCreate<Culture>(*ann)->name = "fr-FR";
        manager.Add(P("p0", "Bo"));
        AddAndSelect(manager, ann);
        auto store = storeAt();
        store->Set("profileManagerState", manager.GetState());
        store->Save();
    }
    const std::string text = Platform::Io::Files::ReadText(Folder() / "profiles.json").value_or("");
    // The state carries capacity 0 although the manager was made with 10, so the restoring manager
    // below brings its own.
    EXPECT_NE(text.find("\"capacity\":0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"$type\":\"Quillet.Profiles.Testing.Culture\""), std::string::npos) << text;

    auto store = storeAt();
    store->Load();
    ASSERT_TRUE(store->HasKey("profileManagerState"));
    auto state = store->Get<ProfileManagerState>("profileManagerState");
    ASSERT_NE(state, nullptr);
    ProfileManager manager(10);
    manager.SetState(state);
    ASSERT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.Current()->Nickname(), "Ann");
    ASSERT_NE(Get<Culture>(*manager.Current()), nullptr);
    EXPECT_EQ(Get<Culture>(*manager.Current())->name, "fr-FR");

    // A damaged file's empty entry is left out: the others are kept and the
    // state can be read again.
    std::string damaged = text;
    const std::size_t list = damaged.find("\"profiles\":[");
    ASSERT_NE(list, std::string::npos) << text;
    // Inserted right after the opening bracket, the null becomes the first element, and its comma
    // keeps the rest of the list valid JSON.
    damaged.insert(list + std::string("\"profiles\":[").size(), "null,");
    Platform::Io::Files::WriteText(Folder() / "profiles.json", damaged);
    auto again = storeAt();
    again->Load();
    ProfileManager reread(10);
    reread.SetState(again->Get<ProfileManagerState>("profileManagerState"));
    EXPECT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.GetState()->profiles.size(), 2u);
}

} // namespace
} // namespace Quillet::Profiles
