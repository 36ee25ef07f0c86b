#include "BoardDemoScene.h"
#include "CrashIcon.h"

#include "game/construction/display/input/InputRuleManager.h"
#include "game/construction/display/input/InputShapeManager.h"
#include "game/construction/display/picking/SelectorManager.h"
#include "game/construction/display/drawing/ShapeManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateSleep.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/skins/SkinBackGroundBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonContainer.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/markers/ActionMacaronAltInterne.h"
#include "game/proofs/ComboManager.h"
#include "game/scenes/GOLoader.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"

#include <cmath>
#include <memory>
#include <set>

namespace Demo {

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Display::InputRuleManager;
using Mirabon::Zovudedu::Core::Display::ShapeManager;
using Mirabon::Zovudedu::Core::Levels::Level;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using State = ElementBase::State;

// Owns the board and draws it in the GUI pass: backdrop, meshes, points, the
// shapes' faces, mask, the current tool's preview, the shapes' lightning, the
// effects, then the stroke feedback. While no tool is current the player draws:
// taps make or toggle points, strokes between points make segments, half-lines,
// lines and circles. The "Eraser" button makes the eraser current until it is
// pressed again, the "Angle" button the angle tool: a tap on one line, then on
// another, marks their angle. In the night look taps prove: the triangle's two
// equal sides, or its two base angles once marked, tapped in turn, morph it into
// an isosceles triangle, which the level's one goal counts; the two direction
// markers of the parallels, tapped in turn, light up the band between them; a
// drag on an angle selected by a tap, across its vertex, makes the opposite
// angle, and a drag of a direction marker onto one of another group on its line
// fuses the groups. "M" makes the markers dance. "C" draws three radii of the
// circle, one with a length, and makes the circle the proof context: in the night
// look, a drag from the length's middle around the circle gives the radii it
// sweeps the length's colour.
struct Board : Platform::Engine::Component {
    LevelController level;

    void Awake() override
    {
        Mirabon::Zovudedu::Utilities::ColorManager::Init();
        level.level = std::make_shared<Level>();
        // A sample tool list: the bar shows its three bar tools in their fixed order.
        level.level->tools = {"Point",           "Segment",         "HalfLine",    "Line", "Circle", "Circle To Length",
                              "Length To Equil", "Equil To Length", "Create Angle"};
        // Proof taps on an angle at two lines show the opposite-angles hourglass.
        level.level->theorems = {"OppAngles", "OppAngles90"};
        // One isosceles triangle to prove: the goal bar counts it once its morph ends.
        level.level->goals = {std::make_shared<Mirabon::Zovudedu::Core::Proofs::ComboGoalManager::ComboDescriptor>(
            Mirabon::Zovudedu::Core::Proofs::ComboGoalManager::ComboType::TriIso, 1, -1)};
        // A level read from a file starts centred on the screen when it names no position.
        level.level->zoomPos = Mirabon::Zovudedu::Display::ScreenManager::ScreenReal().center();
        // Traced triangles and quadrilaterals become the proof context.
        level.level->combos = {"Tri", "Quad"};
        level.Load(level.level);
        level.elementGraphManager = std::make_shared<ElementGraphManager>();
        level.SetInputMode(LevelController::InputMode::Rule);
        ShapeManager::Instance().InitScene();
        auto& graph = *level.elementGraphManager;
        // The goal introduction of a level fades these in; the demo shows the board at once.
        graph.alphaForeground = 1.0f;
        graph.alphaBackGround = 1.0f;
        // As the tools do: the end points first, then the lines through them.
        const Vector2 a{250, 560}, b{780, 560}, c{515, 200};
        auto add = [&graph](const ElementGraphManager::ElementPtr& e) { graph.AddElt(e, 0, {}, true, false); };
        for (Vector2 p : {a, b, c}) {
            add(ElementBase::Make<ElementPoint>(p, State::Starter));
        }
        add(ElementBase::Make<ElementLineSegment>(a, b, State::Starter));
        add(ElementBase::Make<ElementLineSegment>(a, c, State::Starter));
        add(ElementBase::Make<ElementLineSegment>(b, c, State::Constructed));
        circle = ElementBase::Make<ElementCircle>(CircleCentre, Vector2{515, 320}, State::Constructed);
        add(circle);
        add(ElementBase::Make<ElementLine>(c, Vector2{515, 560}, State::Target));
        // The parallel to the base through the apex, both marked parallel by a
        // pair of direction markers (shown in the proof look).
        parallel = ElementBase::Make<ElementLine>(Vector2{250, 200}, Vector2{780, 200}, State::Constructed);
        add(parallel);
        // The triangle as the shape detector finds it: a proof tap makes it the context.
        add(ElementBase::Make<ElementShapeTriBase>(a, b, c, State::Constructed));
        // The two equal sides as lengths of one colour group, shown in the proof look.
        auto left = ElementBase::Make<ElementLength>(a, c, State::Starter, true);
        auto right = ElementBase::Make<ElementLength>(b, c, State::Starter, false);
        ElementLength::ColorSnakes({left, right}, left->m_GroupID);
        add(left);
        add(right);
        for (const auto& p : graph.GetLPoint()) {
            p->SetMinimized(false);
        }
        base = graph.GetSubSegFromPntDir(a, b - a, -1.0f);
        // A second parallel below the base, marked with the base by a pair of
        // another group: in the proof look, dragging the base's first marker onto
        // the second fuses the two groups.
        below = ElementBase::Make<ElementLine>(Vector2{250, 630}, Vector2{780, 630}, State::Constructed);
        add(below);
        if (base) {
            graph.elementMacaronManager->CreateMacOnPara(base, parallel, Vector2{400, 380});
            graph.elementMacaronManager->CreateMacOnPara(base, below, Vector2{650, 600});
        }

        level.inputRuleManager = std::make_shared<InputRuleManager>(&level);

        using Mirabon::Zovudedu::Display::Buttons::Button;
        eraserButton = std::make_shared<Button>("Eraser", Vector2{0.9f, 0.9f}, Vector2{110.0f, 40.0f});
        eraserButton->InputUp.Add([this] {
            auto& tools = *level.ruleManager;
            if (tools.currentRule == tools.eraserRule) {
                tools.currentRule->Abort();
                tools.currentRule = nullptr;
            } else {
                tools.StartRule(tools.eraserRule);
            }
        });
        // The angle tool has no bar picture: its button holds it current the same way.
        angleButton = std::make_shared<Button>("Angle", Vector2{0.9f, 0.82f}, Vector2{110.0f, 40.0f});
        angleButton->InputUp.Add([this] {
            auto& tools = *level.ruleManager;
            const auto angle = tools.GetRuleByName("RlCreateAngle");
            if (tools.currentRule && tools.currentRule == angle) {
                tools.currentRule->Abort();
                tools.currentRule = nullptr;
            } else if (angle) {
                tools.StartRule(angle);
            }
        });
        if (const auto buttons = Mirabon::Zovudedu::Display::Buttons::ButtonManager::Instance()) {
            buttons->AddButton(level.ruleManager->toolbarMenuButton);
            buttons->AddButton(eraserButton);
            buttons->AddButton(angleButton);
        }
    }

