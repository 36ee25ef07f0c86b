/*
 * Shows the flying icons of proofs and books the goals they reach. The StartFx overloads funnel
 * into the first one, which either sends an icon from start to end and then books a goal, or,
 * while Food is on, shows a short upward drift. Both movements are put as a series on the level's
 * timeline, so without a level nothing is shown or booked. Sounds are separate and have to be
 * requested through PlayFxSound.
 */
#include "game/proofs/ComboFx.h"

#include "game/elements/ElementBase.h"
#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/behaviour/CharacterBehaviour.h"
#include "game/editor/DebugConsoleManager.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionShowTexture.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboManager.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Proofs {

using Actions::ActionSerie;
using Actions::ActionShowTexture;
using Equations = Utilities::InterpolationUtility::Equations;

namespace {

Actions::ActionManager* MainTimeline()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr && level->actionManager ? level->actionManager.get() : nullptr;
}

// Returns the series so that a caller can append steps to follow the movement; null means there is
// no timeline and nothing was started.
std::shared_ptr<ActionSerie> StartSerie(float delay, const std::shared_ptr<ActionShowTexture>& move)
{
    auto* timeline = MainTimeline();
    if (timeline == nullptr) {
        return nullptr;
    }
    auto serie = std::make_shared<ActionSerie>();
    // A zero or negative delay adds no wait, so the movement is then the first step.
    if (delay > 0.0f) {
        serie->AddAction(std::make_shared<Actions::ActionWait>(delay));
    }
    serie->AddAction(move);
    timeline->Add(serie);
    return serie;
}

} // namespace

// May be called repeatedly: once the command exists, or while there is no console, it does
// nothing. Each use of the command flips Food, so a second use turns the drifting icons off again.
void ComboFx::RegisterConsoleCommand()
{
    auto console = Editor::DebugConsoleManager::Instance();
    if (!console || console->m_Commands.count("food") != 0) {
        return;
    }
    console->AddConsoleCallback(
        "food", [](const std::vector<std::string>&) { Food = !Food; }, "");
}

// Only three kinds have a sound of their own; the rest share the fallback. The views point at
// string literals, so they stay valid for the whole run.
std::string_view ComboFx::FxSoundName(ComboType kind)
{
    switch (kind) {
    case ComboType::Length:
        return "Sounds/Gameplay/Click_LENGTH";
    case ComboType::Angle:
        return "Sounds/Gameplay/Click_ANGLE";
    case ComboType::Parallel:
        return "Sounds/Gameplay/Click_PARALLEL";
    default:
        return "Std/Sound/piece2";
    }
}

void ComboFx::PlayFxSound(ComboType kind)
{
    Audio::AudioManager::PlayClip2D(std::string(FxSoundName(kind)), 1.0f);
}

ComboFx::TexturePtr ComboFx::IconFor(ComboType kind, int count)
{
    // Counts outside 1 to 5 use the nearest icon: 0 gives the icon for 1, and 8 the one for 5.
    return ComboGoalManager::GetTextureFromGoalType(kind, std::clamp(count, 1, 5));
}

ComboFx::SeriePtr ComboFx::Move1(Rect rect, const TexturePtr& icon, float delay)
{
    // Only y changes, by 100: a rectangle at y 300 ends at y 200 with the same size.
    const Rect up(rect.x, rect.y - 100.0f, rect.width, rect.height);
    return StartSerie(delay, std::make_shared<ActionShowTexture>(rect, up, icon, m_Move1Duration, Color::white()));
}

ComboFx::SeriePtr ComboFx::Move2(Rect startRect, Rect endRect, const TexturePtr& icon, float delay)
{
    auto move = std::make_shared<ActionShowTexture>(startRect, endRect, icon, m_Move21Duration, Color::white());
    // Set before the movement is handed to the timeline, so it eases in from its first frame.
    move->m_InterpolEq = Equations::QuadEaseIn;
    return StartSerie(delay, move);
}

