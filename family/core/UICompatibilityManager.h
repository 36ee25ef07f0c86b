#pragma once
// The shell's modal screens over the game: the open modal sources, with the
// product's commands run when the first one opens and when the last one closes.

#include "family/core/QuilletFamilyProductSettings.h"

#include "platform/async/CancellationToken.h"
#include "platform/async/Progress.h"
#include "platform/async/Task.h"

#include <memory>
#include <vector>

namespace Quillet::Family {

class UICompatibilityManager {
public:
    explicit UICompatibilityManager(std::shared_ptr<QuilletFamilyProductSettings> settings);

    // A source already open, or one not open, changes nothing. The command runs
    // awaited, with the given cancellation and progress; without a command the
    // task ends at once.
    Platform::Async::Task<> ShowUIModal(const void* source, Platform::Async::CancellationToken cancellationToken,
                                        std::shared_ptr<Platform::Async::IProgress<float>> progress);
    Platform::Async::Task<> CloseUIModal(const void* source, Platform::Async::CancellationToken cancellationToken,
                                         std::shared_ptr<Platform::Async::IProgress<float>> progress);

    // Compared by identity, in the order they opened.
    const std::vector<const void*>& Sources() const { return m_Sources; }

private:
    const std::shared_ptr<QuilletFamilyProductSettings> m_Settings;
    std::vector<const void*> m_Sources;
};

} // namespace Quillet::Family
