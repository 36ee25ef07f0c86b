/*
 * Creates its two helpers the first time each is needed and hands modal calls on to one of them.
 * ShowUIModal and CloseUIModal both go through Modals(), so they work on the same list of open
 * sources. Neither getter locks, so calls must not overlap on different threads.
 */
#include "family/core/QuilletFamilyManager.h"

#include "platform/core/Log.h"

namespace Quillet::Family {

SettingsActionManager& QuilletFamilyManager::SettingsActionManager()
{
    if (!m_SettingsActionManager) {
        // The Family:: qualifier is needed because inside this class the plain name finds the
        // method, not the type.
        m_SettingsActionManager = std::make_unique<Family::SettingsActionManager>();
    }
    return *m_SettingsActionManager;
}

void QuilletFamilyManager::GoToProfileMenu()
{
    Platform::Core::Log("GoToProfileMenu");
    throw ShellNotAvailableException("GoToProfileMenu: the shell's profile menu is not part of this build");
}

UICompatibilityManager& QuilletFamilyManager::Modals()
{
    // The settings are the shell's from its start; the modal set is made once they are.
    if (!m_Modals) {
        // The set keeps its own pointer, so assigning Settings after the first modal call doesn't
        // reach it.
        m_Modals = std::make_unique<UICompatibilityManager>(Settings);
    }
    return *m_Modals;
}

Platform::Async::Task<> QuilletFamilyManager::ShowUIModal(const void* source,
                                                          Platform::Async::CancellationToken cancellationToken,
                                                          std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    return Modals().ShowUIModal(source, std::move(cancellationToken), std::move(progress));
}

Platform::Async::Task<> QuilletFamilyManager::CloseUIModal(const void* source,
                                                           Platform::Async::CancellationToken cancellationToken,
                                                           std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    return Modals().CloseUIModal(source, std::move(cancellationToken), std::move(progress));
}

} // namespace Quillet::Family