// Runs when the icon arrives, not when the proof is made, so the level and its goals are looked up
// again here and may be gone by then.
void ComboFx::BookGoals(ComboType kind, Rect endRect, const std::shared_ptr<Elements::ElementBase>& element)
{
    auto* level = Levels::LevelController::instance;
    if (level == nullptr || !level->comboManager || !level->comboManager->goalManager) {
        return;
    }
    for (const auto& goal : level->comboManager->goalManager->comboGoals) {
        // Full goals are passed over, so arrivals spill into the next goal of the kind. With goals
        // at 3 of 3 and 1 of 2, this arrival makes the second 2 of 2 and wins it.
        if (!goal || !goal->descriptor || goal->descriptor->type != kind ||
            goal->descriptor->crtNb >= goal->descriptor->m_Nb) {
            continue;
        }
        // One arrival is one item: it books the first goal of its kind that can
        // still take it, never every goal of that kind.
        auto& d = *goal->descriptor;
        d.crtNb += 1;
        // Equality is enough, because the filter above only lets through goals that are still
        // below their target and one arrival adds exactly 1.
        if (d.crtNb == d.m_Nb) {
            goal->m_State = ComboGoalManager::GoalState::Won;
        }
        // The count is already booked at this point; the exits from here on only forgo the
        // character.
        if (!element) {
            return;
        }
        auto character = element->CreateHUDCharacter(endRect);
        if (!character) {
            return;
        }
        if (auto* behaviour = character->GetBehavior()) {
            behaviour->GoToState(Elements::Characters::Behaviour::CharacterBehaviour::StateName::Idle);
        }
        // Centres the character on the goal's rectangle, where the icon's flight ended.
        character->SetPosition(endRect.center());
        // A refused character is only logged; the goal keeps its count.
        if (!Elements::Characters::ElementCharacterManager::Instance().AddCharacter(character)) {
            Platform::Core::LogWarning("couldn't add character...");
        }
        return;
    }
}

// The colour is accepted but not used, as both movements draw the icon in white.
void ComboFx::StartFx(Rect startRect, Rect endRect, Visualization visualization, Color /*color*/, ComboType kind,
                      int count, const std::shared_ptr<Elements::ElementBase>& element, float delay)
{
    const TexturePtr icon = IconFor(kind, count);
    if (visualization == Visualization::GoalComplete) {
        auto serie = Move2(startRect, endRect, icon, delay);
        // Without a series there is nothing to hang the booking on, so the goal count stays as it
        // is.
        if (!serie) {
            return;
        }
        auto book = std::make_shared<Actions::ActionDelegate>();
        // An element that leaves the board during the flight still counts, without a character.
        std::weak_ptr<Elements::ElementBase> weakElement = element;
        // Captures values and a weak pointer because the delegate runs long after this call has
        // returned, and a strong pointer would keep the element alive for the whole flight.
        book->StartActionEvent.Add([kind, endRect, weakElement] { BookGoals(kind, endRect, weakElement.lock()); });
        // Appended behind the movement, which makes the goal count change on arrival, after any
        // delay and the full flight.
        serie->AddAction(book);
        return;
    }
    // Visualizations other than GoalComplete show nothing unless the console command has turned
    // Food on, and they do not touch the goals.
    if (Food) {
        Move1(startRect, icon, delay);
    }
}

void ComboFx::StartFx(Rect rect, Visualization visualization, Color color, ComboType kind, int count, float delay)
{
    // Start and end are the same rectangle and no element is given, so a GoalComplete through here
    // counts towards a goal with the icon staying in place and no character appearing.
    StartFx(rect, rect, visualization, color, kind, count, nullptr, delay);
}

void ComboFx::StartFx(Rect rect, Visualization visualization, Color color, std::string_view className, int count)
{
    // Translates the element's class name into a combo kind and starts without delay.
    StartFx(rect, visualization, color, ComboGoalManager::ComboTypeFromElementName(className), count, 0.0f);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Proofs::ComboFx", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Proofs::ComboFx::Food = false; },
    [] { return !Mirabon::Zovudedu::Core::Proofs::ComboFx::Food; });
} // namespace
