#pragma once
// The signed-in user of the school account services as everyone else sees it:
// who it is, whether a sign-in runs, whether the session has expired, and the
// operations that sign in, restore, refresh and end the session.

#include "libs/userbackend/UserInfo.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"

#include <memory>

namespace HLDN::LoginAccess {

using UserPtr = std::shared_ptr<HLDN::Backend::UserBackend::IUserInfo>;
// Called with the new current user (none after a sign-out).
using LoginAccessUserCallback = Platform::Core::Event<const UserPtr& /*currentUser*/>;

class ILoginAccessController {
public:
    virtual ~ILoginAccessController() = default;

    virtual LoginAccessUserCallback& OnCurrentUserChanged() = 0;
    virtual UserPtr CurrentUser() const = 0;
    virtual bool LoggedIn() const = 0;
    virtual bool LoggingIn() const = 0;
    virtual bool SessionExpired() const = 0;
    virtual Platform::Async::Task<UserPtr> RefreshSession(Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<UserPtr> Login(Platform::Async::CancellationToken cancellationToken) = 0;
    // Resolves to the user who was signed out.
    virtual Platform::Async::Task<UserPtr> Logout(Platform::Async::CancellationToken cancellationToken,
                                                  bool forceLogout) = 0;
    virtual void LoadSession() = 0;
};

} // namespace HLDN::LoginAccess
