// The book that ships with the game, read as the game reads it: what start-up
// decodes, a lint of every design file and hint record it names, and the texts
// its levels' scenes and badges show.

#include "game/elements/ElementFactory.h"
#include "game/elements/ElementKind.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/json/Json.h"
#include "game/foundation/text/TextManager.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/banks/LevelBanksTestSupport.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/levels/play/ShepherdTemplates.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/effects/goals/ActionBulleGoal.h"
#include "game/tutorials/TutorialBank.h"

#include "platform/engine/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
using Platform::Core::Vector2;
using Platform::Engine::Resources;
namespace Json = Mirabon::Zovudedu::Json;
namespace Localization = Mirabon::Zovudedu::Localization;

class ShippedBook : public Testing::DesignFolders {
protected:
    void SetUp() override
    {
        DesignFolders::SetUp();
        // The game's own resource roots, as the test environment gives them.
        Resources::SetRoots(m_GameRoots);
    }
    std::vector<std::string> m_GameRoots = Resources::Roots();
};

// The keys of a design file that its record does not write back: a misspelled key
// reads as its default without a word, so every key must be one the writer knows.
// Lists of records are compared item by item.
void UnknownKeys(const Json::JsonValue& read, const Json::JsonValue& written, const std::string& where,
                 std::vector<std::string>& out)
{
    if (const auto* object = read.AsObject()) {
        const auto* known = written.AsObject();
        for (const auto& [key, value] : *object) {
            const Json::JsonValue* match = known != nullptr ? known->Find(key) : nullptr;
            if (match == nullptr) {
                out.push_back(where + "/" + key);
            } else {
                UnknownKeys(value, *match, where + "/" + key, out);
            }
        }
    } else if (const auto* list = read.AsArray()) {
        const auto* known = written.AsArray();
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (known != nullptr && i < known->size()) {
                UnknownKeys((*list)[i], (*known)[i], where + "[" + std::to_string(i) + "]", out);
            }
        }
    }
}

// A design file against the record read from it: no unknown key and, for the
// records the editors write, the text already in the writer's layout, so that
// they rewrite it without a change. (A hint record's carriers are rebuilt from
// their lines when read, so its text is checked for its keys only.)
template <class Record>
void ExpectWrittenAsRead(const std::string& path, Record& record, bool layout = true)
{
    const auto asset = Resources::LoadText(path);
    ASSERT_TRUE(asset) << path;
    std::vector<std::string> unknown;
    UnknownKeys(Json::Json::Deserialize(asset->text), Json::JsonValue(record.GetData()), path, unknown);
    EXPECT_TRUE(unknown.empty()) << "unknown key " << unknown.front();
    if (layout) {
        EXPECT_TRUE(record.Serialize().value() + "\n" == asset->text) << path << " is not in the writer's layout";
    }
}

TEST_F(ShippedBook, StartUpDecodesTheBookAndItsChaptersOnlyAndEachChapterHasItsPictures)
{
    LevelManager& m = Start();
    EXPECT_TRUE(m_Logs.empty()) << m_Logs.front();
    ASSERT_NE(m.currentBook, nullptr);
    EXPECT_EQ(m.currentBook->name, "Book1");
    ASSERT_GE(m.currentBook->chapterNames.size(), 3u);
    EXPECT_EQ(chapters->chapters.size(), m.currentBook->chapterNames.size());
    EXPECT_EQ(m.currentChapter->name, "Chapter1");
    EXPECT_TRUE(levels->levels.empty()) << "levels are decoded on first use";

    for (std::size_t i = 0; i < m.currentBook->chapterNames.size(); ++i) {
        const auto chapter = chapters->GetChapter(m.currentBook->chapterNames[i]);
        ASSERT_NE(chapter, nullptr) << m.currentBook->chapterNames[i];
        const std::string n = std::to_string(i + 1);
        // The board's backdrop and foreground, the play scene's two chapter pictures
        // and the chapter's shepherd.
        for (const std::string& picture : {"Skin/Mirabon/Background/" + chapter->backgroundName,
                                           "Skin/Mirabon/Foreground/" + chapter->foregroundName, "Images/" + n + "D",
                                           "Images/" + n + "G", "Images/Shepherd" + n}) {
            EXPECT_NE(Platform::Render::Texture::Load(picture), nullptr) << picture;
        }
    }
}

