/*
 * Keeps the profile list in step with the profile manager and carries out what the user asks of a
 * row: edit, delete or synchronise, besides creating a profile and leaving the screen. Start
 * subscribes to the buttons, list, import panel, login and manager, whose events lead to
 * RefreshList, RefreshRow or RunAction. The row actions are detached coroutines that hold the
 * controller alive and test IsDestroyed after waiting, before they touch a view. Button clicks
 * pass through debouncers that Update steps. The token of m_Lifetime reaches the waits and the
 * badge watches, and OnDestroy cancels it last.
 */
#include "accounts/screens/ProfileManagementController.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/screens/ProfileImportController.h"
#include "accounts/screens/ProfileViewDataConversion.h"
#include "accounts/screens/TextOrder.h"
#include "accounts/views/ISynchronizationStatusView.h"
#include "accounts/views/ProfileEditorView.h"
#include "accounts/views/ProfileListItemActionView.h"
#include "accounts/views/ProfileListItemView.h"
#include "accounts/views/ProfileListView.h"
#include "accounts/views/SynchronizationStatusViewController.h"
#include "libs/analytics/IAnalytics.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/loginaccess/ILoginAccessController.h"
#include "libs/transitions/ITransitionerManager.h"
#include "libs/userbackend/BackendException.h"
#include "libs/views/spinners/SpinnerView.h"
#include "platform/async/AsyncSequence.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/TaskLoop.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/crypto/Guid.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"
#include "profiles/profiles/synchronization/ProfileSynchronizationException.h"
#include "profiles/sync/SynchronizationException.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Mirabon::AccountServices::Profiles {

namespace QP = Quillet::Profiles;
namespace Ext = Quillet::Profiles::Synchronization::ISyncProfileManagerExtensions;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Quillet::Profiles::Synchronization::ProfileSynchronizationException;

