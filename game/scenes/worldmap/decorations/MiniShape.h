#pragma once
// A small shape figure that hops on the map: four quick arcs, over and over.

#include "game/scenes/worldmap/decorations/LoopedSequence.h"

namespace Mirabon::Zovudedu::Scenes {

class MiniShape : public LoopedSequence {
public:
    enum class Effect { Generic = 0 };
    Effect m = Effect::Generic;

    static constexpr float StepSeconds = 0.375f;

protected:
    void Fill(Actions::ActionSerie& serie) override;
};

} // namespace Mirabon::Zovudedu::Scenes
