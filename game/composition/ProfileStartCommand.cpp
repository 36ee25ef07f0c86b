/*
 * Moves the game from one profile's play to the next, or to none, around a play kept in a
 * function-local static. Both commands first take the old play out through EndCurrentPlay and hold
 * it in a local of the coroutine, so its objects live until the awaited scene load is over. Start
 * fills the static again before it loads the scene, so the new scene finds its context in place.
 */
#include "game/composition/ProfileStartCommand.h"

#include "game/composition/GeometryResetProgressionCommand.h"

#include "accounts/profiles/ProfileSessionCommands.h"
#include "accounts/profiles/ProfileSessionInstaller.h"

#include "game/foundation/text/TextManager.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ProfileContext.h"

#include "platform/di/DiContainer.h"

#include <utility>
#include "profiles/profiles/IProfileManager.h"

namespace Mirabon::Zovudedu::App::Services::MirabonAccount {

namespace QP = Quillet::Profiles;
namespace Profiles = AccountServices::Profiles;

// Made empty at the first call. Callers get a reference and replace the content in place.
ProfilePlay& CurrentPlay()
{
    static ProfilePlay play;
    return play;
}

ProfilePlay EndCurrentPlay()
{
    ProfilePlay ended;
    // With no context registered, the stored play stays as it is and an empty one goes back to the
    // caller.
    if (Scenes::ProfileContext::Instance() != nullptr) {
        // The static is emptied before the two disposals, so code that runs during them finds no
        // current play.
        ended = std::exchange(CurrentPlay(), ProfilePlay{});
        if (ended.context) {
            ended.context->Dispose();
        }
        if (ended.container) {
            ended.container->Dispose();
        }
    }
    return ended;
}

Platform::Async::Task<> ProfileStartCommand::Execute(Platform::Async::CancellationToken cancellationToken,
                                                     std::shared_ptr<Platform::Async::IProgress<float>>)
{
    if (const std::string culture = currentLocaleUI ? currentLocaleUI() : std::string(); !culture.empty()) {
        Scenes::AppStatusManager::SetCurrentLanguage(Localization::TextManager::GetLanguageFromCultureInfo(culture));
    }
    const ProfilePlay ended = EndCurrentPlay();
    // The profile's own container, as a scene context of the profile would make it.
    const auto sessions = app->Resolve<QP::Session::IProfileSessionManager>();
    // The profile collection may be missing and is then passed on as null; the session manager
    // above must be bound.
    const auto profiles = app->TryResolve<QP::IProfileManager>();
    CurrentPlay() = StartProfileContext(app, [&](Platform::Di::DiContainer& container) {
        container.Install<Profiles::ProfileSessionInstaller>(profiles, sessions, nullptr);
    });
    // The reset command receives the profile context's session, as the profile's
    // scene installer queues it for injection.
    if (const auto reset = std::dynamic_pointer_cast<GeometryResetProgressionCommand>(
            app->TryResolve<AccountServices::Profiles::IResetProgressionCommand>())) {
        // Set anew at each start, because the session belongs to the container just built and a
        // reset must act on the profile that plays now.
        reset->profileSession = CurrentPlay().container->Resolve<QP::Session::IProfileSession>();
        reset->dataStorageManager = app->Resolve<AccountServices::Storage::IDataStorageManager>();
    }
    const auto& context = CurrentPlay().context;
    // There is no level map yet: the play scene opens the first level not won.
    if (profileContext.SceneName() == Core::Levels::ScPlayLevel::SceneName && context &&
        context->progressionStatusManager) {
        Core::Levels::ScPlayLevel::OpenFirstLevelNotWon(*context->progressionStatusManager);
    }
    auto loaded = Profiles::LoadSingleScene(profileContext.SceneName(), std::move(cancellationToken));
    co_await loaded;
}

Platform::Async::Task<> ProfileQuitCommand::Execute(Platform::Async::CancellationToken cancellationToken,
                                                    std::shared_ptr<Platform::Async::IProgress<float>>)
{
    const ProfilePlay ended = EndCurrentPlay();
    // Without a manager the quit counts as a student's.
    const auto type =
        userTypeManager ? userTypeManager->GetUserType() : AccountServices::Login::Controllers::UserType::Student;
    auto loaded = Profiles::LoadSingleScene(Profiles::QuitSceneFor(type), std::move(cancellationToken));
    co_await loaded;
}

} // namespace Mirabon::Zovudedu::App::Services::MirabonAccount
