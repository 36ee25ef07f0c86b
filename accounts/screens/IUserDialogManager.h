#pragma once
// The account screens' modal dialogs as their controllers see them: how many
// requests wait for an answer (a pending one owns the back key), and a choice
// dialog whose answer is awaitable.

#include "platform/async/Task.h"

#include <optional>
#include <string>

namespace Mirabon::AccountServices::Dialogs {

class IUserDialogManager {
public:
    virtual ~IUserDialogManager() = default;
    // Requests made and not answered yet.
    virtual int RequestCount() const = 0;
    // True for the ok button. Without a cancel text there is no cancel button,
    // no close button and no tap beside the dialog, and the back key answers true.
    virtual Platform::Async::Task<bool> RequestChoice(const std::string& title, const std::string& message,
                                                      const std::string& ok,
                                                      const std::optional<std::string>& cancel) = 0;
};

} // namespace Mirabon::AccountServices::Dialogs
