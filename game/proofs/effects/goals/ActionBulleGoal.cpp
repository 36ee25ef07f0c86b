/*
 * Runs goal bubbles that shrink, glide and pop as goal items are counted. The constructors number
 * each bubble from a class-wide counter and enter it in the play list or the badge-book list;
 * StartAction then loads textures and sets the first layout. After that Update_LL moves the bubble
 * and OnGUI draws the rectangles it left. A count-down goes from the static Decrease calls to a
 * matching bubble, which queues tweens on the level's timeline and lowers its count after them. A
 * bubble without icons goes through StopBubble, which renumbers the others and moves them up.
 */
#include "game/proofs/effects/goals/ActionBulleGoal.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/proofs/effects/EffectTweens.h"

#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Utilities::GeometryUtility;
using Utilities::GUIUtility;
using Utilities::InterpolationUtility;
using Eq = InterpolationUtility::Equations;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
// A move or a scale change takes 1 / 2.5 = 0.4 s.
constexpr float kMoveSpeed = 2.5f;
constexpr float kBreath = 3.0f;

// Null when there is no current level, so callers test it; without a timeline no tween or delayed
// step is queued.
ActionManager* MainTimeline()
{
    auto* level = Core::Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

Vector2 SizeOf(const ActionBulleGoal::TexturePtr& texture)
{
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                   : Vector2{0.0f, 0.0f};
}

// The angle between neighbouring icons; with no icon there is none to space, and
// an infinite step is never stored.
float IconStep(int count)
{
    return count > 0 ? kTwoPi / static_cast<float>(count) : 0.0f;
}

// The size falls as icons are added: one icon gives 2 / 2 = 1, three give 2 / 4 = 0.5. The floor
// of 1 keeps the divisor from reaching zero.
float IconScale(int count)
{
    return 2.0f / static_cast<float>(std::max(count + 1, 1));
}

std::shared_ptr<ActionDelegate> Do(std::function<void()> what)
{
    auto step = std::make_shared<ActionDelegate>();
    step->StartActionEvent.Add(std::move(what));
    return step;
}

// Erases by pointer and does nothing when the bubble is absent, which lets EndAction and the
// destructor both call it.
void Unlist(std::vector<ActionBulleGoal*>& list, const ActionBulleGoal* bubble)
{
    list.erase(std::remove(list.begin(), list.end(), bubble), list.end());
}

std::shared_ptr<ActionBulleGoal> FirstWhere(const std::vector<ActionBulleGoal*>& list,
                                            const std::function<bool(const ActionBulleGoal&)>& shows)
{
    for (auto* bubble : list) {
        if (!shows(*bubble)) {
            continue;
        }
        // The lists hold raw pointers, so ownership is taken here; a bubble that no shared pointer
        // owns cannot be locked and is passed over.
        if (auto owned = std::static_pointer_cast<ActionBulleGoal>(bubble->weak_from_this().lock())) {
            return owned;
        }
    }
    return nullptr;
}

std::shared_ptr<ActionBulleGoal> FirstOfType(const std::vector<ActionBulleGoal*>& list, ActionBulleGoal::ComboType type)
{
    return FirstWhere(list, [type](const ActionBulleGoal& b) { return b.comboType == type; });
}

// The bubble that shows a met run goal: one of the kind still holding exactly its
// items, else the first of the kind; among the bubbles that show no goal of their
// own when kindOnly is set.
std::shared_ptr<ActionBulleGoal> BubbleForItems(const std::vector<ActionBulleGoal*>& list,
                                                ActionBulleGoal::ComboType type, int items, bool kindOnly = false)
{
    const auto ofKind = [type, kindOnly](const ActionBulleGoal& b) {
        return b.comboType == type && (!kindOnly || b.m_Goal.expired());
    };
    // A single item skips the exact search. With items 3 and two bubbles of the kind holding 5 and
    // 3 icons, the second is chosen although it comes later.
    if (items > 1) {
        if (auto exact = FirstWhere(list, [&](const ActionBulleGoal& b) { return ofKind(b) && b.m_Count == items; })) {
            return exact;
        }
    }
    return FirstWhere(list, ofKind);
}

std::shared_ptr<ActionBulleGoal> BubbleOfGoal(const std::vector<ActionBulleGoal*>& list,
                                              const ActionBulleGoal::ComboGoal& goal, int items)
{
    // Goals are matched by address, not by content; an expired goal locks to null and so never
    // matches.
    if (auto own = FirstWhere(list, [&goal](const ActionBulleGoal& b) { return b.m_Goal.lock().get() == &goal; })) {
        return own;
    }
    // The fallback passes kindOnly, so a bubble tied to another live goal is not counted down for
    // this one.
    return goal.descriptor ? BubbleForItems(list, goal.descriptor->type, items, true) : nullptr;
}

} // namespace

