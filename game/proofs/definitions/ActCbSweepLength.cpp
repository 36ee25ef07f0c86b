/*
 * Rotates a clone of the start length about the end it shares with the destination. The
 * constructor finds that pivot, makes the clone and measures the angle; Update_LL turns the
 * clone's free end by the eased part of that angle. EndAction shows the destination and leaves the
 * clone's removal to a delayed action on the level's action manager, so the clone can outlive this
 * object. Without a pivot there is no clone, and the first update goes straight to EndAction.
 */
#include "game/proofs/definitions/ActCbSweepLength.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/night/SkinNightLength.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/foundation/utilities/MathUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Utilities::EqualityUtility;

// The duration is read when the sweep is built, so a change to m_Duration affects later sweeps.
// The parameter is empty after the move, which is why the body reads m_DestLength.
ActCbSweepLength::ActCbSweepLength(const LengthPtr& start, LengthPtr destination)
    : ActCbSelectBase(m_Duration), m_DestLength(std::move(destination))
{
    if (!start || !m_DestLength) {
        Platform::Core::LogWarning(NoPivotWarning);
        return;
    }
    const Vector2 starts[] = {start->m_P1, start->m_P2};
    const Vector2 dests[] = {m_DestLength->m_P1, m_DestLength->m_P2};
    int startEnd = -1;
    int destEnd = -1;
    // Compares the four pairs of ends and keeps the first match within 0.001. For a start from
    // (0,0) to (10,0) and a destination from (0,10) to (0,0), it stops at indices 0 and 1: the
    // pivot is (0,0) and the free ends are (10,0) and (0,10). If both ends coincide, the start's
    // m_P1 is the pivot.
    for (int i = 0; i < 2 && startEnd < 0; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (EqualityUtility::AreSamePoint(starts[i], dests[j], 0.001f)) {
                startEnd = i;
                destEnd = j;
                break;
            }
        }
    }
    if (startEnd < 0) {
        Platform::Core::LogWarning(NoPivotWarning);
        return;
    }
    m_HasPivot = true;
    m_PivotPos = starts[startEnd];
    m_SweepingLength = std::static_pointer_cast<Core::Elements::ElementLength>(start->Clone());
    m_SweepingLength->m_DrawCollision = false;
    m_IsSweepLenPivotP1 = EqualityUtility::AreSamePoint(m_SweepingLength->m_P1, m_PivotPos, 0.001f);
    m_StartLenPt = starts[1 - startEnd];
    m_DestLenPt = dests[1 - destEnd];
    // Both vectors run from a free end to the pivot; reversing both leaves the angle between them
    // unchanged. The value is in degrees, as the conversion in Update_LL expects.
    m_Angle = Utilities::MathUtility::GetAngle(m_PivotPos - m_StartLenPt, m_PivotPos - m_DestLenPt, true);
    m_MovingPt = m_StartLenPt;
    // StartAction sets this again, so the swing is timed from its start and not from here.
    m_StartTime = Time::time();
    m_InterpType = GetRandomInterpFctType();
}

ActCbSweepLength::Equations ActCbSweepLength::GetRandomInterpFctType()
{
    const int i = Platform::Core::Random::Range(0, static_cast<int>(m_InterpFctType.size()));
    // The clamp keeps the index between 0 and 4 even for a draw equal to the upper bound, 5.
    return m_InterpFctType[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(m_InterpFctType.size()) - 1))];
}

void ActCbSweepLength::StartAction()
{
    ActCbSelectBase::StartAction();
    EndActionDone = false;
}

bool ActCbSweepLength::Update_LL()
{
    if (!m_HasPivot || m_Aborted) {
        // Nothing to swing about: the sweep ends at once, showing no copy.
        EndAction();
        m_Running = false;
        return false;
    }
    const float t = Time::time() - m_StartTime;
    if (t > m_MaxTime) {
        EndAction();
        m_Running = false;
        return false;
    }
    if (t < m_MaxTime) {
        m_CrtAngle = Utilities::InterpolationUtility::Interpol(m_InterpType, t, 0.0f, m_Angle, m_MaxTime);
        // Each step rotates the original arm, not the last position, so rounding does not build
        // up. An arm of (10,0) turned by 45 degrees puts the free end about (7.07,7.07) from the
        // pivot.
        const float rad = m_CrtAngle * 3.14159265f / 180.0f;
        const Vector2 arm = m_StartLenPt - m_PivotPos;
        m_MovingPt = m_PivotPos + Vector2{arm.x * std::cos(rad) - arm.y * std::sin(rad),
                                          arm.x * std::sin(rad) + arm.y * std::cos(rad)};
        if (m_SweepingLength) {
            (m_IsSweepLenPivotP1 ? m_SweepingLength->m_P2 : m_SweepingLength->m_P1) = m_MovingPt;
            // The end was written directly into the length, so the night skin is told to recompute
            // its points from it.
            if (auto* skin = dynamic_cast<Skins::Nigth::SkinNightLength*>(m_SweepingLength->m_SkinBase.get())) {
                skin->ForceRecomputLPnt();
            }
        }
    }
    return true;
}

void ActCbSweepLength::EndAction()
{
    if (EndActionDone || !m_DestLength) {
        return;
    }
    EndActionDone = true;
    // A destination waiting hidden for this sweep shows even when nothing swings.
    m_DestLength->m_DrawElt = true;
    auto* level = Core::Levels::LevelController::instance;
    if (level == nullptr) {
        return;
    }
    if (level->elementGraphManager && level->elementGraphManager->elementColorCollisionManager) {
        level->elementGraphManager->elementColorCollisionManager->m_ComputeCollision += 1;
    }
    if (!level->actionManager) {
        return;
    }
    auto serie = std::make_shared<ActionSerie>();
    serie->AddAction(std::make_shared<ActionWait>(0.5f));
    auto hide = std::make_shared<ActionDelegate>();
    // The delegate shares ownership of the copy, which keeps it alive through the wait after the
    // member is reset. From that reset on, OnGUI no longer draws it. The copy is null for a sweep
    // without a pivot, hence the check inside.
    auto copy = m_SweepingLength;
    hide->StartActionEvent.Add([copy] {
        if (copy) {
            copy->m_DrawElt = false;
            // The copy is in no graph: its ribbon goes with it.
            copy->KillMesh();
        }
    });
    serie->AddAction(hide);
    m_SweepingLength.reset();
    level->actionManager->Add(serie);
}

bool ActCbSweepLength::OnGUI()
{
    if (m_SweepingLength) {
        m_SweepingLength->m_DrawCollision = false;
        m_SweepingLength->Draw();
    }
    return ActCbSelectBase::OnGUI();
}

} // namespace Mirabon::Zovudedu::Actions
