#pragma once
// The profile management screen: one row per held profile with its "edit",
// "delete" and "synchronize" actions, a live synchronisation badge on every
// class-bound row, local creation, the import panel and the way back to
// "MainMenu". Profiles change only through the synchronised profile manager.
// Actions hold the controller alive while they run; once its object is
// destroyed their remaining steps touch no view and they end quietly.

#include "accounts/screens/IUserDialogManager.h"
#include "accounts/views/ClickDebouncer.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileViewData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "profiles/profiles/IProfile.h"
#include "profiles/profiles/synchronization/ISyncProfileManager.h"
#include "profiles/sync/SynchronizerManager.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace HLDN::Zezireduzoziz {
class LocaleManager;
}
namespace HLDN::LoginAccess {
class ILoginAccessController;
}
namespace Mirabon::Analytics {
class IAnalytics;
}
namespace Mirabon::Transitions {
class ITransitioner;
class ITransitionerManager;
}
namespace Mirabon::Views::Spinners {
class SpinnerView;
}
namespace Platform::Audio {
class AudioClip;
}
namespace Platform::Ui {
class Button;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileEditorView;
class ProfileImportController;
class ProfileListItemView;
class ProfileListView;

class ProfileManagementController : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    struct Settings {
        bool localProfilesEnabled = false;
    };
    using ProfileSynchronizerManager =
        Quillet::Synchronization::ISynchronizerManager<std::shared_ptr<Quillet::Profiles::IProfile>>;

    static constexpr const char* EditAction = "edit";
    static constexpr const char* DeleteAction = "delete";
    static constexpr const char* SynchronizeAction = "synchronize";
    static constexpr const char* YesKey = "Mirabon.Yes";
    static constexpr const char* NoKey = "Mirabon.No";
    static constexpr const char* OkKey = "Mirabon.Ok";
    static constexpr const char* DeleteTitleKey = "Mirabon.Profiles.Delete.Warn.Title";
    static constexpr const char* DeleteMessageKey = "Mirabon.Profiles.Delete.Warn.Message";
    static constexpr const char* DeleteNonSyncKey = "Mirabon.Profiles.Delete.Warn.DeleteNonSync";
    static constexpr const char* DeleteAnywaysKey = "Mirabon.Profiles.Delete.Warn.DeleteAnyways";
    static constexpr const char* EditTitleKey = "Mirabon.Profiles.Edit.Title";
    static constexpr const char* NoConnexionKey = "Mirabon.Dialog.NoConnexion.Message";
    static constexpr const char* SomethingWrongKey = "Mirabon.Dialog.SomethingWrong.Message";
    static constexpr const char* ImportEvent = "Import Profile";
    static constexpr const char* BackScene = "MainMenu";

    std::shared_ptr<Settings> settings;
    std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> loginAccess;
    std::shared_ptr<Dialogs::IUserDialogManager> userDialog;
    std::shared_ptr<HLDN::Zezireduzoziz::LocaleManager> localeManager;
    std::shared_ptr<Quillet::Profiles::Synchronization::ISyncProfileManager> profileManager;
    std::shared_ptr<ProfileSynchronizerManager> profileSynchronizerManager;
    std::shared_ptr<ProfileAvatarBundle> profileAvatarBundle;
    std::shared_ptr<Mirabon::Analytics::IAnalytics> analytics;
    std::shared_ptr<Views::Spinners::SpinnerView> spinner;
    std::shared_ptr<Transitions::ITransitionerManager> transitionerManager;
    std::shared_ptr<Transitions::ITransitioner> transitioner;
    std::shared_ptr<ProfileImportController> importController;
    std::shared_ptr<Platform::Ui::Button> backButton;
    std::shared_ptr<Platform::Ui::Button> createProfileButton;
    std::shared_ptr<ProfileListView> profileList;
    std::shared_ptr<ProfileEditorView> creatorView;
    std::shared_ptr<ProfileEditorView> editorView;
    std::shared_ptr<Platform::Audio::AudioClip> removeProfileAudioClip;
    // The static text lookup; none shows every key as itself.
    std::function<std::string(const std::string& key)> textLookup;

