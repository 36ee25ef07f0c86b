/*
 * Keeps a material's tint moving towards the colour that suits the current scene. On each rebuild
 * Fill gathers the weather, the floor and the finished flag, lets TargetColor choose, and queues a
 * single linear blend. LastTargetColor links one blend to the next: it is where the new one
 * starts, and both Fill and FadeInFromBlack update it.
 */
#include "game/scenes/worldmap/decorations/HSVEffect.h"

#include "game/foundation/actions/ActionInterpolateTintColor.h"
#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/scenes/worldmap/decorations/WorldMapLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace Mirabon::Zovudedu::Scenes {

Platform::Core::Color HSVEffect::UseColor(int r, int g, int b, int a)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

Platform::Core::Color HSVEffect::TargetColor(HSVEffectTarget type, int weather, std::optional<int> floorsBelowTop,
                                             bool gameFinished, Platform::Core::Color previous)
{
    Platform::Core::Color target = previous;
    // Guards the five-row tables below. Fill passes -1 when there is no ambience, and the previous
    // colour then stays unless a later check replaces it.
    const bool knownWeather = weather >= 0 && weather <= 4;
    const bool highest = floorsBelowTop && *floorsBelowTop == 0;
    const bool twoHighest = floorsBelowTop && *floorsBelowTop >= 0 && *floorsBelowTop <= 1;
    switch (type) {
    case HSVEffectTarget::Tower: {
        static constexpr int rgb[5][3] = {
            {180, 167, 179}, {149, 163, 163}, {125, 141, 137}, {169, 148, 103}, {29, 57, 66}};
        if (knownWeather) {
            target = UseColor(rgb[weather][0], rgb[weather][1], rgb[weather][2], 128);
        }
        if (highest) {
            target = UseColor(29, 57, 66, 128);
        }
        // Comes last so that it wins: a finished game on the highest floor at night gives 149,
        // 163, 163.
        if (gameFinished) {
            target = UseColor(149, 163, 163, 128);
        }
        break;
    }
    case HSVEffectTarget::BG: {
        static constexpr int rgba[5][4] = {
            {127, 201, 167, 128}, {128, 128, 128, 0}, {103, 126, 115, 128}, {214, 167, 96, 128}, {29, 57, 66, 128}};
        if (knownWeather) {
            target = UseColor(rgba[weather][0], rgba[weather][1], rgba[weather][2], rgba[weather][3]);
        }
        // The sky changes on the two highest floors, the tower only on the highest. At weather 1
        // and one floor below the top, the sky's alpha goes from 0 to 128/255.
        if (twoHighest) {
            target = UseColor(128, 128, 128, 128);
        }
        if (gameFinished) {
            target = UseColor(128, 128, 128, 0);
        }
        break;
    }
    case HSVEffectTarget::Rain:
        if (knownWeather) {
            target = UseColor(128, 128, 128, weather == static_cast<int>(Weather::Rain) ? 128 : 0);
        }
        if (highest || gameFinished) {
            target = UseColor(128, 128, 128, 0);
        }
        break;
    }
    return target;
}

void HSVEffect::FadeInFromBlack()
{
    const Platform::Core::Color dark{0.05f, 0.05f, 0.05f, 0.5f};
    if (auto renderer = gameObject()->GetComponent<Platform::Render::Renderer>()) {
        renderer->material()->SetColor("_TintColor", dark);
    }
    LastTargetColor = dark;
}

void HSVEffect::Fill(Actions::ActionSerie& serie)
{
    int weather = -1;
    if (auto ambience = Audio::AudioAmbientManager::Instance()) {
        weather = static_cast<int>(ambience->GetAmbientMeteoTimeline().GetCurrentState());
    }
    // An unset link gives no floor, which makes both floor checks false.
    const std::optional<int> floors =
        WorldMapLinks::TargetFloorsBelowTop ? WorldMapLinks::TargetFloorsBelowTop() : std::nullopt;
    const auto target = TargetColor(FXType, weather, floors, WorldMapLinks::IsGameFinished(), LastTargetColor);
    serie.AddAction(std::make_shared<Actions::ActionInterpolateTintColor>(
        mAManager.get(), gameObject()->shared(), LastTargetColor, target, TransitionSeconds,
        Utilities::InterpolationUtility::Equations::Linear));
    // Must follow the creation of the action, which takes the old value as its starting colour.
    // Set any earlier, the blend would have equal ends and the tint would jump.
    LastTargetColor = target;
    m_Last = {target.r, target.g, target.b, target.a, TransitionSeconds};
}

} // namespace Mirabon::Zovudedu::Scenes
