/*
 * Draws one picture at a fixed place while its opacity falls in a straight line from 0.15 to 0
 * over m_Duration. StartAction sets up the picture, the pixel rectangle and the interpolation.
 * Update_LL advances that interpolation, whose callback writes m_Alpha, and OnGUI reads m_Alpha
 * for its next draw.
 */
#include "game/proofs/effects/levelend/ActionLvlRain.h"

#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/StateReset.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Gui::GUI;
using Equations = Utilities::InterpolationUtility::Equations;

ActionLvlRain::ActionLvlRain(float x, float y) : m_X(x), m_Y(y) {}

ActionLvlRain::~ActionLvlRain() = default;

void ActionLvlRain::StartAction()
{
    if (!m_TexRain) {
        m_TexRain = Platform::Render::Texture::Load("Images/tach");
    }
    // Without a picture the rectangle has no size and OnGUI draws nothing, yet the fade still runs
    // its full time.
    const float w = m_TexRain ? static_cast<float>(m_TexRain->width()) / 4.0f : 0.0f;
    const float h = m_TexRain ? static_cast<float>(m_TexRain->height()) / 4.0f : 0.0f;
    m_RctRain = Utilities::GUIUtility::AdaptToScreenR(Platform::Core::Rect(m_X, m_Y, w, h), false);
    m_Alpha = 0.15f;
    m_ActInt = std::make_shared<ActionInterpolate>(Equations::Linear, 0.15f, 0.0f, m_Duration);
    m_ActInt->updateValueCallback.Add([this] { m_Alpha = m_ActInt->GetValue(); });
    m_ActInt->StartAction();
    m_DoAction = true;
}

bool ActionLvlRain::Update_LL()
{
    if (!m_DoAction || !m_ActInt) {
        return false;
    }
    // The result is kept, so once the interpolation has ended later calls return false without
    // touching it.
    m_DoAction = m_ActInt->Update_LL();
    return m_DoAction;
}

bool ActionLvlRain::OnGUI()
{
    if (m_TexRain) {
        m_ColTmp = GUI::color();
        m_ColTmp2 = m_ColTmp;
        // Only the opacity is replaced: red, green and blue stay those of the current GUI colour.
        m_ColTmp2.a = m_Alpha;
        GUI::SetColor(m_ColTmp2);
        GUI::DrawTexture(m_RctRain, m_TexRain);
        GUI::SetColor(m_ColTmp);
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Actions

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Actions::ActionLvlRain", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Actions::ActionLvlRain::m_TexRain.reset(); },
    [] { return Mirabon::Zovudedu::Actions::ActionLvlRain::m_TexRain == nullptr; });
} // namespace
