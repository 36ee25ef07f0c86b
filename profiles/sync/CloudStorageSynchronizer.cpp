/*
 * Brings a local commit and its cloud resource into step and decides what happens when that fails.
 * A run peeks at the remote metadata, then creates, pulls, pushes or does nothing, depending on
 * which sides exist and how the commits compare. Errors pass through one policy, which pauses the
 * synchroniser, records a fault for a later recovery, or retries once within the same request. The
 * recorded fault links these steps: it holds the inner error, the state to resume from and the
 * count of recoveries. The identifier found by the peek is cached for the push that follows, so a
 * push needs a peek before it.
 */
#include "profiles/sync/CloudStorageSynchronizer.h"

#include "profiles/sync/Commit.h"
#include "profiles/sync/OutdatedClientSynchronizationException.h"
#include "profiles/sync/SafeErrorText.h"

#include "libs/net/HttpStatusCode.h"
#include "libs/persistence/StorageExceptions.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/Constants.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace Quillet::Synchronization {

using CloudStorage::CloudStorageBackendException;
using CloudStorage::CloudStorageNetworkException;
using Mirabon::Net::Http::HttpStatusCode;
using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using MH = CloudStorage::MetadataHolderExtensions;
using SyncState = SynchronizationState;

namespace {

// Serves as a deadline that never passes. Its negative is the starting value, which has always
// passed, so a new synchroniser isn't paused.
constexpr double kForever = std::numeric_limits<double>::infinity();

// The fault recorded for an error outside the cloud policy; unlike other
// kinds, its recovery resolves again, as the attempt would have been retried.
class UnexpectedErrorFault : public SynchronizationException {
public:
    explicit UnexpectedErrorFault(const SynchronizationException& e)
        : SynchronizationException(e.State(), e.InnerException())
    {
    }
};

// Seconds since startup, not wall-clock time, so a pause isn't shortened or stretched when the
// device's date is changed.
double Now()
{
    return Platform::Core::Time::realtimeSinceStartup();
}

// The pointer must not be null, since rethrowing a null exception pointer is undefined. Anything
// that isn't a standard exception gives "unknown error".
std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// What the store reports about the copy it holds, which a pulled commit keeps:
// sent back as custom metadata it is refused ("content-md5" is no valid name)
// or read later in place of the store's own answer.
bool IsReportedByStore(const std::string& key)
{
    namespace Field = CloudStorage::Constants::MetadataField;
    static const char* const reported[] = {Field::FileName,   Field::Identifier,    Field::Md5Hash,    Field::ETag,
                                           Field::ContentMD5, Field::ContentLength, Field::ContentType};
    // The key is a std::string, so this compares text, not pointers, and it is case-sensitive.
    return std::any_of(std::begin(reported), std::end(reported), [&key](const char* field) { return key == field; });
}

// The local commit's metadata as an upload carries it.
std::shared_ptr<CloudStorage::MetadataMap> UploadMetadata(const ICommit& local)
{
    auto metadata = MH::GetUnmanagedMetadata(local);
    // With nothing to drop, the map is passed on as it came, and null stays null. Otherwise a new
    // map is filled, so the one received isn't altered.
    if (!metadata ||
        std::none_of(metadata->begin(), metadata->end(), [](const auto& e) { return IsReportedByStore(e.first); })) {
        return metadata;
    }
    auto own = std::make_shared<CloudStorage::MetadataMap>();
    for (const auto& [key, value] : *metadata) {
        if (!IsReportedByStore(key)) {
            own->Set(key, value);
        }
    }
    return own;
}

// Never returns, so callers need no return value or break after it.
[[noreturn]] void OutOfRange(const char* parameter)
{
    throw std::out_of_range(std::string("Specified argument was out of the range of valid values. (Parameter '") +
                            parameter + "')");
}

} // namespace

// Turns a random hue into a colour with full brightness and a saturation of 0.7. For a random
// value of 0.25 the hue is 1.5, so the sector is 1 and f is 0.5; q is then 0.65 and p is 0.3,
// which gives {0.65, 1, 0.3, 1}.
Platform::Core::Color CloudStorageSynchronizer::Settings::RandomDebugColor()
{
    constexpr float saturation = 0.7f;
    const float hue = Platform::Core::Random::value() * 6.0f;
    const float sector = std::floor(hue);
    const float f = hue - sector;
    const float p = 1.0f - saturation;
    const float q = 1.0f - saturation * f;
    const float t = 1.0f - saturation * (1.0f - f);
    // A random value of exactly 1 gives sector 6, which the remainder folds back to 0 with f = 0,
    // the same red as at the start of the circle.
    switch (static_cast<int>(sector) % 6) {
    case 0:
        return {1, t, p, 1};
    case 1:
        return {q, 1, p, 1};
    case 2:
        return {p, 1, t, 1};
    case 3:
        return {p, q, 1, 1};
    case 4:
        return {t, p, 1, 1};
    default:
        return {1, p, q, 1};
    }
}

