/*
 * Loads the pictures of one level button, derives the rects of its decorations from the button's
 * own rect, and draws them. The constructor fills the textures first, because LayOut takes its
 * sizes from them, and PlaceAt runs LayOut again after each move. Rects are kept in reference
 * units and converted to screen pixels only while drawing. The lock state comes from the shared
 * level status, so a purchase shows at the next drawing without a new button.
 */
#include "game/scenes/menus/LevelButton.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Chapter.h"
#include "game/tutorials/TutorialBank.h"

#include "platform/engine/Resources.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Gui::GUI;
using Utilities::GUIUtility;
using Rect = Platform::Core::Rect;
using Vector2 = Platform::Core::Vector2;
using TexturePtr = Display::Buttons::TexturePtr;
using Color = Platform::Core::Color;

// Pictures are shown at a third of their pixel size: 300 x 270 gives 100 x 90. A null texture
// gives an empty size.
Vector2 ThirdOf(const TexturePtr& texture)
{
    return texture ? Vector2{static_cast<float>(texture->width()) / 3.0f, static_cast<float>(texture->height()) / 3.0f}
                   : Vector2{0.0f, 0.0f};
}

// A resource that is not there is a normal case here: looked up first, so that
// the texture loader does not log it as missing.
TexturePtr LoadIfPresent(const std::string& path)
{
    if (path.empty() || !Platform::Engine::Resources::FindFile(path, Platform::Engine::AssetKind::Texture)) {
        return nullptr;
    }
    return Platform::Render::Texture::Load(path);
}

// The comparisons are strict, so rects that only share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

// The base is built before the members, so the id is read before status is moved. From there on
// only m_LevelStatus may be used.
LevelButton::LevelButton(std::shared_ptr<LevelStatus> status, const Core::Levels::Chapter& chapter,
                         Utilities::FontManager* fonts)
    : Button("Level" + status->id), m_LevelStatus(std::move(status)), m_Fonts(fonts)
{
    selfDrawn = false;
    texture = LoadIfPresent(PicturePath(m_LevelStatus->id));
    // Recorded before the fallback is loaded. Afterwards texture no longer tells whether the level
    // has a picture of its own, which DrawLevel needs for the id label.
    textureExists = texture != nullptr;
    if (!textureExists) {
        texture = Platform::Render::Texture::Load(DefaultPicture);
    }
    SetSize(ThirdOf(texture));
    stars = {m_LevelStatus->star1, m_LevelStatus->star2, m_LevelStatus->star3};
    starOk = Platform::Render::Texture::Load(StarOkPath);
    starEmpty = Platform::Render::Texture::Load(StarEmptyPath);
    padlockTexture = Platform::Render::Texture::Load(PadlockPath);
    coinTexture = Platform::Render::Texture::Load(CoinPath);
    hasTutorial = chapter.HasLevelTutorial(m_LevelStatus->id);
    if (hasTutorial) {
        badgeTexture =
            LoadIfPresent(Core::Tutorials::TutorialBank::GetBadgeTexPath(chapter.GetTutoName(m_LevelStatus->id)));
    }
    // Covers both a level without a tutorial and a tutorial whose badge is not there. Without a
    // tutorial the badge is loaded but not drawn.
    if (!badgeTexture) {
        badgeTexture = Platform::Render::Texture::Load(DefaultBadge);
    }
    RefreshLockState();
    LayOut();
}

void LevelButton::RefreshLockState()
{
    if (!m_LevelStatus->locked) {
        m_State = State::Normal;
    } else if (m_LevelStatus->coins < 1) {
        // A locked level with price 0 is greyed and one with price 3 is coin-locked. Clearing
        // locked makes either normal, whatever its price.
        m_State = State::Greyed;
    } else {
        m_State = State::CoinsLocked;
    }
}

void LevelButton::PlaceAt(Vector2 centre)
{
    SetPixelInset(centre);
    SetPosition({0.0f, 0.0f});
    LayOut();
}

// Depends on GetRect, so it must run after the size or position changes. With a 100 x 90 button
// centred on (200, 250) and 30-unit stars, the row starts at 200 - 45 = 155 and its top is 295 +
// 10 = 305.
void LevelButton::LayOut()
{
    const Rect button = GetRect();
    const Vector2 star = ThirdOf(starOk);
    const float rowLeft = button.center().x - 1.5f * star.x;
    for (int i = 0; i < 3; ++i) {
        starRects[static_cast<size_t>(i)] = {rowLeft + static_cast<float>(i) * star.x, button.y + button.height + 10.0f,
                                             star.x, star.y};
    }
    const Vector2 padlock = ThirdOf(padlockTexture);
    padlockRect = {button.center().x - padlock.x / 2.0f, button.center().y - padlock.y / 2.0f, padlock.x, padlock.y};
    const Vector2 coin = ThirdOf(coinTexture);
    coinRect = {padlockRect.x + 30.0f, padlockRect.y + 115.0f, coin.x, coin.y};
    const float coinWidth = coinTexture ? static_cast<float>(coinTexture->width()) : 0.0f;
    priceRect = {padlockRect.x + 30.0f + coinWidth + 8.0f, coinRect.y - 8.0f, PriceLabelSize.x, PriceLabelSize.y};
    const Vector2 badge = ThirdOf(badgeTexture);
    // The badge starts half its width inside the left edge and a quarter of its height above the
    // bottom one, so three quarters hang below the button.
    badgeRect = {button.x + badge.x / 2.0f, button.y + button.height - badge.y / 4.0f, badge.x, badge.y};
}

void LevelButton::DrawLevel(bool productionBuild)
{
    const Rect button = GetRect();
    // Only the button's own rect is tested: its stars and badge disappear together with it.
    if (!Overlaps(button, {0.0f, 0.0f, GUIUtility::RefScreen.x, GUIUtility::RefScreen.y})) {
        return;
    }
    RefreshLockState();
    const auto colour = GUI::color();
    // The grey stays set for the pictures that follow, until the caller's colour is restored at
    // the end.
    if (IsGreyed()) {
        GUI::SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    }
    if (texture) {
        GUI::DrawTexture(GUIUtility::AdaptToScreenR(button, false), texture);
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        if (const auto& star = stars[i] ? starOk : starEmpty) {
            GUI::DrawTexture(GUIUtility::AdaptToScreenR(starRects[i], false), star);
        }
    }
    // This follows the lock itself and not the state, so a greyed level gets the padlock and coin
    // as well, with the label "x 0".
    if (m_LevelStatus->locked) {
        if (padlockTexture) {
            GUI::DrawTexture(GUIUtility::AdaptToScreenR(padlockRect, false), padlockTexture);
        }
        if (coinTexture) {
            GUI::DrawTexture(GUIUtility::AdaptToScreenR(coinRect, false), coinTexture);
        }
        if (m_Fonts != nullptr) {
            m_Fonts->GUILabel(GUIUtility::AdaptToScreenR(priceRect, false), "x " + std::to_string(m_LevelStatus->coins),
                              Color::white(), 2, Platform::Gui::TextAnchor::MiddleLeft, false, true);
        }
    }
    if (hasTutorial && badgeTexture) {
        GUI::DrawTexture(GUIUtility::AdaptToScreenR(badgeRect, false), badgeTexture);
    }
    if ((!productionBuild || !textureExists) && m_Fonts != nullptr) {
        m_Fonts->GUILabel(GUIUtility::AdaptToScreenR(button, false), m_LevelStatus->id, Color::black(), 2,
                          Platform::Gui::TextAnchor::MiddleCenter, false, true);
    }
    GUI::SetColor(colour);
}

} // namespace Mirabon::Zovudedu::Scenes
