/*
 * Gives the synchroniser tests sessions and a state they can steer without a real game. Sessions
 * hands out a CountingSession for a profile, and DeviceState asks its session manager whether the
 * profile plays before it takes a commit. Data moves two ways: SetState is the pulled commit
 * coming in and tells no observer, while Publish is the local change going out, which stores the
 * commit and then tells the subscribers. Tests also set the public fields directly, which passes
 * by both the refusal and the notification.
 */
#pragma once
// For the tests of the school synchronisers: profile sessions whose reload
// makes a new play session, as the host's do, and one device's game state,
// which refuses a pulled state while the profile plays (or always, when
// told) and publishes the commits of local changes.

#include "platform/async/Task.h"
#include "platform/rx/Observable.h"
#include "profiles/profiles/session/ProfileSessionManager.h"
#include "profiles/profiles/synchronization/state/IProfileStateManager.h"

#include <memory>
#include <vector>

namespace Mirabon::AccountServices::Profiles::Sync::Testing {

namespace QP = Quillet::Profiles;
namespace QS = Quillet::Profiles::Session;
using CommitPtr = std::shared_ptr<Quillet::Synchronization::ICommit>;

// A profile's session whose reload makes a new play session, as the host's does.
class CountingSession final : public QS::ProfileSession {
public:
    using ProfileSession::ProfileSession;
    QS::PlaySessionTask Start() override
    {
        Setup();
        return Platform::Async::FromResult(PlaySession());
    }
    QS::PlaySessionTask Reload() override
    {
        ++reloads;
        // The old play session ends before Setup, since afterwards PlaySession() would give the
        // new one.
        PlaySession()->End();
        Setup();
        return Platform::Async::FromResult(PlaySession());
    }
    QS::PlaySessionTask Quit() override { return TearDown(); }
    int reloads = 0;
};

class Sessions final : public QS::ProfileSessionManager {
public:
    explicit Sessions(std::shared_ptr<QP::IProfileManager> profiles) : ProfileSessionManager(std::move(profiles))
    {
        // Called from this body, when the base is already built, so virtual calls made inside it
        // reach the override below.
        Initialize();
    }

protected:
    QS::SessionPtr CreateProfileContext(const std::shared_ptr<QP::IProfile>& profile) override
    {
        return std::make_shared<CountingSession>(profile);
    }
};

class DeviceState final : public QP::Synchronization::State::IProfileStateManager {
public:
    DeviceState(std::shared_ptr<QS::IProfileSessionManager> sessions, std::shared_ptr<QP::IProfile> profile)
        : sessions(std::move(sessions)), profile(std::move(profile))
    {
    }
    CommitPtr GetState() override { return state; }
    void SetState(const CommitPtr& commit) override
    {
        // A null commit is let through even while the profile plays. A refusal throws before the
        // assignment, so the old state stays.
        if (commit && (refuseAlways || QS::IsPlaying(*sessions, profile))) {
            throw QP::Synchronization::State::ProfileStateSynchronizationException(profile, "the profile plays");
        }
        state = commit;
    }
    std::shared_ptr<Platform::Rx::IDisposable>
    Subscribe(const std::shared_ptr<Platform::Rx::IObserver<CommitPtr>>& observer) override
    {
        observers.push_back(observer);
        struct Unsubscribe final : Platform::Rx::IDisposable {
            DeviceState* owner;
            std::shared_ptr<Platform::Rx::IObserver<CommitPtr>> observer;
            void Dispose() override { std::erase(owner->observers, observer); }
        };
        auto unsubscribe = std::make_shared<Unsubscribe>();
        unsubscribe->owner = this;
        unsubscribe->observer = observer;
        return unsubscribe;
    }
    void Dispose() override {}
    void Publish(CommitPtr commit)
    {
        state = commit;
        // Goes over a copy, so an observer that subscribes or disposes inside OnNext does not
        // disturb the loop.
        for (const auto& observer : std::vector(observers)) {
            observer->OnNext(commit);
        }
    }

    std::shared_ptr<QS::IProfileSessionManager> sessions;
    std::shared_ptr<QP::IProfile> profile;
    CommitPtr state;
    bool refuseAlways = false;
    std::vector<std::shared_ptr<Platform::Rx::IObserver<CommitPtr>>> observers;
};

} // namespace Mirabon::AccountServices::Profiles::Sync::Testing
