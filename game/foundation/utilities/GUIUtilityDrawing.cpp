// The GUI-pass drawing operations of GUIUtility.

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/legacygui/GUITextureReplacement.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Color;
using Platform::Gui::GUI;

void GUIUtility::GUIDrawRect(Rect rect, Color colour)
{
    // A loaded texture is kept for later calls. While loading fails, each call tries again and
    // draws nothing.
    if (!rectTexture) {
        rectTexture = Platform::Render::Texture::Load("Std/Tex/Simple/Rect");
    }
    if (!rectTexture) {
        return;
    }
    GUI::DrawTexture(rect, rectTexture, {0.0f, 0.0f, 1.0f, 1.0f}, 3, 3, 3, 3, colour);
}

bool GUIUtility::LoadGUIMaterial()
{
    // A missing shader leaves any existing guiMaterial in place; success replaces it with a new
    // one.
    if (!Platform::Render::Shader::Find("Anims/Shader/ActionShowTextureBlend")) {
        return false;
    }
    guiMaterial = std::make_shared<Platform::Render::Material>("Anims/Shader/ActionShowTextureBlend");
    return true;
}

// Draws the texture as a 3 x 3 grid: the corners keep their proportions while the edges and the
// middle stretch to fill the rest.
void GUIUtility::DrawTexWithBorder(Rect where, const std::shared_ptr<Platform::Render::Texture>& texture, float border,
                                   Color colour, bool useColor)
{
    if (!texture) {
        return;
    }
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    // Grid cuts as fractions of the texture: a border of 8 on a width of 64 gives 0, 0.125, 0.875
    // and 1.
    const float u[4] = {0.0f, border / tw, (tw - border) / tw, 1.0f};
    const float v[4] = {0.0f, border / th, (th - border) / th, 1.0f}; // from the bottom
    // One screen border serves both axes, taken from the smaller scale so that corners are not
    // distorted: a 64 x 64 texture with border 8 drawn at 128 x 256 gives min(2, 4) * 8 = 16.
    const float e = std::min(where.width / tw, where.height / th) * border;
    const float sx[4] = {where.x, where.x + e, where.x + where.width - e, where.x + where.width};
    const float sy[4] = {where.y, where.y + e, where.y + where.height - e, where.y + where.height};

    // A material is loaded only when none exists and colour is asked for. If that fails, the
    // pieces are drawn without a material in the GUI's current colour.
    const bool tint = guiMaterial || (useColor && LoadGUIMaterial());
    Color saved;
    if (tint) {
        // The material is shared through a static field, so its colour is put back after the nine
        // draws.
        saved = guiMaterial->color();
        guiMaterial->SetColor(colour);
    }
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            // The top screen row takes the top texture row.
            const Rect screen{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const Rect source{u[col], v[2 - row], u[col + 1] - u[col], v[3 - row] - v[2 - row]};
            GUI::DrawTexture(screen, texture, source, 0, 0, 0, 0, tint ? colour : GUI::color(),
                             tint ? guiMaterial : nullptr);
        }
    }
    if (tint) {
        guiMaterial->SetColor(saved);
    }
}

void GUIUtility::DrawButtonText(FontManager& fonts, Rect rect, const std::string& text, float angle, bool translate)
{
    const std::string shown = translate ? Localization::TextManager::Get(text) : text;
    // Turns y up into y down: on a screen 768 high, a rect at y 100 with height 50 moves to y 618.
    // The rect is a copy, so the caller's stays as it was.
    rect.y = static_cast<float>(Platform::Screen::Screen::height()) - (rect.y + rect.height);
    const auto saved = GUI::matrix();
    if (angle != 0.0f) {
        // The pivot is the flipped rect's x, y corner, so this must come after the flip. Restoring
        // the saved matrix below keeps the rotation from reaching later draws.
        GUI::RotateAroundPivot(angle, {rect.x, rect.y});
    }
    fonts.GUILabel(rect, shown, Color::white(), 0, Platform::Gui::TextAnchor::MiddleCenter, false, true);
    GUI::SetMatrix(saved);
}

void GUIUtility::DrawButtonText(FontManager& fonts, LegacyGUIElements::GUITextureReplacement& element,
                                const std::string& text, Vector2 offset, Vector2 fixedSize, float angle, bool translate)
{
    Rect r = element.GetScreenRect();
    if (offset.sqrMagnitude() >= 1e-10f) {
        // Mapping an offset as if it were a point works because the full visible screen starts at
        // 0, 0, leaving pure scaling; with the ratio kept, the width of a bar would be added.
        const Vector2 o = AdaptToScreen(offset, false);
        r.x += o.x;
        r.y += o.y;
    }
    // A fixed size of zero means none is given, and the element's own size stays.
    if (fixedSize.sqrMagnitude() >= 1e-10f) {
        const Vector2 s = AdaptToScreen(fixedSize, false);
        r.x -= (s.x - r.width) / 2.0f;
        r.y += (s.y - r.height) / 2.0f;
        r.width = s.x;
        r.height = s.y;
    }
    const std::string shown = translate ? Localization::TextManager::Get(text) : text;
    DrawButtonText(fonts, r, shown, angle, true);
}

} // namespace Mirabon::Zovudedu::Utilities
