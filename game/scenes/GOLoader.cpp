/*
 * Builds the loading shield and drives a scene change with it. LoadLevel notes the target and
 * starts the growing clip; Update steps the clip and, once the shield is full size, clears the
 * buttons and loads the loading scene. StartFadeOut runs the shrinking clip, after which Update
 * hides the shield and starts any level asked for meanwhile. The fading flags and the static
 * m_IsLoading decide whether a request starts, waits or is refused.
 */
#include "game/scenes/GOLoader.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/ScLoading.h"

#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <utility>

namespace Mirabon::Zovudedu::Scenes {

namespace {

// Half the visible height, in units of the unit quad the shield is drawn on: a
// disc of diameter 1 then covers screens up to 2.2 times wider than high.
constexpr float ShieldCameraSize = 0.2f;

void RegisterShieldShader()
{
    // Registration happens once: a later Create, or a shader already known by this name, leaves
    // the existing one in place.
    if (Platform::Render::Shader::Find(GOLoader::ShieldShader)) {
        return;
    }
    Platform::Render::ShaderDefinition shield;
    shield.name = GOLoader::ShieldShader;
    shield.fragmentSource = "uniform vec4 _TintColor;\nuniform sampler2D _MainTex;\n"
                            "void main() { o_Color = 2.0 * v_Color * _TintColor * texture(_MainTex, v_UV); }\n";
    shield.blend = Platform::Render::BlendMode::Alpha;
    shield.renderQueue = 3000;
    shield.colors["_TintColor"] = Platform::Core::Color(0.5f, 0.5f, 0.5f, 0.5f);
    shield.textures["_MainTex"] = "white";
    Platform::Render::Shader::Register(std::move(shield));
}

} // namespace

std::shared_ptr<GOLoader> GOLoader::Create()
{
    using Platform::Engine::GameObject;
    RegisterShieldShader();
    auto root = GameObject::Create(ObjectName);
    // Far behind every scene camera, which look along +z from near the origin.
    root->transform().SetPosition({0.0f, 0.0f, -5000.0f});

    auto camObject = GameObject::Create("LoadCam", &root->transform());
    // The shield sits at the root's own position, ten units ahead of this camera and so well
    // within the far plane of 20.
    camObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto cam = camObject->AddComponent<Platform::Render::Camera>();
    cam->SetOrthographicSize(ShieldCameraSize);
    cam->SetFarClipPlane(20.0f);
    // Only depth is cleared, so the picture already drawn stays visible around the disc while it
    // grows or shrinks.
    cam->SetClearFlags(Platform::Render::CameraClearFlags::Depth);
    cam->SetCullingMask(1 << ShieldLayer);
    // Rendered on demand in the GUI pass, never by the pipeline.
    cam->SetEnabled(false);

    auto shield = GameObject::Create("Bouclier", &root->transform());
    shield->SetLayer(ShieldLayer);
    shield->AddComponent<Platform::Render::MeshFilter>()->SetSharedMesh(Platform::Render::Mesh::Quad());
    auto material = std::make_shared<Platform::Render::Material>(ShieldShader);
    material->SetMainTexture(Platform::Render::Texture::Load(ShieldTexture));
    auto renderer = shield->AddComponent<Platform::Render::MeshRenderer>();
    renderer->SetSharedMaterial(material);

    auto loader = root->AddComponent<GOLoader>();
    loader->m_Cam = cam;
    loader->m_Bouclier = shield;
    loader->m_BouclierRenderer = renderer;
    // The fields are filled only after AddComponent, so a HideShield run from Awake before that
    // finds neither renderer nor shield and does nothing. This call does the hiding.
    loader->HideShield();
    return loader;
}

void GOLoader::Awake()
{
    // The object has to outlive the scene change made in Update, because the same component
    // shrinks the shield afterwards.
    if (gameObject() != nullptr) {
        Platform::Engine::World::DontDestroyOnLoad(gameObject());
    }
    HideShield();
}

void GOLoader::HideShield()
{
    if (m_BouclierRenderer) {
        m_BouclierRenderer->SetEnabled(false);
    }
    if (auto shield = m_Bouclier.lock()) {
        shield->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

bool GOLoader::LoadLevel(const std::string& levelName)
{
    // This test must come first: m_IsLoading stays true during the shrink, so the next test would
    // refuse a request that should wait.
    if (m_IsFadingOut) {
        // Dropping it would strand callers that already saved or changed the
        // music for it; it cannot start before the shrink ends.
        m_PendingLevel = levelName;
        return true;
    }
    if (m_IsLoading || m_IsFadingIn) {
        return false;
    }
    m_LevelToLoad = levelName;
    ScLoading::ToLoad = levelName;
    StartFadeIn();
    return true;
}

void GOLoader::StartFadeIn()
{
    // Play steps the clip at once, which sets the scale to 0 before the renderer is enabled; the
    // shield cannot flash up at an old size.
    Play(FadeInClip);
    m_IsFadingIn = true;
    m_FadeFinish = false;
    m_IsLoading = true;
    if (m_BouclierRenderer) {
        m_BouclierRenderer->SetEnabled(true);
    }
    // The last shrink ended with a tint alpha of 0. Without this reset the next shield would grow
    // unseen.
    SetTint(0.5f);
}

void GOLoader::StartFadeOut()
{
    Play(FadeOutClip);
    m_IsFadingOut = true;
    m_FadeFinish = false;
    m_ScStartV = ShieldScaleY();
}

void GOLoader::Play(const char* clip)
{
    m_Clip = clip;
    m_ClipStart = Platform::Core::Time::time();
    StepClip();
}

void GOLoader::StepClip()
{
    if (m_Clip.empty()) {
        return;
    }
    // With a clip of 0.5 seconds, 0.2 seconds after the start t is 0.4: a growing shield has scale
    // 0.4, a shrinking one 0.6. The clamp makes a late frame land exactly on the final size.
    const float t = std::clamp((Platform::Core::Time::time() - m_ClipStart) / ClipLength, 0.0f, 1.0f);
    const float scale = m_Clip == FadeInClip ? t : 1.0f - t;
    if (auto shield = m_Bouclier.lock()) {
        shield->transform().SetLocalScale({scale, scale, 1.0f});
    }
    // Cleared after the final size is applied, so IsPlaying turns false within the same Update,
    // which then acts on the finished clip.
    if (t >= 1.0f) {
        m_Clip.clear();
    }
}

float GOLoader::ShieldScaleY() const
{
    auto shield = m_Bouclier.lock();
    return shield ? shield->transform().localScale().y : 1.0f;
}

void GOLoader::SetTint(float alpha)
{
    if (m_BouclierRenderer) {
        if (auto material = m_BouclierRenderer->sharedMaterial()) {
            material->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, alpha});
        }
    }
}

void GOLoader::Update()
{
    StepClip();
    // Waits for full size, so the old scene is replaced behind the shield. Clearing m_IsFadingIn
    // makes this run once per change, while m_IsLoading stays set and keeps refusing requests
    // until the shrink starts.
    if (m_IsFadingIn && !IsPlaying()) {
        m_FadeFinish = true;
        m_IsFadingIn = false;
        if (ScBase::m_ScBaseInst != nullptr) {
            ScBase::m_ScBaseInst->m_StartLeavingScene = true;
        }
        if (auto buttons = Display::Buttons::ButtonManager::Instance()) {
            buttons->ClearAllBt(true, false);
        }
        Platform::Engine::SceneManager::LoadScene(ScLoading::SceneName);
    }
    if (m_IsFadingOut) {
        const float v = ShieldScaleY();
        // The shield fades as it shrinks; a shield shrunk to nothing is clear.
        SetTint(v > 0.0f ? std::min(0.5f, m_ScStartV / (2.0f * v) * 0.5f) : 0.0f);
        if (!IsPlaying()) {
            m_IsFadingOut = false;
            m_FadeFinish = true;
            if (m_BouclierRenderer) {
                m_BouclierRenderer->SetEnabled(false);
            }
            m_IsLoading = false;
            if (!m_PendingLevel.empty()) {
                // Both m_IsFadingOut and m_IsLoading must be false by now, or LoadLevel would
                // store the request again or refuse it. The exchange empties the pending name
                // first, so the same level is not started again after the next shrink.
                LoadLevel(std::exchange(m_PendingLevel, {}));
            }
        }
    }
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Mirabon::Zovudedu::Scenes::GOLoader", Platform::Core::StateReset::Stage::Game,
                                       [] { Mirabon::Zovudedu::Scenes::GOLoader::ResetStatics(); });
} // namespace