TEST_F(ShippedBook, EveryPictureOfTheBadgeAndEvolutionTablesAndTheCircleBackdropLoads)
{
    using Mirabon::Zovudedu::Core::Tutorials::TutorialBank;
    TutorialBank::InitBadgesInfoIfNecessary();
    TutorialBank::GetEvoInfo("");
    ASSERT_FALSE(TutorialBank::m_LBadgeInfo.empty());
    ASSERT_FALSE(TutorialBank::m_LEvoInfo.empty());
    std::set<std::string> pictures{"Images/disque"};
    for (const auto& badge : TutorialBank::m_LBadgeInfo) {
        // Both frames of each side: a recto's and, once paired, a verso's.
        const bool recto = badge->m_IsRecto;
        for (const bool side : {true, false}) {
            badge->m_IsRecto = side;
            pictures.insert({badge->GetFullPath(), badge->GetFullPathSelected()});
        }
        badge->m_IsRecto = recto;
        pictures.insert({badge->m_CardTexPath, badge->m_BadgeTexPath});
    }
    for (const auto& evo : TutorialBank::m_LEvoInfo) {
        pictures.insert({evo->m_CharTexPath, evo->m_SymboleTexPath, evo->m_ShieldValuePath});
    }
    for (const auto& picture : pictures) {
        EXPECT_NE(Platform::Render::Texture::Load(picture), nullptr) << picture;
    }
    const auto backdrop = Platform::Render::Material::Find("Images/Materials/Mat_CircleBG");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->GetTexture("_MainTex"), Platform::Render::Texture::Load("Images/disque"));
    EXPECT_TRUE(m_Logs.empty()) << m_Logs.front();
}

TEST_F(ShippedBook, EveryDesignFileItNamesExistsIsKnownAndAgreesWithItsHintRecord)
{
    LevelManager& m = Start();
    ExpectWrittenAsRead("LD/Book/" + m.currentBook->name, *m.currentBook);
    HelpManager hints;
    std::set<std::string> seen;
    int count = 0;
    for (const auto& chapterName : m.currentBook->chapterNames) {
        SCOPED_TRACE(chapterName);
        const auto chapter = chapters->GetChapter(chapterName);
        ASSERT_NE(chapter, nullptr) << "every chapter the book names exists";
        EXPECT_EQ(chapter->name, chapterName);
        ExpectWrittenAsRead("LD/Chapter/" + chapterName, *chapter);
        std::set<std::string> tutorials;
        for (const auto& tuto : chapter->levelTutorials) {
            EXPECT_TRUE(tutorials.insert(tuto->m_LvlID).second) << tuto->m_LvlID << " twice in the tutorial list";
            EXPECT_NE(std::find(chapter->levelIds.begin(), chapter->levelIds.end(), tuto->m_LvlID),
                      chapter->levelIds.end())
                << tuto->m_LvlID << " is not a level of the chapter";
            EXPECT_FALSE(Mirabon::Zovudedu::Core::Tutorials::TutorialBank::GetBadgeInfo(tuto->m_TutoName).empty())
                << tuto->m_TutoName << " awards no badge of the tutorial bank";
        }
        int difficulty = 0;
        for (const auto& id : chapter->levelIds) {
            SCOPED_TRACE(id);
            EXPECT_EQ(id.find('/'), std::string::npos) << "no sub-folder ids";
            EXPECT_TRUE(seen.insert(id).second) << "one level in one place of the book";
            const auto level = m.LoadLevelPto(id);
            ASSERT_NE(level, nullptr) << "every level a chapter names exists";
            EXPECT_EQ(level->name, id) << "the bank, the hint record and the progress find it by its file name";
            ExpectWrittenAsRead("LD/Level/" + id, *level);
            EXPECT_GE(level->difficulty, difficulty) << "difficulty rises inside the chapter";
            difficulty = level->difficulty;

            const auto record = hints.LoadRecord(id);
            ASSERT_FALSE(record->m_LHpRule.empty()) << "LD/HelpRecords/Hp" << id;
            EXPECT_EQ(record->m_HpLevelName, id);
            ExpectWrittenAsRead("LD/HelpRecords/Hp" + id, *record, false);
            EXPECT_EQ(level->nbMovesMin1, static_cast<int>(record->m_LHpRule.size()))
                << "the third star's target is the recorded solution's step count";
            EXPECT_GT(level->nbMovesMin2, level->nbMovesMin1);
            ++count;
        }
    }
    EXPECT_GE(count, 32);
    EXPECT_TRUE(m_Logs.empty()) << m_Logs.front();

    // The first level, as the first lesson: one segment to draw with the one tool.
    const auto first = m.LoadLevelPto(chapters->GetChapter("Chapter1")->levelIds.front());
    EXPECT_EQ(first->tools, std::vector<std::string>{"Segment"});
}

