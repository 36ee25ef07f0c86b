/*
 * Keeps a point pulsing inside spreading rings for as long as its skin's stoned flag is set.
 * Update_LL writes the point's effect zoom, while OnGUI draws and renews the rings, then draws the
 * point over them with that zoom. The point is locked afresh through a weak pointer in each call,
 * so the effect does not keep it alive and stops once it is gone. EndAction must run last to give
 * the zoom back.
 */
#include "game/proofs/effects/points/ActionPntIsStoned.h"

#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/proofs/effects/points/ActionWhirlpool.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Utilities::InterpolationUtility;

ActionPntIsStoned::ActionPntIsStoned(const std::shared_ptr<Core::Elements::ElementPoint>& point) : m_Pnt(point) {}

bool ActionPntIsStoned::IsStoned() const
{
    const auto point = m_Pnt.lock();
    const auto skin = point ? point->GetSkinPnt() : nullptr;
    return skin && skin->m_IsStoned;
}

void ActionPntIsStoned::StartAction()
{
    m_StartTime = Platform::Core::Time::time();
    AddWhirlpool();
}

void ActionPntIsStoned::AddWhirlpool()
{
    const auto point = m_Pnt.lock();
    if (!point) {
        return;
    }
    m_StartTimeWP = Platform::Core::Time::time();
    auto ring = std::make_shared<ActionWhirlpool>(point->m_Pos);
    // The flag starts true, so the first ring keeps its speed of 300, the second gets -300, the
    // third 300 again.
    if (!m_FlipFlop) {
        ring->m_SpeedRotate = -ring->m_SpeedRotate;
    }
    m_FlipFlop = !m_FlipFlop;
    ring->StartAction();
    m_LActionWhirpool.push_back(ring);
}

bool ActionPntIsStoned::Update_LL()
{
    const auto point = m_Pnt.lock();
    if (!point) {
        return false;
    }
    point->m_FxZoom = {1.0f, 1.0f};
    const float elapsed = Platform::Core::Time::time() - m_StartTime;
    // Time within a 0.5 s cycle: 1.3 s elapsed gives 0.3, which is 0.05 s into the second half.
    // Each half starts from the values the other ends on (1.3 x 1.1 and 1.2 x 1.3), so the pulse
    // has no jump.
    const float t = std::clamp(elapsed - 0.5f * std::floor(elapsed / 0.5f), 0.0f, 0.5f);
    if (t < 0.25f) {
        point->m_FxZoom = {InterpolationUtility::QuadEaseOut(t, 1.3f, -0.1f, 0.25f),
                           InterpolationUtility::QuadEaseOut(t, 1.1f, 0.2f, 0.25f)};
    } else if (t < 0.5f) {
        point->m_FxZoom = {InterpolationUtility::BounceEaseOut(t - 0.25f, 1.2f, 0.1f, 0.25f),
                           InterpolationUtility::BounceEaseOut(t - 0.25f, 1.3f, -0.2f, 0.25f)};
    }
    return IsStoned();
}

bool ActionPntIsStoned::OnGUI()
{
    if (!IsStoned()) {
        return false;
    }
    // Newest first, down to the second; the oldest leaves once it has faded.
    for (std::size_t i = m_LActionWhirpool.size(); i > 1; --i) {
        m_LActionWhirpool[i - 1]->OnGUI();
    }
    // Rings are appended in starting order, so only the front one needs its end checked.
    if (!m_LActionWhirpool.empty() && !m_LActionWhirpool.front()->OnGUI()) {
        m_LActionWhirpool.erase(m_LActionWhirpool.begin());
    }
    if (Platform::Core::Time::time() - m_StartTimeWP > RingInterval) {
        AddWhirlpool();
    }
    const auto point = m_Pnt.lock();
    point->GetSkinPnt()->Draw(point->m_Pos, {Zoom * point->m_FxZoom.x, Zoom * point->m_FxZoom.y});
    return true;
}

void ActionPntIsStoned::EndAction()
{
    m_LActionWhirpool.clear();
    if (const auto point = m_Pnt.lock()) {
        point->m_FxZoom = {1.0f, 1.0f};
    }
}

} // namespace Mirabon::Zovudedu::Actions