    void OnDestroy() override
    {
        if (level.inputRuleManager) {
            level.inputRuleManager->Kill();
        }
    }

    void Update() override
    {
        using Platform::Input::Input;
        using Platform::Input::KeyCode;
        if (Input::GetKeyDown(KeyCode::N) || Input::GetKeyDown(KeyCode::R)) {
            ChangeLevel();
        }
        if (Input::GetKeyDown(KeyCode::M) && base) {
            // The markers of the parallels dance through the apex and the base's middle.
            level.actionManager->Add(std::make_shared<Mirabon::Zovudedu::Actions::ActionMacaronAltInterne>(
                base, parallel, Vector2{515, 560}, Vector2{515, 200}));
        }
        if (Input::GetKeyDown(KeyCode::C)) {
            ShowRadii();
        }
        if (Input::GetKeyDown(KeyCode::Space)) {
            const bool day = level.inputMode == LevelController::InputMode::Rule;
            level.SetInputMode(day ? LevelController::InputMode::Combo : LevelController::InputMode::Rule);
        }
        // The board's frame order: the tools and then the stroke recogniser
        // (construction mode only), then the snapper, the selector and the effects.
        if (level.inputMode == LevelController::InputMode::Rule) {
            level.StepConstructionInput();
        } else {
            // Proof input: taps select contexts and tapped lengths chime.
            level.comboManager->Update();
        }
        level.snapManager->Update();
        level.selectorManager->Update();
        level.actionManager->Update();
        level.actionManagerThunder->Update();
        ShapeManager::Instance().Update();
        level.elementGraphManager->Update();
        WakeNewFaces();
        Mirabon::Zovudedu::Core::Elements::Characters::ElementCharacterManager::Instance().Update();
        // A traced shape morphs the pen's stroke, in both looks.
        level.inputShapeManager->Update();
        Mirabon::Zovudedu::Input::TouchPenManager::Instance().Update();
        // The picking picture is rebuilt once the board has settled.
        level.elementGraphManager->elementColorCollisionManager->LateUpdate();
        // OnGUI opens with the backdrop.
        SkinManager::Instance().CoverScreenWithBackGround();
    }

    // The next level and a replay both load the board again (the sample has one
    // level), behind the loading shield when the game has one.
    static void ChangeLevel()
    {
        if (auto object = Platform::Engine::World::Find(Mirabon::Zovudedu::Scenes::GOLoader::ObjectName)) {
            if (auto shield = object->GetComponent<Mirabon::Zovudedu::Scenes::GOLoader>()) {
                shield->LoadLevel("Board");
                return;
            }
        }
        Platform::Engine::SceneManager::LoadScene("Board");
    }

