/*
 * Keeps the list of open modal sources and runs a product command only when the list goes from
 * empty to one entry, or from one entry back to empty. Both methods change the list before
 * starting the command, so a call made while the command is still running already sees the new
 * state.
 */
#include "family/core/UICompatibilityManager.h"

#include <algorithm>

namespace Quillet::Family {

namespace {

Platform::Async::Task<> Run(const QuilletFamilyProductSettings::Command& command,
                            Platform::Async::CancellationToken cancellationToken,
                            std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    // Either command may be unset; a completed task lets callers await both cases alike.
    if (!command) {
        return Platform::Async::CompletedTask();
    }
    return command->Execute(std::move(cancellationToken), std::move(progress));
}

} // namespace

UICompatibilityManager::UICompatibilityManager(std::shared_ptr<QuilletFamilyProductSettings> settings)
    : m_Settings(std::move(settings))
{
}

Platform::Async::Task<> UICompatibilityManager::ShowUIModal(const void* source,
                                                            Platform::Async::CancellationToken cancellationToken,
                                                            std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    if (std::find(m_Sources.begin(), m_Sources.end(), source) != m_Sources.end()) {
        return Platform::Async::CompletedTask();
    }
    m_Sources.push_back(source);
    // With A opened and then B, the size is 1 and then 2, so only A gets past this check. Without
    // settings the source still stays listed.
    if (m_Sources.size() != 1 || !m_Settings) {
        return Platform::Async::CompletedTask();
    }
    return Run(m_Settings->beforeShowUIModalCommand, std::move(cancellationToken), std::move(progress));
}

Platform::Async::Task<>
UICompatibilityManager::CloseUIModal(const void* source, Platform::Async::CancellationToken cancellationToken,
                                     std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    const auto found = std::find(m_Sources.begin(), m_Sources.end(), source);
    if (found == m_Sources.end()) {
        return Platform::Async::CompletedTask();
    }
    m_Sources.erase(found);
    // With A and B open, closing A leaves one entry and stops here; closing B goes on to the
    // command.
    if (!m_Sources.empty() || !m_Settings) {
        return Platform::Async::CompletedTask();
    }
    return Run(m_Settings->afterClosingUIModalCommand, std::move(cancellationToken), std::move(progress));
}

} // namespace Quillet::Family
