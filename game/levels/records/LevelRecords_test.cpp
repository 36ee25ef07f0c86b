/*
 * Checks how books, chapters, levels, ratings and goal descriptors are read from JSON text and
 * written back. Most cases go through Read, which parses a text and decodes it with a throwaway
 * record, or through ReadFailure, which turns an exception into its message. Round trips compare
 * GetData results, because the records hold elements and goals by pointer. The cases also separate
 * what is refused with an exception from what quietly takes a default.
 */
#include "game/levels/records/Book.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/records/Level.h"
#include "game/levels/records/LevelInfo.h"
#include "game/levels/records/LevelTutoInfo.h"

#include "game/elements/ElementBase.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonExceptions.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/testing/GameState.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementCircle;
using Mirabon::Zovudedu::Core::Elements::ElementLineSegment;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
using Mirabon::Zovudedu::Json::Json;
using Mirabon::Zovudedu::Json::JsonException;
using Mirabon::Zovudedu::Json::JsonValue;
using Platform::Core::Vector2;
using ComboType = ComboGoalManager::ComboType;
using State = ElementBase::State;

// R is both the decoder and the result type: the local decoder only lends its Deserialize, and the
// record returned is a new one.
template <class R>
std::shared_ptr<R> Read(const std::string& text)
{
    // Kept in a local through the call because Deserialize receives a plain pointer to the object.
    const JsonValue parsed = Json::Deserialize(text);
    R decoder;
    return decoder.Deserialize(parsed.AsObject());
}

// Returns the message of the exception, or the marker "<read>" when reading succeeds. Comparing
// with EXPECT_NE against the marker thus checks that reading failed, whatever the message.
template <class R>
std::string ReadFailure(const std::string& text)
{
    try {
        Read<R>(text);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<read>";
}

// Adds nothing to GameStateTest but the suite name; the shared set-up comes from the base.
class LevelRecords : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
};

TEST_F(LevelRecords, AnEmptyObjectGivesEveryDefault)
{
    // "{}" is an object without keys, so each field goes through its missing-key default; an empty
    // text would fail instead.
    const auto book = Read<Book>("{}");
    EXPECT_EQ(book->name, "BookX");
    EXPECT_TRUE(book->chapterNames.empty());

    const auto chapter = Read<Chapter>("{}");
    EXPECT_EQ(chapter->name, "Name_Unknow");
    EXPECT_EQ(chapter->backgroundName, "Fond1");
    EXPECT_EQ(chapter->foregroundName, "Fond1Plan");
    EXPECT_EQ(chapter->musicName, "Omni-m");
    EXPECT_TRUE(chapter->levelIds.empty());
    EXPECT_TRUE(chapter->levelTutorials.empty());
    EXPECT_TRUE(chapter->levelTutorialMap.empty());

    const auto level = Read<Level>("{}");
    EXPECT_EQ(level->name, "LevelX");
    EXPECT_EQ(level->difficulty, 0);
    EXPECT_EQ(level->coinsPrice, 0);
    EXPECT_EQ(level->nbMovesMin1, 1);
    EXPECT_EQ(level->nbMovesMin2, 1);
    EXPECT_TRUE(level->elements.empty());
    EXPECT_TRUE(level->tools.empty());
    EXPECT_TRUE(level->goals.empty());
    EXPECT_EQ(level->inputMode, LevelController::InputMode::Rule);
    EXPECT_FALSE(level->useSwitchModeButton);
    EXPECT_EQ(level->zoomStart, 1.0f);
    // Asked of the same screen as the reader uses, so the check does not depend on a particular
    // screen size.
    const Vector2 centre = Mirabon::Zovudedu::Display::ScreenManager::ScreenReal().center();
    EXPECT_EQ(level->zoomPos, centre);
    EXPECT_EQ(level->zoomAngle, 1.0f);
    EXPECT_EQ(level->zoomMacaron, 1.0f);

    EXPECT_EQ(Read<LevelTutoInfo>("{}")->m_LvlID, "Unknow ID");
    EXPECT_EQ(Read<LevelInfo>("{}")->funFactor, 2) << "the default when absent, not the constructor's 0";
    EXPECT_EQ(LevelInfo().funFactor, 0);
}

