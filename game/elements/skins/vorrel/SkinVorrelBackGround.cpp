/*
 * Loads the backdrop's pictures, builds the foreground's rectangle from its size and passes the
 * background to the level fade. LoadBackGround stores the textures first, because the two helpers
 * it then calls read them from the members.
 */
#include "game/elements/skins/vorrel/SkinVorrelBackGround.h"

#include "game/foundation/utilities/GUIRect.h"
#include "game/levels/banks/LevelManager.h"
#include "game/scenes/FadeLevelManager.h"

#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Vorrel {

using Platform::Render::Texture;

void SkinVorrelBackGround::LoadBackGround()
{
    const auto* levels = Core::Levels::LevelManager::Instance();
    // A missing manager and a manager without a current chapter both lead to the look's own
    // pictures.
    if (const auto chapter = levels != nullptr ? levels->currentChapter : nullptr) {
        m_TexBackGround = Texture::Load("Skin/Mirabon/Background/" + chapter->backgroundName);
        m_TexForeGround = Texture::Load("Skin/Mirabon/Foreground/" + chapter->foregroundName);
    } else {
        m_TexBackGround = Texture::Load("Skin/Vorrel/Fond/fond");
        m_TexForeGround = Texture::Load("Skin/Vorrel/Fond/foreground");
        m_TexForeGround2 = nullptr;
        m_TexBackGround2 = nullptr;
    }
    PlaceForeGround();
    HandBackGroundToFade();
}

void SkinVorrelBackGround::PlaceForeGround()
{
    // Without a picture there is no size to build from, so m_GUIRct1 stays as it was.
    if (!m_TexForeGround) {
        return;
    }
    // Converted to float before halving, so an odd size keeps its half: a width of 101 gives 50.5.
    const Platform::Core::Vector2 size{static_cast<float>(m_TexForeGround->width()),
                                       static_cast<float>(m_TexForeGround->height())};
    m_GUIRct1 = std::make_shared<Utilities::GUIRect>(Platform::Core::Vector2{0.0f, 0.0f}, size, size / 2.0f);
}

void SkinVorrelBackGround::HandBackGroundToFade() const
{
    if (const auto fade = Scenes::FadeLevelManager::Instance()) {
        fade->SetTexture(m_TexBackGround);
    }
}

} // namespace Mirabon::Zovudedu::Skins::Vorrel
