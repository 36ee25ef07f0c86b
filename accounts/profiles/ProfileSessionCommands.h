#pragma once
// The profile layer's own session commands: the quit command, which leaves for
// the teacher's main menu or the login scene; the placeholder, which refuses to
// run; and the base of the game's progress-reset command.

#include "accounts/profiles/IUserTypeManager.h"

#include "libs/appservices/commands/CommandScriptableObject.h"

#include <memory>
#include <stdexcept>

namespace Mirabon::AccountServices::Profiles {

inline constexpr const char* MainMenuScene = "MainMenu";
inline constexpr const char* LoginScene = "ScLoginAccess";

// "MainMenu" for a teacher only; a student and a parent go to "ScLoginAccess".
const char* QuitSceneFor(Login::Controllers::UserType type);

// Loads the scene for the user type in place of every loaded scene; done once it
// has loaded, failed when it cannot be.
class ProfileSessionQuitCommand final : public Commands::CommandScriptableObject {
public:
    std::shared_ptr<Login::Controllers::IUserTypeManager> userTypeManager;

    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;
};

class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Fails every run with a not-implemented error.
class ProfileSessionCommand final : public Commands::CommandScriptableObject {
public:
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;
};

class IResetProgressionCommand : public Commands::ICommand {};

// Resets the current profile's progress; the game supplies it.
class ResetProgressionCommand : public Commands::CommandScriptableObject, public IResetProgressionCommand {};

// Loads a scene in place of every loaded one and waits for it; a name the engine
// cannot load fails.
Platform::Async::Task<> LoadSingleScene(std::string scene, Platform::Async::CancellationToken cancellation);

} // namespace Mirabon::AccountServices::Profiles