CloudStorageSynchronizer::CloudStorageSynchronizer(
    std::shared_ptr<ICloudStorageServiceWithRefreshableToken> cloudStorageService, Triggers triggers)
    : CloudStorageSynchronizer(std::move(cloudStorageService), std::move(triggers), Settings())
{
}

CloudStorageSynchronizer::CloudStorageSynchronizer(
    std::shared_ptr<ICloudStorageServiceWithRefreshableToken> cloudStorageService, Triggers triggers,
    Settings settings_)
    : SynchronizerBase(std::move(triggers), DebugSettings{settings_.debug, settings_.debugColor}), settings(settings_),
      m_CloudStorageService(std::move(cloudStorageService)), m_PausedUntil(-kForever)
{
    // Refused at construction, because the requests below use the service without checking it.
    if (!m_CloudStorageService) {
        throw std::invalid_argument("cloudStorageService");
    }
}

bool CloudStorageSynchronizer::IsPaused() const
{
    return Now() < m_PausedUntil;
}

// Always throws, so a caller's switch case can't fall through after it. The deadline is set before
// the throw and therefore holds however the exception is handled.
void CloudStorageSynchronizer::Pause(std::chrono::milliseconds duration, SynchronizationState state,
                                     std::exception_ptr error)
{
    // The maximum duration is a marker for "no end" and isn't added to the clock. Any other value
    // is converted to seconds: 1500 ms at 10.0 gives a deadline of 11.5.
    m_PausedUntil = duration == std::chrono::milliseconds::max()
                        ? kForever
                        : Now() + std::chrono::duration<double>(duration).count();
    throw SynchronizationException(state, std::move(error));
}

std::string CloudStorageSynchronizer::PausedUntilText() const
{
    using Platform::Core::DateTime;
    // Infinity can't be added to a date, so an endless pause is shown as the last second of the
    // year 9999.
    if (std::isinf(m_PausedUntil)) {
        return DateTime(9999, 12, 31, 23, 59, 59, Platform::Core::DateTimeKind::Local).ToGeneralString();
    }
    // The deadline is on the startup clock, so the seconds left are added to the local time: 30
    // left at 12:00:00 reads as 12:00:30.
    return DateTime::UtcNow().ToLocalTime().AddSeconds(m_PausedUntil - Now()).ToGeneralString();
}

// The outermost guard around a request. Cancellation leaves as an exception, while any other error
// that gets this far becomes a recorded fault and the result Faulted.
Task<SyncState> CloudStorageSynchronizer::Synchronize(SyncState fromState, CancellationToken token)
{
    // Keeps the object alive while the coroutine is suspended, even if its last owner lets go. For
    // an object not held by a shared pointer this is null rather than an error.
    const auto keep = weak_from_this().lock();
    if (IsPaused()) {
        // A paused call sends no request and changes neither state nor fault. It still uses up an
        // id, so its log line can be told from others.
        ++requestTokenCounter;
        DebugMessage("Synchronize", " is paused until: " + PausedUntilText(), requestTokenCounter);
        co_return fromState;
    }

    const int requestId = requestTokenCounter;
    std::exception_ptr unexpected;
    try {
        Task<SyncState> run = SynchronizerBase::Synchronize(fromState, std::move(token));
        co_return co_await run;
    } catch (const OperationCanceledException&) {
        // Passed on untouched, so that the caller's task ends as cancelled and no fault is
        // recorded.
        throw;
    } catch (...) {
        unexpected = std::current_exception();
    }

    Platform::Core::LogError(ToString() + ".Synchronize: unexpected error: " + SafeErrorText(MessageOf(unexpected)));
    // The object may have been disposed while the request was waiting; no fault or state is set
    // after that.
    if (isDisposed) {
        co_return fromState;
    }
    // Recorded, so that a failure never reads as the state it started from.
    auto fault = std::make_shared<UnexpectedErrorFault>(ParseCloudStorageException(fromState, unexpected, requestId));
    // Carries the count over from the fault being recovered. Without it, each unexpected error
    // would start again at zero and allow another hot retry.
    if (fromState == SyncState::Faulted && Fault()) {
        fault->RecoverAttempts = Fault()->RecoverAttempts;
    }
    // The fault is set first, so whoever reacts to the change to Faulted already finds the new
    // one.
    SetFault(std::move(fault));
    SetState(SyncState::Faulted);
    co_return SyncState::Faulted;
}

