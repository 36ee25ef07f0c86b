/*
 * Fits a design-frame rect to the screen with its aspect kept and sets up an image button from the
 * result. Both constructors end in the first one.
 */
#include "game/foundation/buttons/ButtonScreenRatio.h"

#include "game/foundation/utilities/GUIUtility.h"

namespace Mirabon::Zovudedu::Display::Buttons {

using Utilities::GUIUtility;

ButtonScreenRatio::ButtonScreenRatio(std::string name_, Rect rect, TexturePtr image) : Button(std::move(name_))
{
    const Rect kept = GUIUtility::ResizeRectToKeepRatio(rect, true);
    guiRect = Utilities::GUIRect(PixelToPctgScreen({kept.x, kept.y}), kept.size(), {0.0f, 0.0f}, {1.0f, 1.0f});
    texture = std::move(image);
    greyedTexture = nullptr;
    lockCoinsTexture = nullptr;
    hasBeenClicked = false;
}

// Only the position is scaled to frame units, so (0.5, 0.5) becomes (512, 384); the size already
// is in them.
ButtonScreenRatio::ButtonScreenRatio(std::string name_, Vector2 position, Vector2 size, TexturePtr image)
    : ButtonScreenRatio(
          std::move(name_),
          Rect{position.x * GUIUtility::RefScreen.x, position.y * GUIUtility::RefScreen.y, size.x, size.y},
          std::move(image))
{
}

} // namespace Mirabon::Zovudedu::Display::Buttons
