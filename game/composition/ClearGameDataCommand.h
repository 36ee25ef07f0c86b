#pragma once
// The game's clear-game-data command, which a host layer can run: it empties the
// legacy preferences of earlier versions, and fails when their file cannot be
// written.

#include "game/composition/LegacyPlayerPrefs.h"

#include "libs/appservices/commands/ICommand.h"

#include <memory>

namespace Mirabon::Zovudedu::App::Storage {

class ClearGameDataCommand : public Commands::ICommand {
public:
    // The data folder's legacy preferences when none are given.
    explicit ClearGameDataCommand(std::shared_ptr<LegacyPlayerPrefs> prefs = nullptr);

    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;

private:
    std::shared_ptr<LegacyPlayerPrefs> m_Prefs;
};

} // namespace Mirabon::Zovudedu::App::Storage
