/*
 * Counts proved elements towards a level's goals, lays the goals out in the goal bar and picks
 * their icons. Init fills comboGoals, comboGoalRects and showGoals side by side, so one index
 * means the same goal in all three. A count enters at ComputeGoalComplete: IsGoalComplete chooses
 * the goal and leaves its index in m_CompletedGoalIndex, then the bubble is updated and the
 * booking is put on the level's main timeline. Lengths, angles and parallels are settled at once
 * by an exact count, while other kinds gain one item at a time, held as pending until booked.
 */
#include "game/proofs/ComboGoalManager.h"

#include "game/elements/ElementFactory.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/skins/SkinBackGroundBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/proofs/ComboFx.h"
#include "game/proofs/effects/goals/ActionBulleGoal.h"
#include "game/proofs/effects/lightning/ActionThunder.h"
#include "game/scenes/AppStatusManager.h"
#include "game/tutorials/TutorialManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <charconv>

namespace Mirabon::Zovudedu::Core::Proofs {

using Platform::Core::Rect;
using Platform::Core::Vector2;

namespace {

// Kinds 2 to 12 index the eleven entries of shapeParts in ImageNameFromType, so raising this needs
// a new entry there.
constexpr int kLastIconKind = 12;

// Null when there is no level or it has no action manager. Callers test for that and then apply
// their change at once or leave the effect out.
Actions::ActionManager* MainTimeline()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

// Wraps a function as a timeline step that calls it when the step starts. Placed behind an
// ActionWait in a series, it therefore runs once the wait is over.
std::shared_ptr<Actions::ActionDelegate> Do(std::function<void()> what)
{
    auto step = std::make_shared<Actions::ActionDelegate>();
    step->StartActionEvent.Add(std::move(what));
    return step;
}

// The running tutorial of the play scene, or none.
Tutorials::TutoControl* CurrentTutorial()
{
    // The cast gives null for another kind of scene as well as for no scene at all.
    auto* scene = dynamic_cast<Levels::ScPlayLevel*>(Scenes::ScBase::m_ScBaseInst);
    if (scene == nullptr || !scene->tutorialManager) {
        return nullptr;
    }
    return scene->tutorialManager->currentTutorial.get();
}

// A missing icon measures zero by zero, which lets InitGoal keep a slot for it.
Vector2 IconSize(const ComboGoalManager::TexturePtr& texture)
{
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                   : Vector2{0.0f, 0.0f};
}

} // namespace

// [SECTION] Kinds and icons

std::string_view ComboGoalManager::ComboTypeName(ComboType type)
{
    for (const auto& [value, name] : Json::JsonEnumNames<ComboType>::values) {
        if (value == type) {
            return name;
        }
    }
    return "NbType";
}

// Takes a kind by its name or by its number written as text. The number must use up the whole
// text: "3" gives kind 3, while "3x" stops before the end and is refused, as is "-1" for lying
// below the range. An empty text gives nothing.
std::optional<ComboGoalManager::ComboType> ComboGoalManager::ParseComboType(std::string_view name)
{
    for (const auto& [value, text] : Json::JsonEnumNames<ComboType>::values) {
        if (text == name) {
            return value;
        }
    }
    int value = 0;
    const auto* end = name.data() + name.size();
    if (!name.empty() && std::from_chars(name.data(), end, value).ptr == end && value >= 0 &&
        value <= static_cast<int>(ComboType::NbType)) {
        return static_cast<ComboType>(value);
    }
    return std::nullopt;
}

// The table of full names is searched first, then the name is looked through for "Angle". A class
// that fits neither becomes NbType, which callers treat as a kind like the others, so it matches
// just what was itself filed under NbType.
ComboGoalManager::ComboType ComboGoalManager::ComboTypeFromElementName(std::string_view className)
{
    static constexpr std::pair<std::string_view, ComboType> exact[] = {
        {"ElementLength", ComboType::Length},
        {"ElementShapeTriBase", ComboType::Tri},
        {"ElementShapeTriEquil", ComboType::TriEquil},
        {"ElementShapeTriIso", ComboType::TriIso},
        {"ElementShapeTriRect", ComboType::TriRect},
        {"ElementShapeQuadBase", ComboType::Quad},
        {"ElementShapeQuadParallelogram", ComboType::Paralg},
        {"ElementShapeQuadDiamond", ComboType::Diamond},
        {"ElementShapeQuadRect", ComboType::Rectangle},
        {"ElementShapeQuadSquare", ComboType::Square},
        {"ElementMacaron", ComboType::Parallel},
        {"ElementShapeQuadTrapeze", ComboType::Trapeze},
    };
    for (const auto& [name, type] : exact) {
        if (name == className) {
            return type;
        }
    }
    // Case matters here: a name with "angle" in small letters, as in "Triangle", does not count as
    // an angle.
    if (className.find("Angle") != std::string_view::npos) {
        return ComboType::Angle;
    }
    return ComboType::NbType;
}

// Builds the path from kind, look and number, but not each kind uses all three. A length uses the
// number alone, so Length with 3 ends in "Cerise3" for whatever look; an angle and the shapes use
// the look and ignore the number.
std::string ComboGoalManager::ImageNameFromType(ComboType type, std::string_view look, int number)
{
    static constexpr std::string_view shapeParts[] = {
        "/TriangleQuelconque",
        "/TriangleEquilateral",
        "/TriangleIsocele",
        "/TriangleRectangle",
        "/Quadrilatere",
        "/Parallelogramme",
        "/Losange",
        "/Rectangle",
        "/Carre",
        "/Parallele",
        "/Trapeze",
    };
    const int kind = static_cast<int>(type);
    if (type == ComboType::Length) {
        return "Skin/ShapesHead/but/Cerise" + std::to_string(number);
    }
    if (type == ComboType::Angle) {
        // Looks other than Glow and Gold, Grey among them, share the "nb" picture.
        const std::string_view suffix = look == "Glow" ? "glow" : look == "Gold" ? "gold" : "nb";
        return "Skin/Goal/angle60" + std::string(suffix);
    }
    // The order of shapeParts must follow the enum's values: kind 2 takes the first entry and kind
    // 12 the eleventh. Gold and Glow read the same folder, so a shape's glowing and won icons are
    // one picture.
    if (kind >= 2 && kind <= kLastIconKind) {
        const std::string_view folder = look == "Grey"                       ? "butgris"
                                        : (look == "Gold" || look == "Glow") ? "but"
                                                                             : "inZeGame";
        return "Skin/ShapesHead/" + std::string(folder) + std::string(shapeParts[kind - 2]);
    }
    return "Skin/Goal/5";
}

// Uses the Gold look. The number is passed on as it is; keeping it within the existing icons is up
// to the caller.
ComboGoalManager::TexturePtr ComboGoalManager::GetTextureFromGoalType(ComboType type, int number)
{
    return Platform::Render::Texture::Load(ImageNameFromType(type, "Gold", number));
}

ComboGoalManager::TexturePtr ComboGoalManager::GetTextureFromGoalName(std::string_view className)
{
    return GetTextureFromGoalType(ComboTypeFromElementName(className), 1);
}

// Null for a kind the constructor left out because its normal icon did not load.
ComboGoalManager::TexturePtr ComboGoalManager::GetGoalTexture(const ComboGoal& goal) const
{
    const auto it = m_DCbTypeTexOpen.find(goal.descriptor->type);
    return it != m_DCbTypeTexOpen.end() ? it->second : nullptr;
}

ComboGoalManager::ComboGoalManager()
{
    for (int kind = 0; kind <= kLastIconKind; ++kind) {
        const auto type = static_cast<ComboType>(kind);
        const auto normal = Platform::Render::Texture::Load(ImageNameFromType(type, "Normal", 1));
        // The normal icon decides whether a kind gets into the maps at all. The other three looks
        // are stored without a check, so their entries can be null.
        if (!normal) {
            continue;
        }
        m_DCbTypeTexOpen[type] = normal;
        m_DCbTypeTexGlow[type] = Platform::Render::Texture::Load(ImageNameFromType(type, "Glow", 1));
        m_DCbTypeTexGrey[type] = Platform::Render::Texture::Load(ImageNameFromType(type, "Grey", 1));
        m_DCbTypeTexWon[type] = Platform::Render::Texture::Load(ImageNameFromType(type, "Gold", 1));
    }
}

// [SECTION] Goals and the goal bar

void ComboGoalManager::Init(const Levels::Level& level)
{
    // The goals are replaced here, whereas the proof kinds at the end are added to those already
    // enabled.
    InitGoal(level.goals);
    // Gathered apart from enabledComboType, so that an unknown name can drop the whole list before
    // any kind of it is enabled.
    std::vector<ComboType> kinds;
    for (const auto& name : level.combos) {
        const auto kind = ParseComboType(name);
        if (!kind) {
            // A half-read list would enable some proof kinds and not others.
            Platform::Core::LogError("Level " + level.name + " names the unknown proof kind \"" + name +
                                     "\": its proof kinds are refused");
            kinds.clear();
            break;
        }
        kinds.push_back(*kind);
    }
    enabledComboType.insert(enabledComboType.end(), kinds.begin(), kinds.end());
}

// Rebuilds the three goal lists together. Null descriptors are skipped in both passes and take no
// index, so a goal's index can be lower than its place in the level's list.
void ComboGoalManager::InitGoal(const std::vector<std::shared_ptr<ComboDescriptor>>& descriptors)
{
    showGoals.clear();
    comboGoalRects.clear();
    comboGoals.clear();
    // A Length goal shows one item, any other goal one per required element (at
    // least one); every item gets its share of the background, so the bar stays
    // centred inside it.
    const auto slots = [](const ComboDescriptor& d) { return d.type == ComboType::Length ? 1 : std::max(d.m_Nb, 1); };
    int sum = 0;
    for (const auto& d : descriptors) {
        if (d) {
            sum += slots(*d);
        }
    }
    Rect background;
    if (const auto skin = Skins::SkinManager::Instance().GetSkinBackGround()) {
        background = skin->RectGoalBackGround();
    }
    // With a triangle goal of 2 and a length goal of 3, sum is 2 + 1 = 3, and a background 400
    // wide gives a spacing of 100. The triangle's items are centred at 100 and 200 and the length
    // at 300, with 100 left free on each side. The added 1 also keeps the divisor above zero
    // without goals.
    goalItemWidthSpacing = background.width / static_cast<float>(sum + 1);
    float shift = 0.0f;
    int i = 0;
    for (const auto& d : descriptors) {
        if (!d) {
            continue;
        }
        auto goal = std::make_shared<ComboGoal>(*d);
        comboGoals.push_back(goal);
        // A kind without an icon gets an empty slot at its place.
        const Vector2 size = IconSize(GetGoalTexture(*goal)) * m_GoalItemTexRatio;
        // Half the icon's size is taken off so that the slot's centre, not its corner, lies on the
        // grid point.
        comboGoalRects.emplace_back(
            background.x + shift + goalItemWidthSpacing * static_cast<float>(i + 1) - size.x / 2.0f,
            background.y + background.height / 2.0f - size.y / 2.0f - m_GoalItemHeightOffset, size.x, size.y);
        showGoals.push_back(true);
        // Makes room for this goal's items after the first, which i already covers. In the example
        // above shift becomes 100, and the second goal lands at 100 + 100 * 2 = 300.
        shift += goalItemWidthSpacing * static_cast<float>(slots(*d) - 1);
        ++i;
    }
}

// The place of one item of a goal. A negative crtIndex means the item after those already booked:
// with crtNb at 1 and a spacing of 100 the rectangle moves 100 to the right of the first. A length
// goal has one place for any index, and an unknown goal gives a default rectangle.
Rect ComboGoalManager::GetGoalTargetRect(int goalIndex, int crtIndex) const
{
    if (goalIndex < 0 || goalIndex >= static_cast<int>(comboGoalRects.size())) {
        return {};
    }
    Rect rect = comboGoalRects[static_cast<std::size_t>(goalIndex)];
    const auto& d = *comboGoals[static_cast<std::size_t>(goalIndex)]->descriptor;
    if (d.type != ComboType::Length) {
        const int item = crtIndex >= 0 ? crtIndex : d.crtNb;
        rect.x += goalItemWidthSpacing * static_cast<float>(item);
    }
    return rect;
}

Vector2 ComboGoalManager::GetGoalTargetPos(int goalIndex, int crtIndex) const
{
    const Rect rect = GetGoalTargetRect(goalIndex, crtIndex);
    return {rect.x, rect.y};
}

// Goals are matched by kind and count, not by identity or group, so two goals that agree in both
// are shown or hidden together.
void ComboGoalManager::SetShowGoal(const ComboGoal& goal, bool visible)
{
    for (std::size_t i = 0; i < comboGoals.size() && i < showGoals.size(); ++i) {
        const auto& d = *comboGoals[i]->descriptor;
        if (d.type == goal.descriptor->type && d.m_Nb == goal.descriptor->m_Nb) {
            showGoals[i] = visible;
        }
    }
}

// True for an empty bar as well.
bool ComboGoalManager::AreGoalsVisible() const
{
    for (const bool shown : showGoals) {
        if (!shown) {
            return false;
        }
    }
    return true;
}

// [SECTION] Counting

bool ComboGoalManager::IsRunKind(ComboType type)
{
    // The tapped element steps count these three by runs of one group; a marker
    // tapped twice is still a run of one.
    return type == ComboType::Length || type == ComboType::Angle || type == ComboType::Parallel;
}

// Despite its name this changes state: on success it records the count and sets
// m_CompletedGoalIndex, so asking twice counts twice. On failure the index keeps its earlier
// value, which is why it may be read only after a true result.
bool ComboGoalManager::IsGoalComplete(ComboType type, int nb, int groupId)
{
    // A tutorial that cannot be interrupted blocks all counting.
    if (const auto* tutorial = CurrentTutorial(); tutorial != nullptr && !tutorial->m_CanBeInterrupted) {
        return false;
    }
    const ComboDescriptor counted(type, nb, groupId);
    if (IsRunKind(type)) {
        // An open goal of that count first, so that two equal goals take two runs;
        // with none open a met goal is met again.
        int met = -1;
        for (std::size_t i = 0; i < comboGoals.size(); ++i) {
            const auto& goal = *comboGoals[i];
            // The count must match exactly: a run of 3 does not meet a goal of 2.
            if (!goal.descriptor->IsSameGoal(counted) || goal.descriptor->m_Nb != nb) {
                continue;
            }
            // With two open goals of 3, the first run of 3 wins goal 0 and the second goes past it
            // to goal 1. A third finds neither open and falls back to goal 0, the first one
            // remembered.
            if (goal.m_State == GoalState::Open) {
                met = static_cast<int>(i);
                break;
            }
            if (met < 0) {
                met = static_cast<int>(i);
            }
        }
        if (met < 0) {
            return false;
        }
        auto& goal = *comboGoals[static_cast<std::size_t>(met)];
        goal.m_State = GoalState::Won;
        goal.descriptor->crtNb = goal.descriptor->m_Nb;
        m_CompletedGoalIndex = met;
        return true;
    }
    // The first goal of the kind and group that is not yet full, counting the
    // items still on their way.
    for (std::size_t i = 0; i < comboGoals.size(); ++i) {
        auto& goal = *comboGoals[i];
        auto& d = *goal.descriptor;
        // nb plays no part for these kinds, as each call stands for one item. With m_Nb at 2, one
        // item booked and one pending, 1 + 1 reaches 2 and the search moves on to the next goal.
        if (!d.IsSameGoal(counted) || d.crtNb + goal.m_PendingNb >= d.m_Nb) {
            continue;
        }
        // Increment only schedules the number on display. The place in the goal is held by
        // m_PendingNb until the booking turns it into crtNb.
        d.Increment();
        ++goal.m_PendingNb;
        m_CompletedGoalIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

// Counts as well as asks, since it goes through IsGoalComplete.
bool ComboGoalManager::AreGoalEltNComplete(std::string_view className, int nb, int groupId)
{
    return IsGoalComplete(ComboTypeFromElementName(className), nb, groupId);
}

void ComboGoalManager::ComputeGoalComplete(const ElementPtr& element, int nbElements, bool displayName)
{
    if (!element) {
        return;
    }
    // Kept from before the count, because IsGoalComplete sets a run goal to Won itself. Afterwards
    // a goal just met could not be told from one met again.
    std::vector<GoalState> before;
    for (const auto& goal : comboGoals) {
        before.push_back(goal->m_State);
    }
    const bool counted =
        IsGoalComplete(ComboTypeFromElementName(element->GetClassName()), nbElements, element->m_GroupID);
    const bool isShape = Elements::ElementKind::Is(*element, Elements::EltKind::Shape);
    if (counted && m_CompletedGoalIndex >= 0 && m_CompletedGoalIndex < static_cast<int>(comboGoals.size())) {
        // The bubble of the goal the count went to, not the first of its kind: two
        // goals of one kind in other groups or counts each have their own.
        const auto& met = *comboGoals[static_cast<std::size_t>(m_CompletedGoalIndex)];
        const auto bubble = Actions::ActionBulleGoal::GetActGoal(met);
        if (!IsRunKind(met.descriptor->type)) {
            Actions::ActionBulleGoal::DecreaseGoal(met);
        } else if (before[static_cast<std::size_t>(m_CompletedGoalIndex)] == GoalState::Open) {
            // A run meets its goal whole: the bubble loses all the goal's items. A
            // goal met again has nothing left to show and leaves the other bubbles.
            Actions::ActionBulleGoal::DecreaseGoal(met, met.descriptor->m_Nb);
        }
        auto* timeline = MainTimeline();
        // The beam needs a bubble to aim at and a timeline to run on; without either the goal is
        // still booked below.
        if (isShape && bubble && timeline != nullptr) {
            (void)displayName;
            // The unchecked cast relies on isShape having been tested just above.
            const auto& shape = static_cast<const Elements::ElementShapeBase&>(*element);
            auto beam =
                std::make_shared<Actions::ActionThunder>(shape.m_RctFace.center(), bubble->GetRealBubbleCenter(), 0.3f);
            beam->m_Progressed = true;
            beam->SetFadeOut(true, 0.3f);
            beam->SetSnapAlpha(0.0f);
            beam->SetBeamTintColor(shape.m_HSV.ComputeRGB(1.0f), true);
            timeline->Add(beam);
        }
        // The goal the count went to is booked once the goal effect has had the
        // time to arrive; a run goal was settled by the count itself.
        auto book = [goal = comboGoals[static_cast<std::size_t>(m_CompletedGoalIndex)]] {
            if (IsRunKind(goal->descriptor->type)) {
                return;
            }
            // One item moves from pending to booked, so their sum stays the same: 1 booked and 1
            // pending become 2 and 0. IsGoalComplete therefore finds the goal just as full before
            // and after.
            goal->m_PendingNb = std::max(goal->m_PendingNb - 1, 0);
            ++goal->descriptor->crtNb;
            if (goal->descriptor->crtNb == goal->descriptor->m_Nb) {
                goal->m_State = GoalState::Won;
            }
        };
        // The goal is won at the booking and not at the tap, so IsGameWon can turn true half a
        // second later. Without a timeline nothing would run the step, hence the direct call.
        if (timeline != nullptr) {
            auto series = std::make_shared<Actions::ActionSerie>();
            series->AddAction(std::make_shared<Actions::ActionWait>(0.5f));
            series->AddAction(Do(book));
            timeline->Add(series);
        } else {
            book();
        }
        return;
    }
    // An element that is not a shape and met no goal asks for a firework; a shape gets no such
    // answer.
    if (!counted && !isShape) {
        const float now = Platform::Core::Time::time();
        // Limits the requests to about one a second for each element. The value 0 stands for never
        // touched, so a first tap within the game's first second still passes.
        if (element->m_LastTimeTouchedInSecond == 0.0f || now - element->m_LastTimeTouchedInSecond > 1.0f) {
            element->m_LastTimeTouchedInSecond = now;
            Vector2 tap;
            if (const auto* mouse = Input::MouseController::Instance()) {
                tap = mouse->m_CurrentEvt.m_StartRealPos;
            }
            // The square is placed from the tap in real coordinates and then converted: a tap at
            // (300, 400) gives a corner at (250, 250) with sides of 50 before the conversion.
            const Rect around =
                Utilities::GUIUtility::AdaptRealToStd(Rect(tap.x - 50.0f, tap.y - 150.0f, 50.0f, 50.0f));
            ComboFx::StartFx(around, ComboFx::Visualization::FireWork, Platform::Core::Color(0.0f, 1.0f, 0.0f, 1.0f),
                             element->m_NameElt, nbElements);
        }
    }
}

void ComboGoalManager::CheckCompleteGoalAuto(const ElementPtr& element)
{
    if (!element) {
        return;
    }
    // With this switch on, the count is the number of elements of the same class in the graph, so
    // a run kind is compared with that total. Without a graph it stays 0.
    if (Scenes::AppStatusManager::m_ForceComputeGoalAuto) {
        int count = 0;
        if (auto* graph = Levels::LevelController::GetGraphMgr()) {
            count = static_cast<int>(graph->GetElementFromType({element->GetClassName()}).size());
        }
        ComputeGoalComplete(element, count, true);
    }
    // Asked after the count, so a run goal met by this element can already be Won when the
    // tutorial looks. It is asked with the switch off too.
    if (auto* tutorial = CurrentTutorial()) {
        tutorial->TestBravo();
    }
}

// A level without goals counts as won. Items still pending do not help: their goal stays open
// until they are booked.
bool ComboGoalManager::IsGameWon() const
{
    for (const auto& goal : comboGoals) {
        if (goal->m_State != GoalState::Won) {
            return false;
        }
    }
    return true;
}

// Goes by the kind, so two classes of one kind, such as two angle classes, are enabled together.
bool ComboGoalManager::IsComboTypeEnabled(std::string_view className) const
{
    const ComboType kind = ComboTypeFromElementName(className);
    return std::find(enabledComboType.begin(), enabledComboType.end(), kind) != enabledComboType.end();
}

// Looks for open goals only; once the last goal of a kind is won, that kind is no longer present.
bool ComboGoalManager::IsGoalTypePresent(std::string_view className) const
{
    const ComboType kind = ComboTypeFromElementName(className);
    for (const auto& goal : comboGoals) {
        if (goal->m_State == GoalState::Open && goal->descriptor->type == kind) {
            return true;
        }
    }
    return false;
}

// [SECTION] Descriptors

std::shared_ptr<ComboGoalManager::ComboDescriptor> ComboGoalManager::ComboDescriptor::Clone() const
{
    // Copies what the goal asks for and none of its progress: crtNb and m_DisplayNb are not
    // carried over.
    return std::make_shared<ComboDescriptor>(type, m_Nb, m_GroupID);
}

// Group -1 on either side fits any group, and the counts are not compared. Groups 1 and 2 both
// match -1 but not each other, so this cannot serve as a plain equality.
bool ComboGoalManager::ComboDescriptor::IsSameGoal(const ComboDescriptor& rhs) const
{
    return type == rhs.type && (m_GroupID == -1 || rhs.m_GroupID == -1 || m_GroupID == rhs.m_GroupID);
}

// Here -1 is an ordinary value that equals only -1.
bool ComboGoalManager::ComboDescriptor::IsSame(const ComboDescriptor& rhs) const
{
    return type == rhs.type && m_Nb == rhs.m_Nb && m_GroupID == rhs.m_GroupID;
}

// Raises the number on display, not crtNb, which the booking raises. False means the goal was
// already full and nothing was scheduled.
bool ComboGoalManager::ComboDescriptor::Increment()
{
    if (crtNb == m_Nb) {
        return false;
    }
    auto* timeline = MainTimeline();
    // Without a timeline the number rises at once and no sound is played.
    if (timeline == nullptr) {
        ++m_DisplayNb;
        return true;
    }
    // A weak pointer, so the waiting step does not keep a dropped descriptor alive and does
    // nothing once it is gone. The descriptor must be owned by a shared pointer, or this one is
    // empty and the number never rises.
    std::weak_ptr<ComboDescriptor> self = weak_from_this();
    auto series = std::make_shared<Actions::ActionSerie>();
    series->AddAction(std::make_shared<Actions::ActionWait>(ComboFx::GetMoveDuration()));
    series->AddAction(Do([self] {
        if (const auto d = self.lock()) {
            ++d->m_DisplayNb;
        }
    }));
    series->AddAction(std::make_shared<Actions::ActionPlaySound>(m_GoalSndName, 1.0f, 0.0f));
    timeline->Add(series);
    return true;
}

// Shows the delayed number, so the text can trail behind crtNb.
std::string ComboGoalManager::ComboDescriptor::GetStrValue() const
{
    return std::to_string(m_DisplayNb) + "/" + std::to_string(m_Nb);
}

// Overwrites this descriptor and resets its progress. With null data the empty object is read
// instead, giving a Length goal of 0 for any group. The returned pointer shares ownership, so the
// descriptor must already belong to a shared pointer, or shared_from_this throws.
std::shared_ptr<ComboGoalManager::ComboDescriptor>
ComboGoalManager::ComboDescriptor::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    type = request.DecodeOptionalEnum<ComboType>("m_Type", ComboType::Length);
    m_Nb = request.DecodeOptionalInt("m_Nb", 0);
    m_GroupID = request.DecodeOptionalInt("m_GroupID", -1);
    crtNb = 0;
    m_DisplayNb = 0;
    return shared_from_this();
}

// Writes the three fields Deserialize reads and leaves the progress out, so a goal that is saved
// and read back starts at 0.
Json::JsonObject ComboGoalManager::ComboDescriptor::GetData()
{
    Json::JsonObject data;
    data.Set("m_Type", std::string(ComboTypeName(type)));
    data.Set("m_Nb", m_Nb);
    data.Set("m_GroupID", m_GroupID);
    return data;
}

ComboGoalManager::ComboDescriptorFactory& ComboGoalManager::ComboDescriptorFactory::Instance()
{
    // Built on the first call and shared by all callers.
    static ComboDescriptorFactory instance;
    return instance;
}

std::shared_ptr<ComboGoalManager::ComboDescriptor>
ComboGoalManager::ComboDescriptorFactory::Deserialize(const Json::JsonObject* data)
{
    // Created through make_shared, which gives Deserialize the shared owner it needs.
    return std::make_shared<ComboDescriptor>()->Deserialize(data);
}

std::optional<std::string> ComboGoalManager::ComboDescriptorFactory::Serialize()
{
    // Throws on every call; a goal is written through its own descriptor's GetData.
    throw Elements::NotImplementedException();
}

Json::JsonObject ComboGoalManager::ComboDescriptorFactory::GetData()
{
    throw Elements::NotImplementedException();
}

} // namespace Mirabon::Zovudedu::Core::Proofs
