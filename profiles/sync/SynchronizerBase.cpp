/*
 * Wraps the work of derived classes in numbered, cancellable requests and turns each outcome into
 * a state, a fault or an error for the caller. Synchronize installs its own cancellation source in
 * a shared field, awaits SynchronizeState and clears the field at the end only if the source there
 * is still its own. Dispose cancels through the same field and makes later requests fail.
 * StateStream stands apart from the requests and polls the recorded state.
 */
#include "profiles/sync/SynchronizerBase.h"

#include "profiles/sync/SafeErrorText.h"
#include "profiles/sync/SynchronizerExtensions.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/async/TaskLoop.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/serialization/SerialText.h"

#include <optional>

namespace Quillet::Synchronization {

using Platform::Async::AsyncSequence;
using Platform::Async::AsyncWriter;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;

namespace {

std::string Name(SynchronizationState state)
{
    return std::string(SynchronizationStateName(state));
}

// The cancellation as the JSON library writes an error object.
std::string CancellationJson(const OperationCanceledException& e)
{
    using Platform::Io::SerialValue;
    SerialValue value = SerialValue::MakeObject();
    value.Add("ClassName", SerialValue::String("System.OperationCanceledException"));
    value.Add("Message", SerialValue::String(e.what()));
    value.Add("InnerException", SerialValue());
    return Platform::Io::SerialText::ToJson(value);
}

// The fault as thrown, keeping its derived type: the returned pointer shares
// ownership of the exception object with the exception pointer.
std::shared_ptr<SynchronizationException> Captured(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (SynchronizationException& e) {
        // The aliasing constructor points at the exception while the control block owns a copy of
        // the exception pointer. A plain copy of e would cut a derived error down to its base.
        return std::shared_ptr<SynchronizationException>(std::make_shared<std::exception_ptr>(error), &e);
    }
}

} // namespace

SynchronizerBase::SynchronizerBase(Triggers triggers, DebugSettings debugSettings_)
    : debugSettings(debugSettings_), synchronizationTriggers(std::move(triggers))
{
}

std::string SynchronizerBase::ToString() const
{
    const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::OfObject(*this);
    // A class missing from the registry is still given a name for its log lines.
    return type ? type->Name() : std::string("SynchronizerBase");
}

void SynchronizerBase::Initialize()
{
    for (const auto& trigger : synchronizationTriggers) {
        trigger->Initialize(this);
    }
    DebugMessage("Initialize", "Synchronizer Initialized.");
}

Task<SynchronizationState> SynchronizerBase::Synchronize(SynchronizationState fromState, CancellationToken token)
{
    // A request keeps its synchroniser alive until it has ended.
    const auto keep = weak_from_this().lock();

    // Start a request.
    if (isDisposed) {
        throw HLDN::Persistence::InvalidOperationException("Synchronizing after dispose");
    }
    // The field is set exactly while a request runs, so a source found here belongs to an earlier
    // request. It is told to stop but not awaited.
    if (RequestCancellationSource) {
        DebugMessage("Synchronize", "Cancelling previous synchronize request", requestTokenCounter + 1);
        RequestCancellationSource->Cancel();
    }
    // Linking lets either the caller's token or this class's own Cancel end the request.
    const auto source =
        std::make_shared<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource(token, {}));
    RequestCancellationSource = source;
    const int requestId = requestTokenCounter++;

    DebugMessage("Synchronize", "Start Synchronization From State: " + Name(fromState), requestId);
    if (fromState == SynchronizationState::Faulted && m_Fault) {
        // Counted on the recorded fault before the work starts, so the attempt shows while it is
        // still running.
        ++m_Fault->RecoverAttempts;
    }

