#pragma once
// The family shell's root object, as far as the game's family host layer uses
// it: the shell's analytics sink, its profile sessions, its dialogs, its settings
// actions, the parent area and the modal screens over the game.

#include "family/core/QuilletFamilyProductSettings.h"
#include "family/core/UICompatibilityManager.h"
#include "family/core/UserDialogManager.h"
#include "family/screens/SettingsActionManager.h"

#include "libs/analytics/IAnalytics.h"
#include "profiles/profiles/session/ProfileSessionManager.h"

#include "platform/engine/Component.h"

#include <memory>
#include <stdexcept>

namespace Quillet::Family {

// A shell operation whose screens this build does not hold.
class ShellNotAvailableException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class QuilletFamilyManager : public Platform::Engine::Component {
public:
    std::shared_ptr<QuilletFamilyProductSettings> Settings;
    std::shared_ptr<Mirabon::Analytics::IAnalytics> Analytics;
    std::shared_ptr<Profiles::Session::IProfileSessionManager> ProfileSessionManager;
    // Set by the shell's scene.
    std::shared_ptr<Family::UserDialogManager> UserDialogManager;

    // Made on first use and kept.
    Family::SettingsActionManager& SettingsActionManager();

    // Logs "GoToProfileMenu"; the shell's profile menu is not part of this build,
    // so it then fails with ShellNotAvailableException.
    void GoToProfileMenu();

    // The first source to open runs the product's before-modal command; the last
    // to close runs the after-modal command.
    Platform::Async::Task<> ShowUIModal(const void* source, Platform::Async::CancellationToken cancellationToken,
                                        std::shared_ptr<Platform::Async::IProgress<float>> progress);
    Platform::Async::Task<> CloseUIModal(const void* source, Platform::Async::CancellationToken cancellationToken,
                                         std::shared_ptr<Platform::Async::IProgress<float>> progress);

private:
    UICompatibilityManager& Modals();

    std::unique_ptr<Family::SettingsActionManager> m_SettingsActionManager;
    std::unique_ptr<UICompatibilityManager> m_Modals;
};

} // namespace Quillet::Family