// [SECTION] Construction and the class-wide lists

ActionBulleGoal::ActionBulleGoal(ComboType type, int count, BubbleState state)
    : comboType(type), m_Count(count), m_State(state)
{
    // Places start at 1, as the intro table and the half circle expect. The counter is shared by
    // both lists.
    m_Index = ++m_NbrBubble;
    m_LGoalBubble.push_back(this);
    const auto* progress = Core::Progression::ProgressionStatusManager::Instance();
    m_IsDroitier = progress == nullptr || !progress->Status() || progress->Status()->IsRightHanded();
}

ActionBulleGoal::ActionBulleGoal(ComboType type, int count, Vector2 centre, BubbleState state)
    : comboType(type), m_CenterPerso(centre), m_Count(count), m_IsDroitier(false), m_State(state)
{
    m_Index = ++m_NbrBubble;
    m_LGoalBubbleRedoriz.push_back(this);
}

// The lists do not own their bubbles, so a bubble destroyed before it ended must take its pointer
// out here, or later searches would read freed memory.
ActionBulleGoal::~ActionBulleGoal()
{
    Unlist(m_LGoalBubble, this);
    Unlist(m_LGoalBubbleRedoriz, this);
}

std::shared_ptr<ActionBulleGoal> ActionBulleGoal::GetActGoalFromType(ComboType type)
{
    return FirstOfType(m_LGoalBubble, type);
}

std::shared_ptr<ActionBulleGoal> ActionBulleGoal::GetActRedorizGoalFromType(ComboType type)
{
    return FirstOfType(m_LGoalBubbleRedoriz, type);
}

std::shared_ptr<ActionBulleGoal> ActionBulleGoal::GetActGoal(const ComboGoal& goal)
{
    return BubbleOfGoal(m_LGoalBubble, goal, 1);
}

std::shared_ptr<ActionBulleGoal> ActionBulleGoal::GetActRedorizGoal(const ComboGoal& goal)
{
    return BubbleOfGoal(m_LGoalBubbleRedoriz, goal, 1);
}

void ActionBulleGoal::DecreaseGoal(const ComboGoal& goal, int items)
{
    if (const auto bubble = BubbleOfGoal(m_LGoalBubble, goal, items)) {
        bubble->ComputeActionDecrease(false, items);
    }
    if (const auto bubble = BubbleOfGoal(m_LGoalBubbleRedoriz, goal, items)) {
        bubble->ComputeActionDecrease(false, items);
    }
}

void ActionBulleGoal::DecreaseGoalType(ComboType type, int items)
{
    if (const auto bubble = BubbleForItems(m_LGoalBubble, type, items)) {
        bubble->ComputeActionDecrease(false, items);
    }
    if (const auto bubble = BubbleForItems(m_LGoalBubbleRedoriz, type, items)) {
        bubble->ComputeActionDecrease(false, items);
    }
}

// Closes the gap in the numbering: when place 2 of 1, 2, 3 goes, 3 becomes 2. Both lists are
// renumbered, as they draw places from one counter.
void ActionBulleGoal::RefreshIndex(int index)
{
    for (const auto* list : {&m_LGoalBubble, &m_LGoalBubbleRedoriz}) {
        for (auto* bubble : *list) {
            if (bubble->m_Index > index) {
                --bubble->m_Index;
            }
        }
    }
}

void ActionBulleGoal::RefreshBubbles()
{
    // A copy: a bubble may leave a list while the others re-target.
    for (const auto& list : {m_LGoalBubble, m_LGoalBubbleRedoriz}) {
        for (auto* bubble : list) {
            bubble->RecomputePosRct();
        }
    }
}

void ActionBulleGoal::ResetStatics()
{
    // The counter goes back together with the lists, so that the next bubble gets place 1. The
    // bubbles themselves are not destroyed.
    m_LGoalBubble.clear();
    m_LGoalBubbleRedoriz.clear();
    m_NbrBubble = 0;
}

