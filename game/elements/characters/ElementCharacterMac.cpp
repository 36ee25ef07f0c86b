/*
 * Gives a marker its face by taking the body from the marker's drawn rectangle and deriving the
 * rest from it. Each update steps the shared behaviour first and then lays out body, eye, pupil
 * and centre of gravity in that order, so the marker's current place and size have the last word.
 * The wing is drawn from the same body rectangle and keeps its own beat clock, which advances only
 * while drawing.
 */
#include "game/elements/characters/ElementCharacterMac.h"

#include "game/elements/characters/behaviour/CharacterBehaviourDanceMac.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateIdle.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateInteractMac.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements::Characters {

using Platform::Core::Rect;
using Platform::Gui::GUI;
using Utilities::GUIUtility;

ElementCharacterMac::ElementCharacterMac(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
{
    m_TimeLengthToFlap = 1.0f;
    m_EyeWidth = 8.0f;
    m_AssetPath = Folder;
    m_TexBody = Platform::Render::Texture::Load(std::string(Folder) + "Body");
    m_TexEye = Platform::Render::Texture::Load(std::string(Folder) + "Eye");
    m_TexPupil = Platform::Render::Texture::Load(std::string(Folder) + "Pupil");
    using StateName = Behaviour::CharacterBehaviour::StateName;
    // The idle state is registered under the name Sleeping, so going to Sleeping below makes this
    // face idle.
    m_Behavior->AddState(StateName::Sleeping, std::make_shared<Behaviour::CharacterBehaviourStateIdle>());
    m_Behavior->AddState(StateName::DanceMac, std::make_shared<Behaviour::CharacterBehaviourDanceMac>());
    m_Behavior->AddState(StateName::Interact, std::make_shared<Behaviour::CharacterBehaviourStateInteractMac>());
    m_Behavior->GoToState(StateName::Sleeping);
    m_TexWing = Platform::Render::Texture::Load(std::string(Folder) + "Aile");
    if (const auto owner = element.lock()) {
        m_GroupID = owner->m_GroupID;
    }
}

void ElementCharacterMac::Init(Vector2 centre, float size)
{
    ElementCharacterBase::Init(centre, size);
    m_BodyGravity = m_RBody.center();
}

void ElementCharacterMac::ComputeGravityCenter()
{
    m_BodyGravity = m_RBody.center();
}

void ElementCharacterMac::ComputeBodyRect()
{
    const auto owner = element.lock();
    const auto* marker = dynamic_cast<const ElementMacaron*>(owner.get());
    // With the element gone or of another class, the body keeps its last rectangle and the size
    // ratio its last value.
    if (marker == nullptr) {
        return;
    }
    m_RBody = marker->GetDrawRect();
    if (m_TexBody && m_TexBody->width() > 0) {
        m_SizeRatio = m_RBody.width / static_cast<float>(m_TexBody->width());
    }
}

bool ElementCharacterMac::Update()
{
    ElementCharacterBase::Update();
    if (m_IsInitialized) {
        ComputeBodyRect();
        ComputeEyeRect(m_RBody.center());
        ComputePupilRect();
        ComputeGravityCenter();
    }
    return m_IsInitialized;
}

float ElementCharacterMac::WingAngle() const
{
    const float a = m_Orientation + 90.0f;
    // The floor also brings negative angles into range: orientation -135 gives a = -45, which
    // folds to 135 and returns 225.
    return a - 180.0f * std::floor(a / 180.0f) + 90.0f;
}

void ElementCharacterMac::DrawBehind()
{
    if (!m_TexWing || m_TexWing->width() <= 0) {
        return;
    }
    const Vector2 pivot = GUIUtility::AdaptRealToScreen(m_RBody.center());
    const auto saved = GUI::matrix();
    GUI::RotateAroundPivot(WingAngle(), pivot);
    GUI::ScaleAroundPivot(m_BodyScale, pivot);

    const float t = Platform::Core::Time::time();
    const float b = m_RBody.width / 3.0f;
    float width = b;
    if (t >= m_TimeToFlap - m_TimeLengthToFlap && t <= m_TimeToFlap) {
        // During a beat the cosine moves the width between 0.2 b and b.
        width = b * (0.6f + 0.4f * std::cos(t * 30.0f));
    }
    if (t >= m_TimeToFlap) {
        // Markers of different groups beat out of step.
        const auto group = static_cast<float>(m_GroupID);
        // The step is added to the old end, not to the current time, so an end far in the past
        // catches up by 2 to 5 s per draw.
        m_TimeToFlap += 3.5f + 1.5f * std::cos(t + group);
        m_TimeLengthToFlap = 0.6f + 0.2f * std::cos(t + 2.0f * group);
    }
    const float height = b * static_cast<float>(m_TexWing->height()) / static_cast<float>(m_TexWing->width());
    const Vector2 centre = m_RBody.center();
    // The rectangle starts at the body's centre instead of surrounding it, so the rotation swings
    // the wing about that corner.
    const Rect wing = GUIUtility::AdaptRealToScreen(Rect(centre.x, centre.y, width, height));
    GUI::DrawTexture(wing, m_TexWing, Rect(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0, 0, Platform::Core::Color::white(),
                     m_Material);
    // The GUI matrix is shared, so without this the wing's rotation and scale would carry over to
    // whatever is drawn next.
    GUI::SetMatrix(saved);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
