/*
 * Places a textured handle at the middle of a length and keeps it there while the length and the
 * context allow it. The start works out size, rotation and permission and copies the context; each
 * update moves the handle and compares the live context with that copy. The result in m_DoAction
 * gates both drawing and the next update. Running handles sit in a static list, through which a
 * new handle finds and stops an older one on the same length.
 */
#include "game/proofs/effects/zones/ActionShowLengthZoneOncircle.h"

#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::ElementBase;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Gui::GUI;

namespace {

// Points at the manager's live list, or is null when there is no manager. StartAction copies the
// list, because a pointer would always compare equal to itself later.
const ElementBase::ElementList* CurrentContext()
{
    const auto* combo = Core::Proofs::ComboManager::instance;
    return combo != nullptr && combo->contextManager ? &combo->contextManager->currentContextElements : nullptr;
}

} // namespace

ActionShowLengthZoneOncircle::ActionShowLengthZoneOncircle(std::shared_ptr<Core::Elements::ElementLength> _length,
                                                           std::shared_ptr<Platform::Render::Material> _mat)
    : m_Length(std::move(_length)), m_Mat(std::move(_mat))
{
}

void ActionShowLengthZoneOncircle::ClearCache()
{
    // Only drops the list's references; a handle owned elsewhere keeps its m_DoAction.
    m_LActSLZOC.clear();
}

void ActionShowLengthZoneOncircle::StartAction()
{
    ActionBase::StartAction();
    if (!m_TexDeg) {
        m_TexDeg = Platform::Render::Texture::Load(TexturePath);
    }
    m_DoAction = false;
    if (!m_Length) {
        return;
    }
    if (!m_Mat && m_Length->m_SkinBase) {
        m_Mat = m_Length->m_SkinBase->GetMaterial();
    }
    // A third of the length, with the height following the texture's proportions: a length of 100
    // gives a width of 33.3. Without a usable texture the zone is square.
    const float width = m_Length->GetLength() / 3.0f;
    const float height = m_TexDeg && m_TexDeg->width() > 0
                             ? width * static_cast<float>(m_TexDeg->height()) / static_cast<float>(m_TexDeg->width())
                             : width;
    const Vector2 mid = m_Length->GetMidPos();
    m_RctZoneDeg = Rect(mid.x - width / 2.0f, mid.y - height / 2.0f, width, height);
    const auto* context = CurrentContext();
    m_LCurrentContext = context != nullptr ? *context : ElementBase::ElementList{};
    m_DoAction = m_Length->GetState() == ElementBase::State::Contextible && m_LCurrentContext.size() == 1 &&
                 m_LCurrentContext.front() && m_LCurrentContext.front()->IsExactly<Core::Elements::ElementCircle>();
    // A new handle on a length takes over from the one running there.
    for (const auto& other : m_LActSLZOC) {
        if (other.get() != this && other->m_DoAction && other->m_Length == m_Length) {
            other->m_DoAction = false;
            break;
        }
    }
    if (m_DoAction) {
        // shared_from_this needs the action to be owned by a shared pointer already.
        m_LActSLZOC.push_back(std::static_pointer_cast<ActionShowLengthZoneOncircle>(shared_from_this()));
    }
    UpdateAngle();
}

void ActionShowLengthZoneOncircle::UpdateAngle()
{
    if (!m_Length) {
        return;
    }
    const Vector2 d = m_Length->m_P1 - m_Length->m_P2;
    // The direction runs from the second end to the first: (300, 300) and (400, 300) give (-100,
    // 0), hence 180 degrees. Ends that nearly coincide have no direction and count as 0.
    m_Angle = d.magnitude() < 1e-5f ? 0.0f : std::atan2(d.y, d.x) * 180.0f / 3.14159265358979f;
}

bool ActionShowLengthZoneOncircle::Update_LL()
{
    if (!m_DoAction || !m_Length) {
        return false;
    }
    const Vector2 mid = m_Length->GetMidPos();
    // Only the position follows the length; size and rotation stay as the start set them.
    m_RctZoneDeg.x = mid.x - m_RctZoneDeg.width / 2.0f;
    m_RctZoneDeg.y = mid.y - m_RctZoneDeg.height / 2.0f;
    const auto* context = CurrentContext();
    m_DoAction = m_Length->GetState() == ElementBase::State::Contextible && context != nullptr &&
                 ElementBase::EltListComparaison(true, *context, m_LCurrentContext);
    return true;
}

bool ActionShowLengthZoneOncircle::OnGUI()
{
    if (!m_DoAction) {
        return false;
    }
    if (m_Mat && m_TexDeg) {
        const Rect screen = Utilities::GUIUtility::AdaptRealToScreen(m_RctZoneDeg);
        // The saved matrix is put back so that the rotation does not reach whatever is drawn next.
        const auto matrix = GUI::matrix();
        if (m_Angle != 0.0f) {
            GUI::RotateAroundPivot(m_Angle, screen.center());
        }
        GUI::DrawTexture(screen, m_TexDeg);
        GUI::SetMatrix(matrix);
    }
    return true;
}

void ActionShowLengthZoneOncircle::EndAction()
{
    LeaveSharedList();
}

void ActionShowLengthZoneOncircle::Abort()
{
    m_DoAction = false;
    ActionBase::Abort();
}

void ActionShowLengthZoneOncircle::LeaveSharedList()
{
    std::erase_if(m_LActSLZOC, [this](const auto& handle) { return handle.get() == this; });
}

} // namespace Mirabon::Zovudedu::Actions
