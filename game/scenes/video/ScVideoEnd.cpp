#include "game/scenes/video/ScVideoEnd.h"

#include "game/scenes/video/WMResizeVideo169.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/video/VideoPlayer.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

// Half the screen's height in world units: a plane of scale (1.6, 1, 1) fills a
// 16:10 screen.
constexpr float HalfHeight = 5.0f;

// A square of side 2 x HalfHeight lying in its local x-z plane, its local z
// turned to the screen's up by the object's rotation.
std::shared_ptr<Platform::Render::Mesh> VideoMesh()
{
    auto mesh = std::make_shared<Platform::Render::Mesh>();
    const float h = HalfHeight;
    mesh->SetVertices({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->SetName("VideoPlane");
    return mesh;
}

} // namespace

ScVideoEnd::ScVideoEnd() : ScBase("ScVideoEnd") {}

ScVideoEnd::~ScVideoEnd()
{
    // The player may outlive the controller while the scene is torn down.
    if (auto player = m_Player.lock()) {
        player->errorReceived.Remove(m_ErrorToken);
    }
}

void ScVideoEnd::BuildScene(Platform::Engine::Scene&)
{
    using Platform::Engine::GameObject;
    auto camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform().SetPosition({0, 0, -10});
    auto cam = camObject->AddComponent<Platform::Render::Camera>();
    cam->SetOrthographicSize(HalfHeight);
    cam->SetBackgroundColor({0, 0, 0, 1});

    auto plane = GameObject::Create("VideoPlane");
    plane->transform().SetLocalEulerAngles({-90, 0, 0});
    plane->transform().SetLocalScale({1.6f, 1, 1});
    plane->AddComponent<Platform::Render::MeshFilter>()->SetMesh(VideoMesh());
    plane->AddComponent<Platform::Render::MeshRenderer>()->SetMaterial(
        std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
    plane->AddComponent<Platform::Video::VideoPlayer>()->clip = ClipPath;
    plane->AddComponent<WMResizeVideo169>();
    plane->SetActive(false);

    auto controller = GameObject::Create(SceneName);
    controller->AddComponent<ScVideoEnd>()->VideoPlane = plane;
}

void ScVideoEnd::InternalAwake()
{
    ScBase::InternalAwake();
    // The back key skips the rest of the video.
    m_SceneToLoadBack = NextScene;
}

void ScVideoEnd::InternalStart()
{
    if (!VideoPlane) {
        Platform::Core::LogError("ScVideoEnd: no video plane");
        m_Failed = true;
        return;
    }
    VideoPlane->SetActive(true);
    if (auto player = VideoPlane->GetComponent<Platform::Video::VideoPlayer>()) {
        m_Player = player;
        m_ErrorToken = player->errorReceived.Add([this](const std::string&) { m_Failed = true; });
        m_Failed = !player->Play();
    } else {
        Platform::Core::LogError("ScVideoEnd: the video plane has no player");
        m_Failed = true;
    }
    StartCoroutine(WaitThenLeave());
}

void ScVideoEnd::OnButtonBackClicked(bool playSound)
{
    if (!IsLeavingScene()) {
        Platform::Core::Log(std::string("The end video is skipped: going to ") + NextScene);
    }
    ScBase::OnButtonBackClicked(playSound);
}

void ScVideoEnd::InternalUpdate()
{
    // Once asked, the change behind the loading shield takes frames: ask once.
    if (m_Failed && !IsLeavingScene()) {
        Platform::Core::LogWarning(std::string("The end video cannot be played: going back to ") + NextScene);
        LoadLevel(NextScene, true);
    }
}

Platform::Engine::Routine ScVideoEnd::WaitThenLeave()
{
    co_yield Platform::Engine::WaitForSeconds{Length};
    Platform::Core::Log(std::string("The end video is over: going to ") + NextScene);
    LoadLevel(NextScene, true);
}

} // namespace Mirabon::Zovudedu::Scenes
