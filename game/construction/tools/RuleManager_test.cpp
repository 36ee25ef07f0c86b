// The tool manager: activation by exact name, the bar's fixed order and its
// pictures, presses on buttons, and the current tool's end.
#include "game/construction/tools/RuleManager.h"

#include "game/testing/ConstructionBoard.h"
#include "game/construction/tools/drawing/RlPoint.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonContainer.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/buttons/ButtonMenu.h"
#include "game/foundation/drawing/FontManager.h"

#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core;
using Mirabon::Zovudedu::Display::Buttons::Button;
using Mirabon::Zovudedu::Display::Buttons::ButtonManager;
using Mirabon::Zovudedu::Display::Buttons::ButtonMenu;
using Platform::Core::Vector2;
using Rules::RlBase;
using Rules::RuleManager;
using Testing::ConstructionBoard;
using Testing::MouseController;

// Runs on the shared construction board, which supplies the manager under test as tools, along
// with the mouse, the graph and the level.
class ToolManager : public ConstructionBoard {
protected:
    // Keeps the order the manager needs: Start makes the bar that SetActiveRules then fills.
    void Activate(const std::vector<std::string>& names)
    {
        tools->Start(mouse.get());
        tools->SetActiveRules(names, {});
    }
    // The checks compare texture pointers, not pixels, so they count on Load returning the same
    // object for the same name.
    static std::shared_ptr<Platform::Render::Texture> Picture(const std::string& name)
    {
        return Platform::Render::Texture::Load("Images/Buttons/" + name);
    }
};

// Pins the positions that other tests rely on when they call StartRule(1) and expect the segment
// tool.
TEST_F(ToolManager, TheFixedListInItsOrderWithTheEraserAndTheBarOrder)
{
    const std::vector<std::string> names{"Point",
                                         "Segment",
                                         "HalfLine",
                                         "Line",
                                         "Circle",
                                         "Create Angle",
                                         "Create Length",
                                         "Copy Length",
                                         "Circle To Length",
                                         "Length To Equil",
                                         "Equil To Length",
                                         "Iso To Length",
                                         "Eraser"};
    // Stops the test on a wrong size, so the loop below cannot index past the end of the list.
    ASSERT_EQ(tools->rules.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(tools->rules[i]->m_Name, names[i]) << i;
    }
    EXPECT_EQ(tools->eraserRule, tools->rules.back());
    EXPECT_EQ(RuleManager::instance, tools);
    EXPECT_EQ(tools->GetRuleByName("RlLineHalf"), tools->rules[2]);
    EXPECT_EQ(tools->GetRuleByName("RlLineSegment"), tools->rules[1]) << "exact class, not a derived one";
    // This class has a place in the bar's order but no tool in the list, so the lookup finds
    // nothing.
    EXPECT_EQ(tools->GetRuleByName("RlTriEquil"), nullptr);
    EXPECT_EQ(tools->toolbarRulesOrder,
              (std::vector<std::string>{"RlCircleToLength", "RlLengthToEquil", "RlEquilToLengthAngle", "RlTriEquil"}));
}

