/*
 * Shows a text for a set time on the frame clock, moving and fading it between key points.
 * Update_LL works out m_Pos and m_Alpha from the elapsed time, and OnGUI draws with the values it
 * left. Both return false once the time is up. The constructors go through Create, which sets up
 * two key points, and then adjust what differs.
 */
#include "game/foundation/actions/ActionShowText.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/gui/GUI.h"

#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Platform::Gui::GUI;
using Utilities::FontManager;
using Utilities::GUIUtility;

namespace {
// Compares the squared length of all four channels with a tiny limit. Opaque black gives 1 through
// its alpha, so it is kept as a real colour.
bool IsZero(Color c)
{
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f;
}
} // namespace

ActionShowText::ActionShowText(Vector2 position, int fontSize, std::string text, float seconds, Color colour,
                               bool letterByLetter, std::string styleName)
{
    Create(position, fontSize, std::move(text), seconds, colour);
    m_LetterByLetter = letterByLetter;
    m_StyleName = std::move(styleName);
}

ActionShowText::ActionShowText(Vector2 start, Vector2 end, int fontSize, std::string text, float seconds,
                               std::string styleName)
{
    Create(start, fontSize, std::move(text), seconds, Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Create put both key points at the start; moving the last one is what makes the text travel.
    targetPositions.back().position = end;
    m_StyleName = std::move(styleName);
}

ActionShowText::ActionShowText(Rect rect, int fontSize, std::string text, float seconds, Color colour,
                               bool letterByLetter, std::string styleName)
{
    Create({rect.x, rect.y}, fontSize, std::move(text), seconds, colour);
    m_Width = rect.width;
    m_Height = rect.height;
    m_LetterByLetter = letterByLetter;
    m_StyleName = std::move(styleName);
}

void ActionShowText::Create(Vector2 position, int fontSize, std::string text, float seconds, Color colour)
{
    m_Pos = position;
    m_Text = std::move(text);
    m_HowLong = seconds;
    m_Alpha = 1.0f;
    m_TextColor = colour;
    m_SkinSize = fontSize;
    targetPositions.clear();
    // Two equal key points, at time 0 and at the end, hold the text still, and give Update_LL the
    // pair it needs.
    targetPositions.emplace_back(position, 0.0f, 1.0f);
    targetPositions.emplace_back(position, m_HowLong, 1.0f);
}

void ActionShowText::SetStartingPos(Vector2 position)
{
    if (targetPositions.empty()) {
        targetPositions.emplace_back(position, 0.0f, 1.0f);
    } else {
        // Only the first key point changes. After Create the last one keeps the old position, so
        // the text then moves from the new position to the old one.
        targetPositions.front() = PosTarget(position, 0.0f, 1.0f);
    }
    m_Pos = position;
}

void ActionShowText::StartAction()
{
    ActionBase::StartAction();
    m_StartTime = Time::time();
}

float ActionShowText::Elapsed() const
{
    return Time::time() - m_StartTime;
}

bool ActionShowText::Update_LL()
{
    const float elapsed = Elapsed();
    // Written as a negation so that a NaN time ends the action too; a duration of 0 ends it at the
    // first step.
    if (!(elapsed < m_HowLong)) {
        return false;
    }
    // A caller that emptied the key points keeps the text where it is.
    if (targetPositions.size() < 2) {
        return true;
    }
    // The index must leave a key point after it. With a fraction of 0.25, x from 0 to 100 gives
    // 25, and alpha from 1 to 0 gives 0.75.
    const auto seg = PosTarget::FindSegment(targetPositions, elapsed);
    const PosTarget& a = targetPositions[static_cast<size_t>(seg.index)];
    const PosTarget& b = targetPositions[static_cast<size_t>(seg.index) + 1];
    m_Pos = Vector2::LerpUnclamped(a.position, b.position, seg.fraction);
    m_Alpha = a.alpha + (b.alpha - a.alpha) * seg.fraction;
    return true;
}

std::string ActionShowText::VisibleText(const std::string& text, float elapsed) const
{
    if (!m_LetterByLetter) {
        return text;
    }
    const float letters = std::trunc(m_NbLetterPerSec * elapsed);
    // A negative or NaN count shows the whole text. At 30 letters per second, 0.05 s gives 1.5,
    // cut to 1 letter.
    if (!(letters >= 0.0f)) {
        return text;
    }
    // Letters are code points, so a revealed text never ends inside a character.
    std::size_t end = 0;
    for (float n = 0.0f; n < letters; n += 1.0f) {
        if (end >= text.size()) {
            return text;
        }
        Platform::Core::DecodeUtf8(text, end);
    }
    return text.substr(0, end);
}

bool ActionShowText::OnGUI()
{
    const float elapsed = Elapsed();
    if (!(elapsed < m_HowLong)) {
        return false;
    }
    FontManager* fonts = FontManager::Instance();
    if (!fonts) {
        // Without a font manager nothing is drawn, but the action still lasts its full time.
        return true;
    }
    Color colour = IsZero(m_TextColor) ? GUI::color() : m_TextColor;
    // The colour's own alpha counts only in the zero test; the drawn alpha is m_Alpha.
    colour.a = m_Alpha;
    // The text is looked up before it is cut, so letters are counted in the translation.
    const std::string text = VisibleText(m_UseTextMgr ? Localization::TextManager::Get(m_Text) : m_Text, elapsed);
    // Turns the centre into a corner: centre (400, 300) with the default 500 by 300 box gives
    // (150, 150).
    const Rect box =
        GUIUtility::AdaptToScreenR(Rect(m_Pos.x - m_Width / 2.0f, m_Pos.y - m_Height / 2.0f, m_Width, m_Height), false);

    const auto savedMatrix = GUI::matrix();
    if (m_TexteAlpha != 0.0f) {
        // The pivot is the corner of the adapted box, not its centre. The saved matrix is put back
        // after drawing, or later GUI drawing would be rotated too.
        GUI::RotateAroundPivot(m_TexteAlpha, {box.x, box.y});
    }
    if (fonts->styleMap.count(m_StyleName) != 0) {
        fonts->SetStyle(m_StyleName);
    }
    fonts->GUILabel(box, text, colour, m_SkinSize, m_Anchor, false, true);
    GUI::SetMatrix(savedMatrix);
    fonts->SetDefaultStyle();
    return true;
}

} // namespace Mirabon::Zovudedu::Actions
