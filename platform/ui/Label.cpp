#include "platform/ui/Label.h"

#include "platform/gui/GUI.h"
#include "platform/gui/GUIStyle.h"

namespace Platform::Ui {

void Label::Draw(Core::Rect screenRect, float alpha) const
{
    if (m_Text.empty()) {
        return;
    }
    Gui::GUIStyle style;
    style.font = m_Font;
    style.fontSize = m_FontSize;
    style.alignment = m_Alignment;
    style.wordWrap = m_WordWrap;
    style.normal.textColor = color();
    Gui::GUI::SetColor({1.0f, 1.0f, 1.0f, alpha});
    Gui::GUI::Label(screenRect, m_Text, style);
}

} // namespace Platform::Ui
