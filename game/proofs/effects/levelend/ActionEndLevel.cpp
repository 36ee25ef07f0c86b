/*
 * Shows the picture and the button at the end of a level and runs the given step once the button
 * is pressed. StartAction puts the opening tweens on a timeline and then registers the button; a
 * press adds a short series there whose last entry calls the step. The action itself holds the
 * values the tweens write, and OnGUI draws the background from them. Callbacks reach it through
 * weak references, since the timeline and the button may outlive it.
 */
#include "game/proofs/effects/levelend/ActionEndLevel.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Vector2;
using Platform::Gui::GUI;
using Utilities::GUIUtility;
using Equations = Utilities::InterpolationUtility::Equations;

namespace {

// A tween whose value goes to the overlay while the overlay exists.
std::shared_ptr<ActionInterpolate> TweenOf(const std::weak_ptr<ActionBase>& owner, Equations equation, float from,
                                           float to, float seconds, void (*apply)(ActionEndLevel&, float))
{
    auto tween = std::make_shared<ActionInterpolate>(equation, from, to, seconds);
    // A strong pointer captured here would make the tween own itself through its callback and
    // never be freed.
    std::weak_ptr<ActionInterpolate> self = tween;
    tween->updateValueCallback.Add([owner, self, apply] {
        auto overlay = std::static_pointer_cast<ActionEndLevel>(owner.lock());
        auto value = self.lock();
        if (overlay && value) {
            apply(*overlay, value->GetValue());
        }
    });
    return tween;
}

} // namespace

ActionEndLevel::ActionEndLevel(std::shared_ptr<Platform::Audio::AudioClip> sound,
                               std::shared_ptr<Platform::Render::Texture> picture, bool simplified,
                               ActionDelegate action)
    : m_Ad(std::move(action)), m_Simplified(simplified), m_StarSnd(std::move(sound)),
      m_TexPlayButtonHarder(std::move(picture))
{
}

// ButtonManager may still hold the button, so its handlers are removed with the action they serve.
ActionEndLevel::~ActionEndLevel()
{
    if (m_BtNextLvlSame) {
        m_BtNextLvlSame->ClearInput();
    }
}

// The running level's manager comes first and root() is the fallback; callers check the result for
// null.
ActionManager* ActionEndLevel::Timeline() const
{
    auto* level = Core::Levels::LevelController::instance;
    if (level != nullptr && level->actionManager) {
        return level->actionManager.get();
    }
    return root();
}

void ActionEndLevel::ApplyButtonScale(float scale)
{
    m_ButtonScale = scale;
    if (!m_BtNextLvlSame) {
        return;
    }
    // Without a picture a 160 by 160 base is used, which at scale 1 gives 160 * 1.25 = 200 a side.
    const Vector2 picture = m_TexPlayButtonHarder ? Vector2{static_cast<float>(m_TexPlayButtonHarder->width()),
                                                            static_cast<float>(m_TexPlayButtonHarder->height())}
                                                  : Vector2{160.0f, 160.0f};
    m_BtNextLvlSame->SetSize(picture * (scale * 1.25f));
}

void ActionEndLevel::StartAction()
{
    ActionBase::StartAction();
    SlotRect = GUIUtility::AdaptToScreenR(Display::ScreenManager::ScreenStandard(), false);
    m_TexBgWin = Platform::Render::Texture::Load("Images/MenuWin/WinEffect");

    const std::weak_ptr<ActionBase> self = weak_from_this();
    // m_BtNextLvlSame is assigned only further down, so the two button tweens have to cope with a
    // null button.
    if (auto* timeline = Timeline()) {
        timeline->Add(TweenOf(self, Equations::QuadEaseOut, 0.0f, 1.0f, 0.5f,
                              [](ActionEndLevel& a, float v) { a.m_AlphaValue = v; }));
        timeline->Add(TweenOf(self, Equations::QuadEaseOut, 0.0f, 1.0f, 0.25f,
                              [](ActionEndLevel& a, float v) { a.ApplyButtonScale(v); }));
        timeline->Add(TweenOf(self, Equations::BackEaseOut, 62.0f, 0.0f, 0.5f, [](ActionEndLevel& a, float v) {
            if (a.m_BtNextLvlSame) {
                a.m_BtNextLvlSame->rotation = v;
            }
        }));
    }

    const Vector2 position = m_Simplified ? Vector2{0.5f, 0.8f} : Vector2{0.85f, 0.85f};
    // The size starts at zero and grows only through ApplyButtonScale.
    m_BtNextLvlSame = std::make_shared<Zovudedu::Display::Buttons::Button>(
        "PlayNext", position, Vector2{0.0f, 0.0f}, m_TexPlayButtonHarder, nullptr, m_TexPlayButtonHarder,
        m_TexPlayButtonHarder);
    // The same angle as the start of the rotation tween, so the button does not first appear
    // upright.
    m_BtNextLvlSame->rotation = 62.0f;
    // self is weak because the action owns the button and the button owns this handler; a strong
    // pointer would close a cycle.
    m_BtNextLvlSame->InputUp.Add([self] {
        if (auto overlay = std::static_pointer_cast<ActionEndLevel>(self.lock())) {
            overlay->OnPressed();
        }
    });
    if (auto buttons = Zovudedu::Display::Buttons::ButtonManager::Instance()) {
        buttons->AddButton(m_BtNextLvlSame);
    }
    if (m_StarSnd) {
        Audio::AudioManager::PlayClip2D(m_StarSnd, 1.0f);
    }
}

void ActionEndLevel::OnPressed()
{
    const std::weak_ptr<ActionBase> self = weak_from_this();
    m_LongestSerie = std::make_shared<ActionSerie>();
    m_LongestSerie->AddAction(TweenOf(self, Equations::QuadEaseIn, 1.0f, 0.9f, 0.04f,
                                      [](ActionEndLevel& a, float v) { a.ApplyButtonScale(v); }));
    m_LongestSerie->AddAction(TweenOf(self, Equations::BackEaseOut, 0.9f, 1.0f, 0.2f,
                                      [](ActionEndLevel& a, float v) { a.ApplyButtonScale(v); }));
    // Further presses before the step has run still play the dip, but the flag keeps them from
    // queueing the step twice.
    if (!m_StepPending) {
        m_StepPending = true;
        auto step = std::make_shared<Actions::ActionDelegate>();
        step->StartActionEvent.Add([self] {
            auto overlay = std::static_pointer_cast<ActionEndLevel>(self.lock());
            if (!overlay) {
                return;
            }
            overlay->m_StepPending = false;
            if (overlay->m_Ad) {
                // A copy: the step may clear the timeline that owns the overlay.
                auto next = overlay->m_Ad;
                // Drops the lambda's own hold on the action before the step runs.
                overlay.reset();
                next();
            }
        });
        m_LongestSerie->AddAction(step);
    }
    if (auto* timeline = Timeline()) {
        timeline->Add(m_LongestSerie);
    }
}

bool ActionEndLevel::Update_LL()
{
    // The tweens on the timeline do the moving; this only tells whether the action is still
    // wanted.
    return m_DoAction;
}

bool ActionEndLevel::OnGUI()
{
    if (m_TexBgWin) {
        // The GUI colour is shared by all later drawing, so it is put back after the faded
        // picture.
        const auto saved = GUI::color();
        m_GUIColor = {1.0f, 1.0f, 1.0f, m_AlphaValue};
        GUI::SetColor(m_GUIColor);
        GUI::DrawTexture(SlotRect, m_TexBgWin);
        GUI::SetColor(saved);
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Actions
