/*
 * Listens for failures of tasks that nobody awaited and turns each into one log entry. Initialize
 * subscribes to the task scheduler's event and Dispose unsubscribes; in between, each failure is
 * rethrown to get at its object, and its whole chain of inner failures is walked. A missing
 * connection anywhere in that chain makes an ordinary line, anything else an exception entry with
 * type and chain. The naming and chain helpers keep no state; the handler itself holds only its
 * subscription.
 */
#include "accounts/installers/UnobservedTaskExceptionHandler.h"

#include "accounts/profiles/ProfileSessionCommands.h"
#include "libs/loginaccess/LoginAccessException.h"
#include "libs/userbackend/BackendException.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/UnobservedTaskException.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/profiles/ProfileException.h"
#include "profiles/sync/SynchronizationException.h"

#include <typeindex>
#include <typeinfo>

namespace Mirabon::AccountServices::Profiles {

namespace {

constexpr int kMaxDepth = 32; // a chain that loops back on itself ends here

// Gives the failure directly inside this one, or null when there is none. The failure classes
// share no common accessor, so each kind is tried in turn, with std::nested_exception last for
// those made by std::throw_with_nested. A new class that carries an inner failure needs a branch
// here, or the chain stops at it.
std::exception_ptr InnerOf(const std::exception& failure)
{
    if (const auto* s = dynamic_cast<const Quillet::Synchronization::SynchronizationException*>(&failure)) {
        return s->InnerException();
    }
    if (const auto* c = dynamic_cast<const Quillet::CloudStorage::CloudStorageExceptionBase*>(&failure)) {
        return c->InnerException();
    }
    if (const auto* b = dynamic_cast<const HLDN::Backend::BackendExceptionBase*>(&failure)) {
        return b->InnerException;
    }
    if (const auto* l = dynamic_cast<const HLDN::LoginAccess::LoginAccessException*>(&failure)) {
        return l->InnerException;
    }
    if (const auto* u = dynamic_cast<const UnobservedTaskException*>(&failure)) {
        return u->InnerException;
    }
    if (const auto* n = dynamic_cast<const std::nested_exception*>(&failure)) {
        return n->nested_ptr();
    }
    return nullptr;
}

// Calls visit with the failure and each failure inside it, outermost first.
template <class Visit>
void ForEachInChain(const std::exception& failure, Visit&& visit)
{
    visit(failure);
    std::exception_ptr inner = InnerOf(failure);
    // The limit counts inner failures only, so with the outermost one at most 33 are visited.
    for (int depth = 0; inner && depth < kMaxDepth; ++depth) {
        try {
            // An exception_ptr can't be looked into directly; rethrowing it is the way to reach
            // the object. The handler keeps `e` alive while `inner`, which pointed to it, is
            // overwritten.
            std::rethrow_exception(inner);
        } catch (const std::exception& e) {
            visit(e);
            inner = InnerOf(e);
        } catch (...) {
            // Something thrown that is no std::exception has no message or inner failure to read,
            // so the walk ends without visiting it.
            inner = nullptr;
        }
    }
}

} // namespace

UnobservedTaskExceptionHandler::~UnobservedTaskExceptionHandler()
{
    // The subscribed callback holds `this`, so it must be gone before the object is.
    Dispose();
}

void UnobservedTaskExceptionHandler::Initialize()
{
    // A second subscription would log each failure twice and overwrite the token needed to remove
    // the first.
    if (m_Registered) {
        return;
    }
    m_Token = Platform::Async::TaskScheduler::UnobservedTaskException().Add(
        [this](const std::exception_ptr& failure) { OnUnobservedTaskException(failure); });
    m_Registered = true;
}

void UnobservedTaskExceptionHandler::Dispose()
{
    if (m_Registered) {
        Platform::Async::TaskScheduler::UnobservedTaskException().Remove(m_Token);
        m_Registered = false;
    }
}

void UnobservedTaskExceptionHandler::OnUnobservedTaskException(const std::exception_ptr& failure)
{
    // Rethrowing a null exception_ptr is undefined behaviour.
    if (!failure) {
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        // The whole chain decides, but the line names only the outermost failure: a network
        // failure inside a synchronisation failure is logged as the latter.
        if (IsIgnorable(e)) {
            Platform::Core::Log("Ignoring exception: " + std::string(e.what()) + ". Type: " + TypeName(e));
            return;
        }
        const UnobservedTaskException logged("Unobserved exception: " + std::string(e.what()) +
                                                 ", type: " + TypeName(e) + ", stack: " + Chain(e),
                                             failure);
        Platform::Core::LogException(logged);
    } catch (...) {
        const UnobservedTaskException logged("Unobserved exception: unknown exception, type: unknown, stack: ",
                                             failure);
        Platform::Core::LogException(logged);
    }
}

std::string UnobservedTaskExceptionHandler::TypeName(const std::exception& failure)
{
    // typeid gives the object's actual type, so a registered subclass is found under its own name.
    // The casts below also match subclasses and the first match wins, so narrower kinds must stay
    // above wider ones and the standard classes last.
    if (const auto* info = Platform::Core::TypeRegistry::Find(typeid(failure))) {
        return info->FullName();
    }
    if (dynamic_cast<const HLDN::Backend::BackendNetworkException*>(&failure)) {
        return "HLDN.Backend.BackendNetworkException";
    }
    if (dynamic_cast<const HLDN::Backend::BackendException*>(&failure)) {
        return "HLDN.Backend.BackendException";
    }
    if (dynamic_cast<const Quillet::CloudStorage::CloudStorageNetworkException*>(&failure)) {
        return "Quillet.CloudStorage.CloudStorageNetworkException";
    }
    if (dynamic_cast<const Quillet::CloudStorage::CloudStorageExceptionBase*>(&failure)) {
        return "Quillet.CloudStorage.CloudStorageException";
    }
    if (const auto* s = dynamic_cast<const Quillet::Synchronization::SynchronizationException*>(&failure)) {
        return std::string("Quillet.Synchronization.") + s->ClassName();
    }
    if (dynamic_cast<const Profiles::NotImplementedException*>(&failure) ||
        dynamic_cast<const Quillet::CloudStorage::NotImplementedException*>(&failure)) {
        return "NotImplementedException";
    }
    if (dynamic_cast<const Quillet::Profiles::ProfileException*>(&failure)) {
        return "Quillet.Profiles.ProfileException";
    }
    if (dynamic_cast<const HLDN::LoginAccess::LoginAccessException*>(&failure)) {
        return "HLDN.LoginAccess.LoginAccessException";
    }
    if (dynamic_cast<const Platform::Async::OperationCanceledException*>(&failure)) {
        return "OperationCanceledException";
    }
    if (dynamic_cast<const std::logic_error*>(&failure)) {
        return "std::logic_error";
    }
    if (dynamic_cast<const std::runtime_error*>(&failure)) {
        return "std::runtime_error";
    }
    return "std::exception";
}

std::string UnobservedTaskExceptionHandler::Chain(const std::exception& failure)
{
    // C++ failures carry no stack trace; the chain of failures is what tells
    // where a failure came from.
    std::string text;
    // The first entry is the failure itself, and the arrow is put only between entries, as in "A:
    // outer ---> B: inner". A failure with nothing inside gives a single entry.
    ForEachInChain(failure, [&text](const std::exception& e) {
        if (!text.empty()) {
            text += " ---> ";
        }
        text += TypeName(e) + ": " + e.what();
    });
    return text;
}

bool UnobservedTaskExceptionHandler::IsIgnorable(const std::exception& failure)
{
    bool ignorable = false;
    ForEachInChain(failure, [&ignorable](const std::exception& e) {
        // Once true the result stays true, so a later failure of another kind can't undo a match.
        ignorable = ignorable || dynamic_cast<const HLDN::Backend::BackendNetworkException*>(&e) ||
                    dynamic_cast<const Quillet::CloudStorage::CloudStorageNetworkException*>(&e);
    });
    return ignorable;
}

} // namespace Mirabon::AccountServices::Profiles
