/*
 * The quit command picks a scene from the user type and hands it to LoadSingleScene, which wraps
 * the engine's scene loading in an awaitable task. The placeholder command never gets that far and
 * returns a failed task.
 */
#include "accounts/profiles/ProfileSessionCommands.h"

#include "libs/appservices/commands/LoadSceneCommand.h"
#include "platform/async/CompletionSource.h"

namespace Mirabon::AccountServices::Profiles {

const char* QuitSceneFor(Login::Controllers::UserType type)
{
    return type == Login::Controllers::UserType::Teacher ? MainMenuScene : LoginScene;
}

Platform::Async::Task<> LoadSingleScene(std::string scene, Platform::Async::CancellationToken cancellation)
{
    Platform::Engine::LoadSceneParameters parameters;
    parameters.loadSceneMode = Platform::Engine::LoadSceneMode::Single;
    // The command is a local of this coroutine, so it stays alive until the load it started has
    // finished.
    auto command = std::make_shared<Commands::LoadSceneCommand>(std::move(scene), parameters);
    auto loaded = command->Execute(std::move(cancellation), nullptr);
    co_await loaded;
}

Platform::Async::Task<> ProfileSessionQuitCommand::Execute(Platform::Async::CancellationToken cancellationToken,
                                                           std::shared_ptr<Platform::Async::IProgress<float>>)
{
    // Without a user type manager the user counts as a student, so quitting leads to
    // "ScLoginAccess".
    const auto type = userTypeManager ? userTypeManager->GetUserType() : Login::Controllers::UserType::Student;
    return LoadSingleScene(QuitSceneFor(type), std::move(cancellationToken));
}

Platform::Async::Task<> ProfileSessionCommand::Execute(Platform::Async::CancellationToken,
                                                       std::shared_ptr<Platform::Async::IProgress<float>>)
{
    // The error travels in the task, so a caller meets it on awaiting or reading the result, not
    // at the call.
    return Platform::Async::FromException(
        std::make_exception_ptr(NotImplementedException("ProfileSessionCommand is not implemented")));
}

} // namespace Mirabon::AccountServices::Profiles
