/*
 * Holds the pieces the shot kinds share: finding marks among the shot's children, placing the
 * camera, and building steps for m_ActionSerie. The steps work on the camera and timeline of the
 * linked cut-scene, so cinematic must be set before a kind builds its sequence.
 */
#include "game/scenes/worldmap/cinematic/Cinematic_Shoot.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolatePosition.h"
#include "game/foundation/actions/ActionInterpolateTintColor.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

// Looks at direct children only; the first one with the name wins.
Platform::Engine::Transform* FindChild(Platform::Engine::Transform& parent, const std::string& name)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        if (auto* child = parent.GetChild(i); child != nullptr && child->gameObject()->name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

void Cinematic_Shoot::Init()
{
    BaseInit();
}

void Cinematic_Shoot::BaseInit()
{
    if (cinematic != nullptr && cinematic->m_Camera) {
        cinematic->m_Camera->transform().SetPosition(findPos("Pos", 1));
        cinematic->m_Camera->SetOrthographicSize(OrthoSize);
    }
    // A Fade assigned beforehand is kept; the search by name runs only while it is empty.
    if (!Fade) {
        Fade = Platform::Engine::World::Find("Fade");
    }
}

Platform::Core::Vector3 Cinematic_Shoot::findPos(const std::string& name, int i) const
{
    if (auto* child = FindChild(transform(), name + std::to_string(i))) {
        return child->position();
    }
    return transform().position();
}

Actions::ActionManager* Cinematic_Shoot::timeline() const
{
    return cinematic != nullptr ? cinematic->MActionManager.get() : nullptr;
}

std::shared_ptr<Actions::ActionBase> Cinematic_Shoot::BaseInitStep()
{
    auto step = std::make_shared<Actions::ActionDelegate>();
    // The step holds a bare this, so the shot must still exist when the sequence reaches it.
    step->StartActionEvent.Add([this] { BaseInit(); });
    return step;
}

std::shared_ptr<Actions::ActionBase> Cinematic_Shoot::CameraMove()
{
    if (cinematic == nullptr || !cinematic->m_Camera) {
        return nullptr;
    }
    // Marks and duration are read now, not when the step starts, so changing them after Init does
    // not alter the move.
    return std::make_shared<Actions::ActionInterpolatePosition>(
        timeline(), cinematic->m_Camera->gameObject()->shared(), findPos("Pos", 1), findPos("Pos", 2), m_Duration,
        Utilities::InterpolationUtility::Equations::Linear, true);
}

void Cinematic_Shoot::addFadeIn()
{
    if (!Fade) {
        Fade = Platform::Engine::World::Find("Fade");
    }
    if (!Fade) {
        return;
    }
    // Goes to the end of the sequence, so call it after Init: behind a 1 s move the fade runs from
    // 1 s to 3 s.
    m_ActionSerie->AddAction(std::make_shared<Actions::ActionInterpolateTintColor>(
        timeline(), Fade, Platform::Core::Color{0.5f, 0.5f, 0.5f, 0.5f}, Platform::Core::Color{0.5f, 0.5f, 0.5f, 0.0f},
        2.0f, Utilities::InterpolationUtility::Equations::Linear));
}

} // namespace Mirabon::Zovudedu::Scenes
