/*
 * Lays out a bubble and a text box centred in it, from the field values at the time of
 * StartAction; StopFade clears both.
 */
#include "game/tutorials/TutoObjectiveAnim.h"

#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

TutoObjectiveAnim::TutoObjectiveAnim(std::string objective, Vector2 textWidthRatio)
    : m_ObjectiveStr(std::move(objective)), m_TextWidthRatio(textWidthRatio)
{
}

void TutoObjectiveAnim::StartAction()
{
    Clear();
    StartBase();
    Prepare();
}

void TutoObjectiveAnim::Prepare()
{
    Clear();
    auto bubble = Platform::Render::Texture::Load("Images/Tutorial/TutoBubble");
    const Vector2 size = SizeOf(bubble);
    AddTexture(Rect(m_StartPos.x, m_StartPos.y, size.x, size.y), m_StartAlpha, m_EndAlpha, m_FadeDuration,
               std::move(bubble), 0.0f, 0.0f, m_DisplayDuration);
    // This is the text box's top-left corner, not its middle. For a bubble 200 wide at x = 100 and
    // a ratio of 0.55, x is 145 and the box 110 wide, leaving 45 on either side.
    const Vector2 centre{m_StartPos.x + size.x * 0.5f * (1.0f - m_TextWidthRatio.x),
                         m_StartPos.y + size.y * 0.5f * (1.0f - m_TextWidthRatio.y)};
    AddText(m_ObjectiveStr, Rect(centre.x, centre.y, m_TextWidthRatio.x * size.x, m_TextWidthRatio.y * size.y), -6.0f,
            Utilities::FontManager::Type::Title, 1, 0.0f, false);
    StartBase();
}

void TutoObjectiveAnim::StopFade()
{
    Clear();
    StartBase();
    m_State = State::StopFadeObjective;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
