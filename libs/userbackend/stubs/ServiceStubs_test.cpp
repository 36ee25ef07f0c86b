// The offline twins on the virtual clock: the emulated network, the caller's
// rights and what each operation does to the in-memory back end.
#include "libs/userbackend/BackendException.h"
#include "libs/userbackend/stubs/ServiceStubs.h"
#include "platform/async/CancellationToken.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace HLDN::Backend::UserBackend::Testing {
namespace {

using Mirabon::Net::Http::HttpStatusCode;
using Platform::Async::Task;

// No token is given to the stub, so it can match a twin whose own token is unset.
std::shared_ptr<BackendStudentStub> Student(const std::string& id, const std::string& name)
{
    return std::make_shared<BackendStudentStub>(std::make_shared<UserStudentInfo>(id, name));
}

std::shared_ptr<BackendTeacherStub> Teacher(const std::string& id)
{
    auto teacher = std::make_shared<UserTeacherInfo>();
    teacher->id = id;
    teacher->first_name = "T";
    teacher->last_name = id;
    return std::make_shared<BackendTeacherStub>(teacher);
}

// The student and teacher lists start empty and each test fills what it needs; the twins hold the
// same back end, so they see users added after they were built.
class ServiceStubsTest : public ::testing::Test {
protected:
    ServiceStubsTest()
    {
        network->delay = 0.5;
        // Class g1 has code K7, teacher t1 and student s2; class g2 has code Q3, teacher t2 and no
        // students. Student s1 starts in neither, which leaves room for the join tests.
        backend->groups = {
            std::make_shared<BackendGroupStub>(BackendGroupStub{"g1", "CM1", "K7", {"t1"}, {"s2"}}),
            std::make_shared<BackendGroupStub>(BackendGroupStub{"g2", "CM2", "Q3", {"t2"}, {}}),
        };
    }
    void Students() { backend->students = {Student("s1", "ana"), Student("s2", "bea")}; }
    void Teachers() { backend->teachers = {Teacher("t1"), Teacher("t2")}; }

