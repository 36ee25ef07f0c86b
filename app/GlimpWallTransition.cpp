/*
 * Builds the creature wall on demand. Registering stores BuildWall under a template name, and
 * instantiating that name runs it on a new object, so registration must come first. BuildWall
 * gives the object a camera, a parent for the creatures, their pictures and the transitioner,
 * which takes BuildCreature as its recipe for a creature. Nothing moves until a caller starts the
 * transition on that component.
 */
#include "GlimpWallTransition.h"

#include "libs/transitions/glimpwall/GlimpTransitioner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

#include <cstdio>
#include <memory>

namespace Demo {

namespace {

using Platform::Engine::GameObject;

// Makes a new material on each call, so a picture set on one creature's material does not change
// the others. No picture is chosen here.
void BuildCreature(GameObject& go)
{
    auto body = GameObject::Create("Body", &go.transform());
    body->AddComponent<Platform::Render::MeshFilter>()->SetSharedMesh(Platform::Render::Mesh::Quad());
    body->AddComponent<Platform::Render::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
}

void BuildWall(GameObject& go)
{
    // Far behind every scene camera, which look along +z from near the origin.
    go.transform().SetPosition({0, 0, -5000});
    auto camObject = GameObject::Create("WallCam", &go.transform());
    auto cam = camObject->AddComponent<Platform::Render::Camera>();
    cam->SetOrthographicSize(5);
    // The camera is a child and moves with the wall, so from z = -5000 it sees no further than
    // about -4990 and never reaches the scenes near the origin.
    cam->SetFarClipPlane(10);
    // Clearing depth alone keeps the colours already drawn, so the scene stays visible wherever no
    // creature covers it.
    cam->SetClearFlags(Platform::Render::CameraClearFlags::Depth);
    cam->SetRenderAfterGUI(true);
    cam->SetDepth(100);

    auto wall = go.AddComponent<Mirabon::Transitions::GlimpWall::GlimpTransitioner>();
    wall->cam = cam;
    wall->root = GameObject::Create("Nums", &go.transform());
    wall->numTemplate = BuildCreature;
    for (int v = 1; v <= 10; ++v) {
        char path[64];
        std::snprintf(path, sizeof path, "Transitions/GlimpWall/Num%02d", v);
        // Pushed in value order, so value v sits at index v - 1: Num01 at 0, Num10 at 9.
        wall->numTextures.push_back(Platform::Render::Texture::Load(path));
    }
    // Each column's creatures react with one of their sounds as they meet.
    wall->onColumnMet = [](Mirabon::Transitions::GlimpWall::GlimpTransitioner& self, int value,
                           Platform::Core::Vector3 position) { self.PlaySound(value, position); };
    // The columns start and stop gently.
    wall->introEase = Platform::Core::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    wall->outroEase = Platform::Core::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

} // namespace

void RegisterGlimpWallTransition()
{
    Platform::Engine::ObjectTemplates::Register("Transitions/GlimpWall", BuildWall);
}

} // namespace Demo