    // The radii at 0, -40 and -80 degrees (inside the triangle, off the goal
    // line), a length on the first, the circle theorem and the circle context.
    void ShowRadii()
    {
        auto& graph = *level.elementGraphManager;
        if (!radiiShown) {
            radiiShown = true;
            auto add = [&graph](const ElementGraphManager::ElementPtr& e) { graph.AddElt(e, 0, {}, true, false); };
            add(ElementBase::Make<ElementPoint>(CircleCentre, State::Constructed));
            for (float degrees : {0.0f, -40.0f, -80.0f}) {
                const Vector2 end = RadiusEnd(degrees);
                add(ElementBase::Make<ElementPoint>(end, State::Constructed));
                add(ElementBase::Make<ElementLineSegment>(CircleCentre, end, State::Constructed));
            }
            add(ElementBase::Make<ElementLength>(CircleCentre, RadiusEnd(0.0f), State::Constructed, true));
            for (const auto& p : graph.GetLPoint()) {
                p->SetMinimized(false);
            }
            using Theorem = Mirabon::Zovudedu::Core::Proofs::ComboInputManager::Theorem;
            level.comboManager->inputManager->enabledTheorems.push_back(Theorem::CircleToLength);
        }
        level.comboManager->contextManager->InitNewContext({circle});
    }
    static Vector2 RadiusEnd(float degrees)
    {
        const float a = degrees * 3.14159265f / 180.0f;
        return CircleCentre + Vector2{std::cos(a), std::sin(a)} * 120.0f;
    }
    static constexpr Vector2 CircleCentre{515, 440};

    void FixedUpdate() override
    {
        level.ruleManager->FixedUpdate();
        level.actionManager->FixedUpdate();
        level.actionManagerThunder->FixedUpdate();
    }

    void OnGUI() override
    {
        auto background = SkinManager::Instance().GetSkinBackGround();
        if (background) {
            background->DrawBackGround();
        }
        level.elementGraphManager->Draw();
        Mirabon::Zovudedu::Core::Elements::Characters::ElementCharacterManager::Instance().Draw();
        level.elementGraphManager->elementColorCollisionManager->Draw();
        if (background) {
            background->DrawBackGroundMask();
        }
        level.ruleManager->OnGUI();
        level.actionManagerThunder->OnGUI();
        // The angle copy of a proof drag and the circle gesture's snake.
        level.comboManager->inputManager->Draw();
        level.selectorManager->Draw();
        Mirabon::Zovudedu::Core::Elements::Characters::ElementCharacterManager::Instance().DrawHUD();
        level.actionManager->OnGUI();
        level.inputRuleManager->Draw();
        level.inputShapeManager->OnGUI();
    }

    // Faces start asleep until a proof touches their shape; the sample shows each
    // new one awake once, so that it idles, looks around and blinks.
    void WakeNewFaces()
    {
        namespace Characters = Mirabon::Zovudedu::Core::Elements::Characters;
        for (const auto& face : Characters::ElementCharacterManager::Instance().m_LEltCharacter) {
            if (face->IsHUD() || !woken.insert(face).second) {
                continue;
            }
            auto* behaviour = face->GetBehavior();
            if (dynamic_cast<Characters::Behaviour::CharacterBehaviourStateSleep*>(behaviour->GetCurrentState())) {
                behaviour->SendEvent(
                    Characters::Behaviour::BehaviorEvent(Characters::Behaviour::BehaviorEvent::Name::OnTouched));
            }
        }
    }
    std::set<std::weak_ptr<Mirabon::Zovudedu::Core::Elements::Characters::ElementCharacterBase>, std::owner_less<>>
        woken;

    std::shared_ptr<Mirabon::Zovudedu::Display::Buttons::Button> eraserButton;
    std::shared_ptr<Mirabon::Zovudedu::Display::Buttons::Button> angleButton;
    std::shared_ptr<ElementLineBase> base;
    std::shared_ptr<ElementLine> parallel;
    std::shared_ptr<ElementLine> below;
    std::shared_ptr<ElementCircle> circle;
    bool radiiShown = false;
};

} // namespace

void BuildBoardScene(Platform::Engine::Scene&)
{
    AddCrashNotification();
    auto cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(
        static_cast<float>(Platform::Screen::Screen::height()) / 2.0f);
    auto root = GameObject::Create("Board");
    root->AddComponent<Mirabon::Zovudedu::Display::ScreenManager>();
    root->AddComponent<Mirabon::Zovudedu::Input::MouseController>();
    // After the pointer interpreter, so that buttons read this frame's event.
    GameObject::Create("Buttons")->AddComponent<Mirabon::Zovudedu::Display::Buttons::ButtonManager>();
    root->AddComponent<Board>();
}

} // namespace Demo
