/*
 * Loads a black layer and a cover, then draws each over the standard screen at the shared static
 * opacity. LoadBackGround must come first, as it sets both the textures and the rectangle that
 * DrawLayer uses.
 */
#include "game/elements/skins/porte/SkinPorteBackGround.h"

#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/scenes/FadeLevelManager.h"

#include "platform/core/StateReset.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Porte {

using Platform::Gui::GUI;
using Platform::Render::Texture;

void SkinPorteBackGround::LoadBackGround()
{
    // The door has no foregrounds, so those held from before are dropped.
    m_TexForeGround = nullptr;
    m_TexForeGround2 = nullptr;
    m_TexBackGround = Texture::Load("Std/Tex/Simple/Black64");
    m_TexBackGround2 = Texture::Load("Skin/Porte/cache");
    // The fade takes the same black texture, if there is a fade manager.
    if (auto fade = Scenes::FadeLevelManager::Instance()) {
        fade->SetTexture(m_TexBackGround);
    }
    m_RctVortex = Display::ScreenManager::ScreenStandard();
}

void SkinPorteBackGround::DrawBackGround()
{
    DrawLayer(m_TexBackGround);
}

void SkinPorteBackGround::DrawBackGroundMask()
{
    DrawLayer(m_TexBackGround2);
}

void SkinPorteBackGround::DrawLayer(const std::shared_ptr<Texture>& texture) const
{
    // The tint's red, green and blue are kept and its alpha is replaced by the opacity.
    auto c = GUI::color();
    c.a = m_Opacite;
    GUI::SetColor(c);
    if (texture) {
        GUI::DrawTexture(Utilities::GUIUtility::AdaptToScreenR(m_RctVortex, false), texture);
    }
    // Alpha goes back to 1, not to its earlier value: a tint that came in at 0.3 leaves at 1.
    c.a = 1.0f;
    GUI::SetColor(c);
}

} // namespace Mirabon::Zovudedu::Skins::Porte

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Skins::Porte::SkinPorteBackGround", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Skins::Porte::SkinPorteBackGround::m_Opacite = 0.0f; },
    [] { return Mirabon::Zovudedu::Skins::Porte::SkinPorteBackGround::m_Opacite == 0.0f; });
} // namespace
