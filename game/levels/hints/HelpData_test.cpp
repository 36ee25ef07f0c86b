/*
 * Checks hint records at two levels: HelpData alone, decoded from JSON literals or written and
 * read back, and HelpManager::LoadRecord, which finds records by level name in the folders that
 * the fixture sets up. The fixture also collects log lines in m_Logs, which lets the last case
 * tell a missing record from an unreadable one.
 */
#include "game/levels/hints/HelpData.h"

#include "game/elements/ElementBase.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/json/Json.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/banks/LevelBanksTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementLineSegment;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Json::Json;
using Platform::Core::Vector2;
using State = ElementBase::State;

std::shared_ptr<HelpData> Read(const std::string& text)
{
    HelpData decoder;
    // The parsed value is a temporary that lives until this statement ends, so the object pointer
    // taken from it stays valid for the whole call.
    return decoder.Deserialize(Json::Deserialize(text).AsObject());
}

using HintRecords = Testing::DesignFolders;

TEST_F(HintRecords, ARecordWithoutStepsHasNone)
{
    const auto record = Read(R"({"m_HpLevelName":"L7"})");
    EXPECT_EQ(record->m_HpLevelName, "L7");
    EXPECT_TRUE(record->m_LHpRule.empty());
    EXPECT_EQ(Read("{}")->m_HpLevelName, "HpLevelX");
    EXPECT_EQ(HelpData().m_HpLevelName, "");

    // An empty step object is still decoded as a step, with a default name and no elements, rather
    // than dropped.
    const auto step = Read(R"({"m_LHpRule":[{}]})")->m_LHpRule.at(0);
    EXPECT_EQ(step->name, "LevelX");
    EXPECT_TRUE(step->elements.empty());
    EXPECT_TRUE(step->startElements.empty());
}

TEST_F(HintRecords, ARecordWrittenAndReadBackKeepsItsStepsInOrder)
{
    HelpData record;
    record.m_HpLevelName = "L1";
    const Vector2 a{100, 100}, b{300, 100};
    for (const char* name : {"Segment", "Iso_Length", "Reciprocal_EltShapeQuadSquare"}) {
        auto step = std::make_shared<HelpRule>();
        step->name = name;
        step->startElements = {ElementBase::Make<ElementPoint>(a, State::Starter),
                               ElementBase::Make<ElementPoint>(b, State::Starter)};
        step->elements = {ElementBase::Make<ElementLineSegment>(a, b, State::Constructed)};
        record.m_LHpRule.push_back(step);
    }
    const std::string text = record.Serialize().value();
    // Three characters leave room for the opening brace and whitespace only, so no other key can
    // stand before the name.
    EXPECT_EQ(text.find("\"m_HpLevelName\":\"L1\""), 3u) << "the level name comes first";
    EXPECT_LT(text.find("\"m_LElt\""), text.find("\"m_LStartElt\""));

    const auto back = Read(text);
    // Comparing the written data covers the steps' elements too; the checks below then pin the
    // order and the types.
    EXPECT_EQ(back->GetData(), record.GetData());
    ASSERT_EQ(back->m_LHpRule.size(), 3u);
    EXPECT_EQ(back->m_LHpRule[1]->name, "Iso_Length");
    EXPECT_EQ(back->m_LHpRule[2]->name, "Reciprocal_EltShapeQuadSquare");
    ASSERT_EQ(back->m_LHpRule[0]->startElements.size(), 2u);
    EXPECT_TRUE(back->m_LHpRule[0]->elements.at(0)->IsExactly<ElementLineSegment>());
}

TEST_F(HintRecords, ALevelsRecordIsFoundByItsNameAndAMissingOrBrokenOneIsEmpty)
{
    HelpManager hints;
    const auto record = hints.LoadRecord("L1");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->m_LHpRule.size(), 2u);
    EXPECT_EQ(record->m_LHpRule[0]->name, "Segment");
    EXPECT_EQ(record->m_LHpRule[0]->startElements.size(), 2u);
    EXPECT_TRUE(record->m_LHpRule[1]->startElements.empty());

    // Cleared so that the check below sees only what the lookup of the missing record logs.
    m_Logs.clear();
    const auto none = hints.LoadRecord("NoSuchLevel");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->m_LHpRule.empty());
    EXPECT_TRUE(m_Logs.empty()) << "a level without a record is not an error: " << m_Logs.front();

    // An unreadable record gives the same empty result as a missing one, but it must leave a log
    // line.
    const auto broken = hints.LoadRecord("L2");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->m_LHpRule.empty());
    EXPECT_TRUE(Logged("Hint record LD/HelpRecords/HpL2 could not be read"));

    hints.mode = HelpManager::HelpManagerMode::HpRecord;
    EXPECT_EQ(hints.LoadRecord("L1"), nullptr) << "nothing to follow while recording";
}

} // namespace
