/*
 * Builds the action sequence of each shot kind. The steps are only assembled in Init and run later
 * on the cut-scene's timeline, so they read their objects through captured pointers. The camera
 * move either follows the base step directly or sits in a parallel group, beside whatever else
 * must happen during it.
 */
#include "game/scenes/worldmap/cinematic/Shoots.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolateTintColor.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/video/VideoPlayer.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Actions::ActionBase;
using Actions::ActionDelegate;
using Actions::ActionParallel;
using Actions::ActionSerie;
using Actions::ActionWait;

std::shared_ptr<ActionBase> Show(const std::shared_ptr<Platform::Engine::GameObject>& go)
{
    auto step = std::make_shared<ActionDelegate>();
    // Holds its own reference to the object, since the step runs long after Show has returned; an
    // empty pointer makes it do nothing.
    step->StartActionEvent.Add([go] {
        if (go) {
            go->SetActive(true);
        }
    });
    return step;
}

// A wait, then `then`.
std::shared_ptr<ActionBase> After(float seconds, std::shared_ptr<ActionBase> then)
{
    auto branch = std::make_shared<ActionSerie>();
    branch->AddAction(std::make_shared<ActionWait>(seconds));
    branch->AddAction(std::move(then));
    return branch;
}

} // namespace

void Shoot_Title::Init()
{
    Platform::Core::Log("init");
    // Goes before the move, so the camera's size and starting place are set before the tween
    // begins.
    m_ActionSerie->AddAction(BaseInitStep());
    m_ActionSerie->AddAction(CameraMove());
}

void Shoot_Cloud::Init()
{
    Platform::Core::Log("init");
    m_ActionSerie->AddAction(BaseInitStep());
    m_ActionSerie->AddAction(CameraMove());
}

void Shoot_TravellingDown::Init()
{
    m_ActionSerie->AddAction(BaseInitStep());
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(CameraMove());
    m_ActionSerie->AddAction(group);
}

void Shoot_Boss::Init()
{
    m_ActionSerie->AddAction(BaseInitStep());
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(CameraMove());
    // Fog is optional; without it the group holds the camera move alone. The tween lasts
    // FogSeconds whatever m_Duration is.
    if (Fog) {
        group->AddAction(std::make_shared<Actions::ActionInterpolateTintColor>(
            timeline(), Fog, Platform::Core::Color{0.5f, 0.5f, 0.5f, 0.5f}, Platform::Core::Color{0, 0, 0, 0},
            FogSeconds, Utilities::InterpolationUtility::Equations::QuadEaseInOut));
    }
    m_ActionSerie->AddAction(group);
}

void Shoot_Eye::Init()
{
    if (m_VideoFeature) {
        auto start = std::make_shared<ActionDelegate>();
        // Placing the camera and starting the movie share one step, so both happen at the same
        // moment. A missing movie or player leaves just the placing.
        start->StartActionEvent.Add([this] {
            BaseInit();
            if (Movie) {
                if (auto player = Movie->GetComponent<Platform::Video::VideoPlayer>()) {
                    player->Play();
                }
            }
        });
        m_ActionSerie->AddAction(start);
        m_VideoDuration = MovieSeconds;
    } else {
        m_VideoDuration = 0.0f;
        if (Movie) {
            Movie->SetActive(false);
        }
    }
    auto group = std::make_shared<ActionParallel>();
    // Relies on m_Duration being set before Init, as the wait takes its value here.
    group->AddAction(After(m_Duration, Show(Window)));
    group->AddAction(CameraMove());
    // Without the movie there is nothing to wait for: a wait of 0 would show the
    // window at once instead of after the shot.
    if (m_VideoDuration > 0.0f) {
        // For a 5 s shot the window opens at 5 s and this branch shows it again at 32 s; it comes
        // first only when the shot outlasts the movie.
        group->AddAction(After(m_VideoDuration, Show(Window)));
    }
    m_ActionSerie->AddAction(group);
}

} // namespace Mirabon::Zovudedu::Scenes