    // Orders the rows, creates the missing ones, restarts the badge watches and
    // refreshes the capacity. Rows of profiles no longer held stay.
    void RefreshList();
    // Runs a row's action as the list's action event does.
    void RunAction(ProfileListItemView& item, const std::string& action);
    // The profile ids whose badge is watched now.
    std::size_t WatchCount() const;
    bool IsWatching(const std::string& id) const;
    // Row actions started and not ended yet.
    int RunningActions() const { return m_Running; }
    // Times the screen started leaving.
    int Leaves() const { return m_Leaves; }

    // The container's settings take the place of the scene's when it offers them.
    void InjectFrom(Platform::Di::DiContainer& container) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Whether the failure, or one inside it, is a back-end or cloud network failure.
    static bool IsNetworkFailure(const std::exception_ptr& error);

private:
    struct ActionData {
        ProfileViewData row;
        std::shared_ptr<class ProfileListItemActionView> control;
        std::shared_ptr<Quillet::Profiles::IProfile> profile;
        std::string rowId;
    };

    Platform::Async::Task<> Edit(ActionData data);
    Platform::Async::Task<> Delete(ActionData data);
    Platform::Async::Task<> Synchronize(ActionData data);
    Platform::Async::Task<> Watch(std::shared_ptr<Quillet::Profiles::IProfile> profile,
                                  std::shared_ptr<class ISynchronizationStatusView> badge,
                                  Platform::Async::CancellationToken token);
    Platform::Async::Task<> Back();
    // Waits for a choice dialog's answer; the screen's end counts as no answer.
    Platform::Async::Task<std::optional<bool>> Ask(const std::string& title, const std::string& message,
                                                   const std::string& ok, const std::optional<std::string>& cancel);
    void StartWatch(const std::shared_ptr<Quillet::Profiles::IProfile>& profile, ProfileListItemView& row);
    void StopWatch(const std::string& id);
    void StopAllWatches();
    void RefreshCapacity();
    std::shared_ptr<ProfileListItemView> FindRow(const std::string& id) const;
    void RefreshRow(const std::shared_ptr<Quillet::Profiles::IProfile>& profile);
    void RemoveRemovedProfile(const std::string& id, const std::shared_ptr<Quillet::Profiles::IProfile>& profile,
                              const char* line);
    std::string Text(const std::string& key) const { return textLookup ? textLookup(key) : key; }
    void SetSpinner(bool on);
    void RequestCreation();
    void StopCreation();
    void ValidateCreation();
    void EnableControl(const std::shared_ptr<class ProfileListItemActionView>& control, bool on);

    std::map<std::string, std::optional<Platform::Async::CancellationTokenSource>> profileCancellationMap;
    Platform::Core::Vector3 cameraPosition{};
    Platform::Async::CancellationTokenSource m_Lifetime;
    ClickDebouncer m_BackClicks{0.25f};
    ClickDebouncer m_CreateClicks{0.25f};
    bool m_Started = false;
    bool m_Creating = false;
    bool m_Leaving = false;
    int m_Running = 0;
    int m_Leaves = 0;
    Platform::Core::EventToken m_BackToken = 0;
    Platform::Core::EventToken m_CreateToken = 0;
    Platform::Core::EventToken m_ActionToken = 0;
    Platform::Core::EventToken m_ImportToken = 0;
    Platform::Core::EventToken m_UserToken = 0;
    Platform::Core::EventToken m_UpdatedToken = 0;
    Platform::Core::EventToken m_CreatorValidateToken = 0;
    Platform::Core::EventToken m_CreatorCloseToken = 0;
};

} // namespace Mirabon::AccountServices::Profiles
