/*
 * Checks the character look's lines and length ribbons through their public fields, without
 * drawing. A single line is taken through a chain of states, as its rebuild request depends on the
 * width left by the state before. The length skins are checked with and without an element, since
 * the group colour comes from the element.
 */
#include "game/elements/ElementBase.h"
#include "game/elements/skins/vorrel/SkinVorrelLength.h"
#include "game/elements/skins/vorrel/SkinVorrelLine.h"
#include "game/foundation/drawing/ColorManager.h"

#include "platform/render/Material.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Skins::Vorrel;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Platform::Render::Material;
using State = ElementBase::State;

TEST(CharacterLines, BranchesByStateAndOnlyAStateWidthChangeRebuilds)
{
    SkinVorrelLine line;
    EXPECT_EQ(line.m_Width, 7.0f);
    EXPECT_EQ(line.m_Material, SkinVorrelLine::m_MatBrancheMorte);
    EXPECT_EQ(SkinVorrelLine::m_MatBrancheVivante, SkinVorrelLine::m_MatBrancheVivanteFeuilles)
        << "the living branch is the leafy one";

    struct Case {
        State state;
        float width;
        // The address of the class's shared material, read when the case is checked.
        const std::shared_ptr<Material>* material;
        bool rebuild;
    };
    const std::shared_ptr<Material> none;
    // The order of the cases matters, because rebuild compares each width with the one before: 7
    // to 5 is true, 5 to 10 true, 10 to 10 false, 10 to 5 true and 5 to 5 false.
    for (const Case c : {Case{State::Starter, 5, &SkinVorrelLine::m_MatBrancheVivante, true},
                         Case{State::Target, 10, &SkinVorrelLine::m_MatBrancheMorte, true},
                         Case{State::Target2, 10, &SkinVorrelLine::m_MatBrancheMorte, false},
                         Case{State::TargetComplete, 5, &SkinVorrelLine::m_MatBrancheVivanteFeuilles, true},
                         Case{State::Constructed, 5, &SkinVorrelLine::m_MatBrancheVivanteFeuilles, false}}) {
        line.SetSkinInfoFromState(c.state);
        EXPECT_EQ(line.m_Width, c.width) << static_cast<int>(c.state);
        EXPECT_EQ(line.m_Material, *c.material) << static_cast<int>(c.state);
        EXPECT_EQ(line.m_State, c.state);
        EXPECT_EQ(line.UpdateNeedRecomputeLPnt(), c.rebuild) << static_cast<int>(c.state);
        // The first call consumed the request, so a second call without a new state must give
        // false.
        EXPECT_FALSE(line.UpdateNeedRecomputeLPnt()) << "cleared once asked";
    }
    // Kept from the last case, Constructed, to show that the next state leaves it in place.
    const auto leafy = line.m_Material;
    line.SetSkinInfoFromState(State::Contextible);
    EXPECT_EQ(line.m_Material, leafy) << "the context state keeps the material";

    line.SetWidth(30.0f);
    line.SetWidthMeshFactor(2.0f);
    EXPECT_FALSE(line.UpdateNeedRecomputeLPnt()) << "the base's width requests are not consulted";
    // Set by hand, so the check does not depend on which base method raises the flag.
    line.m_WidthHasChanged = true;
    EXPECT_FALSE(line.UpdateNeedRecomputeLPnt()) << "nor the base's width flag, which a split sets";
}

TEST(CharacterLines, TheLengthSnakeTakesItsGroupColourAndRebuildsOnlyWhenForced)
{
    // The group must be set before the skin is made, because the constructor reads it once for the
    // colour.
    ElementBase grouped;
    grouped.m_GroupID = 3;
    SkinVorrelLength withElement(&grouped);
    EXPECT_EQ(withElement.GetColor(), Mirabon::Zovudedu::Utilities::ColorManager::GetColorFromGroup(3));
    EXPECT_EQ(withElement.m_Width, 20.0f);
    EXPECT_EQ(withElement.m_PatchLength, -1.0f);
    EXPECT_FALSE(withElement.m_DoDecreaseOpacity);
    ASSERT_TRUE(SkinVorrelLength::m_MatSnake) << "the snake material";
    EXPECT_EQ(withElement.m_Material, SkinVorrelLength::m_MatSnake);
    EXPECT_EQ(withElement.GetNbAtlasLine(), 1);
    EXPECT_EQ(withElement.GetAtlasSpeed(), 0.0f);

    SkinVorrelLength prototype;
    EXPECT_EQ(prototype.GetColor(), (Platform::Core::Color{1, 1, 1, 1})) << "no element, no group colour";
    // Emptied first, so the check below proves that the state puts the shared material back.
    prototype.m_Material = nullptr;
    prototype.SetSkinInfoFromState(State::Target);
    EXPECT_EQ(prototype.m_Width, 10.0f);
    EXPECT_EQ(prototype.m_Material, SkinVorrelLength::m_MatSnake);
    EXPECT_EQ(prototype.m_State, State::Target);
    EXPECT_FALSE(prototype.UpdateNeedRecomputeLPnt()) << "a state asks for no rebuild";
    // The forced request is also used up by asking: true once, then false.
    prototype.ForceRecomputLPnt();
    EXPECT_TRUE(prototype.UpdateNeedRecomputeLPnt());
    EXPECT_FALSE(prototype.UpdateNeedRecomputeLPnt());

    auto clone = std::static_pointer_cast<SkinVorrelLength>(prototype.Clone());
    // A new skin starts at 20, so a width of 10 shows that the clone took the line values of its
    // source.
    EXPECT_EQ(clone->m_Width, 10.0f);
    EXPECT_EQ(clone->GetAtlasSpeed(), 0.0f);
}

} // namespace