// Sends Faulted to the recovery and the other states to a resolution, then gives any error to the
// policy. It is also re-entered from the hot retry and after a token renewal, under the same
// request id.
Task<SyncState> CloudStorageSynchronizer::SynchronizeState(SyncState state, int requestId, CancellationToken token)
{
    std::exception_ptr error;
    try {
        switch (state) {
        case SyncState::Faulted: {
            Task<SyncState> recovered = RecoverState(state, requestId, token);
            co_return co_await recovered;
        }
        case SyncState::None:
        case SyncState::NonSynchronized:
        case SyncState::Synchronized: {
            Task<SyncState> resolved = ResolveState(state, requestId, token);
            co_return co_await resolved;
        }
        }
        // Reached only by a value outside the enumeration. It throws inside the try, so this error
        // goes through the policy too.
        OutOfRange("state");
    } catch (...) {
        // A catch block can't contain co_await, so the error is stored here and handled after the
        // block.
        error = std::current_exception();
    }
    Task<SyncState> handled = Handle(state, requestId, token, error);
    co_return co_await handled;
}

// The error policy; what a handler throws is not handled again.
Task<SyncState> CloudStorageSynchronizer::Handle(SyncState state, int requestId, CancellationToken token,
                                                 std::exception_ptr error)
{
    using std::chrono::milliseconds;
    try {
        std::rethrow_exception(error);
    } catch (const CloudStorageBackendException& e) {
        switch (e.StatusCode) {
        case HttpStatusCode::NotFound:
            // A missing resource at the peek is dealt with in ResolveState, so this answer came
            // from another call, such as a read after the resource was removed. It isn't retried
            // within this request.
            throw SynchronizationException(state, error);
        case HttpStatusCode::RequestEntityTooLarge:
        case HttpStatusCode::RequestUriTooLong:
            // The same content and path would be refused again, so the pause has no end.
            Pause(milliseconds::max(), state, error);
        case HttpStatusCode::TooManyRequests:
            Pause(milliseconds(settings.tooManyRequestsPauseDuration), state, error);
        case HttpStatusCode::InternalServerError:
        case HttpStatusCode::BadGateway:
        case HttpStatusCode::ServiceUnavailable:
        case HttpStatusCode::GatewayTimeout:
        case HttpStatusCode::InsufficientStorage:
            Pause(milliseconds(settings.backendIssuePauseDuration), state, error);
        default:
            // Answers not listed above, such as 401 or 412, leave the try and reach the hot retry
            // below.
            break;
        }
    } catch (const CloudStorageNetworkException&) {
        // A network error gets no hot retry. The fault it becomes lets a later recovery resolve
        // again.
        throw ParseCloudStorageException(state, error, requestId);
    } catch (const OutdatedClientSynchronizationException& e) {
        // The caught exception lives only as long as this handler, so the fault keeps a copy. It
        // is recorded before the hook runs, which can then read it.
        SetFault(std::make_shared<OutdatedClientSynchronizationException>(e));
        OnOutdatedClientSynchronizationException();
        co_return SyncState::Faulted;
    } catch (const std::exception& e) {
        // This case is known by its message, not its type, so the text thrown for a refused
        // renewal must stay equal to the constant.
        if (std::string_view(e.what()) == ICloudStorageServiceWithRefreshableToken::RefusedRenewalMessage) {
            DebugMessage("SynchronizeState",
                         std::string("Unrecoverable ") + e.what() +
                             " error. Pausing Synchronizer until game is restarted.",
                         requestId);
            Pause(milliseconds::max(), state, error);
        }
        // Leaves with its own type. An error from local storage, for example, goes up to
        // Synchronize, which records it as unexpected.
        throw;
    }

    // Hot retry of any other backend answer, unless a recovery is already counted.
    if (Fault() && Fault()->RecoverAttempts != 0) {
        throw ParseCloudStorageException(state, error, requestId);
    }
    DebugMessage("SynchronizationState", "Hot retry before fault", requestId);
    auto fault = std::make_shared<SynchronizationException>(ParseCloudStorageException(state, error, requestId));
    ++fault->RecoverAttempts;
    SetFault(std::move(fault));
    SetState(SyncState::Faulted);
    Task<SyncState> retried = SynchronizeState(SyncState::Faulted, requestId, token);
    co_return co_await retried;
}

