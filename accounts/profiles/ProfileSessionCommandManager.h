#pragma once
// The school services' profile sessions: starting, reloading and quitting a
// profile run configured commands behind the screen transition, tearing down
// runs an optional command without one. Sessions come from the factory, also
// for the profiles the manager already holds.

#include "libs/appservices/commands/ICommand.h"
#include "libs/transitions/ITransitionerManager.h"
#include "profiles/profiles/session/ProfileSessionManager.h"

#include "platform/di/DiContainer.h"

#include <functional>
#include <memory>

namespace Mirabon::AccountServices::Profiles {

namespace QPS = Quillet::Profiles::Session;

class ProfileSessionCommandManager final : public QPS::ProfileSessionManager {
public:
    using Factory = std::function<QPS::SessionPtr(const std::shared_ptr<Quillet::Profiles::IProfile>&)>;

    class Session final : public QPS::ProfileSession {
    public:
        // One record shared by every session; start, reload and quit must be set
        // before a session does that, tear-down may stay absent.
        struct Settings {
            std::shared_ptr<Commands::ICommand> start;
            std::shared_ptr<Commands::ICommand> reload;
            std::shared_ptr<Commands::ICommand> quit;
            std::shared_ptr<Commands::ICommand> tearDown;
            bool transitionEnabled = true;
        };

        Session(std::shared_ptr<Quillet::Profiles::IProfile> profile,
                std::shared_ptr<Transitions::ITransitionerManager> transitionerManager,
                std::shared_ptr<Settings> settings);

        // A new playing play session replaces the current one, then `start` runs.
        // A failing start leaves no play session behind: it is undone, logged
        // and passed on.
        QPS::PlaySessionTask Start() override;
        // "no play session for profile {0}" without one; otherwise as Start with
        // `reload`.
        QPS::PlaySessionTask Reload() override;
        // Pauses and detaches the play session, runs `quit`, yields the paused one.
        QPS::PlaySessionTask Quit() override;
        // Runs `tearDown` when set (no transition), then detaches the play session.
        QPS::PlaySessionTask TearDown() override;

    private:
        QPS::PlaySessionTask Run(std::shared_ptr<Commands::ICommand> command, const char* what, bool replace);

        const std::shared_ptr<Transitions::ITransitionerManager> transitionerManager;
        const std::shared_ptr<Settings> settings;
    };

    ProfileSessionCommandManager(std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager, Factory factory);

protected:
    QPS::SessionPtr CreateProfileContext(const std::shared_ptr<Quillet::Profiles::IProfile>& profile) override;

private:
    Factory factory;
};

} // namespace Mirabon::AccountServices::Profiles
