#pragma once
// Sessions without host behaviour: start and reload put a new playing play
// session in place (the old one is not ended), quit ends it.

#include "profiles/profiles/session/ProfileSessionManager.h"

#include <string>

namespace Quillet::Profiles::Session {

class ProfileSessionManagerStub final : public ProfileSessionManager {
public:
    class Session final : public ProfileSession {
    public:
        explicit Session(std::shared_ptr<IProfile> profile);

        PlaySessionTask Start() override;
        PlaySessionTask Reload() override;
        // Without a play session there is nothing to end: it yields none.
        PlaySessionTask Quit() override;

        // "Session(" id ", " profile ")".
        std::string ToString() const;

        const int id;
        // Counts the stub sessions of the process; tests reset it.
        static inline int nextId = 0;
    };

    explicit ProfileSessionManagerStub(std::shared_ptr<IProfileManager> profileManager);

protected:
    SessionPtr CreateProfileContext(const std::shared_ptr<IProfile>& profile) override;
};

} // namespace Quillet::Profiles::Session