TEST_F(ToolManager, TheBarHoldsTheLevelsBarToolsInItsOwnOrderOnTheirOffPictures)
{
    // What the level lists, the button names expected on the bar from first to last, their picture
    // names without "On" or "Off", and how many listed names match a tool.
    struct Case {
        std::vector<std::string> level;
        std::vector<std::string> bar;
        std::vector<std::string> pictures;
        int matches;
    };
    // In the first case "Segment" matches but has no bar picture, which gives two matches and one
    // button. The second lists the bar tools out of order. The last differs from real names only
    // by a small letter and a trailing space, so nothing matches.
    const std::vector<Case> cases{
        {{"Segment", "Circle To Length"}, {"Circle To Length"}, {"Tool5"}, 2},
        {{"Equil To Length", "Circle To Length", "Length To Equil"},
         {"Circle To Length", "Length To Equil", "Equil To Length"},
         {"Tool5", "Tool6", "Tool7"},
         3},
        {{}, {}, {}, 0},
        {{"segment", "Eraser "}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        // A fresh manager for each case keeps buttons and counts from adding up. Each one takes
        // over RuleManager::instance and clears it when destroyed, so the checks read the local
        // manager and not the instance.
        RuleManager manager;
        manager.Start(mouse.get());
        manager.SetActiveRules(c.level, {"ignored"});
        std::vector<std::string> bar;
        for (const auto& b : manager.toolbarMenuButton->m_LButton) {
            bar.push_back(b->name);
        }
        EXPECT_EQ(bar, c.bar);
        EXPECT_EQ(manager.activeRuleCount, c.matches);
        // Bounded by both lists, so a bar that came out too short fails the comparison above
        // without being read past its end.
        for (std::size_t i = 0; i < c.pictures.size() && i < bar.size(); ++i) {
            const auto off = Picture(c.pictures[i] + "Off");
            ASSERT_TRUE(off) << c.pictures[i];
            // The Off picture is the background; no main picture until a release.
            EXPECT_EQ(manager.toolbarMenuButton->m_LButton[i]->baseTexture, off) << c.pictures[i];
            EXPECT_EQ(manager.toolbarMenuButton->m_LButton[i]->texture, nullptr) << c.pictures[i];
        }
        EXPECT_TRUE(manager.eraserRule->m_IsActive);
        int active = 0;
        for (const auto& r : manager.rules) {
            active += r->m_IsActive ? 1 : 0;
        }
        // The second case, for example, expects 4: three matched tools and the eraser. The sum
        // holds because no case lists the eraser by its exact name, which would count it twice.
        EXPECT_EQ(active, 1 + c.matches) << "the eraser and the matched tools";
    }
}

TEST_F(ToolManager, ReleasingBarButtonsSwitchesToolsAndPictures)
{
    Activate({"Circle To Length", "Length To Equil"});
    const auto circle = tools->GetRuleByName("RlCircleToLength");
    const auto equil = tools->GetRuleByName("RlLengthToEquil");
    // at() throws when a class has no entry, where [] would quietly add an entry with no button.
    auto& circleButton = *tools->ruleButtonMap.at("RlCircleToLength").button;
    auto& equilButton = *tools->ruleButtonMap.at("RlLengthToEquil").button;

    circleButton.SimulateClickedUp();
    EXPECT_EQ(tools->currentRule, circle);
    EXPECT_EQ(circle->m_State, RlBase::State::Started);
    EXPECT_EQ(circleButton.texture, Picture("Tool5On"));

    // Going straight from one tool to the other has to abort the first and switch its picture off,
    // without a separate release to stop it.
    equilButton.SimulateClickedUp();
    EXPECT_EQ(tools->currentRule, equil);
    EXPECT_EQ(circle->m_State, RlBase::State::UnSelected);
    EXPECT_EQ(circleButton.texture, Picture("Tool5Off"));
    EXPECT_EQ(equilButton.texture, Picture("Tool6On"));

    // A second release on the tool in use stops it and leaves no tool current.
    equilButton.SimulateClickedUp();
    EXPECT_EQ(tools->currentRule, nullptr);
    EXPECT_EQ(equilButton.texture, Picture("Tool6Off"));

    // A tool that finishes by itself leaves its picture as it was.
    circleButton.SimulateClickedUp();
    // The state is set by hand because no real picks are made here. A drag move is not a press, so
    // Update skips the button test and goes on to clear the finished tool.
    circle->SetState(RlBase::State::JustFinished);
    Finger({500, 500}, MouseController::Type::DragMove, false);
    tools->Update();
    EXPECT_EQ(tools->currentRule, nullptr) << "empty at the end of the frame's step";
    EXPECT_EQ(circle->m_State, RlBase::State::UnSelected);
    EXPECT_EQ(circleButton.texture, Picture("Tool5On"));
}

TEST_F(ToolManager, APressOnAButtonReachesNoToolWhileOneIsCurrent)
{
    auto buttons = Platform::Engine::GameObject::Create("Buttons")->AddComponent<ButtonManager>();
    // A button over device pixels (150..250, 75..125).
    auto button = std::make_shared<Button>("Blocker", Vector2{200.0f / 1024.0f, 100.0f / 768.0f}, Vector2{100, 50});
    ASSERT_TRUE(buttons->AddButton(button));
    Platform::Core::Time::SetForTesting(1.0, 1.0, 1);
    buttons->Update();
    // Makes sure the button really lies under the test position; otherwise the checks below would
    // prove nothing.
    ASSERT_TRUE(buttons->Pok({200, 100}));

    Activate({"Point"});
    // No current tool: no button test at all.
    Finger({200, 100}, MouseController::Type::ClicUp);
    // Update returns before the button test when no tool is current, so the gesture keeps its
    // state.
    tools->Update();
    EXPECT_EQ(mouse->m_CurrentEvt.m_State, MouseController::State::AfterClic);

    tools->StartRule(tools->GetRuleByName("RlPoint"));
    const auto before = graph->GetLPoint().size();
    // A tap needs the mouse to emit it and a drag start does not, so the two types take different
    // parts of the press condition.
    for (const auto type : {MouseController::Type::ClicUp, MouseController::Type::DragStart}) {
        Finger({200, 100}, type);
        tools->Update();
        EXPECT_EQ(mouse->m_CurrentEvt.m_State, MouseController::State::Waiting) << "the gesture is dropped";
        EXPECT_EQ(graph->GetLPoint().size(), before) << "no point under a button";
    }
    // The counter-check: the same tool and the same kind of tap away from the button add exactly
    // one point, so it was the button that held back the earlier ones.
    Finger({600, 400}, MouseController::Type::ClicUp);
    tools->Update();
    EXPECT_EQ(graph->GetLPoint().size(), before + 1);
    EXPECT_EQ(tools->currentRule->m_State, RlBase::State::Started) << "the point tool stays ready";
}

// Goes through the level controller instead of Activate, to show that loading a level calls both
// Start and SetActiveRules. "Line" is switched on but has no bar picture, so the bar holds one
// button.
TEST_F(ToolManager, LoadingALevelStartsTheManagerWithTheLevelsTools)
{
    auto lvl = std::make_shared<Levels::Level>();
    lvl->tools = {"Line", "Length To Equil"};
    level->Load(lvl);
    EXPECT_EQ(RuleManager::mouseController, mouse.get());
    EXPECT_TRUE(tools->GetRuleByName("RlLine")->m_IsActive);
    EXPECT_FALSE(tools->GetRuleByName("RlLineSegment")->m_IsActive);
    ASSERT_TRUE(tools->toolbarMenuButton);
    ASSERT_EQ(tools->toolbarMenuButton->m_LButton.size(), 1u);
    EXPECT_EQ(tools->toolbarMenuButton->m_LButton[0]->name, "Length To Equil");
}

TEST_F(ToolManager, SwitchedOffItDropsTheCurrentTool)
{
    Activate({"Segment"});
    tools->StartRule(1);
    EXPECT_EQ(tools->currentRule, tools->rules[1]);
    tools->StartRule(-1);
    EXPECT_EQ(tools->currentRule, tools->rules[1]) << "a negative index restarts the current tool";
    // The tool is dropped by the next Update, not by clearing the flag itself.
    tools->isActive = false;
    tools->Update();
    EXPECT_EQ(tools->currentRule, nullptr);
    EXPECT_EQ(tools->rules[1]->m_State, RlBase::State::UnSelected);
}

// Unlike switching the manager off, stopping keeps the tool in currentRule, so StartRule(-1) could
// start it again.
TEST_F(ToolManager, StoppingTheCurrentToolAbortsItAndKeepsItCurrent)
{
    Activate({"Segment"});
    tools->StartRule(1);
    ASSERT_NE(tools->rules[1]->m_State, RlBase::State::UnSelected);
    tools->StopCurrentRule();
    EXPECT_EQ(tools->currentRule, tools->rules[1]);
    EXPECT_EQ(tools->rules[1]->m_State, RlBase::State::UnSelected);
}

// Measures the label by drawing it off screen and finding how far right its white pixels reach, as
// the drawn text cannot be read back in any other way here.
TEST_F(ToolManager, AToolsButtonLabelIsBracketedWhileTheToolIsInUse)
{
    Mirabon::Zovudedu::Utilities::FontManager fonts;
    fonts.Initialize();
    Activate({"Segment"});
    RlBase& tool = *tools->rules[1];
    auto target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
    // The rightmost white pixel of the label drawn from the rect's left edge.
    auto labelEnd = [&] {
        // Painting the target black first removes the label of the previous measurement, whose
        // pixels would otherwise count again.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        Platform::Render::RenderTexture::SetActive(target);
        tool.DrawButton({10, 10, 900, 60});
        Platform::Render::RenderTexture::SetActive(nullptr);
        // Stays at -1 when nothing white was drawn, which then fails the check against the rect's
        // left edge at 10.
        int right = -1;
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                const auto p = target->GetPixel32(x, y);
                // A threshold below full white still accepts slightly dimmed edge pixels of the
                // letters.
                if (p.r > 200 && p.g > 200 && p.b > 200) {
                    right = std::max(right, x);
                }
            }
        }
        return right;
    };
    ASSERT_EQ(tool.m_State, RlBase::State::UnSelected);
    const int plain = labelEnd();
    EXPECT_GT(plain, 10) << "the name is drawn in white";
    tools->StartRule(1);
    ASSERT_NE(tool.m_State, RlBase::State::UnSelected);
    // The brackets and spaces add width on both sides of the name; the margin of 20 pixels keeps a
    // tiny shift in drawing from passing as brackets.
    EXPECT_GT(labelEnd(), plain + 20) << "\"< Segment >\" runs further";
    fonts.Dispose();
}

