#pragma once
// The rate-the-app prompt requested from the shell's dialog manager.

#include "platform/async/Task.h"

#include <memory>
#include <stdexcept>

namespace Quillet::Family {

class UserDialogManager;

namespace RateApp {

enum class RateAppDialogResult { RatingRequested = 0, RateSkipped = 1, FeedbackSkipped = 2, FeedbackSubmitted = 3 };

} // namespace RateApp

// The shell's dialogs are not part of this build: a request fails with this.
class DialogNotAvailableException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class RateAppeDialogExtension {
public:
    // The cancellable rate-app dialog ("cancel" = "X"), ending with its answer.
    static Platform::Async::Task<RateApp::RateAppDialogResult>
    RequestRateApp(const std::shared_ptr<UserDialogManager>& userDialogManager);
};

} // namespace Quillet::Family
