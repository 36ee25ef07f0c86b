/*
 * Tests the weather cycle by itself, then the floor tables it selects from. The cycle tests set
 * the clock by hand and step Update once per time stamp. The table tests skip the clock: they
 * write the state straight into the manager's timeline and read back what its lookups return.
 * Neither part needs a scene.
 */
#include "game/foundation/audio/AmbientMeteoTimeline.h"

#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Audio {
namespace {

using MeteoState = AmbientMeteoTimeline::MeteoState;
using Platform::Core::Time;

// Fixture for the cycle tests; the timelines themselves are made in each test, so no state carries
// over between them.
class MeteoTimelineTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // Steps the cycle at each time stamp and reports the state reached after each.
    std::vector<MeteoState> Walk(AmbientMeteoTimeline& t, const std::vector<double>& stamps)
    {
        // One Update per stamp, so the result has as many entries as the stamps, and repeating a
        // stamp gives the cycle another step at the same time.
        std::vector<MeteoState> states;
        for (double s : stamps) {
            Time::SetForTesting(s, s);
            t.Update();
            states.push_back(t.GetCurrentState());
        }
        return states;
    }
};

// Runs one whole round and the start of the next, checking the state just before and exactly at
// several boundaries.
TEST_F(MeteoTimelineTest, ARoundLastsThreeMinutesInFiveStates)
{
    AmbientMeteoTimeline t;
    EXPECT_FLOAT_EQ(t.totalTime, 180.0f);
    EXPECT_FLOAT_EQ(t.stateTimeMap[MeteoState::Morning], 30.0f);
    EXPECT_FLOAT_EQ(t.stateTimeMap[MeteoState::Night], 180.0f);

    int changes = 0;
    t.onStateChanged = [&] { ++changes; };
    Time::SetForTesting(0.0, 0.0);
    t.Start();
    // A state ends as soon as the elapsed time reaches its end: 29.9 is still Morning and 30.0 is
    // Midday. The stamps after 180 count from the new round's start, so 210 is 30 s into it and
    // 240 is 60 s.
    const std::vector<double> stamps = {29.9, 30.0, 59.9, 60.0, 90.0, 119.9, 120.0, 179.9, 180.0, 209.9, 210.0, 240.0};
    const std::vector<MeteoState> expected = {MeteoState::Morning, MeteoState::Midday,  MeteoState::Midday,
                                              MeteoState::Rain,    MeteoState::Evening, MeteoState::Evening,
                                              MeteoState::Night,   MeteoState::Night,   MeteoState::Morning,
                                              MeteoState::Morning, MeteoState::Midday,  MeteoState::Rain};
    EXPECT_EQ(Walk(t, stamps), expected);
    // Five changes lead through Midday, Rain, Evening, Night and back to Morning, then two more to
    // Midday and Rain.
    EXPECT_EQ(changes, 7);
    EXPECT_FLOAT_EQ(t.startTime, 180.0f); // a new round began at Night's end
}

// Starting at 10, the stamp 150 is 140 s into the round, past the ends at 30, 60 and 90. Update
// still takes a single step per call, so catching up needs several calls.
TEST_F(MeteoTimelineTest, AtMostOneChangePerStep)
{
    AmbientMeteoTimeline t;
    Time::SetForTesting(10.0, 10.0);
    t.Start();
    // A long gap moves on one state per step, each late by the same gap.
    EXPECT_EQ(Walk(t, {150.0, 150.0, 150.0}),
              (std::vector<MeteoState>{MeteoState::Midday, MeteoState::Rain, MeteoState::Evening}));
}

// The round starts at 5, so the rain ends at 13. Evening keeps its usual end, 120 s after the
// start, which is 125 here; it therefore lasts 112 s instead of 30. Night ends at 185, and Midday
// follows 30 s after that.
TEST_F(MeteoTimelineTest, AfterTheCinematicRainLastsEightSecondsThenEvening)
{
    AmbientMeteoTimeline t;
    t.startAfterCinematic = true;
    Time::SetForTesting(5.0, 5.0);
    t.Start();
    EXPECT_EQ(t.GetCurrentState(), MeteoState::Rain);
    EXPECT_FLOAT_EQ(t.GetNextTimeChange(), 8.0f);
    const std::vector<MeteoState> expected = {MeteoState::Rain,  MeteoState::Evening, MeteoState::Evening,
                                              MeteoState::Night, MeteoState::Morning, MeteoState::Midday};
    EXPECT_EQ(Walk(t, {12.9, 13.0, 124.9, 125.0, 185.0, 215.0}), expected);
    EXPECT_FALSE(t.startAfterCinematic);
}

