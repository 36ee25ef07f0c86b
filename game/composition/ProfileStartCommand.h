#pragma once
// The school services' profile commands of the game. Start: the game follows the
// interface locale's language, a profile context still alive is ended, the
// profile's container is built (the playing profile and its session, its store,
// progress and badge book) and the game's first scene opens. Quit: the context
// ends (its store written) and the game leaves for the teacher's main menu or
// the login scene. The context they start and end is the one of CurrentPlay.

#include "game/composition/ProfileContextInstaller.h"

#include "accounts/profiles/IUserTypeManager.h"
#include "libs/appservices/commands/CommandScriptableObject.h"
#include "libs/persistence/SceneField.h"

#include <functional>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::App::Services::MirabonAccount {

// The profile play the school commands started; ended by quit and reset.
ProfilePlay& CurrentPlay();
// Ends CurrentPlay when a profile context is registered. The ended context and
// its objects are handed back: the scene still on screen reads them until the
// next one has loaded, so the caller keeps them until then.
ProfilePlay EndCurrentPlay();

class ProfileStartCommand final : public Commands::CommandScriptableObject {
public:
    // The app container: parent of the profile's container, holder of the
    // profile collection and its sessions.
    std::shared_ptr<Platform::Di::DiContainer> app;
    // The culture name of the locale manager's current interface locale; none
    // (or an empty name): the language stays as it is.
    std::function<std::string()> currentLocaleUI;
    // The scene the game opens once the profile's context is registered.
    HLDN::SceneField profileContext;
    // Not used.
    HLDN::SceneField main;

    // Fails when the scene cannot be loaded; the context stays registered.
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;
};

class ProfileQuitCommand final : public Commands::CommandScriptableObject {
public:
    std::shared_ptr<AccountServices::Login::Controllers::IUserTypeManager> userTypeManager;

    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;
};

} // namespace Mirabon::Zovudedu::App::Services::MirabonAccount
