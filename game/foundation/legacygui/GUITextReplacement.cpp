/*
 * The label caches a GUI style and a screen rect, which OnGUI draws as they stand. Awake fills
 * both; Update then rebuilds the style when the font or material is replaced and the rect when the
 * object moves. A change of fontSize or color alone reaches the style only through another
 * UpdateStyle call.
 */
#include "game/foundation/legacygui/GUITextReplacement.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/screen/Screen.h"

namespace Mirabon::LegacyGUIElements {

using Platform::Screen::Screen;

void GUITextReplacement::UpdateStyle()
{
    style = Platform::Gui::GUIStyle();
    style.font = font;
    style.fontSize = fontSize;
    style.normal.textColor = color.ToColor();
}

void GUITextReplacement::UpdateRect()
{
    const auto p = transform().position();
    // Viewport y grows upwards and the rect's y downwards, hence the flip: p.y = 1 puts the top
    // edge at 0. Width and height are left alone.
    rect.x = p.x * static_cast<float>(Screen::width());
    rect.y = (1.0f - p.y) * static_cast<float>(Screen::height());
    m_LastPosition = p;
}

// All four edges count as inside, and z must be exactly 0.
bool GUITextReplacement::HitTest(Platform::Core::Vector3 p)
{
    return p.z == 0.0f && p.x >= rect.x && p.x <= rect.xMax() && p.y >= rect.y && p.y <= rect.yMax();
}

void GUITextReplacement::Awake()
{
    currentMaterial = material;
    currentFont = font;
    UpdateStyle();
    UpdateRect();
}

void GUITextReplacement::Update()
{
    bool rebuild = false;
    if (material != currentMaterial) {
        currentMaterial = material;
        rebuild = true;
    }
    if (font != currentFont) {
        currentFont = font;
        rebuild = true;
    }
    if (rebuild) {
        UpdateStyle();
    }
    if (transform().position() != m_LastPosition) {
        UpdateRect();
    }
}

void GUITextReplacement::OnGUI()
{
    Platform::Gui::GUI::Label(rect, text, style);
}

} // namespace Mirabon::LegacyGUIElements
