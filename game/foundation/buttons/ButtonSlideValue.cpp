/*
 * Gives the slider template its drawing, texture and logging helpers, which do not depend on the
 * value type, and builds the slider with five faces on top of it.
 */
#include "game/foundation/buttons/ButtonSlideValue.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "platform/core/Log.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Display::Buttons {

namespace SlideParts {

TexturePtr LoadTexture(const std::string& path)
{
    return Platform::Render::Texture::Load(path);
}

void DrawBar(Rect screenRect, const TexturePtr& bar, int border)
{
    if (bar) {
        Platform::Gui::GUI::DrawTexture(screenRect, bar, {0.0f, 0.0f, 1.0f, 1.0f}, border, border, 0, 0,
                                        Platform::Gui::GUI::color());
    }
}

void DrawCursor(Rect standardRect, const TexturePtr& cursor)
{
    if (cursor) {
        // The cursor rect is in standard units and is converted here, whereas DrawBar expects a
        // rect already in screen units.
        Platform::Gui::GUI::DrawTexture(Utilities::GUIUtility::AdaptToScreenR(standardRect, false), cursor);
    }
}

Rect SyncRectCenter(Rect rect, Vector2 centre)
{
    return Utilities::GeometryUtility::SyncRectCenter(rect, centre);
}

void LogUnsupported(const std::string& typeName)
{
    Platform::Core::Log("Le type T:" + typeName + " n'est pas pris en compte par ButtonValue<T>");
}

} // namespace SlideParts

ButtonFunEval::ButtonFunEval() : ButtonSlideValue<int>(2, 0, 4, 220.0f, "BtFunEval", {0.5f, 0.8f}, {60.0f, 60.0f})
{
    m_BtValue->releaseTime = 0.0f;
    for (int i = 0; i <= 4; ++i) {
        m_BtValue->AddTex(i, SlideParts::LoadTexture("Std/Tex/Dialog/Fun" + std::to_string(i)));
    }
    // Matches the start value, as 0 + 0.5 * 4 = 2. Each update places the value button from this
    // fraction and then derives the value from its place, so leaving 0 would turn the start into
    // 0.
    m_Value = 0.5f;
}

} // namespace Mirabon::Zovudedu::Display::Buttons