// Builds the fault for an error, with the state a recovery should resume from. Starting from
// Faulted, it takes that state from the recorded fault: a run that first failed in Synchronized
// and fails again in recovery still resumes from Synchronized. Without a recorded fault it falls
// back to None.
SynchronizationException
CloudStorageSynchronizer::ParseCloudStorageException(SyncState fromState, std::exception_ptr error, int requestId) const
{
    DebugMessage("ParseCloudStorageException",
                 "Failed synchronization attempt with Exception: " + SafeErrorText(MessageOf(error)) + ".", requestId);
    SyncState state = fromState;
    if (fromState == SyncState::Faulted) {
        state = Fault() ? Fault()->State() : SyncState::None;
    }
    return SynchronizationException(state, std::move(error));
}

// Chooses the recovery by the fault's inner error: a 401 renews the token and starts over, other
// cloud and network errors resolve again, and the rest stay Faulted unless the fault was recorded
// as unexpected.
Task<SyncState> CloudStorageSynchronizer::RecoverState(SyncState state, int requestId, CancellationToken token)
{
    if (state != SyncState::Faulted) {
        throw HLDN::Persistence::InvalidOperationException("Recover only works for Faulted state");
    }
    const auto fault = Fault();
    // With no inner error there is nothing to base a recovery on, so the state stays Faulted and
    // no request is sent.
    if (!fault || !fault->InnerException()) {
        co_return SyncState::Faulted;
    }
    const SyncState from = fault->State();
    bool renew = false;
    bool resolve = true;
    std::string cause;
    try {
        std::rethrow_exception(fault->InnerException());
    } catch (const CloudStorageBackendException& e) {
        // A Faulted fault would lead back here: one renewal per request, then a plain resolution.
        renew = e.StatusCode == HttpStatusCode::Unauthorized && m_RenewedInRequest != requestId;
        cause = Mirabon::Net::Http::ToString(e.StatusCode);
    } catch (const CloudStorageNetworkException& e) {
        cause = SafeErrorText(e.what());
    } catch (...) {
        // Tells the two kinds of fault apart by dynamic type, so an unexpected one must be stored
        // as its own class. Copied into the base class, it would no longer be retried.
        resolve = dynamic_cast<const UnexpectedErrorFault*>(fault.get()) != nullptr;
        cause = SafeErrorText(fault->InnerMessage());
    }

    if (renew) {
        // Noted before the renewal is awaited. If the new token is refused with 401 as well, the
        // same request doesn't renew a second time.
        m_RenewedInRequest = requestId;
        DebugMessage("SynchronizeState", "Trying to resolve " + cause, requestId);
        Task<> refreshed = m_CloudStorageService->RefreshToken(token);
        co_await refreshed;
        Task<SyncState> again = SynchronizeState(from, requestId, token);
        co_return co_await again;
    }
    if (!resolve) {
        co_return SyncState::Faulted;
    }
    DebugMessage("SynchronizeState", "Retrying to resolve " + cause + ".", requestId);
    Task<SyncState> resolved = ResolveState(from, requestId, token);
    co_return co_await resolved;
}

// Peeks at the remote metadata and picks the one action that brings both sides into step. Content
// is transferred only when one side is missing or the commits differ.
Task<SyncState> CloudStorageSynchronizer::ResolveState(SyncState state, int requestId, CancellationToken token)
{
    DebugMessage("ResolveState", "Comparing with remote...", requestId);
    DebugMessage("Peek", "Peeking...", requestId);
    // Cleared first, so a failed peek can't leave an old identifier behind for a later push.
    cachedResourceIdentifier.clear();
    std::shared_ptr<CloudStorage::Models::MetadataResult> peeked;
    bool missing = false;
    try {
        Task<std::shared_ptr<CloudStorage::Models::MetadataResult>> peek =
            m_CloudStorageService->GetMetadata(RemoteResourcePath(), nullptr, token);
        peeked = co_await peek;
    } catch (const CloudStorageBackendException& e) {
        // Only a missing resource is a normal answer here; other backend errors go on to the
        // policy. The flag carries the result out of the handler, where the upload couldn't be
        // awaited.
        if (e.StatusCode != HttpStatusCode::NotFound) {
            throw;
        }
        missing = true;
    }
    if (missing) {
        if (LocalExists()) {
            Task<> created = Create(requestId, token);
            co_await created;
        }
        co_return SyncState::Synchronized;
    }
    cachedResourceIdentifier = MH::GetIdentifier(*peeked);

    if (!LocalExists()) {
        Task<> pulled = Pull(requestId, token);
        co_await pulled;
        co_return SyncState::Synchronized;
    }
    const auto local = GetLocal();
    if (!local) {
        throw HLDN::Persistence::InvalidOperationException("A local commit exists but none was given");
    }
    // Made from metadata alone, so the comparison costs no download of the content.
    const Commit remote(*peeked->Metadata());
    // 1 means that the remote commit wins and is pulled, -1 that the local one wins and is pushed.
    // Only these exact values count: a comparison that returned some other positive number would
    // end in the default case, unless it is the marker for an outdated client.
    switch (local->CompareTo(remote)) {
    case 0:
        DebugMessage("ResolveState", "Already up to date.", requestId);
        break;
    case 1: {
        Task<> pulled = Pull(requestId, token);
        co_await pulled;
        break;
    }
    case -1: {
        Task<> pushed = Push(requestId, token);
        co_await pushed;
        break;
    }
    case ICommit::kOutdatedClient:
        DebugMessage("ResolveState", "Client is out of date with remote. App update required.", requestId);
        throw OutdatedClientSynchronizationException(state);
    default:
        OutOfRange("comparison");
    }
    co_return SyncState::Synchronized;
}

