/*
 * Steps through the weather states against the frame clock. The constructor turns state lengths
 * into end times counted from the round's start, Start stamps that start, and Update compares the
 * two and reports each change through onStateChanged.
 */
#include "game/foundation/audio/AmbientMeteoTimeline.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Audio {

AmbientMeteoTimeline::AmbientMeteoTimeline()
    : stateDurationMap{{MeteoState::Morning, 30.0f},
                       {MeteoState::Midday, 30.0f},
                       {MeteoState::Rain, 30.0f},
                       {MeteoState::Evening, 30.0f},
                       {MeteoState::Night, 60.0f}}
{
    // Each state ends at the running sum of the lengths, in state order.
    float sum = 0.0f;
    // The end times come out as 30, 60, 90, 120 and 180.
    for (int i = 0; i < static_cast<int>(MeteoState::NbMax); ++i) {
        const auto s = static_cast<MeteoState>(i);
        sum += stateDurationMap[s];
        stateTimeMap[s] = sum;
    }
    totalTime = sum;
}

void AmbientMeteoTimeline::Start()
{
    state = startAfterCinematic ? MeteoState::Rain : MeteoState::Morning;
    startTime = Platform::Core::Time::time();
}

float AmbientMeteoTimeline::GetNextTimeChange() const
{
    if (startAfterCinematic) {
        return IntroRainSeconds;
    }
    const auto it = stateTimeMap.find(state);
    return it != stateTimeMap.end() ? it->second : totalTime;
}

void AmbientMeteoTimeline::Update()
{
    const float now = Platform::Core::Time::time();
    if (now - startTime < GetNextTimeChange()) {
        return;
    }
    int next = static_cast<int>(state) + 1;
    if (next >= static_cast<int>(MeteoState::NbMax)) {
        // The new round counts from now, not from the nominal end, so a late frame shifts the
        // whole next round.
        next = static_cast<int>(MeteoState::Morning);
        startTime = now;
    }
    state = static_cast<MeteoState>(next);
    // Cleared before the callback; left set, Evening would also end at 8 s instead of 120.
    startAfterCinematic = false;
    if (onStateChanged) {
        onStateChanged();
    }
}

} // namespace Mirabon::Zovudedu::Audio
