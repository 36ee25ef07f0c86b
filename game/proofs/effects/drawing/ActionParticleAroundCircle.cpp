/*
 * Makes selection sparkles and runs two of them round a circle, in opposite senses, from the point
 * of the circle in the direction of the tap. The centre and radius are copied when the action is
 * made, and the start angle and time are taken when it starts. Each update works out both places
 * afresh from the time gone, so uneven frames add up no error. Sparkles need their template
 * registered first, so both the constructor and the static maker see to that.
 */
#include "game/proofs/effects/drawing/ActionParticleAroundCircle.h"

#include "game/elements/kinds/ElementCircle.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/screen/Screen.h"

#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Platform::Engine::GameObject;
using Platform::Render::ParticleSystem;
using Utilities::GUIUtility;

namespace {
constexpr float kTwoPi = 6.2831855f;

Platform::Core::Vector2 TappedPoint()
{
    const auto* mouse = Input::MouseController::Instance();
    // Without a mouse controller the tap counts as the board's origin, and the sparkles still
    // start, on the side of the circle facing it.
    return mouse != nullptr ? mouse->m_CurrentEvt.m_RealPos : Platform::Core::Vector2{};
}
} // namespace

void ActionParticleAroundCircle::RegisterPrefab()
{
    if (Platform::Engine::ObjectTemplates::Exists(PrefabPath)) {
        return;
    }
    Platform::Engine::ObjectTemplates::Register(PrefabPath, [](GameObject& go) {
        auto system = go.AddComponent<ParticleSystem>();
        system->loop = true;
        system->emissionRate = 60.0f;
        system->startLifetime = 0.5f;
        system->startSize = 12.0f;
        system->startSpeed = 20.0f;
        system->startColor = Platform::Core::Color(1.0f, 1.0f, 0.8f, 1.0f);
        system->SetSharedMaterial(std::make_shared<Platform::Render::Material>("Particles/Additive"));
    });
}

ActionParticleAroundCircle::ObjectPtr ActionParticleAroundCircle::CreateSparkle(Vector2 boardPoint)
{
    RegisterPrefab();
    auto sparkle = Platform::Engine::ObjectTemplates::Instantiate(PrefabPath);
    if (!sparkle) {
        return nullptr;
    }
    // Size and speed are scaled as well as the transform: with the template above, a zoom of 2
    // gives size 24 and speed 40.
    const float zoom = GUIUtility::zoomFactor;
    if (auto system = sparkle->GetComponentInChildren<ParticleSystem>(true)) {
        system->startSpeed *= zoom;
        system->startSize *= zoom;
    }
    const int width = Platform::Screen::Screen::width();
    const int height = Platform::Screen::Screen::height();
    // A screen without height counts as square, which avoids a division by zero.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // On a 4:3 screen the aspect and the 0.75 cancel out: 1024 by 768 gives 1.333 * 0.75 = 1, so
    // the scale is zoom * 0.0625. A wider screen gives larger sparkles.
    const float scale = zoom * 0.0625f * aspect * 0.75f;
    sparkle->transform().SetLocalScale({scale, scale, scale});
    if (auto shapes = Platform::Engine::World::Find("Shapes")) {
        sparkle->transform().SetParent(&shapes->transform(), true);
    }
    // Placed last, so that taking a new parent cannot shift the sparkle afterwards.
    PlaceSparkle(sparkle, boardPoint);
    return sparkle;
}

void ActionParticleAroundCircle::PlaceSparkle(const ObjectPtr& sparkle, Vector2 boardPoint)
{
    // The pointer is null when the sparkle could not be made, and it can also outlive an object
    // that the scene has already destroyed.
    if (sparkle && !sparkle->IsDestroyed()) {
        sparkle->transform().SetPosition(GUIUtility::V2RealToV3Cam(boardPoint));
    }
}

ActionParticleAroundCircle::ActionParticleAroundCircle(const Core::Elements::ElementCircle& circle)
    : m_Center(circle.m_Center), m_Radius(circle.m_Radius)
{
    RegisterPrefab();
}

void ActionParticleAroundCircle::StartAction()
{
    ActionBase::StartAction();
    // Cleared so that an action started again also removes its new sparkles.
    m_EndDone = false;
    const Vector2 tapped = TappedPoint() - m_Center;
    // Only the tap's direction counts, not its distance. With centre (500, 300) and radius 100, a
    // tap at (530, 340) starts at (560, 380). A tap right on the centre gives angle 0.
    m_AlphaStart = std::atan2(tapped.y, tapped.x);
    StartTime = Time::time();
    const Vector2 at = m_Center + Vector2(std::cos(m_AlphaStart), std::sin(m_AlphaStart)) * m_Radius;
    m_ParticleCircle = CreateSparkle(at);
    m_ParticleCircle2 = CreateSparkle(at);
}

bool ActionParticleAroundCircle::Update_LL()
{
    const float elapsed = Time::time() - StartTime;
    // The angle grows by one turn per second without reading TurnSeconds, so the run is exactly
    // one turn as long as that constant is 1.
    const float forwards = m_AlphaStart + kTwoPi * elapsed;
    const float backwards = m_AlphaStart - kTwoPi * elapsed;
    PlaceSparkle(m_ParticleCircle, m_Center + Vector2(std::cos(forwards), std::sin(forwards)) * m_Radius);
    PlaceSparkle(m_ParticleCircle2, m_Center + Vector2(std::cos(backwards), std::sin(backwards)) * m_Radius);
    return elapsed < TurnSeconds;
}

void ActionParticleAroundCircle::EndAction()
{
    if (m_EndDone) {
        return;
    }
    m_EndDone = true;
    // The members keep their pointers after this, so a holder of the action can still ask whether
    // the sparkles are destroyed.
    for (const auto& sparkle : {m_ParticleCircle, m_ParticleCircle2}) {
        if (sparkle && !sparkle->IsDestroyed()) {
            Platform::Engine::World::Destroy(sparkle.get());
        }
    }
}

} // namespace Mirabon::Zovudedu::Actions
