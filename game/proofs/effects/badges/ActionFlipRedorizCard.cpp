/*
 * Turns a card half a turn about its local z axis and switches which side's texts are drawn on the
 * way. The constructor looks up the four text renderers once, by child path. StartAction reads the
 * card's present angles and stamps the clock, and Update_LL works out the pose from the elapsed
 * time. The update that finds the time used up writes a fixed final pose and ends the action.
 */
#include "game/proofs/effects/badges/ActionFlipRedorizCard.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

#include <cmath>
#include <string>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Platform::Engine::GameObject;
using Utilities::InterpolationUtility;

namespace {

// The renderer of the child at a "/"-separated path under the card.
std::shared_ptr<Platform::Render::Renderer> RendererAt(const std::shared_ptr<GameObject>& card, const std::string& path)
{
    if (!card) {
        return nullptr;
    }
    const Platform::Engine::Transform* at = &card->transform();
    std::size_t from = 0;
    // Each pass looks up one path part under the transform found so far: "CardRecto/CardContent"
    // finds CardRecto, then CardContent below it. A missing child makes at null, which ends the
    // loop and gives a null renderer.
    while (at != nullptr && from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        at = at->Find(part);
        if (slash == std::string::npos) {
            break;
        }
        from = slash + 1;
    }
    return at != nullptr ? at->gameObject()->GetComponent<Platform::Render::Renderer>() : nullptr;
}

// fmod keeps the sign of its input, so a negative remainder is shifted up by a full turn: -90
// becomes 270, and 450 becomes 90.
float Positive(float degrees)
{
    const float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

// A text the card lacks is skipped, so an incomplete card still turns.
void Enable(const std::shared_ptr<Platform::Render::Renderer>& renderer, bool on)
{
    if (renderer) {
        renderer->SetEnabled(on);
    }
}

} // namespace

ActionFlipRedorizCard::ActionFlipRedorizCard(std::shared_ptr<GameObject> card, bool recto)
    : m_CardGO(std::move(card)), m_IsRecto(recto)
{
    m_RectoDescRenderer = RendererAt(m_CardGO, "CardRecto/CardContent");
    m_VersoDescRenderer = RendererAt(m_CardGO, "CardVerso/CardContent");
    m_RectoNameRenderer = RendererAt(m_CardGO, "CardRecto/CardName");
    m_VersoNameRenderer = RendererAt(m_CardGO, "CardVerso/CardName");
}

void ActionFlipRedorizCard::ShowSides(bool recto, bool verso)
{
    Enable(m_RectoDescRenderer, recto);
    Enable(m_RectoNameRenderer, recto);
    Enable(m_VersoDescRenderer, verso);
    Enable(m_VersoNameRenderer, verso);
}

void ActionFlipRedorizCard::StartAction()
{
    ActionBase::StartAction();
    Audio::AudioManager::PlayClip2D("Sounds/Redoriz/retourCarte", 1.0f);
    if (m_CardGO) {
        const auto e = m_CardGO->transform().localEulerAngles();
        m_Rot = {Positive(e.x), Positive(e.y), Positive(e.z)};
    }
    // The half turn is added to this angle: a card at 180 runs on to 360 instead of back to 0.
    m_OrigRot = m_Rot.z;
    m_StartTime = Time::time();
    m_IsPlaying = true;
}

bool ActionFlipRedorizCard::Update_LL()
{
    if (!m_IsPlaying) {
        return false;
    }
    const float t = Time::time() - m_StartTime;
    if (t < m_Duration) {
        // Always a half turn, from either side, so that the turn ends where the
        // final pose puts the card.
        m_Rot.z = InterpolationUtility::Interpol(InterpolationUtility::Equations::QuadEaseOut, t, m_OrigRot,
                                                 m_WantedRot, m_Duration);
        if (m_CardGO) {
            m_CardGO->transform().SetLocalEulerAngles(m_Rot);
        }
        // With 0.333 s this is reached after 0.111 s. The ease-out has then covered 5/9 of the
        // turn, about 100 degrees, so the card is already past its quarter turn when the texts
        // change.
        if (t > m_Duration / 3.0f) {
            ShowSides(m_IsRecto, !m_IsRecto);
        }
        return true;
    }
    // The interpolated angle of the previous frame stops short of the full turn; the fixed pose
    // drops that remainder and any error in the starting angles.
    if (m_CardGO) {
        m_CardGO->transform().SetLocalEulerAngles({90.0f, 0.0f, m_IsRecto ? 0.0f : 180.0f});
    }
    ShowSides(true, true);
    m_IsPlaying = false;
    return false;
}

void ActionFlipRedorizCard::EndAction() {}

void ActionFlipRedorizCard::Abort()
{
    ActionBase::Abort();
    m_IsPlaying = false;
}

} // namespace Mirabon::Zovudedu::Actions
