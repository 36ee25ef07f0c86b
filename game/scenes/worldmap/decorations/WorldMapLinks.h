#pragma once
// What the decorations read of the world map: the map fills these in when it
// starts. Until it does, the decorations behave as on a middle floor of an
// unfinished game that did not just finish a chapter.

#include "platform/core/Vector3.h"

#include <functional>
#include <optional>

namespace Mirabon::Zovudedu::Scenes {

struct WorldMapLinks {
    // How many floors the tower's chapter selector aims below the highest one
    // (0: the highest floor); none when there is no selector.
    static inline std::function<std::optional<int>()> TargetFloorsBelowTop;
    // The position of the selector's first chapter target.
    static inline std::function<std::optional<Platform::Core::Vector3>()> FirstChapterTarget;
    // The map was reached right after a chapter was finished.
    static inline std::function<bool()> JustFinishChapter;
    // A party mini-game is running, and the way to end it.
    static inline std::function<bool()> PartyGameRunning;
    static inline std::function<void()> EndPartyGame;

    // Whether the playing profile has finished the game (false without one).
    static bool IsGameFinished();

    static void ResetStatics()
    {
        TargetFloorsBelowTop = nullptr;
        FirstChapterTarget = nullptr;
        JustFinishChapter = nullptr;
        PartyGameRunning = nullptr;
        EndPartyGame = nullptr;
    }
};

} // namespace Mirabon::Zovudedu::Scenes