namespace {

// The name that comes first among the profile's classes; empty without a class.
std::string ClassKey(const std::vector<HLDN::Backend::UserBackend::GroupInfo>& groups)
{
    std::string key;
    bool any = false;
    for (const auto& g : groups) {
        // The flag tells "no class seen yet" from a class with an empty name. Without it the first
        // name would be compared with the empty key and might not be taken. For classes "CM2" and
        // "CM1" the key is first "CM2", then "CM1".
        if (!any || TextLess(g.name, key)) {
            key = g.name;
            any = true;
        }
    }
    return key;
}

// The failure's inner failure, for the kinds that carry one.
std::exception_ptr InnerFailure(const std::exception_ptr& failure)
{
    // Rethrowing is how the type behind an exception_ptr is found. The failure must not be null,
    // as rethrowing a null pointer is undefined. Other kinds give null, which ends the walk in
    // IsNetworkFailure.
    try {
        std::rethrow_exception(failure);
    } catch (const Quillet::Synchronization::SynchronizationException& e) {
        return e.InnerException();
    } catch (const Quillet::CloudStorage::CloudStorageExceptionBase& e) {
        return e.InnerException();
    } catch (const HLDN::Backend::BackendExceptionBase& e) {
        return e.InnerException;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

bool ProfileManagementController::IsNetworkFailure(const std::exception_ptr& failure)
{
    // Bounded: a chain is never this deep, and a cycle must not hang the screen.
    std::exception_ptr error = InnerFailure(failure);
    // The walk starts below the outermost failure, which is taken as a wrapper. For a
    // synchronisation failure that holds a storage failure that holds a BackendNetworkException,
    // depth 0 sees the storage failure and unwraps it, and depth 1 returns true.
    for (int depth = 0; error && depth < 16; ++depth) {
        try {
            std::rethrow_exception(error);
        } catch (const HLDN::Backend::BackendNetworkException&) {
            return true;
        } catch (const Quillet::CloudStorage::CloudStorageNetworkException&) {
            return true;
        } catch (...) {
        }
        error = InnerFailure(error);
    }
    return false;
}

void ProfileManagementController::InjectFrom(Platform::Di::DiContainer& container)
{
    // When the container offers no settings, those already set stay in place.
    if (auto offered = container.TryResolve<Settings>()) {
        settings = std::move(offered);
    }
}

void ProfileManagementController::Start()
{
    m_Started = true;
    if (createProfileButton) {
        // Without settings the button is hidden, just as when local profiles are switched off.
        createProfileButton->gameObject()->SetActive(settings && settings->localProfilesEnabled);
    }
    RefreshList();
    if (backButton) {
        // The click is merely noted here; Back starts from Update once the debouncer has settled.
        m_BackToken = backButton->onClick().Add([this] { m_BackClicks.Click(); });
    }
    if (createProfileButton) {
        m_CreateToken = createProfileButton->onClick().Add([this] { m_CreateClicks.Click(); });
    }
    if (profileList) {
        m_ActionToken = profileList->onProfileAction.Add(
            [this](ProfileListItemView& item, const std::string& action) { RunAction(item, action); });
    }
    if (importController) {
        // Comes at the end of an import, also one that added nothing. The refresh gives the new
        // profiles their rows and works out the remaining room again.
        m_ImportToken = importController->onProfileImport.Add([this] {
            if (analytics) {
                analytics->LogEvent(ImportEvent);
            }
            RefreshList();
        });
    }
    if (loginAccess) {
        m_UserToken = loginAccess->OnCurrentUserChanged().Add([this](const auto&) { RefreshList(); });
    }
    if (profileManager) {
        m_UpdatedToken =
            profileManager->onUpdated().Add([this](const std::shared_ptr<QP::IProfile>& p) { RefreshRow(p); });
    }
    // Kept for the sound of a removal, which is played at this point. Without a main camera the
    // position stays as it was.
    if (const auto camera = Platform::Render::Camera::main()) {
        cameraPosition = camera->gameObject()->transform().position();
    }
}

// Creates the missing rows, puts the rows in order and starts their watches again. It does not
// take rows away: that is done by RemoveRemovedProfile. A row that already exists is moved but
// keeps the data it shows.
void ProfileManagementController::RefreshList()
{
    if (!profileManager || !profileList) {
        return;
    }
    struct Entry {
        std::shared_ptr<QP::IProfile> profile;
        std::string classKey;
    };
    // The keys are computed once per profile: the sort compares them n log n times.
    std::vector<Entry> ordered;
    ordered.reserve(static_cast<std::size_t>(profileManager->Count()));
    for (const auto& profile : *profileManager) {
        ordered.push_back({profile, ClassKey(ProfileExtensions::GetGroups(*profile))});
    }
    // The lesser key is sorted first. The second sort is stable, so it keeps the nickname order
    // within a class: Zoe/CM1, Ana/CM2, Bob/CM1 become Ana, Bob, Zoe and then Bob, Zoe, Ana.
    // Swapping the two sorts would order by nickname across the classes.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Entry& a, const Entry& b) {
        return TextLess(a.profile->Nickname(), b.profile->Nickname());
    });
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Entry& a, const Entry& b) { return TextLess(a.classKey, b.classKey); });
    // One pass over the rows: finding each row by itself would walk them all per profile.
    std::map<std::string, std::shared_ptr<ProfileListItemView>> rows;
    for (auto& item : profileList->ProfileItems()) {
        // If two rows carry the same id, emplace keeps the first.
        rows.emplace(item->Profile().id, std::move(item));
    }
    int index = 0;
    for (const auto& [profile, classKey] : ordered) {
        const auto found = rows.find(profile->Id());
        auto row = found == rows.end() ? nullptr : found->second;
        if (!row) {
            row = profileList->CreateProfileItem(ToViewData(*profile, profileAvatarBundle.get(), true));
        }
        // A row that could not be made is passed over before the index moves on, so the sibling
        // positions have no gap.
        if (!row) {
            continue;
        }
        // A profile that is not online has nothing to synchronise, so its control is hidden and no
        // badge is watched.
        if (ProfileExtensions::IsOnline(*profile)) {
            StartWatch(profile, *row);
        } else if (const auto sync = row->GetAction(SynchronizeAction)) {
            sync->gameObject()->SetActive(false);
        }
        row->gameObject()->transform().SetSiblingIndex(index++);
    }
    RefreshCapacity();
}

// Gives null both without a list and for an unknown id, so callers have to test the result. After
// a wait the row may well have gone.
std::shared_ptr<ProfileListItemView> ProfileManagementController::FindRow(const std::string& id) const
{
    return profileList && profileList->ContainsProfileItem(id) ? profileList->GetProfileItem(id) : nullptr;
}

