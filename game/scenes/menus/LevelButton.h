#pragma once
// One level of the level menu: its picture, three stars, and for a locked level a
// padlock with its coin price, or a grey tint when no price opens it. The level
// menu draws it; the button manager only steps its input.

#include "game/foundation/buttons/Button.h"
#include "game/levels/progress/LevelStatus.h"

#include <array>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Chapter;
}

namespace Mirabon::Zovudedu::Scenes {

class LevelButton : public Display::Buttons::Button {
public:
    using Rect = Platform::Core::Rect;
    using Vector2 = Platform::Core::Vector2;
    using TexturePtr = Display::Buttons::TexturePtr;
    using LevelStatus = Core::Progression::LevelStatus;

    static constexpr const char* DefaultPicture = "Images/Buttons/tableauLvl";
    static constexpr const char* DefaultBadge = "Images/Badges/Badge";
    static constexpr const char* StarOkPath = "Images/Buttons/StarOk";
    static constexpr const char* StarEmptyPath = "Images/Buttons/StarEmpty";
    static constexpr const char* PadlockPath = "Images/Buttons/cadenas";
    static constexpr const char* CoinPath = "Skin/Tobrin/piece";
    // The price label's size, in reference units.
    static constexpr Vector2 PriceLabelSize{66.6f, 16.65f};

    // The stars are copied from the status now; its lock and price are read again
    // at every drawing.
    LevelButton(std::shared_ptr<LevelStatus> status, const Core::Levels::Chapter& chapter,
                Utilities::FontManager* fonts);

    // The level's picture and its fallback, "Level" + id as the name.
    static std::string PicturePath(const std::string& levelId) { return "LD/LevelScreen/" + levelId; }

    // Greyed when locked without a price, coin-locked when locked with one,
    // otherwise normal.
    void RefreshLockState();
    // Places the button's centre on a reference point; the other rects follow.
    void PlaceAt(Vector2 centre);
    // Drawn only while it overlaps the reference screen; productionBuild hides the
    // level id unless the level has no picture of its own.
    void DrawLevel(bool productionBuild);

    const std::shared_ptr<LevelStatus>& levelStatus() const { return m_LevelStatus; }
    bool textureExists = false;
    bool hasTutorial = false;
    std::array<bool, 3> stars{};
    std::array<Rect, 3> starRects{};
    Rect badgeRect;
    Rect padlockRect;
    Rect coinRect;
    Rect priceRect;
    TexturePtr starOk;
    TexturePtr starEmpty;
    TexturePtr badgeTexture;
    TexturePtr padlockTexture;
    TexturePtr coinTexture;

private:
    void LayOut();

    std::shared_ptr<LevelStatus> m_LevelStatus;
    Utilities::FontManager* m_Fonts = nullptr;
};

} // namespace Mirabon::Zovudedu::Scenes