TEST_F(LevelRecords, ALevelWrittenAndReadBackIsTheSameRecord)
{
    // Each field gets a value other than its default; a field left out by GetData or Deserialize
    // would otherwise come back equal by chance.
    Level level;
    level.name = "Written";
    level.directoryName = "Drafts";
    level.difficulty = 2;
    level.tutoName = "TutoSegment";
    level.coinsPrice = 15;
    level.nbMovesMin1 = 3;
    level.nbMovesMin2 = 5;
    // Three element classes in three different states, so that both the class and the state have
    // to survive the trip.
    level.elements = {ElementBase::Make<ElementPoint>(Vector2{412, 384}, State::Starter),
                      ElementBase::Make<ElementLineSegment>(Vector2{412, 384}, Vector2{612, 384.5f}, State::Target),
                      ElementBase::Make<ElementCircle>(Vector2{512, 384}, Vector2{612, 384}, State::Constructed)};
    level.ActiveTools({"Segment", "Circle"});
    level.ruleSpells = {"Spell"};
    level.combos = {"Length", "TriIso"};
    level.theorems = {"Pythagore"};
    // The arguments are kind, count and group: the second goal asks for 3 of Length in group 2,
    // which is checked again after reading.
    level.goals = {std::make_shared<ComboGoalManager::ComboDescriptor>(ComboType::TriIso, 1, -1),
                   std::make_shared<ComboGoalManager::ComboDescriptor>(ComboType::Length, 3, 2)};
    level.inputMode = LevelController::InputMode::Combo;
    level.useSwitchModeButton = true;
    level.zoomStart = 1.5f;
    // 300.25 has an exact float value, so its text is predictable, and 200.0f shows that a whole
    // number is written without a decimal point.
    level.zoomPos = {300.25f, 200.0f};
    level.zoomAngle = 0.75f;
    level.zoomMacaron = 2.0f;

    const std::string text = level.Serialize().value();
    // The fixed key order, integers without a decimal point, enums by name, vectors as x/y objects.
    const std::string keys[] = {
        "m_Name",           "m_Difficulty",   "m_TutoName",       "m_CoinsPrice",          "m_NbMovesMin1",
        "m_NbMovesMin2",    "m_LStartingElt", "m_LActiveTool",    "m_LActiveRuleSpells",   "m_LActiveCombo",
        "m_LActiveTheorem", "m_LGoalDesc",    "m_StartInputMode", "m_UseSwitchModeButton", "m_ZoomStart",
        "m_ZoomPos",        "m_ZoomAngle",    "m_ZoomMacaron"};
    // Each search starts where the previous key was found, so a key written too early is not found
    // and is reported. The newline and single tab before the key restrict the match to the top
    // level: keys inside elements and goals are indented deeper, so their own "m_Type" or "m_Name"
    // cannot match.
    std::size_t at = 0;
    for (const std::string& key : keys) {
        const std::size_t found = text.find("\n\t\"" + key + "\":", at);
        ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
        at = found;
    }
    // The comma belongs to the pattern: without it, "2.0" or "25" would match as well.
    EXPECT_NE(text.find("\"m_Difficulty\":2,"), std::string::npos);
    EXPECT_NE(text.find("\"m_StartInputMode\":\"Combo\""), std::string::npos);
    EXPECT_NE(text.find("\"m_ZoomPos\":{\n\t\t\"x\":300.25,\n\t\t\"y\":200\n\t}"), std::string::npos);
    EXPECT_NE(text.find("\"m_Type\":\"TriIso\""), std::string::npos);
    EXPECT_EQ(text.find("Drafts"), std::string::npos) << "the folder name is not written";

    const auto back = Read<Level>(text);
    // Compares the two JSON trees; comparing the element and goal pointers would fail, since
    // reading makes new objects.
    EXPECT_EQ(back->GetData(), level.GetData());
    // The writer started with "Drafts", so an empty name shows that the folder is not carried
    // through the text.
    EXPECT_EQ(back->directoryName, "");
    ASSERT_EQ(back->elements.size(), 3u);
    // The list is typed by the base class; this shows the factory chose the concrete class from
    // the data.
    EXPECT_TRUE(back->elements[1]->IsExactly<ElementLineSegment>());
    EXPECT_EQ(back->elements[1]->m_State, State::Target);
    ASSERT_EQ(back->goals.size(), 2u);
    EXPECT_EQ(back->goals[1]->type, ComboType::Length);
    EXPECT_EQ(back->goals[1]->m_Nb, 3);
    EXPECT_EQ(back->goals[1]->m_GroupID, 2);
    EXPECT_EQ(back->inputMode, LevelController::InputMode::Combo);

    // The decoder instance is left as it was.
    Level decoder;
    // The parsed value is a temporary that lives until the end of this statement, long enough for
    // the call that uses its object. The text says "Written", so a decoder that filled itself
    // would no longer be called "LevelX".
    decoder.Deserialize(Json::Deserialize(text).AsObject());
    EXPECT_EQ(decoder.name, "LevelX");
}

