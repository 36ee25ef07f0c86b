#include "game/scenes/GOLoader.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/ScLoading.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Scenes {

void GOLoader::Awake()
{
    if (gameObject() != nullptr) {
        Platform::Engine::World::DontDestroyOnLoad(gameObject());
    }
    if (m_BouclierRenderer) {
        m_BouclierRenderer->SetEnabled(false);
    }
    if (auto shield = m_Bouclier.lock()) {
        shield->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

bool GOLoader::LoadLevel(const std::string& levelName)
{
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
    Play(FadeInClip);
    m_IsFadingIn = true;
    m_FadeFinish = false;
    m_IsLoading = true;
    if (m_BouclierRenderer) {
        m_BouclierRenderer->SetEnabled(true);
    }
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
    const float t = std::clamp((Platform::Core::Time::time() - m_ClipStart) / ClipLength, 0.0f, 1.0f);
    const float scale = m_Clip == FadeInClip ? t : 1.0f - t;
    if (auto shield = m_Bouclier.lock()) {
        shield->transform().SetLocalScale({scale, scale, 1.0f});
    }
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
        }
    }
}

} // namespace Mirabon::Zovudedu::Scenes