TEST_F(ToolManager, InTheEditorLengthToolsGoUnderLengthWithAnAbortEntry)
{
    // Set before Activate, because both Start and SetActiveRules read the mode: one to find the
    // menu, the other to make the editor buttons.
    level->mode = Levels::LevelController::Mode::Editor;
    auto buttons = Platform::Engine::GameObject::Create("Buttons")->AddComponent<ButtonManager>();
    auto rulesMenu = std::make_shared<ButtonMenu>("Rules :", Vector2{0, 0}, Vector2{100, 30});
    auto menu = std::make_shared<ButtonMenu>("Menu", Vector2{0.5f, 0.1f}, Vector2{100, 30});
    // Start looks for "Rules :" inside a button called "Menu", so the nesting and both names have
    // to match exactly.
    menu->AddButton(rulesMenu);
    ASSERT_TRUE(buttons->AddButton(menu));

    Activate({"Segment", "Create Length", "Circle To Length"});
    ASSERT_EQ(tools->mainMenuButton, rulesMenu);
    const auto length = std::dynamic_pointer_cast<ButtonMenu>(rulesMenu->GetButton("Length"));
    ASSERT_TRUE(length);
    EXPECT_EQ(length->m_MaxElement, 4);
    // Three tools are switched on but only two belong to the length category; the segment tool's
    // button is not kept.
    ASSERT_EQ(length->m_LButton.size(), 2u);
    EXPECT_EQ(length->m_LButton[0]->name, "Create Length");
    EXPECT_EQ(rulesMenu->FindButtonRecursive("Segment"), nullptr) << "other tools are placed in no menu";
    const auto abort = rulesMenu->GetButton("Abort");
    ASSERT_TRUE(abort);

    // Invokes the press directly, with no pointer event, so only the handler that starts the tool
    // runs.
    length->m_LButton[0]->InputDown.Invoke();
    const auto createLength = tools->GetRuleByName("RlCreateLength");
    EXPECT_EQ(tools->currentRule, createLength);
    // The Abort entry's visibility changes only in Update, so a step is needed after each change
    // of the current tool before checking it.
    tools->Update();
    EXPECT_TRUE(abort->IsVisible()) << "shown while a tool is current";
    abort->InputDown.Invoke();
    EXPECT_EQ(tools->currentRule, nullptr);
    EXPECT_EQ(createLength->m_State, RlBase::State::Started) << "aborted and started again";
    tools->Update();
    EXPECT_FALSE(abort->IsVisible());

    // The first removal leaves "Circle To Length" in the category, so it stays; the second empties
    // it and takes it out of the menu.
    tools->RemoveRlSpellButton("Create Length", "Length");
    EXPECT_EQ(rulesMenu->GetButton("Length"), length) << "the category still holds a button";
    tools->RemoveRlSpellButton("Circle To Length", "Length");
    EXPECT_EQ(rulesMenu->GetButton("Length"), nullptr) << "an empty category goes";
}

} // namespace