TEST_F(LevelRecords, ATargetTheBoardNeverCompletesIsNamedWhenTheLevelIsRead)
{
    using Mirabon::Zovudedu::Core::Elements::ElementAngle60;
    using Mirabon::Zovudedu::Core::Elements::ElementLength;
    Level level;
    level.name = "Unwinnable";
    // Two of the six should be reported: the angle marked Target and the length marked Target2.
    // The point, segment and circle are targets of completable kinds, and the second angle is only
    // Constructed, so it is no target.
    level.elements = {
        ElementBase::Make<ElementPoint>(Vector2{412, 384}, State::Target),
        ElementBase::Make<ElementLineSegment>(Vector2{412, 384}, Vector2{612, 384}, State::Target2),
        ElementBase::Make<ElementCircle>(Vector2{512, 384}, Vector2{612, 384}, State::Target),
        ElementBase::Make<ElementAngle60>(Vector2{412, 384}, Vector2{612, 384}, Vector2{512, 211}, State::Target),
        ElementBase::Make<ElementAngle60>(Vector2{612, 384}, Vector2{412, 384}, Vector2{512, 211}, State::Constructed),
        ElementBase::Make<ElementLength>(Vector2{412, 384}, Vector2{612, 384}, State::Target2, false)};
    const std::string text = level.Serialize().value();

    std::vector<std::string> warnings;
    // The echo setting is global to the process, so the old value is kept and put back after the
    // read.
    const bool echo = Platform::Core::LogHub::ConsoleEcho();
    Platform::Core::LogHub::SetConsoleEcho(false);
    // Subscribed after the level was serialized, so only messages from reading are collected. The
    // handler holds a reference to the local warnings list and has to be removed before that list
    // goes out of scope.
    const auto token = Platform::Core::LogHub::OnMessage().Add(
        [&warnings](const std::string& message, const std::string&, Platform::Core::LogType type) {
            // Other log types are ignored, so an unrelated information message does not upset the
            // exact comparison below.
            if (type == Platform::Core::LogType::Warning) {
                warnings.push_back(message);
            }
        });
    const auto back = Read<Level>(text);
    Platform::Core::LogHub::OnMessage().Remove(token);
    Platform::Core::LogHub::SetConsoleEcho(echo);

    ASSERT_EQ(back->elements.size(), 6u) << "the level is still read";
    const std::string tail = " can never be completed (only points, lines and circles are): the level cannot be won";
    // Comparing whole vectors checks the number of warnings and their order, which follows the
    // order of the elements.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Level Unwinnable: the target ElementAngle60" + tail,
                                                  "Level Unwinnable: the target ElementLength" + tail}));
}

TEST_F(LevelRecords, BooksChaptersAndTheirEntriesRoundTrip)
{
    Book book;
    book.name = "Book2";
    book.chapterNames = {"C1", "C2"};
    EXPECT_EQ(Read<Book>(book.Serialize().value())->GetData(), book.GetData());
    EXPECT_EQ(book.GetIndex("C2"), 1);
    EXPECT_EQ(book.GetIndex("C3"), -1);

    // The constructor sets the name only; the other texts start empty here, whereas a chapter read
    // from "{}" gets the named defaults.
    Chapter chapter("Forest");
    chapter.backgroundName = "Fond2";
    chapter.foregroundName = "Fond2Plan";
    chapter.musicName = "Journey-m";
    chapter.levelIds = {"Forest/L1", "L2"};
    chapter.levelTutorials = {std::make_shared<LevelTutoInfo>("L2", "TutoCircle")};
    // The chapter built by hand has an empty tutorial map and the one read has a filled map, yet
    // their GetData results are equal because the map is not written.
    const auto back = Read<Chapter>(chapter.Serialize().value());
    EXPECT_EQ(back->GetData(), chapter.GetData());
    EXPECT_EQ(back->levelTutorialMap.at("L2"), "TutoCircle") << "built while reading";
    // Searches the serialized text for the field's name; the tutorials appear in it only as the
    // list.
    EXPECT_EQ(chapter.Serialize()->find("levelTutorialMap"), std::string::npos);

    LevelInfo info;
    info.levelId = "Book1 Chapter1 L1";
    info.funFactor = 4;
    EXPECT_EQ(Read<LevelInfo>(info.Serialize().value())->GetData(), info.GetData());
}

