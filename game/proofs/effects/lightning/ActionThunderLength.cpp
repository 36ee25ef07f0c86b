/*
 * Starting places one anchor at the middle of each length and builds a parallel group of beams
 * between neighbouring anchors. On each step the anchors are moved first, then the group runs, and
 * small callbacks copy the anchors into the ends of the beams. The anchors and the two random
 * lists share their index with the lengths, so the four lists must stay in step.
 */
#include "game/proofs/effects/lightning/ActionThunderLength.h"

#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Random;

ActionThunderLength::ActionThunderLength(float duration, LengthList lengths)
    : m_Duration(duration), m_LLength(std::move(lengths))
{
    // Null entries go here, so the loops below can dereference each length unchecked and the count
    // in StartAction covers real lengths.
    std::erase(m_LLength, nullptr);
}

ActionThunderLength::ActionThunderLength(float duration, const Core::Elements::ElementShapeBase& shape)
    : ActionThunderLength(duration, shape.GetListLength())
{
}

void ActionThunderLength::StartAction()
{
    ActionBase::StartAction();
    const int n = static_cast<int>(m_LLength.size());
    if (n <= 1) {
        return;
    }
    // Cleared so that a second start does not append to the old anchors and shift the indices.
    m_LPnt.clear();
    m_LRand1.clear();
    m_LRand2.clear();
    for (const auto& length : m_LLength) {
        m_LPnt.push_back(length->GetMidPos());
        m_LRand1.push_back(Random::Range(-0.1f, 0.1f));
        // The tempo factors used in UpdateLPntPos thus lie around 1 (0.9 to 1.1) and around 0.33
        // (0.305 to 0.355).
        m_LRand2.push_back(0.25f * Random::Range(-0.1f, 0.1f));
    }
    m_ActP = std::make_shared<ActionParallel>();
    for (int i = 0; i < n; ++i) {
        int j = i + 1;
        if (j == n) {
            // With three lengths the pairs are 0-1, 1-2 and 2-0. With two, closing the ring would
            // draw 1-0 over 0-1, so it is skipped.
            if (n < 3) {
                continue;
            }
            j = 0;
        }
        m_ActP->AddAction(GetThunderBetweenLength(m_LLength[static_cast<std::size_t>(i)],
                                                  m_LLength[static_cast<std::size_t>(j)], i, j));
    }
    m_ActP->StartAction();
}

std::shared_ptr<ActionParallel> ActionThunderLength::GetThunderBetweenLength(const LengthPtr& l1, const LengthPtr& l2,
                                                                             int i, int j)
{
    auto beam = std::make_shared<ActionThunder>(l1->GetMidPos(), l2->GetMidPos(), m_Duration);
    beam->SetFadeOut(true, 0.3f);
    beam->SetSnapAlpha(0.0f);
    beam->m_PlaySound = false;
    const auto tint = ActionThunder::GetColorRGBFromHSV(l1->m_HSV, 1.0f);
    beam->SetBeamTintColor(tint, false);
    beam->SetSnapTintColor(tint, false);
    // The anchors are read through this action, which owns the group.
    std::weak_ptr<ActionThunder> weakBeam = beam;
    auto holdOrigin = std::make_shared<ActionDelegate>();
    holdOrigin->DoActionEvent.Add([this, weakBeam, i] {
        if (const auto b = weakBeam.lock(); b && static_cast<std::size_t>(i) < m_LPnt.size()) {
            b->m_Pnt1 = m_LPnt[static_cast<std::size_t>(i)];
        }
        return true;
    });
    auto holdEnd = std::make_shared<ActionDelegate>();
    holdEnd->DoActionEvent.Add([this, weakBeam, j] {
        if (const auto b = weakBeam.lock(); b && static_cast<std::size_t>(j) < m_LPnt.size()) {
            b->m_Pnt2 = m_LPnt[static_cast<std::size_t>(j)];
        }
        return true;
    });
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(holdOrigin);
    group->AddAction(holdEnd);
    group->AddAction(beam);
    return group;
}

void ActionThunderLength::UpdateLPntPos()
{
    const float tau = 10.0f * Platform::Core::Time::time();
    for (std::size_t i = 0; i < m_LLength.size() && i < m_LPnt.size(); ++i) {
        const auto& length = m_LLength[i];
        const Vector2 d = length->m_P1 - length->m_P2;
        const float c = d.magnitude();
        // A length of almost no size gets a zero direction instead of a division by nearly zero,
        // and its anchor stays in the middle.
        const Vector2 u = c > 1e-5f ? d / c : Vector2{0.0f, 0.0f};
        // Two cosines add up to at most 2, so e stays within 0.4 either way and the shift within a
        // fifth of the length: for c = 200 at most 0.4 * 200 / 2 = 40.
        const float e = (std::cos(tau * (1.0f + m_LRand1[i])) + std::cos(tau * (0.33f + m_LRand2[i]))) / 5.0f;
        m_LPnt[i] = length->GetMidPos() + u * (e * c / 2.0f);
    }
}

bool ActionThunderLength::Update_LL()
{
    if (m_DoAction && m_ActP) {
        // Must come before the group's step, whose callbacks copy these anchors. The other way
        // round the beams would trail by a step.
        UpdateLPntPos();
        m_DoAction = m_ActP->Update_LL();
        return true;
    }
    return false;
}

bool ActionThunderLength::OnGUI()
{
    if (m_ActP) {
        m_ActP->OnGUI();
    }
    return true;
}

void ActionThunderLength::EndAction() {}

void ActionThunderLength::Abort()
{
    if (m_ActP) {
        // Emptied before the group is aborted, so OnGUI and Update_LL find no group from here on.
        const auto group = std::move(m_ActP);
        m_ActP.reset();
        group->Abort();
    }
    m_DoAction = false;
    ActionBase::Abort();
}

const std::vector<std::shared_ptr<Core::Elements::ElementBase>>& ActionThunderLength::GetLLengthBase()
{
    if (!m_LLengthBaseMade) {
        m_LLengthBaseMade = true;
        m_LLengthBase.assign(m_LLength.begin(), m_LLength.end());
    }
    return m_LLengthBase;
}

} // namespace Mirabon::Zovudedu::Actions
