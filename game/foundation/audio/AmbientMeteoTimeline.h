#pragma once
// The tower's day-and-weather cycle: five states, 180 seconds a round; after the
// intro cinematic a round begins with 8 seconds of rain.

#include <functional>
#include <map>

namespace Mirabon::Zovudedu::Audio {

class AmbientMeteoTimeline {
public:
    enum class MeteoState { Morning = 0, Midday = 1, Rain = 2, Evening = 3, Night = 4, NbMax = 5 };

    AmbientMeteoTimeline();

    MeteoState GetCurrentState() const { return state; }
    // Restarts the round at the frame time stamp: in Rain after the cinematic, else Morning.
    void Start();
    // Seconds after the round's start at which the current state ends.
    float GetNextTimeChange() const;
    // Moves on at most one state per call; runs onStateChanged when it does.
    void Update();

    // Called after each state change made by Update.
    std::function<void()> onStateChanged;

    std::map<MeteoState, float> stateDurationMap;
    std::map<MeteoState, float> stateTimeMap;
    MeteoState state = MeteoState::Morning;
    float introRainDuration = 0.0f; // unused: the intro rain lasts a fixed 8 seconds
    float startTime = 0.0f;
    float totalTime = 0.0f;
    bool startAfterCinematic = false;

    static constexpr float IntroRainSeconds = 8.0f;
};

} // namespace Mirabon::Zovudedu::Audio
