#pragma once
// The offline mode's settings assets: each holds one emulation record (the back
// end's users and classes, the authenticator's flag, the network's delay and
// error switches) read from its text asset, and forwards every operation to it,
// so that the composition can hand the same asset to every twin. The activity
// report asset forwards to the twin the composition gives it.

#include "libs/userbackend/stubs/BackendStubs.h"
#include "libs/userbackend/stubs/ServiceStubs.h"
#include "platform/engine/ScriptableObject.h"

#include <memory>
#include <string>

namespace HLDN::Backend::UserBackend::Testing {

// The resource paths of the shipped sample settings.
inline constexpr const char* OfflineBackendAsset = "UserBackend/Offline/Backend";
inline constexpr const char* OfflineAuthenticatorAsset = "UserBackend/Offline/Authenticator";
inline constexpr const char* OfflineNetworkAsset = "UserBackend/Offline/Network";

class BackendScriptableStub : public Platform::Engine::ScriptableObject, public IBackendStub {
public:
    // The asset read from its text (the back end's fields); a missing asset is
    // logged and gives an empty back end; one that holds a value of the wrong
    // kind throws Platform::Io::SerializationError.
    static std::shared_ptr<BackendScriptableStub> Load(const std::string& resourcePath);

    std::shared_ptr<BackendStub> backend = std::make_shared<BackendStub>();

    bool InternalServerError() const override { return backend->InternalServerError(); }
    void SetInternalServerError(bool value) { backend->SetInternalServerError(value); }
    std::vector<std::shared_ptr<IBackendUserStub>> Users() override { return backend->Users(); }
    const std::vector<std::shared_ptr<BackendStudentStub>>& Students() override { return backend->Students(); }
    const std::vector<std::shared_ptr<BackendGroupStub>>& Groups() override { return backend->Groups(); }
    std::shared_ptr<GroupInfo> GetGroupFromStub(const BackendGroupStub& stub) override
    {
        return backend->GetGroupFromStub(stub);
    }
};

class AuthenticatorScriptableStub : public Platform::Engine::ScriptableObject, public IAuthenticatorStub {
public:
    static std::shared_ptr<AuthenticatorScriptableStub> Load(const std::string& resourcePath);

    std::shared_ptr<AuthenticatorStub> authenticator = std::make_shared<AuthenticatorStub>();

    std::optional<std::string> AuthToken() const override { return authenticator->AuthToken(); }
    void SetAuthToken(std::optional<std::string> value) { authenticator->SetAuthToken(std::move(value)); }
    bool CanAuthenticate() const override { return authenticator->CanAuthenticate(); }
    void AuthenticateRequestHeaders(std::map<std::string, std::string>& headers) override
    {
        authenticator->AuthenticateRequestHeaders(headers);
    }
};

class ScriptableNetworkStub : public Platform::Engine::ScriptableObject, public INetworkStub {
public:
    static std::shared_ptr<ScriptableNetworkStub> Load(const std::string& resourcePath);

    std::shared_ptr<NetworkStub> network = std::make_shared<NetworkStub>();

    double Delay() const override { return network->Delay(); }
    bool InternalError() const override { return network->InternalError(); }
    bool NetworkError() const override { return network->NetworkError(); }
    void SetNetworkError(bool value) { network->SetNetworkError(value); }
};

class ActivityReportServiceScriptableStub : public Platform::Engine::ScriptableObject,
                                            public virtual HLDN::Backend::Authenticator::IAuthenticable {
public:
    std::shared_ptr<ActivityReportServiceStub> service;

    // Each throws std::logic_error while no twin is held.
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> Authenticator() const override;
    void SetAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> value) override;
    Platform::Async::Task<bool> PublishActivityReport(std::shared_ptr<ActivityReport> activityReport,
                                                      Platform::Async::CancellationToken cancellationToken);

private:
    ActivityReportServiceStub& Held() const;
};

} // namespace HLDN::Backend::UserBackend::Testing
