// The log lines of failures that nobody awaited, once the handler listens:
// missing connections anywhere in the chain are ignored, the rest is logged
// with its chain; and the account composition binds the handler.
#include "accounts/composition/AccountServicesScriptableInstaller.h"
#include "accounts/installers/UnobservedTaskExceptionHandler.h"
#include "accounts/profiles/ProfileSessionCommands.h"
#include "libs/persistence/MemoryDataStorage.h"
#include "libs/userbackend/BackendException.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/testing/TestLoop.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/stubs/CloudStorageServiceStub.h"
#include "profiles/cloudstorage/stubs/CloudStorageStub.h"
#include "profiles/cloudstorage/stubs/NetworkStub.h"
#include "profiles/sync/SynchronizationException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Mirabon::AccountServices::Profiles;
using Platform::Async::Task;
using Platform::Core::LogType;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;
namespace CS = Quillet::CloudStorage;

namespace {

// Counts the lines that have both the type and the fragment. An empty fragment is found in every
// message, so it counts all lines of that type.
int Count(const LogCapture& log, LogType type, const std::string& fragment)
{
    int n = 0;
    for (const auto& l : log.lines()) {
        n += l.type == static_cast<int>(type) && l.message.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

// A cloud request without a connection, through the library's offline client.
Task<> ListWithoutConnection()
{
    auto network = std::make_shared<CS::Stubs::NetworkStub>(0.0f);
    // With the error switched on, the listing below fails with a network failure instead of
    // returning a result.
    network->SetNetworkError(true);
    // The client is a local of the coroutine and therefore lives until the awaited request has
    // ended.
    CS::Stubs::CloudStorageServiceStub cloud("token", network, std::make_shared<CS::Stubs::CloudStorageStub>());
    Task<std::shared_ptr<CS::Models::MetadataListResult>> list = cloud.GetMetadataList(nullptr, {});
    co_await list;
}

// The same failure as the synchroniser reports it: wrapped in a synchronisation failure.
Task<> SynchronizeWithoutConnection()
{
    try {
        Task<> inner = ListWithoutConnection();
        co_await inner;
    } catch (...) {
        // The network failure becomes the inner one, so the outer type alone no longer shows that
        // the connection was missing.
        throw Quillet::Synchronization::SynchronizationException(Quillet::Synchronization::SynchronizationState::None,
                                                                 std::current_exception());
    }
}

// Takes the failure by value, so the coroutine keeps its own copy. The awaited task is already
// complete, and the tests count on the failure being reported by the time Forget() returns,
// without Settle().
Task<> Throw(std::exception_ptr failure)
{
    co_await Platform::Async::CompletedTask();
    std::rethrow_exception(failure);
}

// The capture lasts for the whole test, so the counts add up from one step to the next.
struct UnobservedTest : ::testing::Test {
    TestLoop loop;
    LogCapture log;

    // Runs the loop a few steps, for failures that arrive only after the simulated request has
    // run.
    void Settle() { loop.Steps(5, 0.02); }
};

} // namespace

TEST_F(UnobservedTest, FailuresFromAMissingConnectionAnywhereInTheChainAreOrdinaryLines)
{
    UnobservedTaskExceptionHandler handler;
    handler.Initialize();

    ListWithoutConnection().Forget();
    Settle();
    EXPECT_EQ(Count(log, LogType::Log, "Ignoring exception: "), 1);
    // The outermost failure is the network failure itself here, so its own type name is in the
    // line.
    EXPECT_EQ(Count(log, LogType::Log, ". Type: Quillet.CloudStorage.CloudStorageNetworkException"), 1);

    SynchronizeWithoutConnection().Forget();
    Settle();
    // The inner failure decides that the line is an ordinary one, yet the type and message are
    // those of the outer synchronisation failure.
    EXPECT_EQ(Count(log, LogType::Log,
                    "Ignoring exception: A problem occurred while synchronizing state None. Type: "
                    "Quillet.Synchronization.SynchronizationException"),
              1)
        << "a network failure inside a synchronisation failure";

    // Here the missing connection is a backend failure wrapped in a cloud storage failure. The
    // outer one carries status 502 and is no network failure itself, so only walking the chain
    // finds it; its class has no name of its own and appears under the general cloud storage one.
    auto backend = std::make_exception_ptr(HLDN::Backend::BackendNetworkException("no route"));
    auto wrapped = std::make_exception_ptr(
        CS::CloudStorageBackendException(Mirabon::Net::Http::HttpStatusCode(502), "proxy", backend));
    Throw(wrapped).Forget();
    EXPECT_EQ(Count(log, LogType::Log, "Ignoring exception: proxy. Type: Quillet.CloudStorage.CloudStorageException"),
              1);

    for (const auto& line : log.lines()) {
        EXPECT_NE(line.type, static_cast<int>(LogType::Exception)) << line.message;
    }
    handler.Dispose();
}

TEST_F(UnobservedTest, OtherFailuresAreLoggedAsExceptionsWithTheirChain)
{
    UnobservedTaskExceptionHandler handler;
    handler.Initialize();
    handler.Initialize(); // listens once

    Throw(std::make_exception_ptr(CS::NotImplementedException())).Forget();
    // A second subscription from the repeated Initialize would make this 2.
    ASSERT_EQ(Count(log, LogType::Exception, "Unobserved exception: "), 1);
    // With nothing inside the failure, the stack part is just its own type and message, so the
    // message appears twice.
    EXPECT_EQ(log.lines().back().message,
              "Unobserved exception: The method or operation is not implemented., type: NotImplementedException, "
              "stack: NotImplementedException: The method or operation is not implemented.");

    // A refusal is an answer, not a missing connection.
    auto refused = std::make_exception_ptr(
        HLDN::Backend::BackendException(Mirabon::Net::Http::HttpStatusCode(500), "server error"));
    // The same wrapping as with a missing connection, but around a server's answer of 500, so the
    // synchronisation failure alone is not what makes a failure ignorable.
    Throw(std::make_exception_ptr(Quillet::Synchronization::SynchronizationException(
              Quillet::Synchronization::SynchronizationState::NonSynchronized, refused)))
        .Forget();
    ASSERT_EQ(Count(log, LogType::Exception, "Unobserved exception: "), 2);
    // The type names the outer failure only, while the stack lists both, outer first, joined by an
    // arrow.
    EXPECT_EQ(log.lines().back().message,
              "Unobserved exception: A problem occurred while synchronizing state NonSynchronized, type: "
              "Quillet.Synchronization.SynchronizationException, stack: Quillet.Synchronization."
              "SynchronizationException: A problem occurred while synchronizing state NonSynchronized ---> "
              "HLDN.Backend.BackendException: server error");
    EXPECT_EQ(Count(log, LogType::Log, "Ignoring exception"), 0);

    (void)Platform::Async::FromCanceled();
    // The empty fragment counts every exception line, so the two from above must still be the only
    // ones.
    EXPECT_EQ(Count(log, LogType::Exception, ""), 2) << "a cancellation is no failure";

    handler.Dispose();
    Throw(std::make_exception_ptr(CS::NotImplementedException())).Forget();
    // The count stays at the earlier 2 although the same kind of failure was logged before
    // disposal.
    EXPECT_EQ(Count(log, LogType::Exception, "Unobserved exception: "), 2) << "not after disposal";
    EXPECT_EQ(log.lines().back().message, "The method or operation is not implemented.")
        << "the task library's own line instead";
}

TEST_F(UnobservedTest, TheAccountCompositionLogsUnobservedFailuresWhileItsContainerRuns)
{
    auto container = std::make_shared<Platform::Di::DiContainer>();
    auto installer =
        Platform::Engine::ScriptableObject::Create<Mirabon::AccountServices::AccountServicesScriptableInstaller>(
            "AccountServices", [](auto& i) { i.storage = std::make_shared<HLDN::Persistence::MemoryDataStorage>(); });
    // The handler is never named here: only if the composition binds it as something to start and
    // dispose does the container make it listen.
    container->Install(*installer);
    container->Initialize();

    ListWithoutConnection().Forget();
    Settle();
    EXPECT_EQ(Count(log, LogType::Log, "Ignoring exception: "), 1);

    container->Dispose();
    // The same failure as before, now with nobody listening, so the ordinary line is not repeated.
    ListWithoutConnection().Forget();
    Settle();
    EXPECT_EQ(Count(log, LogType::Log, "Ignoring exception: "), 1) << "the handler went with its container";
    // This one exception line comes from the second failure; the first, met while the handler was
    // listening, produced none.
    EXPECT_EQ(Count(log, LogType::Exception, ""), 1);
}