// [SECTION] Layout rules

float ActionBulleGoal::BubbleScale(int nbrBubble)
{
    // Up to two bubbles stay at 0.8; three give 1 / 1.5 = 0.67 and four 1 / 2 = 0.5.
    return nbrBubble <= 2 ? 0.8f : std::min(1.0f / (0.5f * static_cast<float>(nbrBubble)), 0.8f);
}

float ActionBulleGoal::LayoutScale(BubbleState state, int nbrBubble)
{
    // Extra enlargement on top of BubbleScale: a lone intro bubble is drawn at 0.8 × 4 = 3.2, one
    // of five at 0.4 × 3.5 = 1.4. Counts outside the table get none.
    static constexpr std::array<float, 5> kIntro{4.0f, 2.0f, 2.0f, 3.0f, 3.5f};
    if (state != BubbleState::Intro || nbrBubble < 1 || nbrBubble > 5) {
        return 1.0f;
    }
    return kIntro[static_cast<std::size_t>(nbrBubble - 1)];
}

Vector2 ActionBulleGoal::IntroCenter(int index, int nbrBubble, float w, float h)
{
    // Divisors of W and H, place by place, for one to five bubbles.
    struct Place {
        float dx, dy;
    };
    // A larger divisor lies nearer the left or top edge. With w = 1000, the divisors 1.7 and 2.3
    // give x = 588 and 435, on either side of the middle.
    static const std::vector<std::vector<Place>> kTable{
        {{2.0f, 2.0f}},
        {{1.7f, 1.7f}, {2.3f, 2.3f}},
        {{1.7f, 1.7f}, {2.3f, 1.7f}, {2.0f, 2.3f}},
        {{1.7f, 1.7f}, {2.3f, 1.7f}, {2.3f, 2.3f}, {1.6f, 2.3f}},
        {{1.7f, 1.7f}, {2.3f, 1.7f}, {1.95f, 2.3f}, {2.75f, 2.3f}, {1.5f, 2.3f}},
    };
    if (nbrBubble < 1 || nbrBubble > static_cast<int>(kTable.size())) {
        return {0.0f, 0.0f};
    }
    const auto& row = kTable[static_cast<std::size_t>(nbrBubble - 1)];
    if (index < 1 || index > static_cast<int>(row.size())) {
        return {0.0f, 0.0f};
    }
    const Place p = row[static_cast<std::size_t>(index - 1)];
    return {w / p.dx, h / p.dy};
}

void ActionBulleGoal::ComputeCenterPerso()
{
    // A centre that is practically zero counts as not set. One given to the constructor, or found
    // by an earlier start, is kept.
    if (m_CenterPerso.sqrMagnitude() >= 1e-10f) {
        return;
    }
    const Rect screen = Display::ScreenManager::ScreenStandard();
    const bool wide = Display::ScreenManager::m_Ratio != Display::ScreenManager::RATIO::W4H3;
    m_CenterPerso = GatherPoint(m_IsDroitier, wide, screen.width, screen.height);
}

Vector2 ActionBulleGoal::GatherPoint(bool rightHanded, bool wide, float w, float h)
{
    const float fx = rightHanded ? (wide ? 0.16f : 0.2f) : (wide ? 0.84f : 0.8f);
    return {fx * w, 0.8f * h};
}

Vector2 ActionBulleGoal::PlayCenter(Vector2 gather, int index, int nbrBubble, float textureWidth, bool rightHanded)
{
    // Index 1 to n maps to angles π / n to π. With two bubbles, the first sits straight above the
    // gathering point and the second level with it, 0.9 texture widths to the left for a
    // right-handed player. The sine is subtracted because y grows downwards.
    const float a = kPi * static_cast<float>(index) / static_cast<float>(std::max(nbrBubble, 1));
    const float r = 0.9f * textureWidth;
    const float side = rightHanded ? 1.0f : -1.0f;
    return gather + Vector2{side * std::cos(a), -std::sin(a)} * r;
}

Vector2 ActionBulleGoal::PlaceOf(int index) const
{
    if (m_State == BubbleState::Intro) {
        const Rect screen = Display::ScreenManager::ScreenStandard();
        return IntroCenter(index, m_NbrBubble, screen.width, screen.height);
    }
    return PlayCenter(m_CenterPerso, index, m_NbrBubble, m_TexSize.x, m_IsDroitier);
}

