/*
 * Runs the hints of a play board: it loads the level's recorded solution for the player, shows the
 * button that opens the help popup, opens the badge book and lays out the row of earned badges.
 * Init sets all this up for a level and runs again when the mode button is used. Rule reports come
 * in through static methods, which find the manager through the current LevelController and pass
 * the rule to the recorder or the player, depending on the mode. The switch for the buttons and
 * the references to the scene's badge objects are static, so they are shared between managers and
 * need ResetStatics to return to their start.
 */
#include "game/levels/hints/HelpManager.h"
// Before any header that declares Core::Display: the book's header names the
// buttons' namespace relative to Core::Levels.
#include "game/levels/badges/Redoriz.h"
#include "game/levels/badges/RedorizTemplates.h"

#include "game/foundation/actions/ActionInterpolatePosition.h"
#include "game/foundation/actions/ActionInterpolateScale.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/buttons/ButtonValue.h"
#include "game/foundation/json/FileUtility.h"
#include "game/levels/badges/BadgeView.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/HelpPopup.h"
#include "game/tutorials/TutorialManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <exception>
#include <optional>

// The mode button shows the two modes by name.
template <>
struct Mirabon::Zovudedu::Display::Buttons::ButtonEnumNames<
    Mirabon::Zovudedu::Core::Levels::HelpManager::HelpManagerMode> {
    using Mode = Mirabon::Zovudedu::Core::Levels::HelpManager::HelpManagerMode;
    static std::vector<std::pair<Mode, std::string>> Members()
    {
        return {{Mode::HpPlay, "HpPlay"}, {Mode::HpRecord, "HpRecord"}};
    }
};