// Create-only: the store refuses a path that exists, so a resource another
// device created after the peek is never replaced; that refusal takes the hot
// retry, which peeks and compares again.
Task<void> CloudStorageSynchronizer::Create(int requestId, CancellationToken token)
{
    DebugMessage("Create", "Creating...", requestId);
    const auto local = GetLocal();
    if (!local) {
        throw HLDN::Persistence::InvalidOperationException("A local commit exists but none was given");
    }
    auto request = std::make_shared<CloudStorage::Models::CreateRequest>();
    // A commit without data is uploaded as an empty file.
    request->File = local->Data().value_or(std::vector<std::uint8_t>{});
    request->Metadata = UploadMetadata(*local);
    Task<std::shared_ptr<CloudStorage::Models::UpdateResult>> creating =
        m_CloudStorageService->Create(request, RemoteResourcePath(), nullptr, token);
    const auto result = co_await creating;
    DebugMessage("Create",
                 "Created resource " + result->PathToResource + " last modified " +
                     MH::GetLastModifiedDateTime(*result).ToGeneralString(),
                 requestId);
    cachedResourceIdentifier = MH::GetIdentifier(*result);
}

Task<void> CloudStorageSynchronizer::Pull(int requestId, CancellationToken token)
{
    DebugMessage("Pull", "Pulling...", requestId);
    Task<std::shared_ptr<CloudStorage::Models::ReadResult>> reading =
        m_CloudStorageService->Read(RemoteResourcePath(), nullptr, token);
    const auto result = co_await reading;
    // The store may give no metadata; the commit then gets an empty map.
    const auto metadata = result->Metadata();
    Task<> stored =
        SetLocal(std::make_shared<Commit>(result->File, metadata ? *metadata : CloudStorage::MetadataMap()), token);
    co_await stored;
    // Updated only after the local side has accepted the commit. If that fails, the identifier
    // from the peek remains.
    cachedResourceIdentifier = MH::GetIdentifier(*result);
}

Task<void> CloudStorageSynchronizer::Push(int requestId, CancellationToken token)
{
    DebugMessage("Push", "Pushing...", requestId);
    // An identifier of nothing but white space counts as empty. The error uses a status that the
    // policy doesn't list, so the hot retry can peek again and obtain an identifier.
    if (cachedResourceIdentifier.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
        throw CloudStorageBackendException(HttpStatusCode::PreconditionFailed,
                                           "resource identifier can't be null or empty");
    }
    const auto local = GetLocal();
    auto request = std::make_shared<CloudStorage::Models::UpdateRequest>();
    request->File = local->Data().value_or(std::vector<std::uint8_t>{});
    request->Metadata = UploadMetadata(*local);
    // Names the remote copy that the comparison was made against, so the update refers to that
    // copy and not just to the path.
    request->Identifier = cachedResourceIdentifier;
    Task<std::shared_ptr<CloudStorage::Models::UpdateResult>> updating =
        m_CloudStorageService->Update(request, RemoteResourcePath(), nullptr, token);
    const auto result = co_await updating;
    // The update yields a new identifier, which replaces the one that was just used.
    cachedResourceIdentifier = MH::GetIdentifier(*result);
}

} // namespace Quillet::Synchronization
