#pragma once
// Tints a floor, the sky or the rain with the tower's weather: every 2 s it
// blends its material's "_TintColor" linearly from the last colour it aimed at
// to the colour of the current weather, the floor the tower shows and whether
// the game is finished. The party game and the map switch it off to take a
// floor's colour over.

#include "game/foundation/audio/AmbientMeteoTimeline.h"
#include "game/scenes/worldmap/decorations/LoopedSequence.h"
#include "platform/core/Color.h"

#include <optional>

namespace Mirabon::Zovudedu::Scenes {

enum class HSVEffectTarget { Tower = 0, BG = 1, Rain = 2 };

// The last state of the sequence: h, s, v, a hold the tint's red, green, blue
// and alpha, t its duration.
struct HSVEffectState {
    float h = 0.0f;
    float s = 1.0f;
    float v = 0.0f;
    float a = 1.0f;
    float t = 0.0f;
};

class HSVEffect : public LoopedSequence {
public:
    using Weather = Audio::AmbientMeteoTimeline::MeteoState;
    static constexpr float TransitionSeconds = 2.0f;

    HSVEffectTarget FXType = HSVEffectTarget::Tower;
    // Starts over-bright on purpose: 128 in every channel, not 128/255.
    Platform::Core::Color LastTargetColor{128.0f, 128.0f, 128.0f, 128.0f};
    HSVEffectState m_Last;

    // The tint at once almost black, and the start of the next blend.
    void FadeInFromBlack();
    static Platform::Core::Color UseColor(int r, int g, int b, int a);

    // The colour aimed at for a kind of object: by weather (a state outside the
    // five keeps `previous`), then the floor the tower's selector aims at
    // (floors below the top; none without a selector), then a finished game.
    static Platform::Core::Color TargetColor(HSVEffectTarget type, int weather, std::optional<int> floorsBelowTop,
                                             bool gameFinished, Platform::Core::Color previous);

protected:
    void Fill(Actions::ActionSerie& serie) override;
};

} // namespace Mirabon::Zovudedu::Scenes
