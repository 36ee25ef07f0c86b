/*
 * Start, Reload and Quit all go through Run, which executes a command inside a transition, puts a
 * new play session in place just before the command when asked to, and takes it away again on
 * failure. Quit detaches the play session before it calls Run, while TearDown bypasses Run
 * altogether. Commands and the transition flag are read from the shared settings record on each
 * call, so a change there also reaches sessions that already exist.
 */
#include "accounts/profiles/ProfileSessionCommandManager.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/async/CompletionSource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Mirabon::AccountServices::Profiles {

using HLDN::Persistence::InvalidOperationException;
using Session = ProfileSessionCommandManager::Session;

namespace {

// Names the profile by its id: the text form carries the child's nickname.
void LogFailure(const Quillet::Profiles::IProfile& profile, const char* what, const std::exception_ptr& error)
{
    // An exception_ptr cannot be read directly, so it is rethrown to reach its message; anything
    // not derived from std::exception is logged without one.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Platform::Core::LogError(
            Platform::Core::Format("===> Profile {0} {1} failed: {2}", profile.Id(), what, e.what()));
    } catch (...) {
        Platform::Core::LogError(Platform::Core::Format("===> Profile {0} {1} failed", profile.Id(), what));
    }
}

Platform::Async::Task<> Execute(const std::shared_ptr<Commands::ICommand>& command, const char* what)
{
    // Run calls this after the new play session is in place, so a missing command is undone and
    // logged just like one that fails.
    if (!command) {
        throw InvalidOperationException(std::string("no ") + what + " command is configured");
    }
    return command->Execute({}, nullptr);
}

} // namespace

Session::Session(std::shared_ptr<Quillet::Profiles::IProfile> profile,
                 std::shared_ptr<Transitions::ITransitionerManager> transitionerManager_,
                 std::shared_ptr<Settings> settings_)
    : ProfileSession(std::move(profile)), transitionerManager(std::move(transitionerManager_)),
      settings(std::move(settings_))
{
}

QPS::PlaySessionTask Session::Run(std::shared_ptr<Commands::ICommand> command, const char* what, bool replace)
{
    const bool transition = settings->transitionEnabled;
    QPS::PlaySessionPtr made;
    std::exception_ptr failure;
    try {
        // The captured references point into Run's own coroutine frame, which stays alive because
        // Run awaits the transition below.
        auto task = [&](Platform::Async::CancellationToken) -> Platform::Async::Task<> {
            if (replace) {
                made = std::make_shared<QPS::ProfilePlaySession>(Profile());
                SetPlaySession(made);
            }
            auto executed = Execute(command, what);
            co_await executed;
        };
        auto transitioned = transitionerManager->Transition(task, {}, transition, transition);
        co_await transitioned;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A play session whose start failed would count as playing: the profile
        // would look current, and its progress could not be restored from the cloud.
        if (made && PlaySession() == made) {
            // Only the play session made by this run is removed; one that took its place in the
            // meantime stays.
            SetPlaySession(nullptr);
        }
        LogFailure(*Profile(), what, failure);
        std::rethrow_exception(failure);
    }
    co_return made;
}

QPS::PlaySessionTask Session::Start()
{
    return Run(settings->start, "start", true);
}

QPS::PlaySessionTask Session::Reload()
{
    if (!PlaySession()) {
        return Platform::Async::FromException<QPS::PlaySessionPtr>(std::make_exception_ptr(InvalidOperationException(
            Platform::Core::Format("no play session for profile {0}", Profile()->ToString()))));
    }
    // A failing reload also ends without a play session: the earlier one was already replaced and
    // is not put back.
    return Run(settings->reload, "reload", true);
}

QPS::PlaySessionTask Session::Quit()
{
    if (!PlaySession()) {
        return Platform::Async::FromException<QPS::PlaySessionPtr>(std::make_exception_ptr(InvalidOperationException(
            Platform::Core::Format("no play session for profile {0}", Profile()->ToString()))));
    }
    // This happens before the transition begins, and a failing quit command does not reattach the
    // play session.
    QPS::PlaySessionPtr paused = PlaySession();
    paused->Pause();
    SetPlaySession(nullptr);
    // The lambda captures nothing because its closure is gone once Quit returns, while the
    // coroutine may still be suspended. Parameters live in the coroutine frame instead. The
    // session is passed as a raw pointer, so it must outlive the task.
    auto quit = [](Session* self, QPS::PlaySessionPtr paused) -> QPS::PlaySessionTask {
        auto run = self->Run(self->settings->quit, "quit", false);
        co_await run;
        co_return paused;
    };
    return quit(this, std::move(paused));
}

QPS::PlaySessionTask Session::TearDown()
{
    // When this command fails, the exception leaves before the base call and the play session
    // stays attached.
    if (settings->tearDown) {
        auto executed = settings->tearDown->Execute({}, nullptr);
        co_await executed;
    }
    auto detached = ProfileSession::TearDown();
    co_return co_await detached;
}

ProfileSessionCommandManager::ProfileSessionCommandManager(
    std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager, Factory factory_)
    : ProfileSessionManager(std::move(profileManager)), factory(std::move(factory_))
{
    // Runs here, not in the base constructor, where virtual calls would not yet reach
    // CreateProfileContext and the factory would still be unset.
    Initialize();
}

QPS::SessionPtr
ProfileSessionCommandManager::CreateProfileContext(const std::shared_ptr<Quillet::Profiles::IProfile>& profile)
{
    return factory(profile);
}

} // namespace Mirabon::AccountServices::Profiles
