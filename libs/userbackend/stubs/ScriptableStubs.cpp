/*
 * Builds the offline settings assets from their text resources and forwards the activity report
 * calls to a held twin. The three Load methods share one template and differ in the member pointer
 * that names the record to fill. The report asset is not loaded from text: its service is assigned
 * from outside, and its operations go through Held.
 */
#include "libs/userbackend/stubs/ScriptableStubs.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/io/serialization/ObjectJson.h"

#include <stdexcept>

namespace HLDN::Backend::UserBackend::Testing {

namespace {

// Our own sample settings are read strictly: a typo in them fails loudly rather
// than leaving a class or a user out.
template <class Asset, class Record>
std::shared_ptr<Asset> LoadAsset(const std::string& resourcePath, std::shared_ptr<Record> Asset::*held)
{
    RegisterStubTypes();
    const auto text = Platform::Engine::Resources::LoadText(resourcePath);
    if (!text) {
        Platform::Core::LogWarning("Offline user-backend settings missing: " + resourcePath);
    }
    // A missing text still gives an asset, named after the path, whose record keeps the values it
    // was constructed with.
    return Platform::Engine::ScriptableObject::Create<Asset>(text ? text->name : resourcePath, [&](Asset& asset) {
        if (text) {
            Platform::Io::ObjectJson::FromJsonOverwrite(text->text, *(asset.*held),
                                                        Platform::Io::ObjectJson::Reading::Strict);
        }
    });
}

} // namespace

std::shared_ptr<BackendScriptableStub> BackendScriptableStub::Load(const std::string& resourcePath)
{
    return LoadAsset(resourcePath, &BackendScriptableStub::backend);
}

std::shared_ptr<AuthenticatorScriptableStub> AuthenticatorScriptableStub::Load(const std::string& resourcePath)
{
    return LoadAsset(resourcePath, &AuthenticatorScriptableStub::authenticator);
}

std::shared_ptr<ScriptableNetworkStub> ScriptableNetworkStub::Load(const std::string& resourcePath)
{
    return LoadAsset(resourcePath, &ScriptableNetworkStub::network);
}

ActivityReportServiceStub& ActivityReportServiceScriptableStub::Held() const
{
    // Checked at each call because service is a public field that can be set or cleared at any
    // time.
    if (!service) {
        throw std::logic_error("The activity report settings asset holds no twin");
    }
    return *service;
}

std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> ActivityReportServiceScriptableStub::Authenticator() const
{
    return Held().Authenticator();
}

void ActivityReportServiceScriptableStub::SetAuthenticator(
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> value)
{
    Held().SetAuthenticator(std::move(value));
}

Platform::Async::Task<bool>
ActivityReportServiceScriptableStub::PublishActivityReport(std::shared_ptr<ActivityReport> activityReport,
                                                           Platform::Async::CancellationToken cancellationToken)
{
    // Not a coroutine itself, so without a twin the exception leaves this call directly and does
    // not travel in the returned task.
    return Held().PublishActivityReport(std::move(activityReport), std::move(cancellationToken));
}

} // namespace HLDN::Backend::UserBackend::Testing
