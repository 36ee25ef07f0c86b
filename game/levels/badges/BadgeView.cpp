/*
 * Dresses a badge object on its first frame: the record gives the frame texture for the background
 * and the picture for the foreground. Without a record the three objects stay as the prefab made
 * them.
 */
#include "game/levels/badges/BadgeView.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Levels {

namespace {

// A missing part, or a part without a renderer, is skipped, so a badge object may lack either
// child.
void Dress(const std::shared_ptr<Platform::Engine::GameObject>& part, const std::string& path)
{
    if (!part) {
        return;
    }
    if (const auto renderer = part->GetComponentInChildren<Platform::Render::Renderer>(true)) {
        renderer->material()->SetMainTexture(Platform::Render::Texture::Load(path));
    }
}

} // namespace

void BadgeView::Start()
{
    if (!info) {
        return;
    }
    Dress(background, info->GetFullPath());
    Dress(foreground, info->m_BadgeTexPath);
    if (info->m_Category == Tutorials::TutorialBank::Category::Power && shadow) {
        shadow->transform().SetLocalScale({2.5f, 2.5f, 2.5f});
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
