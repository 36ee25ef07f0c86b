#pragma once
// The boss's idle motion: its arms sway, its body bobs and its eye looks left and
// right, each part with its own loop.

#include "game/scenes/worldmap/decorations/LoopedSequence.h"

namespace Mirabon::Zovudedu::Scenes {

class BossScript : public LoopedSequence {
public:
    enum class Effect { BrasG = 0, BrasD = 1, Body = 2, Eye = 3 };
    Effect m = Effect::BrasG;

protected:
    void Fill(Actions::ActionSerie& serie) override;
};

} // namespace Mirabon::Zovudedu::Scenes
