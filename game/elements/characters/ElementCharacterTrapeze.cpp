/*
 * Lays out two hooks and their threads once, in the constructor, from the parallel sides of the
 * owning shape, and afterwards only sways them. DrawBehind computes shifted copies of the resting
 * rectangles from the game clock and leaves the stored layout untouched, so the sway never
 * accumulates. Later changes to the shape do not reach the hooks.
 */
#include "game/elements/characters/ElementCharacterTrapeze.h"

#include "game/elements/shapes/ElementShapeQuadTrapeze.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements::Characters {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Platform::Core::Rect Centred(Platform::Core::Vector2 centre, float w, float h)
{
    return {centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
}

} // namespace

ElementCharacterTrapeze::ElementCharacterTrapeze(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
{
    SetUpShapeCharacter("Skin/ShapesHead/inZeGame/Trapeze/", true);
    m_TexMacaron = Platform::Render::Texture::Load(HookPath);
    m_TexQueue = Platform::Render::Texture::Load(QueuePath);
    // Locking holds the owner alive while its sides are read. With no owner, or one of another
    // shape, the pictures stay loaded but the layout and speed offsets keep their defaults.
    const auto owner = element.lock();
    auto* shape = dynamic_cast<ElementShapeQuadTrapeze*>(owner.get());
    if (shape == nullptr) {
        return;
    }
    Vector2 a, b, c, e;
    shape->GetFirstParallel(a, b);
    shape->GetSecondParallel(c, e);
    m_PntQueue0 = shape->m_RctFace.center();
    // Half the hook's width, an eighth of the shorter parallel side, so both hooks are equally
    // large. Sides of 200 and 120 give 15, hence hooks 30 wide.
    const float s = std::min(Vector2::Distance(a, b), Vector2::Distance(c, e)) / 8.0f;
    // Keeps the picture's proportions: a 128 by 64 picture gives 0.5, so a hook 30 wide is 15
    // high. Without a picture the hooks get no height.
    const float ratio = m_TexMacaron && m_TexMacaron->width() > 0
                            ? static_cast<float>(m_TexMacaron->height()) / static_cast<float>(m_TexMacaron->width())
                            : 0.0f;
    const float h = s * ratio;
    m_PntQueue1 = (a + b) * 0.5f;
    m_PntQueue2 = (c + e) * 0.5f;
    m_RMacaron1 = Centred(m_PntQueue1, 2.0f * s, 2.0f * h);
    m_RMacaron2 = Centred(m_PntQueue2, 2.0f * s, 2.0f * h);
    // Slope of the side in degrees, the unit in which DrawRect is given it; sway turns it back
    // into radians.
    m_AlphaMacaron1 = std::atan2(b.y - a.y, b.x - a.x) * kRadToDeg;
    m_AlphaMacaron2 = std::atan2(e.y - c.y, e.x - c.x) * kRadToDeg;
    RandomTempo11 = Platform::Core::Random::Range(-0.1f, 0.1f);
    RandomTempo12 = Platform::Core::Random::Range(-0.1f, 0.1f) * 0.25f;
    RandomTempo21 = Platform::Core::Random::Range(-0.1f, 0.1f);
    RandomTempo22 = Platform::Core::Random::Range(-0.1f, 0.1f) * 0.25f;
}

void ElementCharacterTrapeze::DrawBehind()
{
    const float t = Platform::Core::Time::time();
    const auto sway = [t](Rect hook, float alpha, float tempo1, float tempo2) {
        // Two cosines of different speed, about 1 and 0.33 radians per second, keep the movement
        // from looking regular. Their sum stays within 2, so the shift is at most two fifths of
        // the width: 12 either way for a hook 30 wide.
        const float a = hook.width * (std::cos(t * (1.0f + tempo1)) + std::cos(t * (0.33f + tempo2))) / 5.0f;
        const Vector2 shift{a * std::cos(alpha * kDegToRad), a * std::sin(alpha * kDegToRad)};
        return Rect(hook.x + shift.x, hook.y + shift.y, hook.width, hook.height);
    };
    const Rect hook1 = sway(m_RMacaron1, m_AlphaMacaron1, RandomTempo11, RandomTempo12);
    const Rect hook2 = sway(m_RMacaron2, m_AlphaMacaron2, RandomTempo21, RandomTempo22);
    // Measured to the first hook's resting point and used for both threads, so the sway does not
    // change their thickness.
    const float thickness = Vector2::Distance(m_PntQueue0, m_PntQueue1) / 10.0f;
    const auto white = Platform::Core::Color::white();
    DrawLine(m_PntQueue0, hook1.center(), thickness, white, m_TexQueue);
    DrawLine(m_PntQueue0, hook2.center(), thickness, white, m_TexQueue);
    // Drawn after the threads, so the hooks cover the thread ends.
    DrawRect(hook1, m_AlphaMacaron1, white, m_TexMacaron);
    DrawRect(hook2, m_AlphaMacaron2, white, m_TexMacaron);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
