#pragma once
// Draws a translated or literal text for a while, optionally letter by letter and
// moving between key points. Positions are in reference-screen units; the action
// runs on the frame clock and draws in GUI passes.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/actions/PosTarget.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextLayout.h"

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Color;
using Platform::Core::Rect;

class ActionShowText : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionShowText"; }

    // A text centred at the position. An all-zero colour means the GUI colour.
    ActionShowText(Vector2 position, int fontSize, std::string text, float seconds, Color colour,
                   bool letterByLetter = true, std::string styleName = "Basic");
    // Moves from start to end over its time, in the GUI colour, letter by letter.
    ActionShowText(Vector2 start, Vector2 end, int fontSize, std::string text, float seconds,
                   std::string styleName = "Basic");
    // The rect's x and y are the centre of the box, its width and height the box size.
    ActionShowText(Rect rect, int fontSize, std::string text, float seconds, Color colour, bool letterByLetter = true,
                   std::string styleName = "Basic");

    void Create(Vector2 position, int fontSize, std::string text, float seconds, Color colour);
    void SetStartingPos(Vector2 position);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;

    // The part of the text shown after that many seconds: whole letters, at
    // m_NbLetterPerSec, when revealed letter by letter.
    std::string VisibleText(const std::string& text, float elapsed) const;

    std::string m_Text;
    Vector2 m_Pos;
    Color m_TextColor{0.0f, 0.0f, 0.0f, 0.0f};
    float m_Alpha = 1.0f;
    float m_HowLong = 0.0f;
    float m_StartTime = 0.0f;
    float m_TexteAlpha = 0.0f;
    bool m_UseTextMgr = true;
    bool m_LetterByLetter = true;
    float m_NbLetterPerSec = 30.0f;
    int m_SkinSize = 0;
    std::string m_StyleName = "Basic";
    Platform::Render::TextAnchor m_Anchor = Platform::Render::TextAnchor::MiddleCenter;
    float m_Width = 500.0f;
    float m_Height = 300.0f;
    std::vector<PosTarget> targetPositions;

private:
    float Elapsed() const;
};

} // namespace Mirabon::Zovudedu::Actions
