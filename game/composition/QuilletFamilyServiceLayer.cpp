/*
 * Answers the game's host-layer questions by passing them to the family shell's manager. The
 * selected profile is read from the shell's current session at each call and is not cached;
 * language changes arrive through a subscription that turns the shell's locale into a game
 * language.
 */
#include "game/composition/QuilletFamilyServiceLayer.h"

#include "game/composition/DefaultServiceLayer.h"

#include "family/core/RateAppeDialogExtension.h"

#include "platform/core/Log.h"

namespace Mirabon::Zovudedu::App {

namespace {

using Platform::Async::CancellationToken;
using Language = Scenes::IAppContextServiceLayer::Language;

// Turns each locale state into a game language before it calls the action. Errors and the end of
// the stream are ignored, so the last language stays.
class LanguageObserver final : public Platform::Rx::IObserver<Quillet::Family::LocaleState> {
public:
    explicit LanguageObserver(std::function<void(Language)> action) : m_Action(std::move(action)) {}
    void OnNext(const Quillet::Family::LocaleState& state) override
    {
        m_Action(LanguageForHostLocale(state.usesDeviceDefault, state.locale));
    }
    void OnError(const std::exception_ptr&) override {}
    void OnCompleted() override {}

private:
    std::function<void(Language)> m_Action;
};

// The modal stays registered under the dialog manager until the dialog answered.
Platform::Async::Task<> RateOnShell(std::shared_ptr<Quillet::Family::QuilletFamilyManager> quillet)
{
    // The dialog manager's address serves as the key of the modal: showing and closing must use
    // the same one. The coroutine's own copy of the shared pointer keeps the manager alive while
    // the dialog is open.
    const void* source = quillet->UserDialogManager.get();
    try {
        co_await quillet->ShowUIModal(source, CancellationToken::None(), nullptr);
        co_await Quillet::Family::RateAppeDialogExtension::RequestRateApp(quillet->UserDialogManager);
    } catch (const std::exception& e) {
        Platform::Core::LogException(e, "QuilletFamilyServiceLayer.RequestRateApp");
    }
    // Runs after an answer and after a logged failure alike, so the modal does not stay up. Nobody
    // waits for the closing.
    quillet->CloseUIModal(source, CancellationToken::None(), nullptr).Forget();
}

} // namespace

QuilletFamilyServiceLayer::QuilletFamilyServiceLayer(std::shared_ptr<Quillet::Family::QuilletFamilyManager> quillet)
    : m_Quillet(std::move(quillet))
{
}

std::shared_ptr<Quillet::Profiles::IProfile> QuilletFamilyServiceLayer::SelectedProfile() const
{
    const auto& sessions = m_Quillet->ProfileSessionManager;
    // A missing session manager and a missing current session both give null.
    const auto session = sessions ? Quillet::Profiles::Session::GetCurrent(*sessions) : nullptr;
    return session ? session->Profile() : nullptr;
}

void QuilletFamilyServiceLayer::GoToParentArea()
{
    m_Quillet->GoToProfileMenu();
}

Platform::Async::Task<> QuilletFamilyServiceLayer::RequestRateApp()
{
    return RateOnShell(m_Quillet);
}

std::shared_ptr<Platform::Di::IDisposable>
QuilletFamilyServiceLayer::SetupLanguage(std::function<void(Language)> action)
{
    return m_Quillet->SettingsActionManager().LocaleStateObservable()->Subscribe(
        std::make_shared<LanguageObserver>(std::move(action)));
}

} // namespace Mirabon::Zovudedu::App
