#pragma once
// The family shell's profile commands of the game: start loads the configured
// game scene; quit ends the profile's context first (its store written), then
// loads the configured scene.

#include "libs/appservices/commands/LoadSceneCommandScriptableObject.h"

namespace Mirabon::Zovudedu::App::Services::QuilletFamily {

class StartProfileCommand final : public Commands::LoadSceneCommandScriptableObject {};

class ProfileQuitCommand final : public Commands::LoadSceneCommandScriptableObject {
public:
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;
};

} // namespace Mirabon::Zovudedu::App::Services::QuilletFamily