void ProfileManagementController::RefreshCapacity()
{
    if (!profileManager) {
        return;
    }
    // Strictly less: with a capacity of 20, 19 profiles leave room for one more and 20 leave none.
    // Creating and importing are then closed together.
    const bool room = profileManager->Count() < profileManager->Capacity();
    if (createProfileButton) {
        createProfileButton->SetInteractable(room);
    }
    if (importController) {
        importController->SetEnabled(room);
    }
}

void ProfileManagementController::RefreshRow(const std::shared_ptr<QP::IProfile>& profile)
{
    if (!profile || !profileList || IsDestroyed()) {
        return;
    }
    for (const auto& row : profileList->ProfileItems()) {
        // The row's object bears the profile's id as its name; RunAction relies on the same rule
        // to get from a row to its profile.
        if (row->gameObject()->name() == profile->Id()) {
            // The row's own input state is passed back in, so new data does not unlock or lock it.
            row->SetProfile(ToViewData(*profile, profileAvatarBundle.get(), row->Interactable()));
        }
    }
}

void ProfileManagementController::StartWatch(const std::shared_ptr<QP::IProfile>& profile, ProfileListItemView& row)
{
    // RefreshList comes here again for rows that are already watched. Without this stop, two
    // followers would drive the same badge.
    StopWatch(profile->Id());
    auto& source = profileCancellationMap[profile->Id()];
    // Linked to the lifetime, so the watch ends either through StopWatch for this one profile or
    // with the whole controller.
    source.emplace(CancellationTokenSource::CreateLinkedTokenSource(m_Lifetime.Token(), CancellationToken::None()));
    const auto badge = row.gameObject()->GetComponentInChildren<ISynchronizationStatusView>(true);
    Watch(profile, badge, source->Token()).Forget();
}

Task<> ProfileManagementController::Watch(std::shared_ptr<QP::IProfile> profile,
                                          std::shared_ptr<ISynchronizationStatusView> badge, CancellationToken token)
{
    // Without a badge or a synchroniser manager there is nothing to follow. The map entry stays,
    // so IsWatching still answers true for such a profile.
    if (!badge || !profileSynchronizerManager) {
        co_return;
    }
    // A profile is given its synchroniser at its first synchronisation, and a
    // fresh start holds none yet: the badge follows the one its row's
    // synchronisation will drive.
    Task<> following = SynchronizationStatusViewController::Follow(
        Quillet::Synchronization::SynchronizerManagerExtensions::GetOrCreate(*profileSynchronizerManager, profile),
        std::move(badge), std::move(token));
    co_await following;
}

void ProfileManagementController::StopWatch(const std::string& id)
{
    const auto found = profileCancellationMap.find(id);
    if (found == profileCancellationMap.end() || !found->second) {
        return;
    }
    // Cancelled before the reset, since dropping the source alone would not ask the follower to
    // stop. The entry itself stays in the map, empty, and StartWatch fills it again.
    found->second->Cancel();
    found->second.reset();
}

void ProfileManagementController::StopAllWatches()
{
    for (auto& [id, source] : profileCancellationMap) {
        if (source) {
            source->Cancel();
        }
    }
    profileCancellationMap.clear();
}

std::size_t ProfileManagementController::WatchCount() const
{
    // Stopped watches leave empty entries behind, so the size of the map would count too many.
    return static_cast<std::size_t>(std::count_if(profileCancellationMap.begin(), profileCancellationMap.end(),
                                                  [](const auto& e) { return e.second.has_value(); }));
}

bool ProfileManagementController::IsWatching(const std::string& id) const
{
    const auto found = profileCancellationMap.find(id);
    return found != profileCancellationMap.end() && found->second.has_value();
}

void ProfileManagementController::SetSpinner(bool on)
{
    if (spinner && !spinner->IsDestroyed()) {
        // The controller names itself as the holder, so it takes back its own request and not one
        // made by another user of the spinner.
        spinner->SetVisible(on, this);
    }
}

void ProfileManagementController::EnableControl(const std::shared_ptr<ProfileListItemActionView>& control, bool on)
{
    // The control can vanish with its row while an action waits: after a deletion, Delete asks for
    // it to be enabled again. Both a missing and a destroyed control are therefore passed over.
    if (control && !control->IsDestroyed()) {
        control->SetEnabled(on);
    }
}

