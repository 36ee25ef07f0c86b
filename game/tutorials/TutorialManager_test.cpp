// The tutorial factory and the manager of a level visit: each name of the
// factory makes its class and any other name the plain find-it tutorial with a
// warning; every tutorial the shipped book names is one the factory knows; a
// second start replaces the first; the drawing pass waits for the first start.

#include "game/foundation/actions/ActionBase.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/records/Level.h"
#include "game/levels/banks/LevelManager.h"
#include "game/tutorials/TutoCbAngle.h"
#include "game/tutorials/TutoCbAngleAltInt.h"
#include "game/tutorials/TutoCbAngleOpposite.h"
#include "game/tutorials/TutoCbAngleToEquil.h"
#include "game/tutorials/TutoCbCircleToLength.h"
#include "game/tutorials/TutoCbCircleToSnake.h"
#include "game/tutorials/TutoCbSnake.h"
#include "game/tutorials/TutoCbSnakeToEquil.h"
#include "game/tutorials/TutoCreateParallelogram.h"
#include "game/tutorials/TutoCreatePoint.h"
#include "game/tutorials/TutoCreateTrapeze.h"
#include "game/tutorials/TutoCreateTriangleIso.h"
#include "game/tutorials/TutoDbleClickOnParallelogram.h"
#include "game/tutorials/TutoDbleClickOnTriEquil.h"
#include "game/tutorials/TutoDbleClickOnTriangle.h"
#include "game/tutorials/TutoDrawQuad.h"
#include "game/tutorials/TutoDrawTriangle.h"
#include "game/tutorials/TutoFindIt.h"
#include "game/tutorials/TutoInverseAltInt.h"
#include "game/tutorials/TutoMaximizePt.h"
#include "game/tutorials/TutoParalleleFusion.h"
#include "game/tutorials/TutoPinch.h"
#include "game/tutorials/TutoPlayFixture.h"
#include "game/tutorials/TutoRlCircle.h"
#include "game/tutorials/TutoRlLineHalf.h"
#include "game/tutorials/TutoSegmentLine.h"
#include "game/tutorials/TutoTranslate.h"
#include "game/tutorials/TutoTriangleLine.h"
#include "game/tutorials/TutorialBank.h"
#include "game/tutorials/TutorialManager.h"

#include "platform/core/Log.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

// Pairs a factory name with the class expected for it. type_index is used because type_info itself
// cannot be copied into a vector.
struct Row {
    const char* name;
    std::type_index type;
};

template <class T>
Row Named(const char* name)
{
    return {name, typeid(T)};
}

// The factory's names, in its order.
const std::vector<Row>& FactoryRows()
{
    // Built on the first call and shared by later ones. A row added here also changes the count
    // that the first test asserts.
    static const std::vector<Row> rows = {
        Named<TutoMaximizePt>("TutoMaximizePt"),
        Named<TutoSegmentLine>("TutoSegmentLine"),
        Named<TutoTriangleLine>("TutoTriangleLine"),
        Named<TutoCreatePoint>("TutoCreatePoint"),
        Named<TutoRlLineHalf>("TutoRlLineHalf"),
        Named<TutoRlCircle>("TutoRlCircle"),
        Named<TutoCbSnake>("TutoCbSnake"),
        Named<TutoCbCircleToSnake>("TutoCbCircleToSnake"),
        Named<TutoCbSnakeToEquil>("TutoCbSnakeToEquil"),
        Named<TutoCbAngle>("TutoCbAngle"),
        Named<TutoCbAngleToEquil>("TutoCbAngleToEquil"),
        Named<TutoCbAngleOpposite>("TutoCbAngleOpposite"),
        Named<TutoDrawTriangle>("TutoDrawTriangle"),
        Named<TutoDrawQuad>("TutoDrawQuad"),
        Named<TutoCreateTriangleIso>("TutoCreateTriangleIso"),
        Named<TutoCbCircleToLength>("TutoCbCircleToLength"),
        Named<TutoCbAngleAltInt>("TutoCbAngleAltInt"),
        Named<TutoDbleClickOnTriangle>("TutoDbleClickOnTriangle"),
        Named<TutoDbleClickOnTriEquil>("TutoDbleClickOnTriEquil"),
        Named<TutoCreateParallelogram>("TutoCreateParallelogram"),
        Named<TutoCreateTrapeze>("TutoCreateTrapeze"),
        Named<TutoDbleClickOnParallelogram>("TutoDbleClickOnParallelogram"),
        Named<TutoInverseAltInt>("TutoInverseAltInt"),
        Named<TutoParalleleFusion>("TutoParalleleFusion"),
        Named<TutoDbleClickOnLozenge>("TutoDbleClickOnLozenge"),
        Named<TutoPopupLosange>("TutoPopupLosange"),
        Named<TutoPopupRect>("TutoPopupRect"),
        Named<TutoPopupSquare>("TutoPopupSquare"),
        Named<TutoPopupOppositeAngle90>("TutoPopupOppositeAngle90"),
        Named<TutoDbleClickOnRectangle>("TutoDbleClickOnRectangle"),
        Named<TutoCreateEquil>("TutoCreateEquil"),
        Named<TutoTriRect>("TutoTriRect"),
        Named<TutoPinch>("TutoPinch"),
        Named<TutoTranslate>("TutoTranslate"),
    };
    return rows;
}

