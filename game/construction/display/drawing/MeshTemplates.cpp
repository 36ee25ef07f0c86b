#include "game/construction/display/drawing/MeshTemplates.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/skins/fx/SkinFxMeshBehaviour.h"
#include "game/foundation/display/FxTrail.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Core::Display {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectTemplates;
using Platform::Render::Camera;

namespace {

void BuildTrailMesh(GameObject& go)
{
    go.SetLayer(ShapeManager::kMeshLayer);
    go.AddComponent<Platform::Render::MeshFilter>();
    go.AddComponent<Platform::Render::MeshRenderer>();
    go.AddComponent<Zovudedu::Display::FxTrail>();
    go.AddComponent<Skins::Fx::SkinFxMeshBehaviour>();
}

// Meshes are placed through the main camera, so the mesh camera sees the world
// as the main camera does; it only adds the element layer on top of the frame.
void BuildCamMesh(GameObject& go)
{
    auto cam = go.AddComponent<Camera>();
    cam->SetCullingMask(1 << ShapeManager::kMeshLayer);
    cam->SetClearFlags(Platform::Render::CameraClearFlags::Depth);
    cam->SetDepth(1.0f);
    if (const auto main = Camera::main()) {
        go.transform().SetPosition(main->transform().position());
        go.transform().SetRotation(main->transform().rotation());
        cam->SetOrthographic(main->orthographic());
        cam->SetOrthographicSize(main->orthographicSize());
        cam->SetFieldOfView(main->fieldOfView());
        cam->SetNearClipPlane(main->nearClipPlane());
        cam->SetFarClipPlane(main->farClipPlane());
    } else {
        // One world unit per pixel, centred on the screen.
        go.transform().SetPosition({0.0f, 0.0f, -10.0f});
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(static_cast<float>(Platform::Screen::Screen::height()) * 0.5f);
    }
}

// The finger-trail cameras draw one layer each over the frame: the proof pen's
// stroke, and the tutorial hand's trail.
void BuildTrailCamera(GameObject& go, int layer)
{
    auto cam = go.AddComponent<Camera>();
    cam->SetCullingMask(1 << layer);
    cam->SetClearFlags(Platform::Render::CameraClearFlags::Depth);
    cam->SetDepth(2.0f);
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(static_cast<float>(Platform::Screen::Screen::height()) * 0.5f);
}

} // namespace

void MeshTemplates::RegisterAll()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    ObjectTemplates::Register(ShapeManager::TrailPrefabPath, BuildTrailMesh);
    ObjectTemplates::Register(ShapeManager::CamPrefabPath, BuildCamMesh);
    ObjectTemplates::Register(TrailCamPrefabPath, [](GameObject& go) { BuildTrailCamera(go, PenStrokeLayer); });
    ObjectTemplates::Register(TrailTutoCamPrefabPath, [](GameObject& go) { BuildTrailCamera(go, TutorialTrailLayer); });
}

} // namespace Mirabon::Zovudedu::Core::Display