void ProfileManagementController::RunAction(ProfileListItemView& item, const std::string& action)
{
    if (!profileManager) {
        return;
    }
    // What the action needs is copied out of the row now, because the row may be removed while the
    // coroutine waits. The profile can be null for an unknown id; the three actions deal with that
    // themselves. An unknown action name does nothing.
    ActionData data;
    data.row = item.Profile();
    data.control = item.GetAction(action);
    data.rowId = item.gameObject()->name();
    data.profile = profileManager->Get(data.rowId);
    if (action == EditAction) {
        Edit(std::move(data)).Forget();
    } else if (action == DeleteAction) {
        Delete(std::move(data)).Forget();
    } else if (action == SynchronizeAction) {
        Synchronize(std::move(data)).Forget();
    }
}

// Answers true or false for the user's choice, and nullopt when there was none, because no dialog
// manager is set or the controller ended first. Delete reads nullopt as a no.
Task<std::optional<bool>> ProfileManagementController::Ask(const std::string& title, const std::string& message,
                                                           const std::string& ok,
                                                           const std::optional<std::string>& cancel)
{
    if (!userDialog) {
        co_return std::nullopt;
    }
    const auto answer = userDialog->RequestChoice(title, message, ok, cancel);
    std::function<bool()> answered = [answer] { return answer.IsCompleted(); };
    try {
        // Waits on the lifetime as well as on the answer; awaiting the answer directly would hold
        // the coroutine for as long as the dialog stays open after the controller's end.
        const auto wait = Platform::Async::WaitUntil(answered, m_Lifetime.Token());
        co_await wait;
    } catch (const OperationCanceledException&) {
        co_return std::nullopt;
    }
    // The answer is complete by now, so this fetches the result without a further wait.
    const bool yes = co_await answer;
    co_return yes;
}

Task<> ProfileManagementController::Edit(ActionData data)
{
    // RunAction forgets the task, so this reference is what keeps the object in memory across the
    // waits. The component can still be destroyed meanwhile, hence the IsDestroyed tests.
    const auto self = shared_from_this();
    ++m_Running;
    const auto lifetime = m_Lifetime.Token();
    const auto profile = data.profile;
    const auto editor = editorView;
    Platform::Async::CompletionSource<ProfileViewData> completion;
    // The values to go back to if the edit is refused, taken before the profile is touched.
    const std::string nickname = profile ? profile->Nickname() : std::string();
    const std::string avatar = profile ? ProfileExtensions::GetAvatar(*profile) : std::string();
    // The controller's end cancels the pending answer, so the await below throws and the coroutine
    // does not wait for an editor that nobody will close.
    const auto onEnd = lifetime.Register([completion] { completion.TrySetCanceled(); });
    Platform::Core::EventToken validateToken = 0;
    Platform::Core::EventToken closeToken = 0;
    bool listening = false;
    // Takes off both listeners. The flag makes a repeated call do nothing, as it is called by the
    // listeners and again after the try block.
    const auto stopListening = [&] {
        if (listening && editor) {
            editor->onValidate.Remove(validateToken);
            editor->onClose.Remove(closeToken);
        }
        listening = false;
    };
    std::exception_ptr failure;
    try {
        if (!profile || !editor) {
            throw std::runtime_error("no profile or editor for row " + data.rowId);
        }
        EnableControl(data.control, false);
        editor->SetProfile(data.row);
        editor->Refresh();
        editor->SetVisible(true);
        editor->SetWaiting(false);
        // Whichever of validate and close comes first settles the edit: both listeners are taken
        // off before the result is set.
        validateToken = editor->onValidate.Add([&, completion](IProfileView& view) {
            stopListening();
            completion.TrySetResult(view.Profile());
        });
        closeToken = editor->onClose.Add([&, completion](IProfileView&) {
            stopListening();
            completion.TrySetCanceled();
        });
        listening = true;
        editor->SetNameInputEnabled(true);
        const auto answer = completion.GetTask();
        const auto edited = co_await answer;
        editor->SetWaiting(true);
        editor->SetVisible(false);
        SetSpinner(true);
        // The live profile is changed before the synchronisation, which is why a failure from here
        // on has to put the old values back.
        profile->SetNickname(edited.name);
        // A record without a picture keeps the profile's avatar rather than erasing it.
        if (edited.avatar) {
            ProfileExtensions::SetAvatar(*profile, edited.avatar->name());
        }
        const auto update = Ext::SynchronizedUpdate(*profileManager, profile, lifetime);
        co_await update;
        // The screen may have gone during the update. The profile keeps the edit then, and the row
        // is left alone.
        if (!IsDestroyed()) {
            if (const auto row = FindRow(edited.id)) {
                row->SetProfile(edited);
            }
        }
    } catch (...) {
        // A coroutine may not await inside a catch handler, so the failure is kept and dealt with
        // below, where a dialog can be awaited.
        failure = std::current_exception();
    }
    // The listeners refer to locals of this coroutine, so they must be off before it ends, also
    // when something threw between adding them and the answer.
    stopListening();
    if (failure) {
        if (!IsDestroyed()) {
            if (editor && !editor->IsDestroyed()) {
                editor->SetVisible(false);
            }
            SetSpinner(false);
        }
        bool synchronisation = false;
        try {
            std::rethrow_exception(failure);
        } catch (const ProfileSynchronizationException&) {
            synchronisation = true;
        } catch (const OperationCanceledException&) {
            Platform::Core::Log("Edit cancelled");
        } catch (...) {
        }
        if (synchronisation && !IsDestroyed()) {
            const auto ask =
                Ask(Text(EditTitleKey), Text(IsNetworkFailure(failure) ? NoConnexionKey : SomethingWrongKey),
                    Text(OkKey), std::nullopt);
            co_await ask;
        }
        // Runs for a cancelled edit too, where it writes back the same values, and also after the
        // controller's end. With "bea" changed to "bee" and refused, the profile is called "bea"
        // again.
        if (profile) {
            ProfileExtensions::SetAvatar(*profile, avatar);
            profile->SetNickname(nickname);
            // The synchronisers took the edit when it began; they must take
            // the restore too, or their next run pushes the refused edit.
            profile->InternalUpdate();
            profileManager->Update(profile);
        }
    }
    --m_Running;
    if (IsDestroyed()) {
        co_return;
    }
    EnableControl(data.control, true);
    if (editor && !editor->IsDestroyed()) {
        editor->SetVisible(false);
    }
    SetSpinner(false);
}

