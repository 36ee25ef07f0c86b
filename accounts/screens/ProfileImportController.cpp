/*
 * Drives an import from the launch click to the final event. Launch shows the panel and
 * LoadClasses fills it with the rows of BuildRows; the panel's import event hands the chosen rows
 * to Import, which hides the panel and adds the profiles one after another. Loads and imports
 * share m_Cancellation, so starting one cancels the one before. m_Lifetime is cancelled only in
 * OnDestroy and bounds the waits that must outlast a cancelled import. SetDown is the common way
 * to close the panel, and m_Importing tells whether the back key may do so.
 */
#include "accounts/screens/ProfileImportController.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/screens/TextOrder.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/userbackend/BackendException.h"
#include "libs/views/spinners/SpinnerView.h"
#include "platform/async/TaskLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/profiles/synchronization/ISyncProfileManagerExtensions.h"
#include "profiles/sync/SynchronizationException.h"

#include <algorithm>
#include <functional>
#include <map>

namespace Mirabon::AccountServices::Profiles {

namespace UB = HLDN::Backend::UserBackend;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;

namespace {

// Whether the failure, or one failure inside it, is the cloud store's network failure.
bool IsCloudNetworkFailure(std::exception_ptr error)
{
    // Each pass looks at one failure and moves on to the one inside it: a SynchronizationException
    // around a CloudStorageNetworkException is unwrapped at depth 0 and recognised at depth 1. The
    // limit of eight bounds the search on long chains, and a missing inner failure ends it with
    // false.
    for (int depth = 0; error && depth < 8; ++depth) {
        try {
            std::rethrow_exception(error);
        } catch (const Quillet::CloudStorage::CloudStorageNetworkException&) {
            return true;
        } catch (const Quillet::CloudStorage::CloudStorageExceptionBase& e) {
            error = e.InnerException();
        } catch (const Quillet::Synchronization::SynchronizationException& e) {
            error = e.InnerException();
        } catch (const HLDN::Backend::BackendExceptionBase& e) {
            error = e.InnerException;
        } catch (...) {
            return false;
        }
    }
    return false;
}

// The pointer must not be null, as std::rethrow_exception requires an exception. The callers pass
// one they have caught.
std::string Describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace

// Makes one row per student, however many classes list them, ordered by name. With g1 holding s2
// "bea" and s3 "cyd", and g4 holding s3 "cyd" and s5 "bea", the rows start as s2, s3, s5 and s3
// carries both groups. If TextLess puts "bea" before "cyd", the result is s2, s5, s3, since the
// stable sort keeps equal names in the order they were met. Null groups are skipped.
std::vector<ProfileViewData>
ProfileImportController::BuildRows(const std::vector<std::shared_ptr<UB::GroupInfo>>& groups,
                                   const Quillet::Profiles::IProfileManager& manager)
{
    std::vector<ProfileViewData> rows;
    // Stores positions rather than pointers, because the vector may move its elements as it grows.
    // They hold until the sort, after which the map is no longer used.
    std::map<std::string, std::size_t> byId;
    for (const auto& group : groups) {
        if (!group) {
            continue;
        }
        for (const auto& student : group->Profiles()) {
            const auto found = byId.find(student.Id());
            if (found != byId.end()) {
                rows[found->second].groups.emplace_back(*group);
                continue;
            }
            ProfileViewData row;
            row.id = student.Id();
            row.name = student.UserName();
            // A student whose profile is already held appears selected but locked.
            const bool held = ProfileExtensions::ContainsProfile(manager, row.id);
            row.selected = held;
            row.interactable = !held;
            row.groups.emplace_back(*group);
            byId.emplace(row.id, rows.size());
            rows.push_back(std::move(row));
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ProfileViewData& a, const ProfileViewData& b) { return TextLess(a.name, b.name); });
    return rows;
}

void ProfileImportController::Start()
{
    if (importLaunchButton) {
        // The click is passed to m_LaunchClicks, and Launch is the callback given to its Step in
        // Update. OnProfileImportLaunchClicked goes to Launch directly.
        m_LaunchToken = importLaunchButton->onClick().Add([this] { m_LaunchClicks.Click(); });
        m_LaunchListening = true;
    }
}

void ProfileImportController::OnEnable()
{
    if (importLaunchButton) {
        importLaunchButton->SetInteractable(true);
    }
}

void ProfileImportController::OnDisable()
{
    if (importLaunchButton) {
        importLaunchButton->SetInteractable(false);
    }
}

void ProfileImportController::OnProfileImportLaunchClicked()
{
    Launch();
}

void ProfileImportController::Launch()
{
    m_Importing = true;
    importView->SetVisible(true);
    ListenToView();
    m_Operation = LoadClasses();
}

void ProfileImportController::ListenToView()
{
    // Without this, a second launch on a panel still listened to would leave two handlers, and one
    // import event would start Import twice.
    StopListeningToView();
    m_VisibleToken = importView->OnVisibleChange().Add([this](hldn::ViewSystem::IView& view) {
        if (!view.Visible()) {
            OnViewHidden();
        }
    });
    // Import takes its rows by value, because it clears the view and runs on after this event has
    // returned, when the reference received here may no longer be valid.
    m_ImportToken = importView->onProfileImport.Add(
        [this](const std::vector<ProfileViewData>& rows) { m_Operation = Import(rows); });
    m_ViewListening = true;
}

void ProfileImportController::StopListeningToView()
{
    if (m_ViewListening && importView) {
        importView->OnVisibleChange().Remove(m_VisibleToken);
        importView->onProfileImport.Remove(m_ImportToken);
    }
    m_ViewListening = false;
}

// Reached when the panel is hidden by something other than SetDown, which unsubscribes before it
// hides. The view is already hidden, hence the false.
void ProfileImportController::OnViewHidden()
{
    if (m_Cancellation) {
        m_Cancellation->Cancel();
        m_Cancellation.reset();
    }
    SetDown(false).Forget();
}

Task<> ProfileImportController::SetDown(bool hide)
{
    const auto self = shared_from_this();
    // Has to come before the view is hidden. Otherwise hiding would reach OnViewHidden and cancel
    // the current source, which during Import is the one just made for that import.
    StopListeningToView();
    importView->Clear();
    if (hide) {
        importView->SetVisible(false);
    }
    // m_Importing stays true until the frame ends, so code running later in this frame still sees
    // the import as open. If the controller is destroyed first, the wait is cancelled and the flag
    // is left as it is.
    const auto frameEnd = Platform::Async::WaitForEndOfFrame(m_Lifetime.Token());
    co_await frameEnd;
    m_Importing = false;
}

void ProfileImportController::ShowFailure(const char* messageKey)
{
    if (!userDialog) {
        return;
    }
    // The answer changes nothing; the request ends with the dialog.
    userDialog->RequestChoice(Text(TitleKey), Text(messageKey), Text(OkKey), std::nullopt).Forget();
}

Task<> ProfileImportController::LoadClasses()
{
    const auto self = shared_from_this();
    if (m_Cancellation) {
        m_Cancellation->Cancel();
        m_Cancellation.reset();
    }
    m_Cancellation.emplace();
    // A local copy, because m_Cancellation can be reset or replaced while the load is awaited.
    const auto token = m_Cancellation->Token();
    std::exception_ptr failure;
    try {
        importView->SetViewState(ProfileImportView::State::Waiting);
        const auto load = groupService->GetGroupsInfo(token);
        const auto groups = co_await load;
        // An answer that arrives after the load was cancelled is dropped.
        token.ThrowIfCancellationRequested();
        importView->SetViewState(ProfileImportView::State::Ready);
        auto rows = BuildRows(groups, *profileManager);
        // Import accepts only ids from this set, so it has to match the rows handed to the panel.
        m_LoadedIds.clear();
        for (const auto& row : rows) {
            m_LoadedIds.insert(row.id);
        }
        importView->Populate(rows);
    } catch (...) {
        failure = std::current_exception();
    }
    if (IsDestroyed()) {
        co_return;
    }
    if (failure) {
        bool cancelled = false;
        const char* dialog = nullptr;
        try {
            std::rethrow_exception(failure);
        } catch (const HLDN::Backend::BackendNetworkException&) {
            dialog = NoConnexionKey;
        } catch (const HLDN::Backend::BackendException&) {
            dialog = SomethingWrongKey;
        } catch (const OperationCanceledException&) {
            cancelled = true;
        } catch (...) {
        }
        // A cancelled load leaves the panel alone, because whoever cancelled it has already dealt
        // with it: by setting it down, or by starting a newer load that now uses it.
        if (!cancelled) {
            SetDown(true).Forget();
        }
        if (dialog) {
            ShowFailure(dialog);
        } else if (cancelled) {
            Platform::Core::Log(CancelledMessage);
        } else {
            const UnexpectedImportException unexpected(failure);
            Platform::Core::LogException(unexpected, Describe(failure));
        }
    }
    importView->SetViewState(ProfileImportView::State::Ready);
}

// The student's id becomes the profile's id, which is how later checks recognise the student as
// held. Avatar and culture are optional: without a bundle, a picture or a current locale, the
// profile is created without them.
std::shared_ptr<Quillet::Profiles::Profile> ProfileImportController::NewProfile(const ProfileViewData& row) const
{
    auto profile = std::make_shared<Quillet::Profiles::Profile>(row.id, row.name);
    if (profileAvatarBundle) {
        if (const auto avatar = profileAvatarBundle->GetRandomAvatar()) {
            ProfileExtensions::SetAvatar(*profile, avatar->name());
        }
    }
    if (localeManager && localeManager->CurrentLocaleUI()) {
        ProfileExtensions::SetCulture(*profile, localeManager->CurrentLocaleUI()->ToCultureInfo());
    }
    return profile;
}

// Showing and hiding both pass the controller itself, so the two calls name the same holder. One
// import can come here more than once, after a failed row and again at its end.
void ProfileImportController::HideSpinner()
{
    if (spinnerView) {
        spinnerView->SetVisible(false, this);
    }
}

Task<> ProfileImportController::Import(std::vector<ProfileViewData> rows)
{
    const auto self = shared_from_this();
    if (m_Cancellation) {
        m_Cancellation->Cancel();
    }
    m_Cancellation.emplace();
    const auto token = m_Cancellation->Token();
    const auto lifetime = m_Lifetime.Token();
    SetDown(true).Forget();
    const double started = Platform::Core::Time::timeAsDouble();
    if (spinnerView) {
        spinnerView->SetVisible(true, this);
    }
    std::exception_ptr failure;
    try {
        for (const auto& row : rows) {
            // Cancelled by a newer load or import, or by the controller's end: the
            // remaining rows are left, without a dialog each.
            if (token.IsCancellationRequested() || IsDestroyed()) {
                break;
            }
            // Checked again for each row, since the collection can change while earlier rows are
            // awaited. An id that occurs twice in the list is also skipped here once its first
            // profile is held.
            if (ProfileExtensions::ContainsProfile(*profileManager, row.id)) {
                continue;
            }
            if (!m_LoadedIds.contains(row.id)) {
                Platform::Core::LogWarning("Import skipped " + row.id + ": not a student of the loaded classes");
                continue;
            }
            const auto profile = NewProfile(row);
            importView->SetViewState(ProfileImportView::State::Waiting);
            // The failure is stored and handled after the try block, because C++ does not allow
            // co_await inside a handler and the dialog's answer is awaited below.
            std::exception_ptr added;
            try {
                const auto add = Quillet::Profiles::Synchronization::ISyncProfileManagerExtensions::SynchronizedAdd(
                    *profileManager, profile, token);
                co_await add;
            } catch (...) {
                added = std::current_exception();
            }
            // Success and cancellation both move on to the next pass, where a cancelled import
            // leaves the loop at its top.
            if (!added || IsDestroyed() || token.IsCancellationRequested()) {
                continue;
            }
            // The dialog text is the same for each failed row. The log is what tells other
            // failures apart from the cloud store's network failure, which is not logged here.
            if (!IsCloudNetworkFailure(added)) {
                Platform::Core::LogError("Import of " + row.id + " failed: " + Describe(added));
            }
            HideSpinner();
            if (userDialog) {
                const auto answer =
                    userDialog->RequestChoice(Text(TitleKey), Text(NoConnexionKey), Text(OkKey), std::nullopt);
                std::function<bool()> answered = [answer] { return answer.IsCompleted(); };
                try {
                    // Bound to the controller's lifetime, not to the import's token: cancelling
                    // the import does not end the wait for an open dialog, and the loop stops only
                    // after the answer.
                    const auto wait = Platform::Async::WaitUntil(answered, lifetime);
                    co_await wait;
                } catch (const OperationCanceledException&) {
                    // The controller's end counts as the answer.
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // OnDestroy has already let go of the spinner, so nothing is left to do here and no event is
    // sent.
    if (IsDestroyed()) {
        co_return;
    }
    // Keeps the spinner phase to at least one second: an import done after 0.3 seconds waits
    // another 0.7, while one that took 1.4 gives -0.4 and does not wait.
    const double remaining = 1.0 - (Platform::Core::Time::timeAsDouble() - started);
    if (remaining > 0) {
        try {
            const auto delay = Platform::Async::Delay(remaining, lifetime);
            co_await delay;
        } catch (const OperationCanceledException&) {
        }
    }
    if (IsDestroyed()) {
        co_return;
    }
    HideSpinner();
    importView->SetViewState(ProfileImportView::State::Ready);
    // Sent even when rows were skipped, failed or cut off by a cancellation, so listeners should
    // ask the manager what was added. A stored failure is rethrown only afterwards and ends up in
    // the task of this import.
    onProfileImport.Invoke();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void ProfileImportController::Update()
{
    m_LaunchClicks.Step([this] { Launch(); });
    if (refresh && importView && importView->Visible()) {
        // Cleared before the reload, so one return to the application causes one reload.
        refresh = false;
        importView->Clear();
        importView->SetViewState(ProfileImportView::State::Waiting);
        m_Operation = LoadClasses();
    }
    // The back key closes the panel only while an import is open and no dialog waits for an
    // answer. Without a dialog manager the second condition is dropped.
    if (Platform::Input::Input::GetKeyDown(Platform::Input::KeyCode::Escape) && m_Importing &&
        (!userDialog || userDialog->RequestCount() == 0)) {
        SetDown(true).Forget();
    }
}

void ProfileImportController::OnApplicationPause(bool paused)
{
    // Only marks the need for a reload when the application resumes with the panel open; Update
    // carries it out.
    if (!paused && importView && importView->Visible()) {
        refresh = true;
    }
}

void ProfileImportController::OnDestroy()
{
    if (m_Cancellation) {
        m_Cancellation->Cancel();
        m_Cancellation.reset();
    }
    StopListeningToView();
    if (m_LaunchListening && importLaunchButton) {
        importLaunchButton->onClick().Clear();
    }
    m_LaunchListening = false;
    // An import cut short keeps no hold on the spinner.
    if (spinnerView && !spinnerView->IsDestroyed()) {
        HideSpinner();
    }
    // Ends the waits for the frame's end, the dialog's answer and the remaining second. Import
    // swallows the resulting cancellation and then leaves through its IsDestroyed checks.
    m_Lifetime.Cancel();
}

} // namespace Mirabon::AccountServices::Profiles
