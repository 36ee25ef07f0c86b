/*
 * Drives every length by arithmetic on the state's number instead of a case per state: from
 * FirstMove on, even offsets are moves and odd ones taps, and half the offset is the index into
 * m_Len. StartAction collects the lengths once, FindTargetForAction passes only when all N slots
 * are filled, and Update_LL then walks the states as each hand finishes. OnGUI uses the same
 * arithmetic to choose the hand to draw, so the two must stay in step.
 */
#pragma once
// The script of the length-tapping tutorials: the hand fades in on the board's
// first length, taps it and each next one of the first N, then fades out. Visual
// only. Its states run Intro, FadeIn, then a move and a tap per length, FadeOut
// and InGame, in that order, in the State enumeration of the class using it.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoControl.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"

#include <array>
#include <memory>

namespace Mirabon::Zovudedu::Core::Tutorials {

// StateT must number its values without gaps: Intro 0, FadeIn 1, then 2 * N move and tap states
// from 2, then FadeOut. For N = 2 FadeOut is 6, for N = 3 it is 8; another count would make the
// casts below land on the wrong state.
template <typename StateT, int N>
class TutoLengthTaps : public TutoControl {
public:
    using State = StateT;

    void StartAction() override
    {
        TutoControl::StartAction();
        m_State = State::Intro;
        // Emptied first, so that after the early return below no length of an earlier run remains
        // and FindTargetForAction fails.
        m_Len.fill(nullptr);
        auto* graph = TutoSteps::Graph();
        if (graph == nullptr || !graph->elementLengthManager) {
            return;
        }
        std::size_t found = 0;
        for (const auto& length : graph->elementLengthManager->m_LEltLength) {
            // Null entries are skipped without using up a slot, so the slots fill from the front
            // without gaps, and lengths beyond the first N are ignored.
            if (length && found < m_Len.size()) {
                m_Len[found++] = length;
            }
        }
    }

    bool Update_LL() override
    {
        if (!TutoControl::Update_LL()) {
            return false;
        }
        const int step = static_cast<int>(m_State);
        if (m_State == State::Intro) {
            if (TutoSteps::Elapsed(m_StartTime, m_DelayIntro)) {
                m_CanDoAction = ComputeCanDoAction();
                if (m_CanDoAction) {
                    StartFadeIn();
                } else {
                    // Nothing to show yet: the board stays blocked until a later check or the stop button.
                    m_StartTime = Platform::Core::Time::time();
                    m_State = State::InGame;
                }
            }
        } else if (m_State == State::FadeIn) {
            if (StepDone(m_TutoFadeHand)) {
                StartMoveTo(0);
            }
        } else if (m_State == State::FadeOut) {
            if (StepDone(m_TutoFadeHand)) {
                SetInGameMode();
            }
        } else if (m_State == State::InGame) {
            // Read before ReplayDue, so the result does not depend on what that call does to
            // m_StartTime. Once the first wait has run out, later ones last 2 s.
            const bool checks = TutoSteps::Elapsed(m_StartTime, m_DelayBeforeNextAction);
            if (TutoSteps::ReplayDue(*this)) {
                StartFadeIn();
            }
            if (checks) {
                m_DelayBeforeNextAction = 2.0f;
            }
        } else if ((step - FirstMove) % 2 == 0) {
            if (StepDone(m_TutoMoveHand)) {
                StartClick((step - FirstMove) / 2);
            }
        } else if (StepDone(m_TutoClickHand)) {
            const int tapped = (step - FirstMove) / 2;
            // With N = 3, taps 0 and 1 lead to the next move, and tap 2 leads to the fade out.
            tapped + 1 < N ? StartMoveTo(tapped + 1) : StartFadeOut();
        }
        return true;
    }

    bool OnGUI() override
    {
        TutoControl::OnGUI();
        const int step = static_cast<int>(m_State);
        if (m_State == State::FadeIn || m_State == State::FadeOut) {
            TutoSteps::Draw(m_TutoFadeHand);
        } else if (step >= FirstMove && step < FirstMove + 2 * N) {
            if ((step - FirstMove) % 2 == 0) {
                TutoSteps::Draw(m_TutoMoveHand);
            } else {
                TutoSteps::Draw(m_TutoClickHand);
            }
        }
        return true;
    }

    // Goals shown and every length found.
    bool FindTargetForAction() override
    {
        if (!TutoSteps::GoalsVisible()) {
            return false;
        }
        for (const auto& length : m_Len) {
            if (!length) {
                return false;
            }
        }
        return true;
    }

    void SetInGameMode() override
    {
        TutoControl::SetInGameMode();
        m_State = State::InGame;
    }

    void AbortAll() override
    {
        if (m_State == State::Intro) {
            return;
        }
        // The turn is handed over first and the hands are ended afterwards. Each slot is checked,
        // since a stop during the fade in comes before any move or tap hand exists.
        SetInGameMode();
        if (m_TutoFadeHand) {
            m_TutoFadeHand->EndAction();
        }
        if (m_TutoMoveHand) {
            m_TutoMoveHand->EndAction();
        }
        if (m_TutoClickHand) {
            m_TutoClickHand->EndAction();
        }
        m_State = State::InGame;
    }

    State m_State = State::Intro;
    std::array<std::shared_ptr<Elements::ElementLength>, N> m_Len;

private:
    static constexpr int FirstMove = 2;

    // Read from the length at every step, so a length that has moved since the last one is pointed
    // at where it is now.
    Vector2 LengthPos(int i) const
    {
        const auto& length = m_Len[static_cast<std::size_t>(i)];
        return length ? TutoSteps::StdPos(length->GetMidPos()) : Vector2{0.0f, 0.0f};
    }
    void StartFadeIn()
    {
        m_State = State::FadeIn;
        m_TutoFadeHand = TutoSteps::Fade(false, LengthPos(0), 0.5f);
    }
    void StartMoveTo(int i)
    {
        m_State = static_cast<State>(FirstMove + 2 * i);
        m_TutoMoveHand = nullptr;
        // The first move has no predecessor and rests on length 0; for i = 2 the hand goes from
        // length 1 to length 2.
        TutoSteps::Move(m_TutoMoveHand, LengthPos(i > 0 ? i - 1 : 0), LengthPos(i), 0.333f);
    }
    void StartClick(int i)
    {
        m_State = static_cast<State>(FirstMove + 2 * i + 1);
        m_TutoClickHand = TutoSteps::Tap(LengthPos(i));
    }
    void StartFadeOut()
    {
        m_State = State::FadeOut;
        m_TutoFadeHand = TutoSteps::Fade(true, LengthPos(N - 1), 0.5f);
    }
};

// Two move and tap pairs, the layout for N = 2.
enum class TutoCbSnakeState { Intro, FadeIn, MoveToSnake1, Click1, MoveToSnake2, Click2, FadeOut, InGame };

// Three pairs, the layout for N = 3; a new value may not be slipped in between them.
enum class TutoCbSnakeToEquilState {
    Intro,
    FadeIn,
    MoveToSnake1,
    Click1,
    MoveToSnake2,
    Click2,
    MoveToSnake3,
    Click3,
    FadeOut,
    InGame
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