void ProfileManagementController::RemoveRemovedProfile(const std::string& id,
                                                       const std::shared_ptr<QP::IProfile>& profile, const char* line)
{
    // The watch ends before the row goes, so the follower is told to stop while its badge still
    // exists.
    StopWatch(id);
    if (FindRow(id)) {
        profileList->RemoveProfileItem(id);
    }
    if (removeProfileAudioClip) {
        Platform::Audio::AudioSource::PlayClipAtPoint(removeProfileAudioClip, cameraPosition);
    }
    Platform::Core::Log(Platform::Core::Format(line, QP::ProfileText(profile.get())));
    // If the removed profile was the current one, the first of those left takes its place. With
    // none left there is no current profile.
    if (!profileManager->Current() && profileManager->Count() > 0) {
        profileManager->SetCurrent(profileManager->Profiles().front());
    }
}

// Asks, removes with synchronisation and, if the synchronisation fails, asks again whether to
// remove the profile from the manager alone. Other failures are held until the controls and the
// spinner are restored, then thrown into the task.
Task<> ProfileManagementController::Delete(ActionData data)
{
    const auto self = shared_from_this();
    ++m_Running;
    const auto lifetime = m_Lifetime.Token();
    const auto asked = Ask(Text(DeleteTitleKey), Platform::Core::Format(Text(DeleteMessageKey), data.row.FullName()),
                           Text(YesKey), Text(NoKey));
    const auto yes = co_await asked;
    if (yes.value_or(false)) {
        // The answer takes effect once the dialog has gone.
        try {
            const auto settle = Platform::Async::Delay(0.3, lifetime);
            co_await settle;
        } catch (const OperationCanceledException&) {
        }
    }
    // Nothing has been disabled or shown yet, so this way out has just the count to restore.
    if (!yes.value_or(false) || IsDestroyed()) {
        --m_Running;
        co_return;
    }
    EnableControl(data.control, false);
    const double started = Platform::Core::Time::timeAsDouble();
    // Looked up again rather than taken from the click, since the profile may have gone while the
    // dialog was open.
    const auto profile = profileManager->Get(data.rowId);
    std::exception_ptr failure;
    SetSpinner(true);
    try {
        if (!profile) {
            throw std::runtime_error("no profile " + data.rowId);
        }
        const auto removal = Ext::SynchronizedRemove(*profileManager, profile, lifetime);
        co_await removal;
        if (!IsDestroyed()) {
            RemoveRemovedProfile(data.rowId, profile, "===> deleted profile {0} from menu");
        }
    } catch (...) {
        failure = std::current_exception();
    }
    bool handled = false;
    if (failure && !IsDestroyed()) {
        // Sorts out the one kind the user can decide on. The second question needs an await, which
        // a catch handler does not allow, so the handler merely sets a flag.
        try {
            std::rethrow_exception(failure);
        } catch (const ProfileSynchronizationException&) {
            handled = true;
        } catch (...) {
        }
    }
    if (handled) {
        // Clearing the failure keeps it from being thrown at the end; from here the user's answer
        // settles the matter. The spinner makes way for the dialog.
        failure = nullptr;
        SetSpinner(false);
        const auto anyway =
            Ask(Text(DeleteTitleKey), Platform::Core::Format(Text(DeleteNonSyncKey), profile->Nickname()),
                Text(DeleteAnywaysKey), Text(NoKey));
        const auto answer = co_await anyway;
        if (answer.value_or(false) && !IsDestroyed()) {
            // Fetched afresh once more, as time has passed with the second dialog. The removal
            // that follows does not wait for a synchronisation.
            if (const auto again = profileManager->Get(data.rowId)) {
                profileManager->Remove(again);
                RemoveRemovedProfile(data.rowId, again, "===> deleted profile {0} from menu even if not synchronized");
            }
        }
    }
    if (!IsDestroyed()) {
        EnableControl(data.control, true);
    }
    // Keeps the action up for at least one second from the confirmed start. A removal that took
    // 0.4 s waits 0.6 s more; one that took 1.3 s gives -0.3 and does not wait. Time spent on the
    // second dialog counts as well.
    const double remaining = 1.0 - (Platform::Core::Time::timeAsDouble() - started);
    if (remaining > 0) {
        // This delay has no token, so it runs its length even if the controller ends meanwhile;
        // the test below catches that.
        const auto hold = Platform::Async::Delay(remaining);
        co_await hold;
    }
    --m_Running;
    if (IsDestroyed()) {
        co_return;
    }
    SetSpinner(false);
    // The removal may have made room, which opens creating and importing again.
    RefreshCapacity();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Synchronises one profile on request. A synchronisation failure is logged without a dialog; other
// failures are thrown into the task after the row's control has been enabled again.
Task<> ProfileManagementController::Synchronize(ActionData data)
{
    const auto self = shared_from_this();
    ++m_Running;
    EnableControl(data.control, false);
    std::exception_ptr failure;
    try {
        const auto profile = profileManager->Get(data.rowId);
        if (!profile) {
            throw std::runtime_error("no profile " + data.rowId);
        }
        const auto synchronized = profileManager->Synchronize(profile, m_Lifetime.Token());
        co_await synchronized;
        if (!IsDestroyed() && data.profile) {
            profileManager->Update(data.profile);
            if (const auto row = FindRow(data.rowId)) {
                // Shows the profile's new state but keeps the input state the row had when it was
                // clicked.
                row->SetProfile(ToViewData(*data.profile, profileAvatarBundle.get(), data.row.interactable));
            }
        }
    } catch (const ProfileSynchronizationException& e) {
        Platform::Core::Log(std::string("Problem while synchronizing a profile from menu: ") + e.what());
    } catch (...) {
        failure = std::current_exception();
    }
    --m_Running;
    if (IsDestroyed()) {
        co_return;
    }
    EnableControl(data.control, true);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void ProfileManagementController::RequestCreation()
{
    if (!creatorView) {
        return;
    }
    // Drops the listeners of a creation still open, so that one validation cannot create two
    // profiles.
    StopCreation();
    creatorView->SetProfile(ProfileViewData{"", "", nullptr, false, false, {}});
    creatorView->Refresh();
    creatorView->SetVisible(true);
    m_CreatorValidateToken = creatorView->onValidate.Add([this](IProfileView&) { ValidateCreation(); });
    m_CreatorCloseToken = creatorView->onClose.Add([this](IProfileView&) { StopCreation(); });
    m_Creating = true;
}

void ProfileManagementController::StopCreation()
{
    // The tokens are valid while m_Creating is set, so repeated calls, from the close event and
    // later from OnDestroy, do nothing more.
    if (m_Creating && creatorView) {
        creatorView->onValidate.Remove(m_CreatorValidateToken);
        creatorView->onClose.Remove(m_CreatorCloseToken);
    }
    m_Creating = false;
}

void ProfileManagementController::ValidateCreation()
{
    // The listeners go first, so a second validate event cannot add the profile again.
    StopCreation();
    creatorView->SetVisible(false);
    const auto record = creatorView->Profile();
    auto profile = std::make_shared<QP::Profile>(Platform::Crypto::NewGuid(), record.name);
    // Without a picture the avatar is stored as an empty name.
    ProfileExtensions::SetAvatar(*profile, record.avatar ? record.avatar->name() : std::string());
    if (localeManager && localeManager->CurrentLocaleUI()) {
        ProfileExtensions::SetCulture(*profile, localeManager->CurrentLocaleUI()->ToCultureInfo());
    }
    ProfileExtensions::AddLocalGroup(*profile);
    try {
        // A profile the manager refuses by throwing costs a warning in the log. The refresh below
        // runs in both cases, so the list matches what the manager holds.
        profileManager->Add(profile);
    } catch (const std::exception& e) {
        Platform::Core::LogWarning(std::string("Profile not created: ") + e.what());
    }
    RefreshList();
}

Task<> ProfileManagementController::Back()
{
    const auto self = shared_from_this();
    ++m_Leaves;
    // One loader for both ways out: called directly when there is no transition manager, handed to
    // the transition otherwise. The token it is given is not used.
    auto load = [](CancellationToken) -> Task<> {
        const auto operation = Platform::Engine::SceneManager::LoadSceneAsync(BackScene);
        if (!operation) {
            co_return;
        }
        std::function<bool()> done = [operation] { return operation->isDone(); };
        // Not tied to m_Lifetime, so the controller's end during the scene change does not cut the
        // wait short.
        const auto wait = Platform::Async::WaitUntil(done);
        co_await wait;
    };
    if (!transitionerManager) {
        const auto loading = load({});
        co_await loading;
        co_return;
    }
    const auto transition = transitioner ? transitionerManager->Transition(transitioner, load, {}, true, true)
                                         : transitionerManager->Transition(load, {}, true, true);
    co_await transition;
}

void ProfileManagementController::Update()
{
    if (!m_Started) {
        return;
    }
    // The button and the Escape key both set m_Leaving before they call Back, so a second request
    // does not load the scene twice.
    if (!m_Leaving) {
        m_BackClicks.Step([this] {
            m_Leaving = true;
            Back().Forget();
        });
    }
    m_CreateClicks.Step([this] { RequestCreation(); });
    if (!Platform::Input::Input::GetKeyDown(Platform::Input::KeyCode::Escape)) {
        return;
    }
    // With a dialog pending, the key belongs to the dialog, and neither a view nor the screen
    // closes on the same press.
    if (userDialog && userDialog->RequestCount() > 0) {
        return;
    }
    // One press closes one thing, the creator before the editor. An open import panel handles the
    // key itself, so the screen must stay; with none of these open, the key leaves the screen.
    if (creatorView && creatorView->Visible()) {
        creatorView->CloseStep();
    } else if (editorView && editorView->Visible()) {
        editorView->CloseStep();
    } else if (importController && importController->Importing()) {
        return;
    } else if (!m_Leaving) {
        m_Leaving = true;
        Back().Forget();
    }
}

void ProfileManagementController::OnDestroy()
{
    // A zero token means the listener was not added, as when the object is destroyed before Start
    // has run.
    if (profileList && m_ActionToken) {
        profileList->onProfileAction.Remove(m_ActionToken);
    }
    if (importController && m_ImportToken) {
        importController->onProfileImport.Remove(m_ImportToken);
    }
    StopCreation();
    if (loginAccess && m_UserToken) {
        loginAccess->OnCurrentUserChanged().Remove(m_UserToken);
    }
    if (profileManager && m_UpdatedToken) {
        profileManager->onUpdated().Remove(m_UpdatedToken);
    }
    if (backButton && m_BackToken) {
        backButton->onClick().Remove(m_BackToken);
    }
    if (createProfileButton && m_CreateToken) {
        createProfileButton->onClick().Remove(m_CreateToken);
    }
    // The listeners are gone by now, so nothing these cancellations set off can come back through
    // them. Cancelling the lifetime then ends the pending dialogs' waits, the open edit and the
    // synchronisations that were given its token.
    StopAllWatches();
    m_Lifetime.Cancel();
}

} // namespace Mirabon::AccountServices::Profiles
