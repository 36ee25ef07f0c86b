/*
 * Checks the in-memory profile service on a test loop that is stepped by hand, so that its delays
 * pass in game time and the tests need not really wait. Services with no delay are driven by a
 * helper that steps until the task ends, while the delay test counts its own frames. Each test
 * builds its own service, and changes are mostly observed by reading the list back through the
 * service itself.
 */
#include "profiles/profiles/service/ProfileServiceStub.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/core/Time.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::Profiles::Service {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

class ProfileServiceStubTest : public ::testing::Test {
protected:
    // Steps frames of 0.1 s until the task ends (at most 100 s).
    template <class T>
    T Run(const Task<T>& task)
    {
        for (int frame = 0; frame < 1000 && !task.IsCompleted(); ++frame) {
            loop.Step(0.1);
        }
        // A failed task throws its exception here, which the test of unknown ids relies on.
        return task.GetResult();
    }

    std::vector<std::string> Ids(ProfileServiceStub& stub)
    {
        std::vector<std::string> ids;
        // Reading the list is itself an operation with a delay, so this also moves the loop
        // forward.
        for (const auto& p : Run(stub.GetProfiles({}))) {
            ids.push_back(p->Id());
        }
        return ids;
    }

    Platform::Testing::TestLoop loop;
};

TEST_F(ProfileServiceStubTest, NewIdsCountTheStoredProfilesSoAnIdCanRepeat)
{
    ProfileServiceStub empty({}, 0);
    EXPECT_EQ(Run(empty.Create("a", {}))->Id(), "0");
    EXPECT_EQ(Run(empty.Create("b", {}))->Id(), "1");
    const auto third = Run(empty.Create("c", {}));
    EXPECT_EQ(third->Id(), "2");
    EXPECT_EQ(third->Nickname(), "c");
    EXPECT_TRUE(third->Metadata().empty());

    ProfileServiceStub stub({std::make_shared<Profile>("0", "Ann"), std::make_shared<Profile>("1", "Bob")}, 0);
    const auto ann = std::make_shared<Profile>("0", "");
    // The given profile is a different object from the stored one and has an empty nickname, so
    // only the id can have matched.
    EXPECT_EQ(Run(stub.Delete(ann, {})), ann) << "the given profile comes back";
    // Of two profiles one was deleted, so the count gives "1", the id Bob already has.
    EXPECT_EQ(Run(stub.Create("Cid", {}))->Id(), "1") << "one profile was left";
    EXPECT_EQ(Ids(stub), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(Run(stub.Get("1", {}))->Nickname(), "Bob") << "the first of the two";
    Run(stub.Delete(std::make_shared<Profile>("1", ""), {}));
    EXPECT_TRUE(Ids(stub).empty()) << "every profile with the id goes";
}

TEST_F(ProfileServiceStubTest, UpdateCopiesTheNicknameGetSharesAndListCopies)
{
    // Gives the stored profile one entry, to show that Update leaves it in place and GetProfiles
    // does not copy it.
    struct Entry : IProfileMetadata {
        void VisitFields(Platform::Io::FieldVisitor&) override {}
    };
    const auto stored = std::make_shared<Profile>(
        "p1", "Ann", std::vector<std::shared_ptr<IProfileMetadata>>{std::make_shared<Entry>()});
    ProfileServiceStub stub({stored}, 0);

    const auto change = std::make_shared<Profile>("p1", "Annie");
    EXPECT_EQ(Run(stub.Update(change, {})), change);
    EXPECT_EQ(stored->Nickname(), "Annie");
    EXPECT_EQ(stored->Metadata().size(), 1u) << "only the nickname is copied";

    const auto got = Run(stub.Get("p1", {}));
    EXPECT_EQ(got.get(), stored.get()) << "the stored object itself";
    // This goes through the shared object, so the stored nickname changes without an Update.
    got->SetNickname("Anna");

    const auto listed = Run(stub.GetProfiles({}));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_NE(listed[0].get(), stored.get());
    EXPECT_EQ(listed[0]->Nickname(), "Anna") << "a change to the shared object is the stub's";
    EXPECT_TRUE(listed[0]->Metadata().empty()) << "copies carry no metadata";
    listed[0]->SetNickname("changed");
    EXPECT_EQ(stored->Nickname(), "Anna") << "a change to a copy is not";
}

TEST_F(ProfileServiceStubTest, UnknownIdsFailAndChangeNothing)
{
    // Each case receives the service as an argument, so the loop can give it a new one that no
    // earlier case has touched. Create is absent because it takes no id.
    const std::vector<std::pair<const char*, std::function<Task<std::shared_ptr<IProfile>>(ProfileServiceStub&)>>>
        cases = {
            {"Delete", [](auto& s) { return s.Delete(std::make_shared<Profile>("p9", "X"), {}); }},
            {"Update", [](auto& s) { return s.Update(std::make_shared<Profile>("p9", "X"), {}); }},
            {"Get", [](auto& s) { return s.Get("p9", {}); }},
            {"Get by another case", [](auto& s) { return s.Get("P1", {}); }},
        };
    for (const auto& [name, call] : cases) {
        ProfileServiceStub stub({std::make_shared<Profile>("p1", "Ann")}, 0);
        const auto task = call(stub);
        try {
            Run(task);
            // Reached only if the call did not throw; without it, an operation that wrongly
            // succeeded would go unnoticed here.
            ADD_FAILURE() << name << " succeeded";
        } catch (const HLDN::Persistence::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "This should be a status code") << name;
        }
        const auto listed = Run(stub.GetProfiles({}));
        ASSERT_EQ(listed.size(), 1u) << name;
        EXPECT_EQ(listed[0]->Nickname(), "Ann") << name;
    }
}