// What each floor plays, by weather.
struct FloorRow {
    // The floor, the finished flag and the state are the inputs; the remaining fields are the
    // expected results.
    int floor;
    bool finished;
    MeteoState state;
    const char* loop;
    const char* tune;
    float bgVolume;
    const char* firstSfx; // nullptr: no event sounds
    std::size_t sfxCount;
    float minDelay, maxDelay, minVolume, maxVolume;
    // How many sounds the record lists for use inside a level; in these rows only rain has them.
    std::size_t insideCount;
};

// Adds nothing to the shared fixture but gives the table tests a suite name of their own.
class FloorTablesTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
};

// Feeds each row through the manager's public lookups, so both the table contents and the choice
// of table are covered.
TEST_F(FloorTablesTest, EachFloorAndWeatherPicksItsSounds)
{
    // Floor 6 appears in both forms: unfinished, it sounds the same in rain as in the morning;
    // finished, it takes the last table. An empty tune means none is played in that state.
    const std::vector<FloorRow> rows = {
        {0, false, MeteoState::Morning, "atmo_RDC", "Transience-m", 1.0f, "RND_rdc_00", 3, 5, 10, 0.2f, 0.5f, 0},
        {0, false, MeteoState::Rain, "atmo_rain", "", 1.0f, "RND_thunder_00", 2, 7, 12, 0.2f, 0.4f, 3},
        {1, false, MeteoState::Night, "atmo_forest", "Take10-m", 1.0f, "RND_forest_00", 6, 3, 8, 0.2f, 0.5f, 0},
        {1, false, MeteoState::Rain, "atmo_rain", "", 1.0f, "RND_thunder_00", 2, 6, 10, 0.3f, 0.5f, 3},
        {2, false, MeteoState::Midday, "atmo_water", "Journey-m", 1.0f, "RND_water_00", 6, 3, 8, 0.2f, 0.5f, 0},
        {2, false, MeteoState::Rain, "atmo_rain", "", 1.0f, "RND_thunder_00", 2, 5, 10, 0.4f, 0.6f, 3},
        {3, false, MeteoState::Evening, "atmo_wind", "Travels-m", 1.0f, "RND_wind_00", 2, 3, 8, 0.2f, 0.5f, 0},
        {3, false, MeteoState::Rain, "atmo_rain", "", 1.0f, "RND_thunder_00", 2, 6, 10, 0.5f, 0.7f, 3},
        {4, false, MeteoState::Morning, "atmo_forest", "GamePlayIdea-m", 1.0f, "RND_shroom_00", 3, 3, 8, 0.2f, 0.5f, 0},
        {4, false, MeteoState::Rain, "atmo_rain", "", 1.0f, "RND_thunder_00", 2, 6, 10, 0.5f, 0.7f, 3},
        {5, false, MeteoState::Night, "atmo_volcano", "Omni-m", 1.0f, "RND_volcano_00", 4, 3, 8, 0.2f, 0.5f, 0},
        {5, false, MeteoState::Rain, "atmo_rain", "", 1.0f, "RND_thunder_00", 2, 5, 9, 0.6f, 0.8f, 3},
        {6, false, MeteoState::Morning, "atmo_monster", "", 0.666f, "RND_monster_00", 2, 8, 10, 0.5f, 0.7f, 0},
        {6, false, MeteoState::Rain, "atmo_monster", "", 0.666f, "RND_monster_00", 2, 8, 10, 0.5f, 0.7f, 0},
        {6, true, MeteoState::Rain, "atmo_forest", "Transience-m", 1.0f, "RND_forest_00", 6, 3, 8, 0.2f, 0.5f, 0},
        {6, true, MeteoState::Midday, "atmo_forest", "Transience-m", 1.0f, "RND_forest_00", 6, 3, 8, 0.2f, 0.5f, 0},
        // No ambience past the table, nor below it.
        {7, false, MeteoState::Morning, "", "", 1.0f, nullptr, 0, 0, 0, 0, 0, 0},
        {7, true, MeteoState::Morning, "", "", 1.0f, nullptr, 0, 0, 0, 0, 0, 0},
        {40, false, MeteoState::Rain, "", "", 1.0f, nullptr, 0, 0, 0, 0, 0, 0},
        {-1, false, MeteoState::Morning, "", "", 1.0f, nullptr, 0, 0, 0, 0, 0, 0},
        {-8, true, MeteoState::Rain, "", "", 1.0f, nullptr, 0, 0, 0, 0, 0, 0},
    };
    // The floor 6 rows get their finished answer through this object, so it has to outlive the
    // loop.
    Core::Progression::ProgressionStatusManager progress(nullptr, nullptr);
    progress.Initialize();
    AudioAmbientManager ambience; // tables only: no scene object needed
    // Seven floors, 0 to 6, plus the finished form of floor 6 at index 7. That index is why floor
    // 7 must find nothing.
    ASSERT_EQ(ambience.FloorParams().size(), 8u);
    for (const FloorRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "floor " << r.floor << " finished " << r.finished << " state "
                                        << static_cast<int>(r.state));
        progress.Status()->SetIsGameFinished(r.finished);
        // Written directly instead of stepping the clock; the lookups read the state at the moment
        // they are called.
        ambience.GetAmbientMeteoTimeline().state = r.state;
        ambience.OnFloorChanged(r.floor);
        EXPECT_EQ(ambience.GetCurrentSoundBgName(), r.loop);
        EXPECT_EQ(ambience.GetCurrentMusicName(), r.tune);
        EXPECT_FLOAT_EQ(ambience.GetCurrentSoundBgVolume(), r.bgVolume);
        const auto sfx = ambience.GetCurrentSfxParams();
        // Rows without a table stop here, since the checks below dereference the record.
        if (!r.firstSfx) {
            EXPECT_FALSE(sfx);
            EXPECT_FALSE(ambience.GetCurrentFloorParams());
            continue;
        }
        ASSERT_TRUE(sfx);
        ASSERT_EQ(sfx->sfxList.size(), r.sfxCount);
        EXPECT_EQ(sfx->sfxList.front(), r.firstSfx);
        EXPECT_FLOAT_EQ(sfx->m_MinSfxDelay, r.minDelay);
        EXPECT_FLOAT_EQ(sfx->m_MaxSfxDelay, r.maxDelay);
        EXPECT_FLOAT_EQ(sfx->m_MinSfxVolume, r.minVolume);
        EXPECT_FLOAT_EQ(sfx->m_MaxSfxVolume, r.maxVolume);
        EXPECT_EQ(sfx->m_LSfxIns.size(), r.insideCount);
        // These three values are the same for each row with a record, dry weather included, so
        // they are not columns of the table.
        EXPECT_FLOAT_EQ(sfx->m_MinSfxDelayIns, 0.5f);
        EXPECT_FLOAT_EQ(sfx->m_MaxSfxDelayIns, 3.0f);
        EXPECT_FLOAT_EQ(sfx->m_MinSfxVolumeIns, 0.8f);
    }
}