TEST_F(LevelRecords, KeysOfTheWrongKindFailNamingTheKey)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The messages are compared word for word. 2.0 is refused for an int although its value is
    // whole, and a quoted "3" is refused too, while the zoom fields accept the same quoted number.
    const Case cases[] = {
        {R"({"m_Difficulty":2.0})", "Expected m_Difficulty of type int"},
        {R"({"m_NbMovesMin1":"3"})", "Expected m_NbMovesMin1 of type int"},
        {R"({"m_UseSwitchModeButton":1})", "Expected m_UseSwitchModeButton of type bool but was Int32"},
        {R"({"m_Name":5})", "Expected m_Name of type String but was Int32"},
        {R"({"m_LActiveTool":"Segment"})", "Expected m_LActiveTool of type List<object> but was String"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadFailure<Level>(c.text), c.message) << c.text;
    }
    // Here and below only the failure itself is checked, not its text. The first item, "Segment",
    // is valid, so one wrong item is enough to refuse the list.
    EXPECT_NE(ReadFailure<Level>(R"({"m_LActiveTool":["Segment", 3]})"), "<read>") << "a list item that is not text";
    EXPECT_NE(ReadFailure<Level>(R"({"m_LStartingElt":[{"m_Name":"NoSuchElement"}]})"), "<read>");
    EXPECT_NE(ReadFailure<Level>("not json"), "<read>") << "a text without an object is a broken file";
    EXPECT_NE(ReadFailure<Chapter>(""), "<read>");
}

TEST_F(LevelRecords, LenientValuesFollowTheirDefaults)
{
    EXPECT_EQ(Read<Level>(R"({"m_ZoomStart":2})")->zoomStart, 2.0f);
    // A zoom that is no finite positive single-precision number would leave the
    // board drawn at infinity or nothing: it follows the default of 1.
    const std::string huge = "1" + std::string(70, '0');
    // Texts paired with the zoom they should give. huge is 1 followed by 70 zeros, far above the
    // float maximum of about 3.4e38, and becomes infinity, with a minus sign negative infinity. 0
    // and -2 are finite but not positive. The last entry is a number in quotes, which is accepted
    // as 3.
    const std::pair<std::string, float> zooms[] = {
        {"0.5", 0.5f}, {huge, 1.0f}, {"-" + huge, 1.0f}, {"1e39", 1.0f}, {"0", 1.0f}, {"-2", 1.0f}, {"\"3\"", 3.0f},
    };
    for (const auto& [text, expected] : zooms) {
        SCOPED_TRACE(text);
        // The same text goes into all three zoom fields, so one pass of the loop checks that each
        // of them applies the same rule. For "0.5" the object is
        // {"m_ZoomStart":0.5,"m_ZoomAngle":0.5,"m_ZoomMacaron":0.5}.
        const auto level = Read<Level>(R"({"m_ZoomStart":)" + text + R"(,"m_ZoomAngle":)" + text +
                                       R"(,"m_ZoomMacaron":)" + text + "}");
        EXPECT_EQ(level->zoomStart, expected);
        EXPECT_EQ(level->zoomAngle, expected);
        EXPECT_EQ(level->zoomMacaron, expected);
    }
    // The first line shows that a known name is taken; the next two differ only in case or name no
    // mode, and fall back to Rule without an exception.
    EXPECT_EQ(Read<Level>(R"({"m_StartInputMode":"Combo"})")->inputMode, LevelController::InputMode::Combo);
    EXPECT_EQ(Read<Level>(R"({"m_StartInputMode":"combo"})")->inputMode, LevelController::InputMode::Rule);
    EXPECT_EQ(Read<Level>(R"({"m_StartInputMode":"Proof"})")->inputMode, LevelController::InputMode::Rule);

    const Vector2 centre = Mirabon::Zovudedu::Display::ScreenManager::ScreenReal().center();
    // Only x is given, so the default is applied to each component: x is 100 and y comes from the
    // screen centre.
    const Vector2 pos = Read<Level>(R"({"m_ZoomPos":{"x":100}})")->zoomPos;
    EXPECT_EQ(pos.x, 100.0f);
    EXPECT_EQ(pos.y, centre.y);

    // Three goals, from complete to empty: a known kind with a count, a kind in the wrong case,
    // and no keys at all. None is refused: a bad kind reads as Length, a missing count as 0 and a
    // missing group as -1. An unknown name in "m_LActiveCombo", by contrast, makes the read fail.
    const auto goals = Read<Level>(R"({"m_LGoalDesc":[{"m_Type":"Square","m_Nb":2},{"m_Type":"square"},{}]})")->goals;
    ASSERT_EQ(goals.size(), 3u);
    EXPECT_EQ(goals[0]->type, ComboType::Square);
    EXPECT_EQ(goals[0]->m_Nb, 2);
    EXPECT_EQ(goals[0]->m_GroupID, -1);
    EXPECT_EQ(goals[1]->type, ComboType::Length) << "a name that is no kind";
    EXPECT_EQ(goals[2]->m_Nb, 0);
    EXPECT_EQ(goals[2]->crtNb, 0);
}

