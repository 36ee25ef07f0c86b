/*
 * Shows a tapping hand with its label, then a pointing hand, and for a double tap presses a second
 * time. Press and Point each rebuild the picture from nothing and restart the state clock that
 * Update_LL compares with the durations. With the default durations a single tap lasts about 0.4 s
 * and a double one about 1 s.
 */
#include "game/tutorials/TutoClickHandAnim.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/text/TextManager.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Tutorials {

using Platform::Core::Time;

namespace {

// LabelWidth measures with this size and Press draws with it; the two must agree or a long word
// could break.
constexpr int kLabelSize = 3;

// The label's box is the hand's size, widened to hold the label's longest word
// at the label's size: a translation's word wider than the hand would otherwise
// break between its letters.
float LabelWidth(const std::string& key, float handWidth)
{
    const auto* fonts = Utilities::FontManager::Instance();
    if (fonts == nullptr || !fonts->baseStyle) {
        return handWidth;
    }
    // A copy, so that the size set here doesn't reach the shared base style.
    Platform::Gui::GUIStyle style = *fonts->baseStyle;
    style.fontSize = fonts->GetFixedSize(kLabelSize);
    return std::max(handWidth, Utilities::FontManager::WidestWord(style, Localization::TextManager::Get(key)));
}

} // namespace

void TutoClickHandAnim::StartAction()
{
    // Set before Press, which reads the state to choose the label.
    m_State = State::ShowClickingHand;
    Press();
}

Vector2 TutoClickHandAnim::ShowHand(const std::string& path)
{
    Clear();
    auto hand = Platform::Render::Texture::Load(path);
    const Vector2 size = SizeOf(hand);
    const Vector2 corner = m_ClickPos + m_TutoHandOffset;
    AddTexture(Rect(corner.x, corner.y, size.x, size.y), std::move(hand), 0.0f);
    return size;
}

void TutoClickHandAnim::Press()
{
    const Vector2 size = ShowHand("Std/Tex/Tuto/HandDrag");
    const Vector2 corner = m_ClickPos + m_TutoHandOffset;
    m_WaitBeforeText = 0.0f;
    const bool second = m_State == State::ShowClickingHand2;
    // A double tap puts both labels 80 above the hand's corner, a single one 20 above.
    const float dy = second || m_OptionDoubleClick ? -80.0f : -20.0f;
    const std::string label = second ? "TapTapIt" : "TapIt";
    AddText(label, Rect(corner.x + 15.0f, corner.y + dy, LabelWidth(label, size.x), size.y), 1.0f,
            Utilities::FontManager::Type::Title, kLabelSize, 0.0f, false);
    StartBase();
    m_StateStartTime = Time::time();
    Audio::AudioManager::PlayClip2D("Std/Sound/Tack", 1.0f, false);
}

void TutoClickHandAnim::Point()
{
    ShowHand("Std/Tex/Tuto/HandPoint");
    StartBase();
    m_State = State::ShowPointingHand;
    m_StateStartTime = Time::time();
}

bool TutoClickHandAnim::Update_LL()
{
    // Taken once per call, so one update makes at most one change of state, however late it comes.
    const float inState = Time::time() - m_StateStartTime;
    switch (m_State) {
    case State::ShowClickingHand:
        if (inState > m_ClickDuration) {
            Point();
            if (!m_OptionDoubleClick) {
                return false;
            }
        }
        break;
    case State::ShowPointingHand:
        if (inState > m_BetweenClickDuration) {
            m_State = State::ShowClickingHand2;
            Press();
        }
        break;
    case State::ShowClickingHand2:
        if (inState > m_ClickDuration2) {
            Point();
            return false;
        }
        break;
    default:
        break;
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
