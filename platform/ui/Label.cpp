/*
 * Draws text through a style built on each call, at a size that best fit may reduce. Draw asks
 * DrawnFontSize for that size, which measures the text again only when the text, width, font or
 * full size differs from the last fit.
 */
#include "platform/ui/Label.h"

#include "platform/gui/GUI.h"
#include "platform/gui/GUIStyle.h"

#include <algorithm>

namespace Platform::Ui {

int Label::DrawnFontSize(float width) const
{
    if (!m_BestFit || m_WordWrap || m_Text.empty()) {
        return m_FontSize;
    }
    if (m_FittedText == m_Text && m_FittedWidth == width && m_FittedFrom == m_FontSize &&
        m_FittedFont == m_Font.get()) {
        return m_FittedSize;
    }
    Gui::GUIStyle style;
    style.font = m_Font;
    style.fontSize = m_FontSize;
    const int smallest = std::max(1, m_FontSize / 2);
    // Goes down one size at a time, so the first that fits is the largest. From 16 it stops at 8,
    // even if the text is still too wide.
    while (style.fontSize > smallest && style.CalcSize(m_Text).x > width) {
        --style.fontSize;
    }
    m_FittedText = m_Text;
    m_FittedWidth = width;
    m_FittedFrom = m_FontSize;
    m_FittedSize = style.fontSize;
    m_FittedFont = m_Font.get();
    return m_FittedSize;
}

void Label::Draw(Core::Rect screenRect, float alpha) const
{
    if (m_Text.empty()) {
        return;
    }
    Gui::GUIStyle style;
    style.font = m_Font;
    style.fontSize = DrawnFontSize(screenRect.width);
    style.alignment = m_Alignment;
    style.wordWrap = m_WordWrap;
    style.normal.textColor = color();
    // The label's colour is already in the style, so the GUI colour carries just the passed alpha.
    Gui::GUI::SetColor({1.0f, 1.0f, 1.0f, alpha});
    Gui::GUI::Label(screenRect, m_Text, style);
}

} // namespace Platform::Ui
