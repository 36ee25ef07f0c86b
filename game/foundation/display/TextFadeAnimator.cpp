/*
 * Start builds one timeline: a parallel group of three tweens, then a delegate that destroys the
 * object. Nothing moves by itself afterwards, because Update and FixedUpdate must keep passing
 * frames to the action manager. Each tween reports progress through a callback that writes to the
 * transform or to the text's material. The position stored in Start is the base of the whole rise,
 * so the object has to be placed before Start runs.
 */
#include "game/foundation/display/TextFadeAnimator.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionInterpolateVec.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"

namespace Mirabon::Zovudedu::Display {

using namespace Actions;
using Equations = Utilities::InterpolationUtility::Equations;
using Platform::Core::Vector2;
using Platform::Core::Vector3;

TextFadeAnimator::TextFadeAnimator() = default;
TextFadeAnimator::~TextFadeAnimator() = default;

void TextFadeAnimator::Start()
{
    m_StartPos = transform().position();
    mActManager = std::make_unique<ActionManager>();
    mActManager->Start();

    // The tweens live in this component's own timeline, so their callbacks never
    // outlive it.
    const Vector2 from{m_StartPos.x, m_StartPos.y};
    // Only x and y are tweened. From (10, 20) the end point is (10, 50), and halfway, at 1 s, y is
    // 35.
    auto rise = std::make_shared<ActionInterpolateVec>(Equations::Linear, from, from + Vector2{0.0f, 30.0f}, 2.0f);
    // The callback holds a raw pointer to its own tween, since a shared one would make the tween
    // own itself and never be freed.
    rise->m_UpdateValue.Add([this, tween = rise.get()] {
        const Vector2 p = tween->GetValue();
        // Depth is fixed at -8 on every update, whatever z the object was placed at.
        transform().SetPosition({p.x, p.y, -8.0f});
    });

    // The exponential ease keeps the text readable for most of its life: at 1 s alpha is still 1 -
    // 2^-5, about 0.97.
    auto fade = std::make_shared<ActionInterpolate>(Equations::ExpoEaseIn, 1.0f, 0.0f, 2.0f);
    fade->updateValueCallback.Add([this, tween = fade.get()] {
        // Without a text only the fade is skipped; the rise, the growth and the removal still run.
        if (!m_ShapeName) {
            return;
        }
        const auto material = m_ShapeName->material();
        // The colour is read back each time so that only alpha changes and the tint set by the
        // creator survives.
        auto colour = material->color();
        colour.a = tween->GetValue();
        material->SetColor(colour);
    });

    // Back ease overshoots, so the scale passes 1 before settling there at 0.8 s, well before the
    // other two tweens end.
    auto grow = std::make_shared<ActionInterpolate>(Equations::BackEaseOut, 0.0f, 1.0f, 0.8f);
    grow->updateValueCallback.Add([this, tween = grow.get()] {
        const float s = tween->GetValue();
        transform().SetLocalScale({s, s, s});
    });

    auto group = std::make_shared<ActionParallel>();
    group->AddAction(rise);
    group->AddAction(fade);
    group->AddAction(grow);

    // Placed after the group in the series, so the object goes only once the longest tweens have
    // finished.
    auto remove = std::make_shared<ActionDelegate>();
    remove->StartActionEvent.Add([this] { Platform::Engine::World::Destroy(gameObject()); });

    auto serie = std::make_shared<ActionSerie>();
    serie->AddAction(group);
    serie->AddAction(remove);
    mActManager->Add(serie);
}

void TextFadeAnimator::Update()
{
    // The manager exists only after Start, so an earlier call does nothing.
    if (mActManager) {
        mActManager->Update();
    }
}

void TextFadeAnimator::FixedUpdate()
{
    if (mActManager) {
        mActManager->FixedUpdate();
    }
}

} // namespace Mirabon::Zovudedu::Display
