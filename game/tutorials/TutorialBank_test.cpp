/*
 * Checks the bank's badge and evolution lookups against known table rows: which record a name
 * finds, in what order several come back, and how the composed keys and paths read. The tables are
 * class-wide, so the cases depend on the fixture starting each of them with unbuilt tables; one
 * case asserts this outright, and another writes into a shared record. Tutorial creation through
 * GetTuto is not exercised here.
 */
#include "game/testing/GameState.h"
#include "game/tutorials/TutorialBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

class TutorialBankTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // Reduces records to their name keys, so that a failed comparison prints readable text and not
    // pointers.
    static std::vector<std::string> Names(const std::vector<TutorialBank::BadgeInfoPtr>& badges)
    {
        std::vector<std::string> names;
        for (const auto& badge : badges) {
            names.push_back(badge->m_Name);
        }
        return names;
    }
};

TEST_F(TutorialBankTest, RuleLookupBuildsTheTableWhenItComesFirst)
{
    // Guards the case itself: with a table already built, the lookup below would pass without
    // proving that it builds one.
    ASSERT_TRUE(TutorialBank::m_LBadgeInfo.empty());
    const auto badge = TutorialBank::GetBadgeFromRuleName("Iso_Length");
    ASSERT_NE(badge, nullptr) << "a known rule finds its badge also before any other lookup";
    EXPECT_EQ(badge->m_Name, "Redoriz.Iso_Length_Name");
    // 28 table rows and the ultimate badge.
    EXPECT_EQ(TutorialBank::m_LBadgeInfo.size(), 29u);
}

TEST_F(TutorialBankTest, BadgesOfATutorialInTableOrder)
{
    const struct {
        std::string tuto;
        std::vector<std::string> names;
    } cases[] = {
        {"TutoCbAngleToEquil", {"Redoriz.Iso_Angle_Name", "Redoriz.Equil_Angle_Name"}},
        {"TutoTriRect", {"Redoriz.TriRect_Angle_Name", "Redoriz.Reciprocal_TriRect_Angle_Name"}},
        {"TutoDbleClickOnTriangle", {"Redoriz.Reciprocal_Iso_Length_Name", "Redoriz.Reciprocal_Equil_Length_Name"}},
        {"TutoCbAngle", {}},
        // A level that no chapter gives a tutorial: the rows whose second tutorial
        // is left empty are not its badges.
        {"", {}},
    };
    for (const auto& c : cases) {
        // Whole vectors are compared, so a wrong order or an extra badge fails as well as a
        // missing one.
        EXPECT_EQ(Names(TutorialBank::GetBadgeInfo(c.tuto)), c.names) << c.tuto;
    }
}

TEST_F(TutorialBankTest, RuleNamesFindTheEarlierRow)
{
    // Built beforehand, so this case tests only the matching and not the build on first use.
    TutorialBank::InitBadgesInfoIfNecessary();
    const struct {
        std::string rule;
        std::string name;
    } cases[] = {
        {"Square_Length", "Redoriz.Square_Name"},
        {"Reciprocal_EltShapeQuadDiamond", "Redoriz.Reciprocal_Trapez_Name"},
        {"Reciprocal_EltShapeTriIso", "Redoriz.Reciprocal_Iso_Length_Name"},
        {"Unknown", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto badge = TutorialBank::GetBadgeFromRuleName(c.rule);
        // A null result is turned into an empty name, which lets found and not-found rules share
        // one table of cases.
        EXPECT_EQ(badge ? badge->m_Name : std::string(), c.name) << c.rule;
    }
}

TEST_F(TutorialBankTest, RecordsCarryTheirPathsAndPairs)
{
    const auto square = TutorialBank::GetBadgeInfo("TutoPopupSquare");
    // Asserted and not just expected, because the lines below index both entries.
    ASSERT_EQ(square.size(), 2u);
    // The verso key is composed from the front row's code, and this shows that it meets the name
    // of a real row.
    EXPECT_EQ(square[0]->m_VersoName, square[1]->m_Name);
    EXPECT_EQ(square[0]->m_Description, "Redoriz.Square_Description");
    EXPECT_EQ(square[0]->m_CardTexPath, "Images/Redoriz/Quads/Cards/QUAD_carre_long");
    EXPECT_EQ(square[0]->m_BadgeTexPath, "Images/Redoriz/Quads/Badges/Carre");
    EXPECT_EQ(square[0]->m_Pos.x, 256.0f);
    EXPECT_EQ(square[0]->m_Pos.y, 635.0f);
    EXPECT_EQ(square[0]->GetFullPath(), "Images/Redoriz/Quads/QUAD_NORMAL");
    // Changes the bank's own record. Without the reset between cases, the reciprocal square would
    // still be a verso in later ones.
    square[1]->m_IsRecto = false;
    EXPECT_EQ(square[1]->GetFullPath(), "Images/Redoriz/Quads/QUAD_RECIP");
    EXPECT_EQ(square[1]->GetFullPathSelected(), "Images/Redoriz/Quads/QUAD_select_RECIP");
    // Shared: a second reader sees the side the first one wrote.
    EXPECT_FALSE(TutorialBank::GetBadgeInfo("TutoPopupSquare")[1]->m_IsRecto);

    const auto ultimate = TutorialBank::GetUltimateBadgeInfo();
    ASSERT_NE(ultimate, nullptr);
    EXPECT_TRUE(ultimate->m_IsUltimate);
    EXPECT_EQ(ultimate->m_Category, TutorialBank::Category::Power);
    EXPECT_EQ(ultimate->m_CardTexPath, "Images/CARDZ");
    EXPECT_EQ(ultimate->m_BadgeTexPath, "Images/Redoriz/SUPERpiece");
    // Compares pointers: the list and the getter must give the same record, not equal copies.
    EXPECT_EQ(TutorialBank::m_LBadgeInfo.back(), ultimate);
    EXPECT_EQ(TutorialBank::m_LBadgeInfo.size(), 29u);
}

TEST_F(TutorialBankTest, EvolutionRows)
{
    const auto square = TutorialBank::GetEvoInfo("TutoPopupSquare");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->m_Name, "Redoriz.Quadratum");
    EXPECT_EQ(square->m_CharTexPath, "Images/Redoriz/Evolution/Chars/POLY_QUA6");
    EXPECT_EQ(square->m_SymboleTexPath, "Images/Redoriz/Evolution/Shapes/POLY_QUA6");
    EXPECT_EQ(square->m_ShieldValuePath, "Images/Redoriz/Evolution/Values/POLY_800");
    EXPECT_FALSE(square->m_IsNameOnRight);
    EXPECT_EQ(square->m_NbrEqualSide, 4);
    const auto triangle = TutorialBank::GetEvoInfo("TutoDrawTriangle");
    ASSERT_NE(triangle, nullptr);
    // The value 3 shows the zero padding, which 800 above can't.
    EXPECT_EQ(triangle->m_ShieldValuePath, "Images/Redoriz/Evolution/Values/POLY_003");
    EXPECT_EQ(triangle->m_FamillyStr, "TRI");
    // A tutorial that exists but has no evolution row gives null.
    EXPECT_EQ(TutorialBank::GetEvoInfo("TutoCbAngle"), nullptr);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
