/*
 * Spins a badge into view, holds it, flies it along a curve to the book button and makes the
 * button pulse. The constructor works out the path and the spin time, StartAction creates the
 * badge object, and Update_LL steps through the states Appear, Show, Move and EnterBook.
 * EnterState restarts the clock, so each state measures its own time from zero. The timing runs on
 * even when the badge object or the book is missing.
 */
#include "game/proofs/effects/badges/ActionBadgeToRedoriz.h"

#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/levels/badges/BadgeView.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/scenes/ScBase.h"

#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Platform::Engine::GameObject;
using Utilities::InterpolationUtility;

std::shared_ptr<GameObject> ActionBadgeToRedoriz::BookButton()
{
    auto book = m_BookGO.lock();
    // The button is held weakly and looked up again in the current scene once it is gone; without
    // a play level to ask, the result is null.
    if (!book) {
        if (auto* scene = dynamic_cast<Core::Levels::ScPlayLevel*>(Scenes::ScBase::m_ScBaseInst)) {
            m_BookGO = scene->redorizButton;
            book = m_BookGO.lock();
        }
    }
    return book;
}

ActionBadgeToRedoriz::ActionBadgeToRedoriz(BadgeInfoPtr badge, int index) : m_BadgeInfo(std::move(badge))
{
    // The template is registered under its name once, and later instances reuse it.
    if (!Platform::Engine::ObjectTemplates::Exists(m_BadgePrefab)) {
        Platform::Engine::ObjectTemplates::Register(
            m_BadgePrefab, [](GameObject& object) { object.AddComponent<Core::Levels::BadgeView>(); });
    }
    // Index 0 starts at y 40, index 1 at 25 and index 2 at 10, which keeps the starting points
    // apart.
    m_StartPos = {0.0f, 40.0f - 15.0f * static_cast<float>(index)};
    const auto book = BookButton();
    const Vector3 bookPos = book ? book->transform().position() : Vector3(m_StartPos);
    m_MoveDir = Vector2{bookPos.x, bookPos.y} - m_StartPos;
    m_MoveMagnitude = m_MoveDir.magnitude();
    m_MoveSpeed = m_MoveMagnitude / m_MoveDuration;
    // Without a book the distance is 0; the zero direction avoids a division by zero and leaves
    // the badge in place.
    m_MoveDir = m_MoveMagnitude > 1e-5f ? m_MoveDir * (1.0f / m_MoveMagnitude) : Vector2{0.0f, 0.0f};
    // Each rotation counts as one sweep of 90 degrees: 4 of them at 180 degrees per second would
    // take 2 s.
    m_AppearDuration = static_cast<float>(m_NbRotations) * 90.0f / m_BadgeRotSpeed;
}

void ActionBadgeToRedoriz::EnterState(State state)
{
    m_CrtState = state;
    m_StartTime = Time::time();
}

void ActionBadgeToRedoriz::StartAction()
{
    ActionBase::StartAction();
    m_BadgeGO = Platform::Engine::ObjectTemplates::Instantiate(m_BadgePrefab);
    if (m_BadgeGO) {
        m_BadgeGO->transform().SetPosition(Vector3(m_StartPos));
        m_BadgeGO->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        const Vector3 at = m_BadgeGO->transform().position();
        // Move adds its offset to this position, so the path starts where the badge was really
        // placed.
        m_BadgePos = m_InitBadgePos = {at.x, at.y};
        if (auto view = m_BadgeGO->GetComponent<Core::Levels::BadgeView>()) {
            view->info = m_BadgeInfo;
        }
    } else {
        m_BadgePos = m_InitBadgePos = m_StartPos;
    }
    m_IsPlaying = true;
    m_LastStepTime = Time::time();
    EnterState(State::Appear);
}

bool ActionBadgeToRedoriz::Update_LL()
{
    if (!m_IsPlaying) {
        return false;
    }
    const float t = Time::time() - m_StartTime;
    switch (m_CrtState) {
    case State::Appear:
        if (t < m_AppearDuration) {
            // Ping-pong between 0 and 90 degrees about the vertical axis.
            m_BadgeRot += (m_IsRotRight ? 1.0f : -1.0f) * m_BadgeRotSpeed * (Time::time() - m_LastStepTime);
            if (m_BadgeRot >= 90.0f) {
                m_BadgeRot = 90.0f;
                m_IsRotRight = false;
            } else if (m_BadgeRot <= 0.0f) {
                m_BadgeRot = 0.0f;
                m_IsRotRight = true;
            }
        } else {
            // Whatever angle the last sweep reached, the badge is back at 0 degrees while it is
            // held.
            m_BadgeRot = 0.0f;
            EnterState(State::Show);
        }
        if (m_BadgeGO) {
            m_BadgeGO->transform().SetLocalEulerAngles({0.0f, m_BadgeRot, 0.0f});
        }
        break;
    case State::Show:
        if (t >= m_ShowDuration) {
            EnterState(State::Move);
        }
        break;
    case State::Move: {
        // The cap makes the last step land on the end of the path when a frame overshoots the
        // duration. Half way through, sine easing puts x at about 71 percent of its distance and y
        // at 29.
        const float tm = std::min(t, m_MoveDuration);
        // Different easings per axis make the path curve.
        m_BadgePos = m_InitBadgePos +
                     Vector2{InterpolationUtility::SineEaseOut(tm, 0.0f, m_MoveMagnitude, m_MoveDuration) * m_MoveDir.x,
                             InterpolationUtility::SineEaseIn(tm, 0.0f, m_MoveMagnitude, m_MoveDuration) * m_MoveDir.y};
        if (m_BadgeGO) {
            const float z = m_BadgeGO->transform().position().z;
            m_BadgeGO->transform().SetPosition({m_BadgePos.x, m_BadgePos.y, z});
        }
        if (t >= m_MoveDuration) {
            if (m_BadgeGO) {
                m_BadgeGO->SetActive(false);
            }
            if (auto book = BookButton()) {
                // Saved before the pulse first changes it, as each pulse step scales from this
                // value.
                m_BookInitScale = book->transform().localScale();
            }
            EnterState(State::EnterBook);
        }
        break;
    }
    case State::EnterBook: {
        auto book = BookButton();
        if (t < m_EnterDuration) {
            const float u = t / m_EnterDuration;
            // v climbs from 0 to 0.5 and falls back, so only the first half of the ease is used,
            // there and back: the scale goes from 1 to 1.3 at u 0.5 and returns to 1.
            const float v = u <= 0.5f ? u : 1.0f - u;
            m_BookScale = InterpolationUtility::QuadEaseInOut(v, 1.0f, 0.6f, 1.0f);
        } else {
            // Back to the saved scale exactly, not that of the last frame.
            m_BookScale = 1.0f;
            m_IsPlaying = false;
        }
        if (book) {
            book->transform().SetLocalScale(m_BookInitScale * m_BookScale);
        }
        break;
    }
    }
    // The frame time of the spin is measured between this action's own steps.
    m_LastStepTime = Time::time();
    return m_IsPlaying;
}

void ActionBadgeToRedoriz::EndAction() {}

void ActionBadgeToRedoriz::Abort()
{
    ActionBase::Abort();
    // The next update then returns false before it moves anything.
    m_IsPlaying = false;
}

} // namespace Mirabon::Zovudedu::Actions

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Actions::ActionBadgeToRedoriz", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Actions::ActionBadgeToRedoriz::ResetStatics(); });
} // namespace