    std::exception_ptr error;
    try {
        Task<SynchronizationState> work = SynchronizeState(fromState, requestId, RequestCancellationSource->Token());
        const SynchronizationState result = co_await work;
        m_State = result;
        // Any other result, such as NonSynchronized, keeps the fault and its count for later.
        if (result == SynchronizationState::Synchronized) {
            m_Fault.reset();
        }
        // This handler has to come before the one for std::exception, from which
        // SynchronizationException also derives.
        DebugMessage("Synchronize", "Completed with state: " + Name(result), requestId);
    } catch (SynchronizationException& e) {
        if (fromState == SynchronizationState::Faulted && m_Fault) {
            // The new error starts at 0 and takes over the running count: after a first fault with
            // 0, one failed recovery gives 1 and the next gives 2. It is set on e before the
            // capture below records that error.
            e.RecoverAttempts = m_Fault->RecoverAttempts;
        }
        m_Fault = Captured(std::current_exception());
        m_State = SynchronizationState::Faulted;
        DebugMessage("Synchronize",
                     "Faulted From State: " + Name(e.State()) + ", Type: " + e.ClassName() +
                         ", Inner: " + SafeErrorText(e.InnerMessage()),
                     requestId);
    } catch (const OperationCanceledException& e) {
        DebugMessage("Synchronize", CancellationJson(e), requestId);
        DebugMessage("Synchronize", "Cancelled", requestId);
        // Kept instead of rethrown here, so that the request is ended below before the caller sees
        // the error.
        error = std::current_exception();
    } catch (const std::exception& e) {
        DebugMessage("Synchronize", "Unexpected exception: " + SafeErrorText(e.what()), requestId);
        error = std::current_exception();
    } catch (...) {
        error = std::current_exception();
    }

    // End the request: a newer one keeps the field.
    if (RequestCancellationSource == source) {
        RequestCancellationSource.reset();
    }
    if (error) {
        std::rethrow_exception(error);
    }
    co_return m_State;
}

AsyncSequence<SynchronizationState> SynchronizerBase::StateStream() const
{
    // A weak pointer, so an idle stream does not keep its synchroniser alive.
    const std::weak_ptr<const SynchronizerBase> weak = weak_from_this();
    return AsyncSequence<SynchronizationState>(
        [weak](AsyncWriter<SynchronizationState> writer, CancellationToken token) -> Task<> {
            std::optional<SynchronizationState> last;
            // If the synchroniser is already gone, last stays empty and the stream ends without
            // sending anything.
            if (const auto self = weak.lock()) {
                last = self->State();
            }
            // The wait is not tied to the token: the token is looked at between waits.
            while (last && !token.IsCancellationRequested()) {
                // Capturing last by reference works because it lives in this coroutine's frame,
                // which outlasts the wait. A vanished synchroniser also ends the wait.
                Task<> changed = Platform::Async::PollUntil([weak, &last] {
                    const auto self = weak.lock();
                    return !self || self->State() != *last;
                });
                co_await changed;
                const auto self = weak.lock();
                if (!self) {
                    break;
                }
                // Updated before sending, so a change made while the consumer is busy is found by
                // comparing with the value it was sent.
                last = self->State();
                Task<> written = writer.YieldAsync(*last);
                co_await written;
            }
        });
}

void SynchronizerBase::Dispose()
{
    // Set before cancelling, so nothing that runs as a result can start another request.
    isDisposed = true;
    if (RequestCancellationSource) {
        // The field is left for the running request to clear, so IsSynchronizing stays true until
        // that request has ended.
        RequestCancellationSource->Cancel();
    }
    for (const auto& trigger : synchronizationTriggers) {
        trigger->Dispose();
    }
}

void SynchronizerBase::DebugMessage(const std::string& method, const std::string& message, int requestToken) const
{
    if (debugSettings.enabled) {
        SynchronizerExtensions::DebugMessage(*this, std::to_string(requestToken), method, message, debugSettings.color);
    }
}

void SynchronizerBase::DebugMessage(const std::string& method, const std::string& message) const
{
    if (debugSettings.enabled) {
        SynchronizerExtensions::DebugMessage(*this, method, message, debugSettings.color);
    }
}

} // namespace Quillet::Synchronization