// The maps hold shared pointers and these comparisons are of pointers, not contents. Morning and
// Night point to one record, so an edit made through either reaches both.
TEST_F(FloorTablesTest, DryWeatherSharesOneRecordAndNamesRunInOrder)
{
    AudioAmbientManager ambience;
    const auto& floor2 = ambience.FloorParams()[2];
    EXPECT_EQ(floor2.meteoSfxMap.at(MeteoState::Morning), floor2.meteoSfxMap.at(MeteoState::Night));
    EXPECT_NE(floor2.meteoSfxMap.at(MeteoState::Morning), floor2.meteoSfxMap.at(MeteoState::Rain));
    // Names run from 00, so the last of six ends in 05.
    EXPECT_EQ(floor2.meteoSfxMap.at(MeteoState::Morning)->sfxList.back(), "RND_water_05");
    EXPECT_EQ(floor2.meteoSfxMap.at(MeteoState::Rain)->m_LSfxIns,
              (std::vector<std::string>{"RND_drop_00", "RND_drop_01", "RND_drop_02"}));
    // Floor 6 has no tune key at all; its finished form has one in every state.
    EXPECT_TRUE(ambience.FloorParams()[6].meteoMusicMap.empty());
    // One entry per weather state, rain included, unlike the other floors' rainy rows, which have
    // no tune.
    EXPECT_EQ(ambience.FloorParams()[7].meteoMusicMap.size(), 5u);
}

} // namespace
} // namespace Mirabon::Zovudedu::Audio