TEST_F(ProfileServiceStubTest, EveryOperationWaitsItsDelayAndACancelChangesNothing)
{
    ProfileServiceStub stub({std::make_shared<Profile>("p1", "Ann")}, 1.0f);
    // Frames of a quarter second add up exactly.
    loop.Step(0.25);
    const double start = Platform::Core::Time::timeAsDouble();
    // A braced list is evaluated from left to right, so this is also the call order. The waits end
    // in the same frame, and p1 is then renamed, read and deleted in turn.
    const std::vector<Task<std::shared_ptr<IProfile>>> calls = {
        stub.Create("Bob", {}), stub.Update(std::make_shared<Profile>("p1", "Annie"), {}), stub.Get("p1", {}),
        stub.Delete(std::make_shared<Profile>("p1", ""), {})};
    const Task<ProfileList> listed = stub.GetProfiles({});
    // Three frames make 0.75 s, short of the delay of 1 s; the fourth, after the loop, reaches it
    // exactly.
    for (int frame = 0; frame < 3; ++frame) {
        loop.Step(0.25);
        for (const auto& call : calls) {
            ASSERT_FALSE(call.IsCompleted()) << "at " << Platform::Core::Time::timeAsDouble() - start << " s";
        }
        ASSERT_FALSE(listed.IsCompleted());
    }
    loop.Step(0.25);
    for (const auto& call : calls) {
        EXPECT_TRUE(call.IsCompletedSuccessfully());
    }
    // Create makes two profiles and Delete takes one away, which leaves one for the list requested
    // last.
    EXPECT_EQ(listed.GetResult().size(), 1u) << "the list was taken after the others acted, in call order";
    // Get yields the stored object, so the nickname set by Update shows in it, and deleting it
    // from the list afterwards does not affect the result.
    EXPECT_EQ(calls[2].GetResult()->Nickname(), "Annie");

    CancellationTokenSource cancel;
    const auto created = stub.Create("Cid", cancel.Token());
    loop.Step(0.5);
    cancel.Cancel();
    EXPECT_TRUE(created.IsCanceled()) << "at once, not at the end of the delay";
    // Two seconds are twice the delay, so a creation that had outlived the cancel would be in the
    // list by now.
    loop.Steps(20, 0.1);
    // The one left is Bob, who got "1" because one profile was stored when he was created.
    EXPECT_EQ(Ids(stub), (std::vector<std::string>{"1"}));
}

} // namespace
} // namespace Quillet::Profiles::Service
