/*
 * Builds the sound tables of the floors. InitParams hands a loop, a tune and an effect record to
 * RainyFloor or SteadyFloor, which spread them over the five weather states and return a finished
 * FloorAmbParams. Sfx makes the effect records and Numbered their clip names. States hold the
 * records by shared pointer, so a change made through one state shows in the others that point to
 * the same record.
 */
#include "game/foundation/audio/FloorAmbParams.h"

namespace Mirabon::Zovudedu::Audio {

namespace {

using MeteoState = FloorAmbParams::MeteoState;
using SfxParams = FloorAmbParams::SfxParams;

constexpr MeteoState AllStates[] = {MeteoState::Morning, MeteoState::Midday, MeteoState::Rain, MeteoState::Evening,
                                    MeteoState::Night};

// Numbers start at 0 and are padded to two digits: RND_thunder_ with a count of 2 gives
// RND_thunder_00 and RND_thunder_01, while index 10 gets no added zero. A count of 0 gives an
// empty list.
std::vector<std::string> Numbered(const std::string& stem, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(stem + (i < 10 ? "0" : "") + std::to_string(i));
    }
    return names;
}

// The inside delays and volumes are not parameters here; they keep the struct's defaults, 0.5 to
// 3.0 and 0.8 to 1.0.
std::shared_ptr<SfxParams> Sfx(std::vector<std::string> list, float minDelay, float maxDelay, float minVolume,
                               float maxVolume, std::vector<std::string> inside = {})
{
    auto p = std::make_shared<SfxParams>();
    p->sfxList = std::move(list);
    p->m_MinSfxDelay = minDelay;
    p->m_MaxSfxDelay = maxDelay;
    p->m_MinSfxVolume = minVolume;
    p->m_MaxSfxVolume = maxVolume;
    p->m_LSfxIns = std::move(inside);
    return p;
}

// A floor with one loop and one tune, rain bringing its own loop, thunder outside
// and drops inside.
FloorAmbParams RainyFloor(const std::string& loop, const std::string& tune, std::shared_ptr<SfxParams> dry,
                          float thunderMinDelay, float thunderMaxDelay, float thunderMinVolume, float thunderMaxVolume)
{
    FloorAmbParams f;
    const auto rain = Sfx(Numbered("RND_thunder_", 2), thunderMinDelay, thunderMaxDelay, thunderMinVolume,
                          thunderMaxVolume, Numbered("RND_drop_", 3));
    for (MeteoState s : AllStates) {
        const bool isRain = s == MeteoState::Rain;
        f.meteoBackgroundSoundMap[s] = isRain ? "atmo_rain" : loop;
        // Rain gets an entry with an empty name, so the tune belongs to the other four states
        // only.
        f.meteoMusicMap[s] = isRain ? "" : tune;
        f.meteoSfxMap[s] = isRain ? rain : dry;
    }
    return f;
}

// A floor that sounds the same in every weather.
FloorAmbParams SteadyFloor(const std::string& loop, const std::string& tune, std::shared_ptr<SfxParams> sfx,
                           float bgVolume)
{
    FloorAmbParams f;
    for (MeteoState s : AllStates) {
        f.meteoBackgroundSoundMap[s] = loop;
        // Without a tune the key is left out, which means the same as an empty name.
        if (!tune.empty()) {
            f.meteoMusicMap[s] = tune;
        }
        f.meteoSfxMap[s] = sfx;
    }
    f.m_SoundBgVolume = bgVolume;
    return f;
}

} // namespace

// The position in the vector tells the floors apart, so the order of these calls matters. Nothing
// is cleared first: a vector that already holds entries gets eight more behind them.
void FloorAmbParams::InitParams(std::vector<FloorAmbParams>& floors)
{
    const auto rdc = Sfx(Numbered("RND_rdc_", 3), 5.0f, 10.0f, 0.2f, 0.5f);
    // Each call makes a new record, so the two floors that use it do not share one.
    const auto forest = [] { return Sfx(Numbered("RND_forest_", 6), 3.0f, 8.0f, 0.2f, 0.5f); };
    floors.push_back(RainyFloor("atmo_RDC", "Transience-m", rdc, 7.0f, 12.0f, 0.2f, 0.4f));
    floors.push_back(RainyFloor("atmo_forest", "Take10-m", forest(), 6.0f, 10.0f, 0.3f, 0.5f));
    floors.push_back(RainyFloor("atmo_water", "Journey-m", Sfx(Numbered("RND_water_", 6), 3.0f, 8.0f, 0.2f, 0.5f), 5.0f,
                                10.0f, 0.4f, 0.6f));
    floors.push_back(RainyFloor("atmo_wind", "Travels-m", Sfx(Numbered("RND_wind_", 2), 3.0f, 8.0f, 0.2f, 0.5f), 6.0f,
                                10.0f, 0.5f, 0.7f));
    floors.push_back(RainyFloor("atmo_forest", "GamePlayIdea-m",
                                Sfx(Numbered("RND_shroom_", 3), 3.0f, 8.0f, 0.2f, 0.5f), 6.0f, 10.0f, 0.5f, 0.7f));
    floors.push_back(RainyFloor("atmo_volcano", "Omni-m", Sfx(Numbered("RND_volcano_", 4), 3.0f, 8.0f, 0.2f, 0.5f),
                                5.0f, 9.0f, 0.6f, 0.8f));
    floors.push_back(
        SteadyFloor("atmo_monster", "", Sfx(Numbered("RND_monster_", 2), 8.0f, 10.0f, 0.5f, 0.7f), 0.666f));
    floors.push_back(SteadyFloor("atmo_forest", "Transience-m", forest(), 1.0f));
}

} // namespace Mirabon::Zovudedu::Audio