// The guide stands in a lower corner of the board, over it: no point a level
// starts with or its solution makes may lie under the guide's picture, on
// either hand's side. Every level starts unzoomed at the screen's centre, so
// board units are the 1024 x 768 screen's.
TEST_F(ShippedBook, NoPointOfALevelOrItsSolutionLiesUnderTheGuide)
{
    using Mirabon::Zovudedu::Core::Elements::ElementPoint;
    LevelManager& m = Start();
    HelpManager hints;
    const float half = ShepherdTemplates::Height / 2.0f;
    const float inset = ScPlayLevel::kGuideInset;
    const Vector2 guides[] = {{inset * 1024.0f, (1.0f - inset) * 768.0f},
                              {(1.0f - inset) * 1024.0f, (1.0f - inset) * 768.0f}};
    // The goal bubbles of a proof level stand round the guide's side, where the
    // goals gather: every layout from all the goals' bubbles down to the last.
    // The bubble picture is 128 wide, its disc 120.
    const auto bubbleCovers = [](Vector2 point, int goals, bool rightHanded) {
        using Mirabon::Zovudedu::Actions::ActionBulleGoal;
        const Vector2 gather = ActionBulleGoal::GatherPoint(rightHanded, false, 1024.0f, 768.0f);
        for (int n = 1; n <= goals; ++n) {
            const float radius = 60.0f * ActionBulleGoal::BubbleScale(n);
            for (int i = 1; i <= n; ++i) {
                const Vector2 at = ActionBulleGoal::PlayCenter(gather, i, n, 128.0f, rightHanded);
                if (Vector2::Distance(point, at) < radius) {
                    return true;
                }
            }
        }
        return false;
    };
    int checked = 0;
    for (const auto& chapterName : m.currentBook->chapterNames) {
        for (const auto& id : chapters->GetChapter(chapterName)->levelIds) {
            SCOPED_TRACE(id);
            const auto level = m.LoadLevelPto(id);
            ASSERT_NE(level, nullptr);
            EXPECT_FLOAT_EQ(level->zoomStart, 1.0f);
            // The goals, and a bubble for each kind of the starting shapes that no goal has.
            std::set<ComboGoalManager::ComboType> kinds;
            for (const auto& goal : level->goals) {
                kinds.insert(goal->type);
            }
            int goals = static_cast<int>(level->goals.size());
            for (const auto& element : level->elements) {
                if (dynamic_cast<const Mirabon::Zovudedu::Core::Elements::ElementShapeBase*>(element.get()) &&
                    kinds.insert(ComboGoalManager::ComboTypeFromElementName(element->m_NameElt)).second) {
                    ++goals;
                }
            }
            auto elements = level->elements;
            const auto record = hints.LoadRecord(id);
            for (const auto& step : record->m_LHpRule) {
                elements.insert(elements.end(), step->elements.begin(), step->elements.end());
            }
            for (const auto& element : elements) {
                const auto* point = dynamic_cast<const ElementPoint*>(element.get());
                if (point == nullptr) {
                    continue;
                }
                ++checked;
                for (const Vector2 guide : guides) {
                    EXPECT_FALSE(std::fabs(point->m_Pos.x - guide.x) < half &&
                                 std::fabs(point->m_Pos.y - guide.y) < half)
                        << "a point at " << point->m_Pos.x << ", " << point->m_Pos.y << " under the guide at "
                        << guide.x;
                }
                for (const bool rightHanded : {true, false}) {
                    EXPECT_FALSE(bubbleCovers(point->m_Pos, goals, rightHanded))
                        << "a point at " << point->m_Pos.x << ", " << point->m_Pos.y << " under a goal bubble, "
                        << (rightHanded ? "right" : "left") << "-handed";
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
}

// Every text the levels' scenes show for them: the names of their shapes (start
// shapes, goals, proved shapes) and the badges of the rules their solutions use.
// A key missing from a language shows as the raw key, so English and French must
// each hold every one.
TEST_F(ShippedBook, TheTextsOfItsShapesAndBadgesAreKnownKeysInEnglishAndFrench)
{
    using Language = Localization::TextManager::Language;
    LevelManager& m = Start();
    std::set<std::string> keys;
    const auto list = Resources::LoadText("Std/Text/Keys");
    ASSERT_TRUE(list);
    std::istringstream in(list->text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            keys.insert(line);
        }
    }

    HelpManager hints;
    std::set<std::string> shapes, rules;
    const auto addShape = [&shapes](const std::shared_ptr<ElementBase>& e) {
        if (e &&
            Mirabon::Zovudedu::Core::Elements::ElementKind::Is(*e, Mirabon::Zovudedu::Core::Elements::EltKind::Shape)) {
            shapes.insert(e->GetClassName());
        }
    };
    for (const auto& chapterName : m.currentBook->chapterNames) {
        for (const auto& id : chapters->GetChapter(chapterName)->levelIds) {
            const auto level = m.LoadLevelPto(id);
            ASSERT_NE(level, nullptr) << id;
            for (const auto& e : level->elements) {
                addShape(e);
            }
            const auto record = hints.LoadRecord(id);
            for (const auto& step : record->m_LHpRule) {
                rules.insert(step->name);
                for (const auto& e : step->elements) {
                    addShape(e);
                }
            }
        }
    }
    ASSERT_FALSE(shapes.empty());
    std::set<std::string> texts;
    for (const auto& name : shapes) {
        texts.insert(Mirabon::Zovudedu::Core::Elements::ElementShapeBase::ShapeKey(name));
    }
    for (const auto& rule : rules) {
        if (const auto badge = Mirabon::Zovudedu::Core::Tutorials::TutorialBank::GetBadgeFromRuleName(rule)) {
            texts.insert(badge->m_Name);
            texts.insert(badge->m_Description);
        }
    }
    const auto& english = Localization::TextManager::m_Inst().GetDictionary(Language::English);
    const auto& french = Localization::TextManager::m_Inst().GetDictionary(Language::French);
    for (const auto& key : texts) {
        EXPECT_TRUE(keys.contains(key)) << key << " is not in Keys.txt";
        EXPECT_TRUE(english.contains(key)) << key << " has no English text";
        EXPECT_TRUE(french.contains(key)) << key << " has no French text";
    }
}

} // namespace
