/*
 * A press passes its request through static flags on Cinematic_Intro, then loads the map scene
 * through the shared ScBase instance, if there is one.
 */
#include "game/scenes/worldmap/cinematic/BT_LaunchVideoIntro.h"

#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/worldmap/cinematic/BT_SkipCinematic.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"

#include "platform/engine/GameObject.h"

namespace Mirabon::Zovudedu::Scenes {

BT_LaunchVideoIntro::BT_LaunchVideoIntro() : m_VideoFeature(AppStatusManager::VideoFeatureEnabled()) {}

void BT_LaunchVideoIntro::Awake()
{
    if (!m_VideoFeature) {
        gameObject()->SetActive(false);
    }
}

void BT_LaunchVideoIntro::Press()
{
    // Both flags are set before LoadLevel, so they are already true however soon the scene starts.
    Cinematic_Intro::AutoPlay = true;
    Cinematic_Intro::Force = true;
    if (ScBase::m_ScBaseInst != nullptr) {
        ScBase::m_ScBaseInst->LoadLevel(BT_SkipCinematic::MapScene, true);
    }
}

} // namespace Mirabon::Zovudedu::Scenes
