#pragma once
// The party's scene content on the world map: the party object with its gauge,
// pillars, platforms, hand, glow and backdrop, the eye positions of every party,
// the object templates of the characters, spawners and eyes, and the boss's hit
// zone. Everything the party moves to a floor hangs under one root.

#include <memory>

namespace Mirabon::Zovudedu::Scenes {

class PartyGame;
class ScWorldMap;

struct PartyStage {
    // Sizes, in world units.
    static constexpr float kPotatoSize = 3.0f;
    static constexpr float kEyeSize = 6.0f;
    static constexpr float kPlatformX = 30.0f;
    // Above the floor's centre.
    static constexpr float kEyeHeight = 15.0f;
    static constexpr float kLeftPlatformHeight = 1.0f;
    static constexpr float kRightPlatformHeight = -1.0f;

    // Builds the party for a book of that many chapters: party k unlocks the
    // chapter of index k, the last chapter's party is the boss fight.
    static std::shared_ptr<PartyGame> Build(ScWorldMap& map, int chapters);
    // The x of each eye position of party k, on its floor at kEyeHeight.
    static int EyeSlotCount(int k, int chapters);
    static float EyeSlotX(int k, int chapters, int slot);
    // The shepherd of each floor shows once the floor is open.
    static void ShowShepherds(ScWorldMap& map, int chapters);
};

} // namespace Mirabon::Zovudedu::Scenes
