#pragma once
// The command the family shell runs when the first of its modal screens opens
// over the game: the title's own controls stop reacting, and unless a shell scene
// is active or the title is already loaded the game goes back to its title
// ("Intro") under the shell's screen. With the loading shield the command waits,
// once per frame, until the title is loaded, for at most IntroWaitSeconds of game
// time: the shell's screen then opens over whatever the game shows.

#include "libs/appservices/commands/CommandScriptableObject.h"

#include <memory>

namespace Mirabon::Zovudedu::Scenes {

class BeforeShowUIModalCommand : public Commands::CommandScriptableObject {
public:
    static constexpr const char* TitleScene = "Intro";

    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;

    // A shielded change takes about a second; a title that never comes must not
    // keep the shell's screen from opening.
    float IntroWaitSeconds = 10.0f;
};

} // namespace Mirabon::Zovudedu::Scenes