void ActionBulleGoal::ComputeGoalLayout(int count)
{
    // Three icons give scale 0.5, a step of 120 degrees and a radius of a quarter of the texture
    // width times both scales; a single icon gets radius 0 and sits in the centre.
    m_GoalScale = IconScale(count);
    m_GoalStep = IconStep(count);
    m_GoalDst = m_TexSize.x / (2.0f * static_cast<float>(count + 1)) * static_cast<float>(std::max(count - 1, 0)) *
                m_Scale * m_GlobalScale;
}

// [SECTION] Start, steps and drawing

void ActionBulleGoal::StartAction()
{
    ActionBase::StartAction();
    m_BubbleTex = Platform::Render::Texture::Load("Images/Bulle");
    m_PicBubbleTex = Platform::Render::Texture::Load("Images/PicBulle");
    // The size has to be known before PlaceOf and ComputeGoalLayout, which derive distances from
    // it.
    m_TexSize = SizeOf(m_BubbleTex);
    m_TexType =
        Platform::Render::Texture::Load(Core::Proofs::ComboGoalManager::ImageNameFromType(comboType, "inZeGame", 1));

    m_StartTime = Time::time();
    ComputeCenterPerso();
    m_Scale = BubbleScale(m_NbrBubble);
    m_TexPosCenter = m_NextPos = PlaceOf(m_Index);
    m_GlobalScale = m_NextScale = LayoutScale(m_State, m_NbrBubble);
    Breathe();
    PointerStep();

    if (auto* timeline = MainTimeline()) {
        // The tween holds only a weak reference, so the timeline does not keep a finished bubble
        // alive and a late step finds nothing to change. Its end value is the m_Scale read now,
        // before the tween moves it.
        std::weak_ptr<ActionBulleGoal> self = Self();
        timeline->Add(MakeTween(Eq::ElasticEaseOut, 0.0f, m_Scale, 1.5f, [self](float v) {
            if (const auto b = self.lock()) {
                b->m_Scale = v;
            }
        }));
    }
    ComputeGoalLayout(m_Count);
}

bool ActionBulleGoal::Update_LL()
{
    if (!m_DoAction) {
        // Also inside a parallel group, which never ends its children.
        EndAction();
        return false;
    }
    // Breathe goes first: it decides whether the bubble is at rest and builds the rectangle that
    // the pointer follows.
    Breathe();
    if (m_DrawBubblePic) {
        PointerStep();
    }
    return true;
}

void ActionBulleGoal::Breathe()
{
    const float now = Time::time();
    const float since = now - m_StartTime;
    // Wraps the elapsed time into one cycle: 7 s gives 7 - 3 × 2 = 1 s. If rounding lands exactly
    // on 3, the factors stay at 1 for that step.
    const float t = std::clamp(since - kBreath * std::floor(since / kBreath), 0.0f, kBreath);
    float fw = 1.0f;
    float fh = 1.0f;
    if (t < kBreath) {
        fw = InterpolationUtility::QuadEaseOut(t, 1.3f, -0.1f, 1.5f);
        fh = InterpolationUtility::QuadEaseOut(t, 1.1f, 0.2f, 1.5f);
    }
    const Rect plain =
        GeometryUtility::SyncRectCenter(Rect(0.0f, 0.0f, fw * m_TexSize.x, fh * m_TexSize.y), m_TexPosCenter);
    m_RctBubble = GeometryUtility::ZoomRect(plain, m_Scale * m_GlobalScale);

    // Linear blend from the scale held when the change began: going from 4 to 1, the share after
    // 0.2 s is 0.5 and the scale 2.5. The clamp stops it at the target after 0.4 s.
    if (m_NextScale != m_GlobalScale) {
        m_GlobalScale = m_ScalePrec + (m_NextScale - m_ScalePrec) * Clamp01((now - m_TimeStamp) * kMoveSpeed);
    }
    // The pointer returns in the step after the arrival, when the rectangle above has already been
    // built at the final place.
    if ((m_NextPos - m_TexPosCenter).sqrMagnitude() < 1e-10f) {
        m_DrawBubblePic = true;
    } else {
        m_DrawBubblePic = false;
        m_TexPosCenter = m_PosPrec + (m_NextPos - m_PosPrec) * Clamp01((now - m_TimeStamp) * kMoveSpeed);
        ComputeGoalLayout(m_Count);
    }
}

