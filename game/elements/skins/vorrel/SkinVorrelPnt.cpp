/*
 * Gives each point one of nine shared characters, chooses a head by state and draws it with a
 * time-based stretch and eyes turned to the finger. The constructor fills the shared characters
 * and picks one at random; SetState_LL then sets m_CurrentHead, and Draw shows nothing until that
 * is done. Pictures are decoded when a head is first drawn. Draw recognises the head to animate by
 * comparing pointers with the current character's sets, so character and head must change
 * together.
 */
#include "game/elements/skins/vorrel/SkinVorrelPnt.h"

#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/points/ActionPntIsStoned.h"

#include "platform/core/Random.h"
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Skins::Vorrel {

using Core::Levels::LevelController;
using Platform::Core::Rect;
using Platform::Render::Texture;
using Utilities::InterpolationUtility;

// --- Personnage ---

SkinVorrelPnt::Personnage::Personnage(std::string name) : m_name(std::move(name))
{
    LoadTexBrisa(m_name);
}

std::shared_ptr<SkinVorrelPnt::HeadTextureSet> SkinVorrelPnt::Personnage::ResourcesLoadTex(const std::string& path)
{
    auto set = std::make_shared<HeadTextureSet>();
    set->m_TexHead = Texture::Load(path);
    set->m_TexEye = Texture::Load(path + "Oeil");
    return set;
}

std::shared_ptr<SkinVorrelPnt::HeadTextureSet> SkinVorrelPnt::Personnage::DeferredTex(const std::string& path)
{
    auto set = std::make_shared<HeadTextureSet>();
    set->m_Path = path;
    return set;
}

void SkinVorrelPnt::HeadTextureSet::Load()
{
    // An empty path means that the pictures were already asked for, or that the set was filled at
    // once by ResourcesLoadTex.
    if (m_Path.empty()) {
        return;
    }
    m_TexHead = Texture::Load(m_Path);
    m_TexEye = Texture::Load(m_Path + "Oeil");
    // Cleared even if a picture was not found, so a missing file is not searched for again at
    // every draw.
    m_Path.clear();
}

void SkinVorrelPnt::Personnage::LoadTexBrisa(const std::string& n)
{
    // Every point skin picks one of the nine characters: their pictures wait
    // until a head is drawn, so that start-up decodes only what it shows.
    const std::string base = "Skin/Brisa/EltPnt/" + n + "/" + n;
    m_HeadEffraye = DeferredTex(base + "-malheureux");
    m_HeadHeureux = DeferredTex(base + "-heureux");
    // The same pictures as m_HeadHeureux but a separate set, so Draw's pointer test does not take
    // it for the bouncing head.
    m_HeadHypnotise = DeferredTex(base + "-heureux");
    m_HeadTarget = DeferredTex("Skin/Vorrel/EltPnt/FantomeGenerique");
    m_HeadTarget2 = DeferredTex(base + "-fantome");
}

void SkinVorrelPnt::Personnage::LoadTex(const std::string& n)
{
    const std::string base = "Skin/Vorrel/EltPnt/" + n;
    m_HeadEffraye = ResourcesLoadTex(base + "/PointEffraye");
    m_HeadHeureux = ResourcesLoadTex(base + "/PointHeureux");
    m_HeadHypnotise = ResourcesLoadTex(base + "/PointHypnotise");
    m_HeadTarget = ResourcesLoadTex("Skin/Vorrel/EltPnt/FantomeGenerique");
    // With no head here, State::Target2 leaves m_CurrentHead null and Draw returns before drawing.
    m_HeadTarget2 = nullptr;
}

// --- SkinVorrelPnt ---

SkinVorrelPnt::SkinVorrelPnt(ElementBase* elt) : SkinPntBase(elt)
{
    // The first slot stands for the whole array: the first skin made fills all nine, later ones
    // reuse them.
    if (!m_APersonnage[0]) {
        for (size_t i = 0; i < Names.size(); ++i) {
            m_APersonnage[i] = std::make_shared<Personnage>(Names[i]);
        }
    }
    SetRandomPersonnage();
}

void SkinVorrelPnt::SetRandomPersonnage()
{
    int index = 0;
    // Draws again until the index differs from the last one, which is shared by all skins. It
    // starts at -1, so the first draw is accepted at once.
    do {
        index = Platform::Core::Random::Range(0, 9);
    } while (index == m_LastRandomPersonnage);
    SetPersonnage(index);
    m_LastRandomPersonnage = index;
    // A phase of up to five seconds keeps the points from moving in step.
    m_DecalTimer = Platform::Core::Random::Range(0.0f, 5.0f);
}

void SkinVorrelPnt::SetPersonnage(int index)
{
    // Wraps any index into 0 to 8, negatives too: -1 gives -1, then 8, and stays 8; 10 gives 1.
    // The head is not changed here, so the new character's face waits for the next SetState_LL.
    m_PersonnageIndex = ((index % 9) + 9) % 9;
    m_CurrentPersonnage = m_APersonnage[static_cast<size_t>(m_PersonnageIndex)];
}

void SkinVorrelPnt::Copy(const SkinBase& other)
{
    if (const auto* pic = dynamic_cast<const SkinVorrelPnt*>(&other)) {
        m_CurrentPersonnage = pic->m_CurrentPersonnage;
        m_PersonnageIndex = pic->m_PersonnageIndex;
        m_CurrentHead = pic->m_CurrentHead;
        // Both skins now share one rect object; Draw sets its origin before each use, so neither
        // draws at the other's place.
        m_RRect = pic->m_RRect;
    }
}

std::shared_ptr<SkinEltBase> SkinVorrelPnt::Clone() const
{
    // The constructor first picks a random character, which also moves the shared last index. Copy
    // replaces that character but not m_DecalTimer, so the clone animates in its own phase.
    auto skin = std::make_shared<SkinVorrelPnt>(element);
    skin->Copy(*this);
    return skin;
}

bool SkinVorrelPnt::CanStartStonedAction() const
{
    const auto* level = LevelController::instance;
    // Answering false here also lets SetIsStoned use the level and its action manager without
    // testing them again.
    if (level == nullptr || !level->actionManager) {
        return false;
    }
    for (const auto& action : level->actionManager->GetActionsOfType<Actions::ActionPntIsStoned>()) {
        const auto point = action->Point();
        if (point && point.get() == element) {
            return false;
        }
    }
    return true;
}

void SkinVorrelPnt::SetIsStoned(bool value)
{
    // The old m_IsStoned is read before SetState_LL passes on the new value, so an effect is added
    // on the change to stoned and not on repeated calls.
    if (value && !m_IsStoned && CanStartStonedAction()) {
        if (auto* point = dynamic_cast<Core::Elements::ElementPoint*>(element)) {
            // A point not held by the graph has no effect to follow it.
            if (auto shared = std::static_pointer_cast<Core::Elements::ElementPoint>(point->weak_from_this().lock())) {
                LevelController::instance->actionManager->Add(std::make_shared<Actions::ActionPntIsStoned>(shared));
            }
        }
    }
    SetState_LL(m_SkinState, value, m_VisualState);
}

void SkinVorrelPnt::SetState_LL(State state, bool stoned, VisualState visual)
{
    // The base goes first because the switch below reads m_SkinState, not the state argument.
    SkinPntBase::SetState_LL(state, stoned, visual);
    if (!m_CurrentPersonnage) {
        return;
    }
    switch (m_SkinState) {
    case State::Target:
        m_CurrentHead = m_CurrentPersonnage->m_HeadTarget;
        break;
    case State::Target2:
        m_CurrentHead = m_CurrentPersonnage->m_HeadTarget2;
        break;
    case State::TargetComplete:
        m_CurrentHead = m_CurrentPersonnage->m_HeadHeureux;
        break;
    case State::Starter:
    case State::Constructed:
        m_CurrentHead = m_CurrentPersonnage->m_HeadEffraye;
        break;
    // Other states keep the head that was already shown.
    default:
        break;
    }
}

namespace {

// Moves the corner by half of the lost size: x 0 and width 100 with factor 0.9 give x 5 and width
// 90, so the centre stays at 50.
Rect ScaledAboutCentre(Rect r, Platform::Core::Vector2 f)
{
    return {r.x + r.width * (1.0f - f.x) / 2.0f, r.y + r.height * (1.0f - f.y) / 2.0f, r.width * f.x, r.height * f.y};
}

float Wrap(float t, float cycle)
{
    // fmod keeps the sign of t, so a negative rest is moved up by one cycle: -0.25 in a cycle of
    // 1.25 gives 1.0. Rounding in that sum can give the cycle length itself.
    const float tau = std::fmod(t, cycle);
    return std::clamp(tau < 0.0f ? tau + cycle : tau, 0.0f, cycle);
}

} // namespace

// One cycle lasts 1.25 seconds: half a second to stretch to 0.9 wide and 1.2 high, half a second
// to bounce back, then a quarter at rest. Each part starts where the last one ended, so the size
// does not jump.
Platform::Core::Vector2 SkinVorrelPnt::HeureuxFactor(float t)
{
    const float tau = Wrap(t, 1.25f);
    if (tau < 0.5f) {
        return {InterpolationUtility::QuadEaseOut(tau, 1.0f, -0.1f, 0.5f),
                InterpolationUtility::QuadEaseOut(tau, 1.0f, 0.2f, 0.5f)};
    }
    if (tau < 1.0f) {
        return {InterpolationUtility::BounceEaseOut(tau - 0.5f, 0.9f, 0.1f, 0.5f),
                InterpolationUtility::BounceEaseOut(tau - 0.5f, 1.2f, -0.2f, 0.5f)};
    }
    return {1.0f, 1.0f};
}

// One second towards 1.14 wide and 0.84 high, one second back. The last return covers a wrapped
// time of exactly 2 and matches the end of the way back.
Platform::Core::Vector2 SkinVorrelPnt::FantomFactor(float t)
{
    const float tau = Wrap(t, 2.0f);
    if (tau < 1.0f) {
        return {InterpolationUtility::QuadEaseInOut(tau, 1.0f, 0.14f, 1.0f),
                InterpolationUtility::QuadEaseInOut(tau, 1.0f, -0.16f, 1.0f)};
    }
    if (tau < 2.0f) {
        return {InterpolationUtility::QuadEaseInOut(tau - 1.0f, 1.14f, -0.14f, 1.0f),
                InterpolationUtility::QuadEaseInOut(tau - 1.0f, 0.84f, 0.16f, 1.0f)};
    }
    return {1.0f, 1.0f};
}

void SkinVorrelPnt::PlayAnimHeureux(Rect& rect) const
{
    rect = ScaledAboutCentre(rect, HeureuxFactor(Platform::Core::Time::time() + m_DecalTimer));
}

void SkinVorrelPnt::PlayAnimFantom(Rect& rect) const
{
    rect = ScaledAboutCentre(rect, FantomFactor(Platform::Core::Time::time() + m_DecalTimer));
}

void SkinVorrelPnt::Draw(Vector2 p, Vector2 s)
{
    // The divisor is at least 2: with scale 1 the head is 60 units wide at zoom 1 or 2, and 40 at
    // zoom 3.
    const float k = std::max(Utilities::GUIUtility::zoomFactor, 2.0f);
    const float c = s.x / k;
    const float d = s.y / k;
    const Rect base(p.x - 60.0f * c, p.y - 60.0f * d, 120.0f * c, 120.0f * d);
    if (!m_RRect) {
        m_RRect = std::make_shared<Utilities::RealRect>(base);
    }
    if (!m_CurrentHead) {
        return;
    }
    Rect head = base;
    // A stoned point bounces whatever its head. The next test is separate, so a stoned target
    // ghost has both stretches applied one after the other.
    if (m_CurrentPersonnage && (m_CurrentHead == m_CurrentPersonnage->m_HeadHeureux || m_IsStoned)) {
        PlayAnimHeureux(head);
    }
    if (m_CurrentPersonnage && m_CurrentHead == m_CurrentPersonnage->m_HeadTarget) {
        PlayAnimFantom(head);
    }
    m_RRect->SetOriginRect(head);
    // Decodes on the first draw; the set belongs to the shared character, so other skins showing
    // this head find it ready.
    m_CurrentHead->Load();
    if (m_CurrentHead->m_TexHead) {
        Platform::Gui::GUI::DrawTexture(m_RRect->ScreenRect(), m_CurrentHead->m_TexHead);
    }
    Vector2 e = Vector2::zero();
    if (const auto* mouse = Input::MouseController::Instance()) {
        const Vector2 v = mouse->m_CurrentEvt.m_RealPos - p;
        const float length = v.magnitude();
        // A finger on the centre has no direction, and dividing by a length near zero is avoided;
        // the eyes then look straight ahead, as they do without a mouse controller.
        e = length < 0.00001f ? Vector2::zero() : v / length;
    }
    // The eyes start from base, not from the stretched head, and move by 2 * c along the
    // direction: with c 0.5 and a finger at (3, 4) from the point, the shift is (0.6, 0.8).
    m_RRect->SetOriginRect(Rect(base.x + 2.0f * c * e.x, base.y + 2.0f * d * e.y, base.width, base.height));
    if (m_CurrentHead->m_TexEye) {
        Platform::Gui::GUI::DrawTexture(m_RRect->ScreenRect(), m_CurrentHead->m_TexEye);
    }
}

} // namespace Mirabon::Zovudedu::Skins::Vorrel

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Skins::Vorrel::SkinVorrelPnt", Platform::Core::StateReset::Stage::Game,
    [] {
        // An empty first slot makes the next skin build all nine characters again.
        Mirabon::Zovudedu::Skins::Vorrel::SkinVorrelPnt::m_APersonnage = {};
        Mirabon::Zovudedu::Skins::Vorrel::SkinVorrelPnt::m_LastRandomPersonnage = -1;
    },
    [] { return Mirabon::Zovudedu::Skins::Vorrel::SkinVorrelPnt::m_LastRandomPersonnage == -1; });
} // namespace
