/*
 * Wraps a level controller in door mode and runs it as a free drawing board. The constructor or
 * Reload gives it a level; the owner then calls Step, FixedStep and Draw, which pass the turn to
 * the controller and to those of its managers that exist. Step ends with Track, which looks for
 * the tracked shape; Reload and SetTrackedShape clear the earlier result so that the search starts
 * afresh.
 */
#include "game/scenes/tower/DoorBoard.h"

#include "game/construction/display/input/InputRuleManager.h"
#include "game/construction/display/picking/SelectorManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/shapes/ElementShapeDetector2.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/badges/Redoriz.h"

namespace Mirabon::Zovudedu::Scenes {

using Core::Levels::Level;
using Core::Levels::LevelController;

std::shared_ptr<Level> DoorBoard::GetEmptyPto(const std::string& name)
{
    auto level = std::make_shared<Level>();
    level->name = name;
    level->zoomStart = 1.0f;
    level->zoomPos = {512.0f, 384.0f};
    // The stroke tools the door offers: everything a child draws freehand.
    level->tools = {"Point", "Segment", "HalfLine", "Line", "Circle"};
    return level;
}

// Members are initialised in the order the class declares them, so m_Empty exists before the body
// loads it.
DoorBoard::DoorBoard(Utilities::FontManager* fonts, std::shared_ptr<Core::Levels::Redoriz> book, bool trackShapes)
    : m_Controller(std::make_unique<LevelController>(LevelController::Mode::Porte, fonts, std::move(book))),
      m_Empty(GetEmptyPto("Empty")), m_TrackShapes(trackShapes)
{
    m_Controller->Load(m_Empty);
    Show();
}

// Defined here because destroying the unique_ptr needs the complete LevelController, which the
// header only forward-declares.
DoorBoard::~DoorBoard() = default;

void DoorBoard::Reload(const std::shared_ptr<Level>& level)
{
    m_Controller->Initialize();
    m_Controller->Load(level ? level : m_Empty);
    Show();
    m_Found = false;
    // With tracking on, a loaded level that already holds elements is searched on the next Step,
    // while an empty board is not.
    m_SeenElements = 0;
}

void DoorBoard::Show()
{
    // The graph's front veil starts opaque for a level's intro to fade away; the
    // door has no intro, and its strokes show at once.
    if (auto& graph = m_Controller->elementGraphManager) {
        graph->alphaForeground = 1.0f;
    }
}

void DoorBoard::SetTrackedShape(const std::string& name)
{
    m_TrackedShape = name;
    m_Found = false;
    // The count must restart too, or an unchanged board would not be searched for the new name.
    m_SeenElements = 0;
}

void DoorBoard::Step()
{
    auto& board = *m_Controller;
    board.Update();
    // As on a level's board.
    if (board.inputMode == LevelController::InputMode::Rule) {
        board.StepConstructionInput();
    }
    if (board.snapManager) {
        board.snapManager->Update();
    }
    if (board.selectorManager) {
        board.selectorManager->Update();
    }
    if (auto& graph = board.elementGraphManager; graph && graph->elementColorCollisionManager) {
        graph->elementColorCollisionManager->LateUpdate();
    }
    // Last, so that elements added by the calls above count in this same step.
    Track();
}

void DoorBoard::FixedStep()
{
    if (m_Controller->ruleManager) {
        m_Controller->ruleManager->FixedUpdate();
    }
}

void DoorBoard::Track()
{
    auto& graph = m_Controller->elementGraphManager;
    if (!m_TrackShapes || m_TrackedShape.empty() || m_Found || !graph || !m_Controller->shapeDetector) {
        return;
    }
    // The search walks the whole graph: only once per change of the board.
    if (graph->elements.size() == m_SeenElements) {
        return;
    }
    // Only the count is compared: going from 4 elements to 5 starts a search, staying at 5 does
    // not.
    m_SeenElements = graph->elements.size();
    auto& detector = *m_Controller->shapeDetector;
    detector.InitDetect(*graph);
    const auto found = detector.DetectShape(m_TrackedShape);
    m_Found = !found.empty() && !found.front().empty();
    detector.EndDetect();
}

std::size_t DoorBoard::ElementCount() const
{
    const auto& graph = m_Controller->elementGraphManager;
    return graph ? graph->elements.size() : 0;
}

void DoorBoard::Draw()
{
    auto& board = *m_Controller;
    board.OnGUI();
    if (board.ruleManager) {
        board.ruleManager->OnGUI();
    }
    if (board.selectorManager) {
        board.selectorManager->Draw();
    }
    if (board.inputRuleManager) {
        board.inputRuleManager->Draw();
    }
}

} // namespace Mirabon::Zovudedu::Scenes