// The pointer sits on the line from the character to the bubble, 0.4 / scale of the way along:
// halfway at scale 0.8.
void ActionBulleGoal::PointerStep()
{
    const float scale = m_Scale * m_GlobalScale;
    const Vector2 centre = m_RctBubble.center();
    const Vector2 toBubble = centre - m_CenterPerso;
    // A bubble shrunk to nothing has its pointer at the character, not at infinity.
    const float k = scale > 0.0f ? 0.4f / scale : 0.0f;
    const Vector2 size = SizeOf(m_PicBubbleTex);
    const Rect plain = GeometryUtility::SyncRectCenter(Rect(0.0f, 0.0f, size.x, size.y), m_CenterPerso + toBubble * k);
    m_RctPicBubble = GeometryUtility::ZoomRect(plain, scale);
    // The quarter turn makes 0 degrees mean a bubble straight above the character: atan2 gives -90
    // there, and 90 is added.
    m_AnglePic = (std::atan2(toBubble.y, toBubble.x) + kPi / 2.0f) * 180.0f / kPi;
}

bool ActionBulleGoal::OnGUI()
{
    using Platform::Gui::GUI;
    if (m_BubbleTex) {
        GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_RctBubble, false), m_BubbleTex);
    }
    if (m_DrawBubblePic && m_State == BubbleState::InGame && m_PicBubbleTex) {
        const Rect where = GUIUtility::AdaptToScreenR(m_RctPicBubble, false);
        // The rotation changes the GUI matrix for whatever is drawn afterwards, so it is put back
        // before the icons are drawn.
        const auto saved = GUI::matrix();
        GUI::RotateAroundPivot(m_AnglePic, where.center());
        GUI::DrawTexture(where, m_PicBubbleTex);
        GUI::SetMatrix(saved);
    }
    // Advances per drawing call, not per second, so the icons circle faster the more often OnGUI
    // runs.
    m_Angle += 0.005f;
    if (m_TexType) {
        const float iconScale = m_GoalScale * m_Scale * m_GlobalScale;
        const Rect plain = GeometryUtility::ZoomRect(
            GeometryUtility::SyncRectCenter(Rect(0.0f, 0.0f, m_TexSize.x, m_TexSize.y), m_TexPosCenter), iconScale);
        // An infinite step times index 0 would be NaN and spoil the first icon's position as well.
        const float step = std::isfinite(m_GoalStep) ? m_GoalStep : 0.0f;
        for (int i = 0; i < m_Count; ++i) {
            const float a = m_Angle + static_cast<float>(i) * step;
            Rect icon = plain;
            icon.x += m_GoalDst * std::cos(a);
            icon.y += m_GoalDst * std::sin(a);
            GUI::DrawTexture(GUIUtility::AdaptToScreenR(icon, false), m_TexType);
        }
    }
    return true;
}

// Only takes the bubble off the lists; the counter and the places of the others are left to the
// last step of StopBubble. A repeated call changes nothing more.
void ActionBulleGoal::EndAction()
{
    Unlist(m_LGoalBubble, this);
    Unlist(m_LGoalBubbleRedoriz, this);
}

void ActionBulleGoal::Abort()
{
    m_DoAction = false;
    ActionBase::Abort();
}

// [SECTION] State changes, counting down and the pop

void ActionBulleGoal::ChangeState(BubbleState state)
{
    // The blend restarts from the present position and scale, so a change in the middle of a glide
    // causes no jump. m_State must be set before PlaceOf, which picks the layout by it.
    m_TimeStamp = Time::time();
    m_PosPrec = m_TexPosCenter;
    m_State = state;
    m_NextPos = PlaceOf(m_Index);
    m_ScalePrec = m_GlobalScale;
    m_NextScale = LayoutScale(state, m_NbrBubble);
    m_DrawBubblePic = false;
}

void ActionBulleGoal::RecomputePosRct()
{
    m_TimeStamp = Time::time();
    m_PosPrec = m_TexPosCenter;
    m_Scale = BubbleScale(m_NbrBubble);
    m_NextPos = PlaceOf(m_Index);
}

