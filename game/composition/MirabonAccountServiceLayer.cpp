/*
 * Adapts the school account services to the game's host layer, asking the session manager for the
 * playing profile at each call rather than keeping it.
 */
#include "game/composition/MirabonAccountServiceLayer.h"

#include "game/composition/DefaultServiceLayer.h"

#include <stdexcept>

namespace Mirabon::Zovudedu::App {

MirabonAccountServiceLayer::MirabonAccountServiceLayer(
    std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> sessions)
    : m_Sessions(std::move(sessions))
{
}

std::shared_ptr<Quillet::Profiles::IProfile> MirabonAccountServiceLayer::SelectedProfile() const
{
    // A missing manager and a missing session both end as a null profile.
    const auto session = m_Sessions ? Quillet::Profiles::Session::GetCurrent(*m_Sessions) : nullptr;
    return session ? session->Profile() : nullptr;
}

void MirabonAccountServiceLayer::GoToParentArea()
{
    throw std::logic_error("GoToParentArea is not implemented by the school account services");
}

Platform::Async::Task<> MirabonAccountServiceLayer::RequestRateApp()
{
    // The body is no coroutine, so this reaches the caller at the call itself, not through the
    // returned task.
    throw std::logic_error("RequestRateApp is not implemented by the school account services");
}

std::shared_ptr<Platform::Di::IDisposable>
MirabonAccountServiceLayer::SetupLanguage(std::function<void(Language)> action)
{
    return SetupSystemLanguage(action);
}

} // namespace Mirabon::Zovudedu::App
