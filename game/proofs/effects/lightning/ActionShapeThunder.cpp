/*
 * Plays a looping sheet animation over the body of a shape's character. Update_LL only picks the
 * frame by the clock; OnGUI reads the character's place and scale anew at each draw, so the
 * picture follows it. There is no time limit: Update_LL returns true from StartAction until Abort
 * clears m_DoAction.
 */
#include "game/proofs/effects/lightning/ActionShapeThunder.h"

#include "game/editor/BugFix.h"
#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Platform::Gui::GUI;

ActionShapeThunder::ActionShapeThunder(std::shared_ptr<Core::Elements::ElementShapeBase> shape)
    : m_Shape(std::move(shape)), m_TexThunder(Platform::Render::Texture::Load(SheetPath))
{
    // A 2 x 2 sheet: frames 0 and 1 on the lower row, 2 and 3 above them.
    const float w = 1.0f / static_cast<float>(m_NbrCol);
    const float h = 1.0f / static_cast<float>(m_NbrLigne);
    for (int i = 0; i < m_ImgCnt; ++i) {
        // Cells are fractions of the texture: frame 3 gives column 1, row 1, so (0.5, 0.5, 0.5,
        // 0.5).
        m_LTexAnimRect.emplace_back(static_cast<float>(i % m_NbrCol) * w, static_cast<float>(i / m_NbrCol) * h, w, h);
    }
}

void ActionShapeThunder::StartAction()
{
    ActionBase::StartAction();
    m_DoAction = true;
    m_LastTexAnimDate = Time::time();
}

bool ActionShapeThunder::Update_LL()
{
    if (!m_DoAction) {
        return false;
    }
    const float now = Time::time();
    // At most one frame is advanced per call, so a long pause moves the animation on by one step
    // and skips none.
    if (now - m_LastTexAnimDate > m_TexAnimFrameDuration) {
        m_CurTexAnimIndex = (m_CurTexAnimIndex + 1) % m_ImgCnt;
        m_LastTexAnimDate = now;
    }
    return true;
}

bool ActionShapeThunder::OnGUI()
{
    Editor::BugFix::FailIf(m_Shape == nullptr, "null m_Shape");
    const auto character = m_Shape->GetCharacter();
    // A character comes with the shape's first drawing: until then there is
    // nothing to crackle over.
    if (!character || !m_TexThunder) {
        return true;
    }
    const auto saved = GUI::matrix();
    // A scale of practically zero is not applied, which keeps a collapsed matrix out of the GUI;
    // the picture is then drawn unscaled.
    if (character->m_GlobalScale.sqrMagnitude() >= 1e-10f) {
        GUI::ScaleAroundPivot(character->m_GlobalScale, character->GetBodyPivot());
    }
    // A HUD character's body is in reference-screen units, another one's in board units, so each
    // needs its own conversion to pixels.
    const auto body = character->IsHUD() ? Utilities::GUIUtility::AdaptToScreenR(character->m_RBody, false)
                                         : Utilities::GUIUtility::AdaptRealToScreen(character->m_RBody);
    GUI::DrawTextureWithTexCoords(body, m_TexThunder,
                                  m_LTexAnimRect[static_cast<std::size_t>(m_CurTexAnimIndex) % m_LTexAnimRect.size()]);
    // Without this the scale would also act on whatever is drawn next.
    GUI::SetMatrix(saved);
    return true;
}

void ActionShapeThunder::EndAction() {}

void ActionShapeThunder::Abort()
{
    m_DoAction = false;
    ActionBase::Abort();
}

} // namespace Mirabon::Zovudedu::Actions