    // Runs the task in frames of 0.1 s of virtual time.
    template <class T>
    std::exception_ptr Settle(const Task<T>& task, int maxFrames = 50)
    {
        // The frame limit is also a tool: with one frame, only 0.1 s passes, so a task that
        // completes must have failed before the 0.5 s delay.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
            loop.Step(0.1);
        }
        EXPECT_TRUE(task.IsCompleted());
        try {
            task.GetResult();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
    // For operations expected to succeed: a failure is thrown again and so fails the test,
    // otherwise the result is handed over.
    template <class T>
    auto Run(const Task<T>& task)
    {
        if (auto error = Settle(task)) {
            std::rethrow_exception(error);
        }
        return task.GetResult();
    }
    template <class T>
    std::optional<HttpStatusCode> Status(const Task<T>& task)
    {
        try {
            std::rethrow_exception(Settle(task));
        } catch (const BackendException& e) {
            return e.StatusCode;
        } catch (...) {
        }
        // A failure that is not a BackendException has no status to report.
        return std::nullopt;
    }

    Platform::Testing::TestLoop loop;
    // The caller is the first user whose token is the twin's: with both unset,
    // the first student. A user put before the others stands for a signed-in teacher.
    struct CallerFirstBackend : BackendStub {
        std::shared_ptr<IBackendUserStub> callerFirst;
        std::vector<std::shared_ptr<IBackendUserStub>> Users() override
        {
            // The extra user goes into the returned list only, so students and teachers stay
            // unchanged. A teacher placed first then appears twice, which does no harm because the
            // caller search stops at the first match.
            auto users = BackendStub::Users();
            if (callerFirst) {
                users.insert(users.begin(), callerFirst);
            }
            return users;
        }
    };
    std::shared_ptr<CallerFirstBackend> backend = std::make_shared<CallerFirstBackend>();
    std::shared_ptr<AuthenticatorStub> authenticator = std::make_shared<AuthenticatorStub>();
    std::shared_ptr<NetworkStub> network = std::make_shared<NetworkStub>();
    ::UserBackend::Users::UserStudentServiceStub students{backend, authenticator, network};
    UserTeacherServiceStub teachers{backend, authenticator, network};
    GroupServiceStub groups{backend, authenticator, network};
};

TEST_F(ServiceStubsTest, AnswersAfterTheDelayAndFailsAsTheNetworkSays)
{
    Students();
    const auto task = students.GetUserInfo({});
    // Four frames make 0.4 s, before the 0.5 s delay ends; the two further ones reach 0.6 s, past
    // it.
    loop.Steps(4, 0.1);
    EXPECT_FALSE(task.IsCompleted()) << "before half a second";
    loop.Steps(2, 0.1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult()->id, "s1");

    network->internalError = true;
    network->networkError = true;
    EXPECT_EQ(Status(groups.GetGroupsInfo({})), HttpStatusCode::InternalServerError) << "the 500 wins";
    network->internalError = false;
    EXPECT_THROW(std::rethrow_exception(Settle(groups.GetGroupsInfo({}))), BackendNetworkException);

    // Cancelled after 0.1 s, in the middle of the 0.5 s wait; one more frame lets the task notice.
    Platform::Async::CancellationTokenSource cancel;
    const auto cancelled = groups.GetGroupsInfo(cancel.Token());
    loop.Step(0.1);
    cancel.Cancel();
    loop.Step(0.1);
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(ServiceStubsTest, ChecksTheAuthenticatorStubFirst)
{
    Students();
    EXPECT_EQ(students.StubAuthenticator(), students.AuthenticatorStub()) << "read as a plain authenticator";
    ASSERT_NE(students.StubAuthenticator(), nullptr);
    // With the network error set as well, the expected exception shows that the authenticator is
    // asked before the network.
    network->internalError = true;
    authenticator->canAuthenticate = false;
    // One frame is shorter than the delay, so the refusal cannot have waited for the network.
    const auto notReady = Settle(students.GetUserInfo({}), 1);
    EXPECT_THROW(std::rethrow_exception(notReady), HLDN::Backend::Authenticator::CannotAuthenticateException);
    students.SetStubAuthenticator(nullptr);
    EXPECT_EQ(students.StubAuthenticator(), nullptr);
    try {
        std::rethrow_exception(Settle(students.GetStudent("s1", {}), 1));
    } catch (const HLDN::Backend::Authenticator::CannotAuthenticateException& e) {
        EXPECT_STREQ(e.what(), "Authenticator is null");
    }
    // The authenticator for clients has a field of its own, so setting it does not restore the
    // stub removed above.
    students.SetAuthenticator(std::make_shared<AuthenticatorStub>());
    EXPECT_EQ(students.AuthenticatorStub(), nullptr) << "the authenticable one is not the emulation's";
}

TEST_F(ServiceStubsTest, TeacherFirstWithoutStudents)
{
    Teachers();
    // The caller is found but is a teacher, so the student service answers null rather than 404.
    EXPECT_EQ(Run(students.GetUserInfo({})), nullptr);
    EXPECT_EQ(Run(teachers.GetUserInfo({}))->id, "t1");
    // K7 is a valid code; the refusal is about the caller's role.
    EXPECT_EQ(Status(groups.JoinGroup("K7", {})), HttpStatusCode::Forbidden);
    // The same missing caller is reported in two ways: GetUserInfo answers 404, the group
    // operations 401.
    authenticator->SetAuthToken("written");
    EXPECT_EQ(Status(teachers.GetUserInfo({})), HttpStatusCode::NotFound) << "no user has that token";
    EXPECT_EQ(Status(groups.GetGroupsInfo({})), HttpStatusCode::Unauthorized);
}

TEST_F(ServiceStubsTest, StudentJoinsByCodeOnce)
{
    Students();
    Teachers();
    EXPECT_EQ(Status(groups.JoinGroup("k7", {})), HttpStatusCode::Unauthorized) << "codes match exactly";
    Run(groups.JoinGroup("K7", {}));
    const auto joined = Run(groups.JoinGroup("K7", {}));
    // The class began with s2; s1 is appended by the first join and not by the second.
    EXPECT_EQ(backend->groups[0]->students, (std::vector<std::string>{"s2", "s1"}));
    ASSERT_EQ(joined->Profiles().size(), 2u);
    // The class lists s2 before s1, yet the profiles come back as s1, s2.
    EXPECT_EQ(joined->Profiles()[0].id, "s1") << "in the order of the student list";
    const auto mine = Run(groups.GetGroupsInfo({}));
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]->Code(), "K7");
    // The caller s1 is a member of g1 by now, but this operation looks only at the teachers.
    EXPECT_EQ(Status(groups.GetGroupInfo("g1", {})), HttpStatusCode::Forbidden) << "a student teaches none";
    EXPECT_EQ(Status(students.GetStudent("s2", {})), HttpStatusCode::Forbidden);
}

TEST_F(ServiceStubsTest, TeacherReadsAndChangesOwnClassesOnly)
{
    Students();
    Teachers();
    // Makes t1 the caller: no token is set anywhere, so the first user in the list matches.
    backend->callerFirst = backend->teachers[0];
    EXPECT_EQ(Run(groups.GetGroupInfo("g1", {}))->Profiles(), (std::vector<UserStudentInfo>{{"s2", "bea"}}));
    EXPECT_EQ(Status(groups.GetGroupInfo("g2", {})), HttpStatusCode::Forbidden) << "another teacher's";
    EXPECT_EQ(Status(groups.GetGroupInfo("nope", {})), HttpStatusCode::NotFound);

    const auto added = Run(groups.AddStudentToGroup("s1", "g1", {}));
    EXPECT_EQ(added->Profiles().size(), 2u);
    Run(groups.AddStudentToGroup("s1", "g1", {}));
    EXPECT_EQ(backend->groups[0]->students, (std::vector<std::string>{"s2", "s1"})) << "added once";
    // Adding to another teacher's class and to an unknown one both give 401, whereas GetGroupInfo
    // above tells them apart with 403 and 404.
    EXPECT_EQ(Status(groups.AddStudentToGroup("s1", "g2", {})), HttpStatusCode::Unauthorized);
    EXPECT_EQ(Status(groups.AddStudentToGroup("s1", "nope", {})), HttpStatusCode::Unauthorized);
    // The class check passes because t1 teaches g1, so the unknown student decides the answer.
    EXPECT_EQ(Status(groups.AddStudentToGroup("ghost", "g1", {})), HttpStatusCode::NotFound);

    EXPECT_EQ(*Run(students.GetStudent("s2", {})), UserStudentInfo("s2", "bea"));
    // The status alone would not show the id, so the message is compared too.
    try {
        std::rethrow_exception(Settle(students.GetStudent("ghost", {})));
    } catch (const BackendException& e) {
        EXPECT_STREQ(e.what(), "user ghost not found");
    }
    const auto updated = Run(students.UpdateStudent(std::make_shared<UserStudentInfo>("s2", "beatrice"), {}));
    EXPECT_EQ(updated->UserName(), "beatrice");
    // Index 1 is s2, the student named in the update; the stored record itself was renamed.
    EXPECT_EQ(backend->students[1]->user->UserName(), "beatrice");
    updated->identifier = "changed by the caller";
    EXPECT_EQ(backend->students[1]->user->UserName(), "beatrice") << "the answer is a copy";
    // Of the two classes, t1 teaches only g1.
    EXPECT_EQ(Run(groups.GetGroupsInfo({})).size(), 1u);
}

TEST_F(ServiceStubsTest, PublishingFailsOnlyWhileTheBackEndErrs)
{
    ActivityReportServiceStub reports{backend, authenticator, network};
    auto report = std::make_shared<ActivityReport>();
    EXPECT_TRUE(Run(reports.PublishActivityReport(report, {})));
    // This flag belongs to the back end, not to the network: the task still succeeds and carries
    // false, while the network's internal error would make Run throw.
    backend->SetInternalServerError(true);
    EXPECT_FALSE(Run(reports.PublishActivityReport(report, {})));
}

} // namespace
} // namespace HLDN::Backend::UserBackend::Testing