TEST_F(LevelRecords, AChapterListsEachLevelOnceInItsTutorials)
{
    // The two entries share the id but not the tutorial name, so neither could be kept without
    // losing the other.
    const std::string twice =
        R"({"m_LLevelTutoInfo":[{"m_LvlID":"L1","m_TutoName":"A"},{"m_LvlID":"L1","m_TutoName":"B"}]})";
    EXPECT_NE(ReadFailure<Chapter>(twice), "<read>");

    // L1 has a tutorial, L2 is listed with an empty name and L3 is not listed, which covers the
    // three cases HasLevelTutorial tells apart.
    const auto chapter =
        Read<Chapter>(R"({"m_LLvlID":["L1","L2","L3"],"m_LLevelTutoInfo":[{"m_LvlID":"L1","m_TutoName":"TutoA"},)"
                      R"({"m_LvlID":"L2","m_TutoName":""}]})");
    EXPECT_EQ(chapter->GetTutoName("L1"), "TutoA");
    EXPECT_EQ(chapter->GetTutoName("L3"), "") << "not in the tutorial list";
    EXPECT_TRUE(chapter->HasLevelTutorial("L1"));
    EXPECT_FALSE(chapter->HasLevelTutorial("L2")) << "listed with an empty tutorial name";
    EXPECT_FALSE(chapter->HasLevelTutorial("L3"));
    // Positions count from 0, so the third id has index 2.
    EXPECT_EQ(chapter->GetIndex("L3"), 2);
    EXPECT_EQ(chapter->GetIndex("L4"), -1);
}

TEST_F(LevelRecords, RemoveLevelIdSubDirDropsOnlyTheFirstFolder)
{
    EXPECT_EQ(Chapter::RemoveLevelIdSubDir("Forest/L1"), "L1");
    // The first slash is at position 1, so the rest starts at 2 and keeps the second slash: "b/c".
    EXPECT_EQ(Chapter::RemoveLevelIdSubDir("a/b/c"), "b/c");
    EXPECT_EQ(Chapter::RemoveLevelIdSubDir("L1"), "L1");
    // A slash at position 0 is an empty folder name; the text from position 1 on remains.
    EXPECT_EQ(Chapter::RemoveLevelIdSubDir("/L1"), "L1");
}

TEST_F(LevelRecords, TheGoalDescriptorFactoryOnlyDecodes)
{
    // The single shared factory that Level passes to DecodeListType for its goals, so it must hold
    // nothing from one decoding to the next.
    auto& factory = ComboGoalManager::ComboDescriptorFactory::Instance();
    const JsonValue parsed = Json::Deserialize(R"({"m_Type":"Parallel","m_Nb":2,"m_GroupID":4})");
    // The same object is decoded twice; EXPECT_NE compares the two pointers, so equal contents
    // still count as different descriptors.
    const auto a = factory.Deserialize(parsed.AsObject());
    const auto b = factory.Deserialize(parsed.AsObject());
    EXPECT_NE(a, b) << "a new descriptor per object";
    EXPECT_EQ(a->type, ComboType::Parallel);
    // The sound is not in the text read above: a decoded descriptor has it by itself, and the
    // exact text on the next line shows that it is not written either.
    EXPECT_EQ(a->m_GoalSndName, "Sounds/Gameplay/ShapeSuccess");
    EXPECT_EQ(*a->Serialize(), "{\n\t\"m_Type\":\"Parallel\",\n\t\"m_Nb\":2,\n\t\"m_GroupID\":4\n}");
    // Goals are written through the descriptors themselves; asking the factory for data throws,
    // whichever of the two ways is used.
    EXPECT_ANY_THROW(factory.GetData());
    EXPECT_ANY_THROW(factory.Serialize());
}

} // namespace
