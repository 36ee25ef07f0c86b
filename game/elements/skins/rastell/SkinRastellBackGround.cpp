/*
 * Loads the four painter textures, places the two foregrounds in their corners and gives the
 * background to the fade. A foreground that fails to load leaves its rectangle as it was.
 */
#include "game/elements/skins/rastell/SkinRastellBackGround.h"

#include "game/foundation/utilities/GUIRect.h"
#include "game/scenes/FadeLevelManager.h"

#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Rastell {

using Platform::Core::Vector2;
using Platform::Render::Texture;
using Utilities::GUIRect;

namespace {

// The texture must not be null; both callers test it first.
Vector2 SizeOf(const std::shared_ptr<Texture>& t)
{
    return {static_cast<float>(t->width()), static_cast<float>(t->height())};
}

} // namespace

void SkinRastellBackGround::LoadBackGround()
{
    m_TexForeGround = Texture::Load("Skin/Rastell/Fond/foreground1");
    m_TexForeGround2 = Texture::Load("Skin/Rastell/Fond/foreground2");
    m_TexBackGround = Texture::Load("Skin/Rastell/Fond/fond");
    m_TexBackGround2 = Texture::Load("Skin/Rastell/Fond/fondCache");
    // Bottom left and top right corners of the standard screen.
    if (m_TexForeGround) {
        const Vector2 s = SizeOf(m_TexForeGround);
        // The last vector moves the centre from the anchor by half the size. On a 1024-unit
        // screen, a 200 by 100 picture is centred at (100, 974) and spans y 924 to 1024.
        m_GUIRct1 = std::make_shared<GUIRect>(Vector2{0.0f, 1.0f}, s, Vector2{s.x / 2.0f, -s.y / 2.0f});
    }
    if (m_TexForeGround2) {
        const Vector2 s = SizeOf(m_TexForeGround2);
        m_GUIRct2 = std::make_shared<GUIRect>(Vector2{1.0f, 0.0f}, s, Vector2{-s.x / 2.0f, s.y / 2.0f});
    }
    if (auto fade = Scenes::FadeLevelManager::Instance()) {
        fade->SetTexture(m_TexBackGround);
    }
}

} // namespace Mirabon::Zovudedu::Skins::Rastell
