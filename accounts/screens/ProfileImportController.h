#pragma once
// The import panel of the profile management screen: loads the signed-in
// teacher's classes, shows one row per student, and adds the chosen students
// one after another through the synchronised profile manager. The class load
// and the import share one cancellation source, so starting either cancels the
// other and destroying the controller cancels both; work that runs on after
// the controller is destroyed touches no view.

#include "accounts/screens/IUserDialogManager.h"
#include "accounts/views/ClickDebouncer.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileImportView.h"
#include "libs/userbackend/IUserBackendServices.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/synchronization/ISyncProfileManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {
class LocaleManager;
}
namespace Mirabon::Views::Spinners {
class SpinnerView;
}
namespace Platform::Ui {
class Button;
}

namespace Mirabon::AccountServices::Profiles {

// A class-load failure that is neither the backend's nor a cancellation.
class UnexpectedImportException : public std::runtime_error {
public:
    explicit UnexpectedImportException(std::exception_ptr inner)
        : std::runtime_error("Unexpected exception"), InnerException(std::move(inner))
    {
    }
    std::exception_ptr InnerException;
};

class ProfileImportController : public Platform::Engine::Component {
public:
    static constexpr const char* TitleKey = "Mirabon.Profiles.ImportButton";
    static constexpr const char* NoConnexionKey = "Mirabon.Dialog.NoConnexion.Message";
    static constexpr const char* SomethingWrongKey = "Mirabon.Dialog.SomethingWrong.Message";
    static constexpr const char* OkKey = "Mirabon.Ok";
    static constexpr const char* CancelledMessage = "The import operation was cancelled";

    Platform::Core::Event<> onProfileImport;

    std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> groupService;
    std::shared_ptr<Dialogs::IUserDialogManager> userDialog;
    std::shared_ptr<Quillet::Profiles::Synchronization::ISyncProfileManager> profileManager;
    std::shared_ptr<HLDN::Zezireduzoziz::LocaleManager> localeManager;
    std::shared_ptr<Views::Spinners::SpinnerView> spinnerView;
    std::shared_ptr<ProfileAvatarBundle> profileAvatarBundle;
    std::shared_ptr<Platform::Ui::Button> importLaunchButton;
    std::shared_ptr<ProfileImportView> importView;
    bool refresh = false;
    // The static text lookup; none shows every key as itself.
    std::function<std::string(const std::string& key)> textLookup;

    bool Importing() const { return m_Importing; }
    // Opens the panel as a launch-button click does, without the debounce.
    void OnProfileImportLaunchClicked();

    // One row per distinct student id, with every class that lists it in the
    // order met; then ordered by name, equal names keeping that order. A row the
    // manager already holds comes ticked and without input.
    static std::vector<ProfileViewData>
    BuildRows(const std::vector<std::shared_ptr<HLDN::Backend::UserBackend::GroupInfo>>& groups,
              const Quillet::Profiles::IProfileManager& manager);

    // The running class load or import; empty when none ran yet.
    const Platform::Async::Task<>& RunningOperation() const { return m_Operation; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Launch();
    void ListenToView();
    void StopListeningToView();
    void OnViewHidden();
    Platform::Async::Task<> LoadClasses();
    Platform::Async::Task<> Import(std::vector<ProfileViewData> rows);
    Platform::Async::Task<> SetDown(bool hide);
    void ShowFailure(const char* messageKey);
    std::string Text(const std::string& key) const { return textLookup ? textLookup(key) : key; }
    void HideSpinner();
    std::shared_ptr<Quillet::Profiles::Profile> NewProfile(const ProfileViewData& row) const;

    bool m_Importing = false;
    std::optional<Platform::Async::CancellationTokenSource> m_Cancellation;
    // Cancelled when the controller's object is destroyed.
    Platform::Async::CancellationTokenSource m_Lifetime;
    Platform::Async::Task<> m_Operation;
    // The student ids of the classes last loaded: an import takes no other id,
    // whatever rows the view hands it.
    std::set<std::string> m_LoadedIds;
    ClickDebouncer m_LaunchClicks{0.1f};
    Platform::Core::EventToken m_LaunchToken = 0;
    Platform::Core::EventToken m_VisibleToken = 0;
    Platform::Core::EventToken m_ImportToken = 0;
    bool m_LaunchListening = false;
    bool m_ViewListening = false;
};

} // namespace Mirabon::AccountServices::Profiles