// Builds the change as one series: first the icons rearrange or shrink, then the count drops, so
// the icons being removed stay drawn until the tweens have ended. Without a timeline nothing is
// queued and the count stays as it is.
void ActionBulleGoal::ComputeActionDecrease(bool refresh, int items)
{
    items = std::max(items, 1);
    auto* timeline = MainTimeline();
    std::weak_ptr<ActionBulleGoal> self = Self();
    auto series = std::make_shared<ActionSerie>();
    if (m_Count - items >= 1 || refresh) {
        // From 3 icons to 2, the icon scale goes from 0.5 to 0.67 and the step from 120 to 180
        // degrees.
        const int n = refresh ? m_Count : m_Count - items;
        // The target leaves out the layout scale, which is 1 once in game.
        const float dst =
            m_Scale * m_TexSize.x / (2.0f * static_cast<float>(n + 1)) * static_cast<float>(std::max(n - 1, 0));
        const float step = n > 0 ? IconStep(n) : m_GoalStep;
        auto group = std::make_shared<ActionParallel>();
        group->AddAction(MakeTween(Eq::Linear, m_GoalScale, IconScale(n), 0.5f, [self](float v) {
            if (const auto b = self.lock()) {
                b->m_GoalScale = v;
            }
        }));
        group->AddAction(MakeTween(Eq::Linear, m_GoalStep, step, 0.5f, [self](float v) {
            if (const auto b = self.lock()) {
                b->m_GoalStep = v;
            }
        }));
        group->AddAction(MakeTween(Eq::Linear, m_GoalDst, dst, 0.5f, [self](float v) {
            if (const auto b = self.lock()) {
                b->m_GoalDst = v;
            }
        }));
        series->AddAction(group);
    } else if (m_Count >= 1) {
        // The last icons shrink away together.
        series->AddAction(MakeTween(Eq::ElasticEaseIn, m_GoalScale, 0.0f, 0.3f, [self](float v) {
            if (const auto b = self.lock()) {
                b->m_GoalScale = v;
            }
        }));
    }
    if (!refresh) {
        series->AddAction(Do([self, items] {
            if (const auto b = self.lock()) {
                b->m_Count -= items;
                // Testing below 1 also covers a count that went past zero, as when 3 items are
                // taken from 2 icons.
                if (b->m_Count < 1) {
                    b->StopBubble();
                }
            }
        }));
    }
    if (timeline != nullptr) {
        timeline->Add(series);
    }
}

// Shrinks the bubble first and gives up its place only in the step after, so the others do not
// close up while it is still shrinking.
void ActionBulleGoal::StopBubble()
{
    m_DrawBubblePic = false;
    std::weak_ptr<ActionBulleGoal> self = Self();
    auto series = std::make_shared<ActionSerie>();
    series->AddAction(MakeTween(Eq::ElasticEaseIn, m_Scale, 0.0f, 0.5f, [self](float v) {
        if (const auto b = self.lock()) {
            b->m_Scale = v;
        }
    }));
    series->AddAction(Do([self] {
        const auto b = self.lock();
        if (!b) {
            return;
        }
        b->m_DoAction = false;
        // Badge-book bubbles are not in this list: they stop here, and their next Update_LL takes
        // them off their own.
        const auto it = std::find(m_LGoalBubble.begin(), m_LGoalBubble.end(), b.get());
        if (it == m_LGoalBubble.end()) {
            return;
        }
        m_LGoalBubble.erase(it);
        // The count and the places come before the glides, which are worked out from both. If the
        // first of three goes, the others move from places 2 and 3 to 1 and 2 and their scale
        // rises from 0.67 to 0.8.
        m_NbrBubble = static_cast<int>(m_LGoalBubble.size());
        RefreshIndex(b->m_Index);
        RefreshBubbles();
    }));
    if (auto* timeline = MainTimeline()) {
        timeline->Add(series);
    }
}

Vector2 ActionBulleGoal::GetRealBubbleCenter() const
{
    // Goes through screen coordinates, as the rectangle is in reference units. The bubble must
    // have started, since Breathe builds that rectangle.
    return GUIUtility::AdaptScreenToReal(GUIUtility::AdaptToScreen(m_RctBubble.center(), false));
}

std::shared_ptr<ActionBulleGoal> ActionBulleGoal::Self()
{
    return std::static_pointer_cast<ActionBulleGoal>(weak_from_this().lock());
}

} // namespace Mirabon::Zovudedu::Actions

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Actions::ActionBulleGoal", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Actions::ActionBulleGoal::ResetStatics(); });
} // namespace