// The class the factory makes for the name, with the warnings it logged.
std::type_index Made(const std::string& name, std::vector<std::string>* warnings = nullptr)
{
    // The capture must exist before the factory is called, or the warning would be logged unseen.
    Platform::Testing::LogCapture log;
    // The bank is a temporary that is gone after this line, while the shared pointer keeps the
    // tutorial alive for the type check.
    const auto tuto = TutorialBank().GetTuto(name);
    for (const auto& line : log.lines()) {
        if (warnings != nullptr && line.type == static_cast<int>(Platform::Core::LogType::Warning)) {
            warnings->push_back(line.message);
        }
    }
    // typeid on the dereferenced pointer gives the class of the object itself, not the base class
    // of the pointer. A null result gives void, which matches no row, so it fails the comparison
    // instead of crashing.
    return tuto ? std::type_index(typeid(*tuto)) : std::type_index(typeid(void));
}

TEST(TutorialFactory, EachOfItsNamesMakesItsOwnClassWithoutAWarning)
{
    // Pins the size of the table, so that a row lost by accident is noticed and not simply left
    // untested.
    ASSERT_EQ(FactoryRows().size(), 34u);
    for (const Row& row : FactoryRows()) {
        std::vector<std::string> warnings;
        // The class alone would not show how it was chosen; the empty warning list shows that the
        // name was found.
        EXPECT_EQ(Made(row.name, &warnings), row.type) << row.name;
        EXPECT_TRUE(warnings.empty()) << row.name;
    }
}

TEST(TutorialFactory, AnyOtherNameWarnsAndMakesThePlainFindIt)
{
    // The gesture practice classes have no row; names compare exactly.
    for (const std::string name :
         {"TutoSwipe", "TutoDragAndDrop", "TutoMoveAndClick", "tutopopuprect", "TutoPopupRect ", "TutoFindIt", ""}) {
        std::vector<std::string> warnings;
        EXPECT_EQ(Made(name, &warnings), std::type_index(typeid(TutoFindIt))) << "'" << name << "'";
        // Exactly one warning is expected, with the name as it was given: the empty name logs
        // "Tuto () not found". TutoFindIt also warns, because the factory reaches that class only
        // as its fallback, not by name.
        EXPECT_EQ(warnings, std::vector<std::string>{"Tuto (" + name + ") not found"}) << "'" << name << "'";
    }
}

class TutorialManagerInPlay : public TutoPlayFixture {};

TEST_F(TutorialManagerInPlay, EveryTutorialTheBookNamesIsOneOfTheFactorysNotTheFallback)
{
    auto& levels = *session->manager;
    // Counts the names that were really checked. Without it the test would pass on a book that
    // names no tutorial at all.
    int named = 0;
    for (const auto& chapterName : levels.currentBook->chapterNames) {
        const auto chapter = session->chapters->GetChapter(chapterName);
        ASSERT_TRUE(chapter) << chapterName;
        std::vector<std::string> names;
        for (const auto& id : chapter->levelIds) {
            const auto level = levels.LoadAndStoreLevel(id);
            ASSERT_TRUE(level) << id;
            // A level can get a tutorial from its own record and from its chapter, so both names
            // are gathered.
            names.push_back(level->tutoName);
            // The badge book's tutorial of the level, where the chapter gives one.
            names.push_back(chapter->GetTutoName(id));
        }
        for (const auto& name : names) {
            // An empty name means that the level has no tutorial. Passed to the factory, it would
            // give the fallback and fail the test.
            if (name.empty()) {
                continue;
            }
            ++named;
            std::vector<std::string> warnings;
            // The fallback is the same class for every unknown name, so a misspelt name in the
            // book shows up here, with its chapter in the message.
            EXPECT_NE(Made(name, &warnings), std::type_index(typeid(TutoFindIt))) << chapterName << ": " << name;
            EXPECT_TRUE(warnings.empty()) << chapterName << ": " << name;
        }
    }
    EXPECT_GT(named, 0) << "the book names tutorials";
}

