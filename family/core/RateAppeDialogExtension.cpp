/*
 * Answers a rate-app request by throwing from the call itself, before there is a task to await.
 */
#include "family/core/RateAppeDialogExtension.h"

namespace Quillet::Family {

Platform::Async::Task<RateApp::RateAppDialogResult>
RateAppeDialogExtension::RequestRateApp(const std::shared_ptr<UserDialogManager>&)
{
    throw DialogNotAvailableException("RequestRateApp: the shell's rate-app dialog is not part of this build");
}

} // namespace Quillet::Family