namespace Mirabon::Zovudedu::Core::Levels {

using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Zovudedu::Display::Buttons::Button;
using Zovudedu::Display::Buttons::ButtonManager;
using Zovudedu::Display::Buttons::ButtonValue;
using Equations = Utilities::InterpolationUtility::Equations;

namespace {

// Null when there is no scene or when the current one is not a play scene, so callers must check.
ScPlayLevel* PlayScene()
{
    return dynamic_cast<ScPlayLevel*>(Scenes::ScBase::m_ScBaseInst);
}

// A borrowed pointer, null outside a play scene or when no tutorial is running; use it at once and
// do not keep it.
Tutorials::TutoControl* RunningTutorial()
{
    auto* scene = PlayScene();
    return scene != nullptr && scene->tutorialManager ? scene->tutorialManager->currentTutorial.get() : nullptr;
}

} // namespace

HelpManager::HelpManager(Progression::ProgressionStatusManager* progress, LevelController* board, HelpManagerMode m)
    : progressionStatusManager(progress), levelController(board), mode(m)
{
}

HelpManager::~HelpManager()
{
    for (const auto& button : {m_BtHpOpCl, m_BtHpMode}) {
        if (button) {
            // The handlers capture this manager, so they must be gone before it is, even if
            // something else still holds the button.
            button->ClearInput();
            // The button would outlive its board in the button manager.
            if (auto manager = ButtonManager::Instance()) {
                manager->RemoveButton(button);
            }
        }
    }
}

void HelpManager::ResetStatics()
{
    badgeStart.reset();
    book.reset();
    active = true;
}

// Null when there is no board or the board has no hint manager; rule reports are then dropped.
HelpManager* HelpManager::Current()
{
    auto* board = LevelController::instance;
    return board != nullptr ? board->helpManager.get() : nullptr;
}

// [SECTION] Level load

void HelpManager::Init()
{
    CreateModeButton();
    const auto& status = progressionStatusManager != nullptr ? progressionStatusManager->Status() : nullptr;
    // The row grows to the left (-1) for a right-handed player and also when no status is known,
    // and to the right (+1) otherwise.
    badgeIncrement = !status || status->IsRightHanded() ? -1.0f : 1.0f;

    if (!Platform::Engine::ObjectTemplates::Exists(BadgeTemplate)) {
        RedorizTemplates::RegisterAll();
    }
    // Both are held weakly and looked up again on each Init, so they follow the objects of the
    // scene now loaded; users must lock them and cope with null.
    badgeStart = Platform::Engine::World::Find("BadgeStart");
    book = Platform::Engine::World::Find("Redoriz");

    isOpen = false;
    recorder->Init();
    const std::string levelName =
        levelController != nullptr && levelController->level ? levelController->level->name : "";
    // In recording mode there is no record, and the player is not set up here. A level without a
    // readable record still sets it up, with an empty list of steps.
    if (const auto record = LoadRecord(levelName)) {
        player->Init(&record->m_LHpRule);
    }
    CreateButton();
}

void HelpManager::CreateModeButton()
{
    // Developers switch between playing the recorded hints and recording new ones,
    // in a developer run of a development build only.
    const bool developer = Platform::Core::Application::IsEditor() && !Scenes::AppStatusManager::m_ProdVersion;
    if (!developer || !active || levelController == nullptr || levelController->mode != LevelController::Mode::Play) {
        return;
    }
    auto manager = ButtonManager::Instance();
    // Made once and kept over later Init calls: its own handler calls Init, and replacing the
    // button there would destroy the handler while it runs.
    if (!m_BtHpMode) {
        // The handler gets the raw pointer because a shared one would make the button own itself
        // and keep it alive until its input is cleared.
        auto button = std::make_shared<ButtonValue<HelpManagerMode>>(mode, ModeButtonName, Vector2{0.9f, 0.9f},
                                                                     Vector2{80.0f, 80.0f}, true, false);
        // After the value button's own step to the next mode.
        button->InputUp.Add([this, raw = button.get()] {
            mode = raw->GetValue();
            Init();
        });
        m_BtHpMode = button;
    }
    // Init can come here many times with the same button, which must be registered just once.
    if (manager && !manager->ButtonExists(m_BtHpMode)) {
        manager->AddButton(m_BtHpMode);
    }
}

void HelpManager::CreateButton()
{
    auto manager = ButtonManager::Instance();
    // Unlike the mode button, this one is rebuilt on each Init, so the previous one is taken out
    // first; otherwise both would be registered and answer input.
    if (m_BtHpOpCl) {
        m_BtHpOpCl->ClearInput();
        if (manager) {
            manager->RemoveButton(m_BtHpOpCl);
        }
    }
    const auto picture = Platform::Render::Texture::Load(ButtonPicture);
    // The button takes the picture's own pixel size, or 80 x 80 if the picture does not load.
    const Vector2 size = picture ? Vector2{static_cast<float>(picture->width()), static_cast<float>(picture->height())}
                                 : Vector2{80.0f, 80.0f};
    m_BtHpOpCl = std::make_shared<Button>(ButtonName, Vector2{0.5f, 0.05f}, size, picture);
    m_BtHpOpCl->InputUp.Add([this] {
        if (isOpen) {
            Close();
        } else {
            Open();
        }
    });
    // While the hints are switched off the button is still built, so m_BtHpOpCl is set, but it is
    // not registered.
    if (active && manager) {
        manager->AddButton(m_BtHpOpCl);
    }
    // A tutorial's success makes it usable.
    if (levelController != nullptr && levelController->level && !levelController->level->tutoName.empty()) {
        m_BtHpOpCl->active = false;
    }
}

// Null means recording mode, and an empty record means that the level has none or that it failed
// to load. The path is the prefix plus the name: "L1" gives "LD/HelpRecords/HpL1".
std::shared_ptr<HelpData> HelpManager::LoadRecord(const std::string& levelName) const
{
    if (mode == HelpManagerMode::HpRecord) {
        return nullptr;
    }
    const std::string path = std::string(HelpData::ResourcePrefix) + levelName;
    // Most levels have no recorded solution: that is not worth a log line.
    if (!Platform::Engine::Resources::FindFile(path, Platform::Engine::AssetKind::Text)) {
        return std::make_shared<HelpData>();
    }
    HelpData decoder;
    try {
        return Utilities::FileUtility::LoadJson(decoder, path, true);
    } catch (const std::exception& e) {
        Platform::Core::LogError("Hint record " + path + " could not be read, the level has no hints: " + e.what());
        // A damaged record costs the level its hints but does not stop it from loading.
        return std::make_shared<HelpData>();
    }
}

// [SECTION] Switch, popup and book

void HelpManager::SetActive(bool value)
{
    // Kept in the static switch as well, because buttons created later consult it; the loop below
    // reaches only those already registered.
    active = value;
    if (auto manager = ButtonManager::Instance()) {
        for (const char* name : {ButtonName, ModeButtonName}) {
            if (auto button = manager->GetButton(name)) {
                button->active = value;
            }
        }
    }
}

// Does nothing as long as the board, its combo manager or the input manager is absent.
void HelpManager::SetProofInputBlocked(bool blocked) const
{
    if (levelController != nullptr && levelController->comboManager && levelController->comboManager->inputManager) {
        levelController->comboManager->inputManager->blockInput = blocked;
    }
}

void HelpManager::Open()
{
    isOpen = true;
    // Input is blocked even if the popup no longer exists, and isOpen is set too, so the next
    // press of the button goes to Close and releases the block.
    SetProofInputBlocked(true);
    if (auto popup = helpPopup.lock()) {
        popup->Open();
        if (auto* object = popup->gameObject()) {
            ScPlayLevel::ComputePopupScale(object);
        }
    }
}

void HelpManager::Close()
{
    isOpen = false;
    // The goal bubbles, a question, a demonstration, the win or the book may still hold them.
    SetProofInputBlocked(ScPlayLevel::CurrentSceneHoldsProofInput());
    if (auto popup = helpPopup.lock()) {
        popup->Close();
    }
}

void HelpManager::OnGetNextRule()
{
    // Asks for the next step's rule alone, so the book opens on that one name rather than on a
    // list.
    OpenBook({player->GetNextRuleName()}, true);
}

void HelpManager::OnGetLRuleUsed()
{
    OpenBook(player->GetLRuleUsedToResolveLevel(), false);
}

void HelpManager::SetBadgeVisible(bool visible)
{
    for (const auto& badge : badges) {
        // Entries whose view or object is gone are passed over.
        if (auto* object = badge ? badge->gameObject() : nullptr) {
            object->SetActive(visible);
        }
    }
}

// [SECTION] Rule reports

void HelpManager::Report(const std::string& rule, const ElementList& start, const ElementList& produced)
{
    // All NotifyRuleExecuted overloads end here. During a tutorial that cannot be interrupted the
    // rule is neither recorded nor counted as progress in the solution.
    HelpManager* hints = Current();
    if (hints == nullptr || TutoActive()) {
        return;
    }
    if (hints->mode == HelpManagerMode::HpRecord) {
        hints->recorder->AddNewRule(rule, start, produced);
    } else if (hints->player) {
        hints->player->UpdateRuleDone();
    }
    ComputeRuleUsed(rule);
    // Comes last, after the rule has been recorded or counted. Because of the check at the top, a
    // tutorial reached from here is one that can be interrupted.
    PatchTestTutoDone();
}

// This overload and the five after it only bring their arguments into the form of two lists: a
// single element becomes a list of one, and absent results become an empty list.
void HelpManager::NotifyRuleExecuted(const std::string& rule, const ElementList& start, const ElementList& produced)
{
    Report(rule, start, produced);
}

void HelpManager::NotifyRuleExecuted(const std::string& rule, const ElementList& start)
{
    Report(rule, start, {});
}

void HelpManager::NotifyRuleExecuted(const std::string& rule, const ElementPtr& start, const ElementList& produced)
{
    Report(rule, {start}, produced);
}

void HelpManager::NotifyRuleExecuted(const std::string& rule, const ElementPtr& start)
{
    Report(rule, {start}, {});
}

void HelpManager::NotifyRuleExecuted(const std::string& rule, const ElementPtr& start, const ElementPtr& produced)
{
    Report(rule, {start}, {produced});
}

void HelpManager::NotifyRuleExecuted(const std::string& rule, const ElementList& start, const ElementPtr& produced)
{
    Report(rule, start, {produced});
}

// A tutorial that can be interrupted counts as inactive here, so rules are still reported while it
// runs.
bool HelpManager::TutoActive()
{
    const auto* tutorial = RunningTutorial();
    return tutorial != nullptr && !tutorial->m_CanBeInterrupted;
}

void HelpManager::PatchTestTutoDone()
{
    if (auto* tutorial = RunningTutorial()) {
        tutorial->TestBravo();
    }
}

// Gives no badge during a tutorial that cannot be interrupted; FindBadge does the same lookup
// without that condition.
HelpManager::BadgeInfoPtr HelpManager::ComputeRuleUsed(const std::string& rule)
{
    if (TutoActive()) {
        return nullptr;
    }
    return FindBadge(rule);
}

HelpManager::BadgeInfoPtr HelpManager::FindBadge(const std::string& rule)
{
    return Tutorials::TutorialBank::GetBadgeFromRuleName(rule);
}

void HelpManager::OpenBook(const std::vector<std::string>& rules, bool single) const
{
    // The manager's own board comes first; one built without a board falls back on the current
    // board.
    auto* board = levelController != nullptr ? levelController : LevelController::instance;
    if (board == nullptr || !board->redoriz) {
        return;
    }
    if (single && !rules.empty()) {
        board->redoriz->Open(rules.front());
    } else {
        // An empty list is passed on as a present but empty set of rules, not as an absent one. A
        // single request without a name also ends up here.
        board->redoriz->Open(std::optional<std::vector<std::string>>(rules));
    }
}

// [SECTION] Badge row

void HelpManager::AddNewBade(const BadgeInfoPtr& badge)
{
    if (!badge) {
        return;
    }
    const auto start = badgeStart.lock();
    // The badge becomes a child of the row's start object, if there is one, so the local position
    // set below counts from there.
    auto object = Platform::Engine::ObjectTemplates::Instantiate(BadgeTemplate, start ? &start->transform() : nullptr);
    if (!object) {
        return;
    }
    auto view = object->GetComponent<BadgeView>();
    if (!view) {
        view = object->AddComponent<BadgeView>();
    }
    view->info = badge;

    // Counted before the new badge is added, so it is also the new badge's index: the first one
    // takes slot 0, at the start itself.
    const std::size_t count = badges.size();
    const float s = object->transform().localScale().x;
    const float slot = static_cast<float>(std::min<std::size_t>(count, maxBadges));
    // Slots are five badge widths of scale apart: with scale 0.5, slot 2 and a right-handed
    // player, x is 0.5 * 5 * 2 * -1 = -5. The world position can be read as the target only after
    // this is set.
    object->transform().SetLocalPosition({s * 5.0f * slot * badgeIncrement, 0.0f, -badgeZ});
    const Vector3 target = object->transform().position();
    // Each badge gets its own depth, 0.05 further along than the last, so overlapping badges do
    // not share a plane.
    badgeZ += 0.05f;

    // Past the fixed spacing the row keeps its length: the badges share it.
    if (count > maxBadges) {
        // Beyond maxBadges the slot stays the same, so a new badge would land on the one before
        // it. The older ones are moved closer instead: with 6 of them and a target 12 away the
        // step is 2, which puts them at 0 to 10 and leaves 12 to the new one.
        const Vector3 origin = start ? start->transform().position() : Vector3{0.0f, 0.0f, 0.0f};
        const float step = (target - origin).magnitude() / static_cast<float>(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (auto* other = badges[i] ? badges[i]->gameObject() : nullptr) {
                // The old depth is kept, so moving the badges closer does not change which lies in
                // front.
                const Vector3 at = other->transform().position();
                other->transform().SetPosition(
                    {origin.x + step * static_cast<float>(i) * badgeIncrement, origin.y, at.z});
            }
        }
    }
    // Added before the animation is considered: without a board or timeline the badge simply stays
    // at its target, and the row is still complete.
    badges.push_back(view);

    auto* board = levelController != nullptr ? levelController : LevelController::instance;
    if (board == nullptr || !board->actionManager) {
        return;
    }
    Actions::ActionManager* timeline = board->actionManager.get();
    auto flight = std::make_shared<Actions::ActionParallel>();
    const auto bookObject = book.lock();
    // The badge flies out of the book to its place; without a book it starts and ends at the
    // target, so it does not travel.
    const Vector3 from = bookObject ? bookObject->transform().position() : target;
    flight->AddAction(std::make_shared<Actions::ActionInterpolatePosition>(timeline, object, from, target, 0.5f,
                                                                           Equations::BounceEaseOut, true));
    if (bookObject) {
        auto pulse = std::make_shared<Actions::ActionSerie>();
        // The pulse begins and ends at scale 1, whatever scale the book had before. Its two halves
        // of 0.125 add up to 0.25, half the length of the badge's flight.
        const Vector3 one{1.0f, 1.0f, 1.0f};
        const Vector3 big{1.2f, 1.2f, 1.2f};
        pulse->AddAction(std::make_shared<Actions::ActionInterpolateScale>(timeline, bookObject, one, big, 0.125f,
                                                                           Equations::CubicEaseOut));
        pulse->AddAction(std::make_shared<Actions::ActionInterpolateScale>(timeline, bookObject, big, one, 0.125f,
                                                                           Equations::CubicEaseOut));
        flight->AddAction(pulse);
    }
    timeline->Add(flight);
}

} // namespace Mirabon::Zovudedu::Core::Levels

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Levels::HelpManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Levels::HelpManager::ResetStatics(); });
} // namespace
