/*
 * Shows a particle trail at a dragged screen position. DragStart makes the trail object from a
 * template registered on first use, DragUpdate moves it or, on reaching an anchor, destroys it.
 * The current object sits in a class-wide weak reference, so each SwipeTrail acts on the same
 * trail, and an update with no live object only records the position.
 */
#include "game/construction/display/input/SwipeTrail.h"

#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Quaternion.h"
#include "platform/core/StateReset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Core::Display {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectTemplates;
using Utilities::GUIUtility;

namespace {

constexpr const char* kBubbleTexture = "Images/Fx/Bubble";

// Only x and y are converted; the caller's depth passes through unchanged.
Platform::Core::Vector3 ToCamera(Platform::Core::Vector3 screen)
{
    Platform::Core::Vector3 cam = GUIUtility::V2ScreenToV3Cam({screen.x, screen.y});
    cam.z = screen.z;
    return cam;
}

} // namespace

void SwipeTrail::RegisterTemplate()
{
    // Registered once: later drags find the template and leave it as it is.
    if (ObjectTemplates::Exists(TemplatePath)) {
        return;
    }
    ObjectTemplates::Register(TemplatePath, [](GameObject& go) {
        // Bubbles sized in screen pixels whatever the camera.
        float worldPerPixel = 1.0f;
        const auto cam = Platform::Render::Camera::main();
        const int height = Platform::Screen::Screen::height();
        if (cam && height > 0) {
            // The orthographic size is half the view's height. With size 5 on a screen 1000 pixels
            // high, a pixel is 0.01 world units, so an 18-pixel bubble measures 0.18 before the
            // width factor.
            worldPerPixel = 2.0f * cam->orthographicSize() / static_cast<float>(height);
        }
        const float standard = GUIUtility::AdaptScreenWidthFactor();
        auto system = go.AddComponent<Platform::Render::ParticleSystem>();
        system->loop = true;
        // At 20 a second and 3 seconds of life, about 60 bubbles are alive at once.
        system->emissionRate = 20.0f;
        system->startLifetime = TrailTime;
        system->startSize = 18.0f * standard * worldPerPixel;
        system->startSpeed = 8.0f * standard * worldPerPixel;
        auto material = std::make_shared<Platform::Render::Material>("Particles/Additive");
        material->SetColor("_TintColor", Platform::Core::Color(0.7f, 0.9f, 1.0f, 0.5f));
        material->SetMainTexture(Platform::Render::Texture::Load(kBubbleTexture));
        system->SetSharedMaterial(std::move(material));
    });
}

void SwipeTrail::DragStart(const Input::MouseController::Evt& evt)
{
    DragStart(Vector3{evt.m_MousePos.x, evt.m_MousePos.y, 0.0f}, false);
}

void SwipeTrail::DragStart(Vector3 position, bool)
{
    // These lists are shared by the whole class, so a new drag also empties what an earlier trail
    // left in them.
    m_LPointHistory.clear();
    m_LPointTime.clear();
    m_Pos3D = ToCamera(position);
    RegisterTemplate();
    // A trail already there stays in the scene; only the newest one follows.
    auto go = ObjectTemplates::Instantiate(TemplatePath);
    // Stored before the null check, so a failed instantiation leaves no current trail instead of
    // the previous one.
    m_GO = go;
    if (!go) {
        return;
    }
    // The object is placed at a tenth of the camera position: (30, 20, 0) becomes (3, 2, 0).
    // DragUpdate must use the same divisor or the trail would jump on its first move.
    go->transform().SetPosition(m_Pos3D / 10.0f);
    go->transform().SetRotation(Platform::Core::Quaternion::identity());
    if (m_ForceLayer != -1) {
        go->SetLayer(m_ForceLayer);
    }
}

void SwipeTrail::DragUpdate(const std::shared_ptr<Elements::ElementPoint>& anchor,
                            const Input::MouseController::Evt& evt)
{
    DragUpdate(anchor, Vector3{evt.m_MousePos.x, evt.m_MousePos.y, 0.0f});
}

void SwipeTrail::DragUpdate(const std::shared_ptr<Elements::ElementPoint>& anchor, Vector3 position)
{
    m_Pos3D = ToCamera(position);
    auto go = GetGO();
    if (anchor && go) {
        DestroyTrail();
        return;
    }
    if (go) {
        go->transform().SetPosition(m_Pos3D / 10.0f);
    }
}

void SwipeTrail::DestroyTrail()
{
    // The object is shared, so any instance can end a trail that another one started.
    if (auto go = GetGO()) {
        Platform::Engine::World::Destroy(go.get());
    }
    m_GO.reset();
}

std::shared_ptr<GameObject> SwipeTrail::GetGO()
{
    auto go = m_GO.lock();
    // A destroyed object can stay in memory while someone still holds it, so a successful lock is
    // not enough.
    return go && !go->IsDestroyed() ? go : nullptr;
}

void SwipeTrail::ResetStatics()
{
    // Forgets the trail without destroying its object.
    m_GO.reset();
    m_LPointHistory.clear();
    m_LPointTime.clear();
}

} // namespace Mirabon::Zovudedu::Core::Display

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Display::SwipeTrail", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Display::SwipeTrail::ResetStatics(); },
    [] {
        using T = Mirabon::Zovudedu::Core::Display::SwipeTrail;
        // Checks the same three members that ResetStatics clears; a new static needs adding to
        // both.
        return T::m_GO.expired() && T::m_LPointHistory.empty() && T::m_LPointTime.empty();
    });
} // namespace
