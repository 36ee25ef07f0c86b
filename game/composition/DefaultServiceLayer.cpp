/*
 * Serves the game when no host stands behind it: one fixed local profile, and host requests that
 * throw. SetupLanguage passes its action to SetupSystemLanguage, which runs it before returning,
 * so the handle it gives back has an empty Dispose.
 */
#include "game/composition/DefaultServiceLayer.h"

#include "game/foundation/text/LanguageUtility.h"

#include "profiles/profiles/Profile.h"

#include <stdexcept>

namespace Mirabon::Zovudedu::App {

namespace {

class NoSubscription : public Platform::Di::IDisposable {
public:
    void Dispose() override {}
};

} // namespace

DefaultServiceLayer::DefaultServiceLayer()
    : m_Profile(std::make_shared<Quillet::Profiles::Profile>(ProfileId, ProfileId))
{
}

void DefaultServiceLayer::GoToParentArea()
{
    throw std::logic_error("GoToParentArea is not implemented offline");
}

Platform::Async::Task<> DefaultServiceLayer::RequestRateApp()
{
    // With no co_await or co_return this is a plain function, so the exception leaves the call
    // itself and not an awaited task.
    throw std::logic_error("RequestRateApp is not implemented offline");
}

std::shared_ptr<Platform::Di::IDisposable> DefaultServiceLayer::SetupLanguage(std::function<void(Language)> action)
{
    return SetupSystemLanguage(action);
}

std::shared_ptr<Platform::Di::IDisposable>
SetupSystemLanguage(const std::function<void(Scenes::IAppContextServiceLayer::Language)>& action)
{
    action(Localization::LanguageUtility::DefaultSystemLanguage());
    return std::make_shared<NoSubscription>();
}

Scenes::IAppContextServiceLayer::Language LanguageForHostLocale(bool usesDeviceDefault, std::string_view locale)
{
    auto language = Localization::LanguageUtility::DefaultSystemLanguage();
    if (!usesDeviceDefault && Localization::TextManager::IsSupportedLocale(locale, language)) {
        return language;
    }
    // Asked for again, so the result does not depend on what a failed check left in the local.
    return Localization::LanguageUtility::DefaultSystemLanguage();
}

} // namespace Mirabon::Zovudedu::App