TEST_F(TutorialManagerInPlay, ASecondStartDropsTheFirstAndAnEndKeepsTheManagerOpenButNotBlocking)
{
    Open("Ch4TriIsoAngles");
    ASSERT_TRUE(Tutorials().StartTutorial("TutoPopupRect"));
    // This copy keeps the first tutorial alive after the manager has replaced it, so that it can
    // still be asked whether it runs.
    const auto first = Tutorials().currentTutorial;
    Frames(5, 0.02);
    ASSERT_TRUE(Running(*first));
    ASSERT_TRUE(Tutorials().StartTutorial("TutoCbAngle"));
    // No frame has passed since the second start, so the first tutorial was removed within
    // StartTutorial itself.
    EXPECT_FALSE(Running(*first)) << "dropped from the timeline";
    ASSERT_TRUE(Current<TutoCbAngle>());
    EXPECT_TRUE(Running(*Tutorials().currentTutorial));
    EXPECT_TRUE(Tutorials().IsBlocking());

    Tutorials().EndTutorial();
    EXPECT_EQ(Tutorials().currentTutorial, nullptr);
    // The timeline is searched as well, since clearing the current pointer alone would leave the
    // tutorial running there.
    EXPECT_TRUE(Tutorials().actionManager->GetLActFromType<TutoControl>().empty());
    EXPECT_TRUE(Tutorials().IsRunning()) << "nothing clears the open flag";
    // Blocking needs both the open flag and a current tutorial; the second is now missing.
    EXPECT_FALSE(Tutorials().IsBlocking());
}

// An action that counts its drawing passes.
class DrawProbe : public Actions::ActionBase {
public:
    bool Update_LL() override { return true; }
    bool OnGUI() override
    {
        ++drawn;
        return true;
    }
    int drawn = 0;
};

TEST_F(TutorialManagerInPlay, TheDrawingPassDrawsNothingBeforeTheFirstStart)
{
    Open("Ch4TriIsoAngles");
    // A manager of the test's own, whose open flag has never been set, unlike that of the scene,
    // which may already have started a tutorial.
    TutorialManager manager;
    auto before = std::make_shared<DrawProbe>();
    // The probe goes onto the timeline directly, because StartTutorial would set the flag under
    // test.
    manager.actionManager->Add(before);
    manager.OnGUI();
    EXPECT_EQ(before->drawn, 0);

    ASSERT_TRUE(manager.StartTutorial("TutoPopupRect"));
    // Starting emptied the timeline and took the first probe with it, so a second one is needed to
    // see the drawing pass.
    auto after = std::make_shared<DrawProbe>();
    manager.actionManager->Add(after);
    manager.OnGUI();
    EXPECT_EQ(after->drawn, 1);
    // The scene doesn't know this manager, so the test ends its tutorial itself.
    manager.EndTutorial();
}

// A tutorial that counts its own drawing passes.
class DrawnTutorial : public TutoControl {
public:
    // Replaces the tutorial's own drawing, so the count shows how often the manager asked for it
    // and nothing reaches the screen.
    bool OnGUI() override
    {
        ++drawn;
        return true;
    }
    int drawn = 0;
};

TEST_F(TutorialManagerInPlay, TheCurrentTutorialIsDrawnDirectlyWhateverTheOpenFlag)
{
    Open("Ch4TriIsoAngles");
    TutorialManager manager;
    manager.OnGUICurrentTutorial(); // none: nothing to draw
    auto tutorial = std::make_shared<DrawnTutorial>();
    // Set without StartTutorial, so the tutorial is current but neither on the timeline nor
    // counted as open. Only the direct call can reach it.
    manager.currentTutorial = tutorial;
    ASSERT_FALSE(manager.IsRunning());
    manager.OnGUICurrentTutorial();
    EXPECT_EQ(tutorial->drawn, 1);
    // The count stays at 1 from the direct call: this pass stops at the open flag and never asks
    // the current tutorial.
    manager.OnGUI();
    EXPECT_EQ(tutorial->drawn, 1) << "not on the timeline, and the manager is not open";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
