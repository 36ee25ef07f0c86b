// The offline mode's settings assets: the shipped sample data read strictly and
// served by the twins, and the assets' forwarding of what changes while the app runs.
#include "libs/userbackend/BackendException.h"
#include "libs/userbackend/stubs/ScriptableStubs.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace HLDN::Backend::UserBackend::Testing {
namespace {

using Mirabon::Net::Http::HttpStatusCode;
using Platform::Async::Task;

// The twins are built on the same three assets that the tests hold, so a switch flipped on an
// asset is seen by each twin without building it anew.
class ScriptableStubsTest : public ::testing::Test {
protected:
    // Runs the task in frames of 0.1 s of virtual time; its failure, if any.
    template <class T>
    std::exception_ptr Settle(const Task<T>& task)
    {
        // At most 50 frames of 0.1 s, which is 5 s of virtual time against a sample delay of 0.5
        // s; a task that hangs fails the expectation below instead of looping for ever.
        for (int i = 0; i < 50 && !task.IsCompleted(); ++i) {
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
    // Turns the outcome of a task into one comparable text: a BackendException gives its status
    // and message, such as "401 Emulated", another standard exception its message alone, and
    // success the empty string.
    template <class T>
    std::string FailureText(const Task<T>& task)
    {
        try {
            if (auto failure = Settle(task)) {
                // Thrown again so that the handlers below can sort the failure by its type.
                std::rethrow_exception(failure);
            }
        } catch (const BackendException& e) {
            return std::to_string(static_cast<int>(e.StatusCode)) + " " + e.what();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    // Declared before the twins, so it is built before them and destroyed after them.
    Platform::Testing::TestLoop loop;
    std::shared_ptr<BackendScriptableStub> backend = BackendScriptableStub::Load(OfflineBackendAsset);
    std::shared_ptr<AuthenticatorScriptableStub> authenticator =
        AuthenticatorScriptableStub::Load(OfflineAuthenticatorAsset);
    std::shared_ptr<ScriptableNetworkStub> network = ScriptableNetworkStub::Load(OfflineNetworkAsset);
    ::UserBackend::Users::UserStudentServiceStub students{backend, authenticator, network};
    GroupServiceStub groups{backend, authenticator, network};
};

TEST_F(ScriptableStubsTest, TheSampleSettingsServeTheFirstStudentsClasses)
{
    ASSERT_FALSE(backend->Students().empty());
    ASSERT_EQ(backend->Users().size(), backend->Students().size() + backend->backend->Teachers().size());
    EXPECT_TRUE(authenticator->CanAuthenticate());
    EXPECT_EQ(network->Delay(), 0.5);

    auto me = students.GetUserInfo({});
    // Four frames make 0.4 s, still short of the 0.5 s delay.
    loop.Steps(4, 0.1);
    EXPECT_FALSE(me.IsCompleted()) << "the sample network takes half a second";
    ASSERT_EQ(Settle(me), nullptr);
    const std::string caller = backend->Students().front()->user->id;
    EXPECT_EQ(me.GetResult()->id, caller);

    auto mine = groups.GetGroupsInfo({});
    ASSERT_EQ(Settle(mine), nullptr);
    ASSERT_FALSE(mine.GetResult().empty()) << "the first student is in a class";
    for (const auto& group : mine.GetResult()) {
        EXPECT_FALSE(group->code.empty()) << group->id << ": found again by the code a child types";
        bool listed = false;
        for (const auto& profile : group->profiles) {
            listed = listed || profile.id == caller;
        }
        EXPECT_TRUE(listed) << group->id;
    }

    // Another class's code: joined once, however often it is typed.
    std::shared_ptr<BackendGroupStub> other;
    // The loop does not stop at a match, so the last class without the caller is the one used.
    for (const auto& group : backend->Groups()) {
        if (std::find(group->students.begin(), group->students.end(), caller) == group->students.end()) {
            other = group;
        }
    }
    ASSERT_TRUE(other) << "the sample has a class the first student can join";
    // The second round finds the caller already listed and must succeed without adding the id
    // again.
    for (int i = 0; i < 2; ++i) {
        auto joined = groups.JoinGroup(other->code, {});
        ASSERT_EQ(Settle(joined), nullptr);
    }
    EXPECT_EQ(std::count(other->students.begin(), other->students.end(), caller), 1);
}

TEST_F(ScriptableStubsTest, ChangesMadeThroughTheAssetsTakeEffectWithTheNextOperation)
{
    // The twins were made before this change; it reaches them because they ask the shared asset
    // during each operation.
    network->SetNetworkError(true);
    EXPECT_EQ(FailureText(students.GetUserInfo({})), "Emulated network error");
    network->SetNetworkError(false);

    authenticator->SetAuthToken("typed-by-hand");
    // Group operations answer 401 for an unknown token, whereas GetUserInfo would answer 404 for
    // the same state.
    EXPECT_EQ(FailureText(groups.GetGroupsInfo({})), "401 Emulated") << "no stub user has that token";
    authenticator->SetAuthToken(std::nullopt);

    auto reports = std::make_shared<ActivityReportServiceStub>(backend, authenticator, network);
    auto reportAsset = Platform::Engine::ScriptableObject::Create<ActivityReportServiceScriptableStub>(
        "ActivityReports", [&](ActivityReportServiceScriptableStub& asset) { asset.service = reports; });
    // Sets only the authenticator kept for clients; the emulated check goes on using the one given
    // to the constructor of the twin.
    reportAsset->SetAuthenticator(authenticator);
    EXPECT_EQ(reports->Authenticator(), authenticator) << "set on the held twin";
    EXPECT_EQ(reportAsset->Authenticator(), authenticator);
    // The server error comes back as a false result and not as a failure, hence the null from
    // Settle in both rounds. Going from true to false also shows that the flag is read anew for
    // each report.
    for (const bool serverError : {true, false}) {
        backend->SetInternalServerError(serverError);
        auto published = reportAsset->PublishActivityReport(std::make_shared<ActivityReport>(), {});
        ASSERT_EQ(Settle(published), nullptr);
        EXPECT_EQ(published.GetResult(), !serverError);
    }
    // Created without an initialiser, so its service pointer is still null.
    EXPECT_THROW(ActivityReportServiceScriptableStub::Create<ActivityReportServiceScriptableStub>()->Authenticator(),
                 std::logic_error)
        << "an asset without twin says so";
}

TEST_F(ScriptableStubsTest, AMissingSettingsAssetGivesAnEmptyBackEnd)
{
    auto empty = BackendScriptableStub::Load("UserBackend/Offline/NoSuchAsset");
    EXPECT_TRUE(empty->Users().empty());
    ::UserBackend::Users::UserStudentServiceStub lonely{empty, authenticator, network};
    // The authenticator and network checks pass as usual; the 404 comes from searching an empty
    // user list.
    EXPECT_EQ(FailureText(lonely.GetUserInfo({})), "404 User not found");
}

} // namespace
} // namespace HLDN::Backend::UserBackend::Testing
