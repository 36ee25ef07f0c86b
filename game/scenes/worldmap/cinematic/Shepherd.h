#pragma once
// The shepherd figures' idle loops: the shield bobs, the body breathes, the cross
// rocks, each for 2 s and back, over and over.

#include "game/scenes/worldmap/decorations/LoopedSequence.h"

namespace Mirabon::Zovudedu::Scenes {

class Shepherd_1 : public LoopedSequence {
public:
    enum class Effect { Shield = 0, Body = 1, Cross = 2 };
    Effect m = Effect::Shield;

protected:
    void Fill(Actions::ActionSerie& serie) override;
};

// The five figures move alike; each has its own class so that a scene names it.
class Shepherd_2 : public Shepherd_1 {};
class Shepherd_3 : public Shepherd_1 {};
class Shepherd_4 : public Shepherd_1 {};
class Shepherd_5 : public Shepherd_1 {};

} // namespace Mirabon::Zovudedu::Scenes
