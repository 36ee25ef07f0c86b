/*
 * Switches the skin manager through its looks by name and tests the concrete classes it then
 * holds. The manager's own members are prototypes, and its GetNew calls give clones that must have
 * the prototype's class. Looks borrow skins from one another, so a change to one skin can show in
 * several looks. The manager is shared state, hence the reset at both ends.
 */
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/porte/SkinPorteBackGround.h"
#include "game/elements/skins/rastell/SkinRastellBackGround.h"
#include "game/elements/skins/rastell/SkinRastellLine.h"
#include "game/elements/skins/rastell/SkinRastellPnt.h"
#include "game/elements/skins/tobrin/SkinTobrinBackGround.h"
#include "game/elements/skins/tobrin/SkinTobrinLine.h"
#include "game/elements/skins/tobrin/SkinTobrinPnt.h"
#include "game/elements/skins/vorrel/SkinVorrelLength.h"
#include "game/elements/skins/vorrel/SkinVorrelLine.h"
#include "game/elements/skins/vorrel/SkinVorrelPnt.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Skins;

// Tells the class by dynamic cast: a derived class passes too, and an empty pointer gives false
// instead of a crash.
template <class T, class P>
bool Is(const std::shared_ptr<P>& p)
{
    return dynamic_cast<const T*>(p.get()) != nullptr;
}

TEST(ThemesByName, EachLookBuildsItsOwnSkinsAndElementsCloneThem)
{
    SkinManager::ResetInstance();
    SkinManager& m = SkinManager::Instance();

    m.SetStyle("Rastell");
    EXPECT_TRUE(Is<Rastell::SkinRastellBackGround>(m.backgroundSkin));
    EXPECT_TRUE(Is<Rastell::SkinRastellPnt>(m.pointSkin));
    EXPECT_TRUE(Is<Rastell::SkinRastellLine>(m.lineSkin));
    EXPECT_TRUE(Is<Vorrel::SkinVorrelLength>(m.lengthSkin));
    EXPECT_TRUE(Is<Rastell::SkinRastellPnt>(m.GetNewSkinPnt()));
    EXPECT_TRUE(Is<Rastell::SkinRastellLine>(m.GetNewSkinLine()));
    EXPECT_TRUE(m.GetSkinBackGround()->m_TexBackGround) << "the painter's paper is loaded";

    m.SetStyle("Vorrel");
    EXPECT_TRUE(Is<Vorrel::SkinVorrelBackGround>(m.backgroundSkin));
    EXPECT_TRUE(Is<Vorrel::SkinVorrelPnt>(m.GetNewSkinPnt()));
    EXPECT_TRUE(Is<Vorrel::SkinVorrelLine>(m.GetNewSkinLine()));
    EXPECT_TRUE(Is<Vorrel::SkinVorrelLength>(m.GetNewSkinLength()));

    for (const char* coins : {"Tobrin", "Porte"}) {
        m.SetStyle(coins);
        EXPECT_TRUE(Is<Tobrin::SkinTobrinPnt>(m.GetNewSkinPnt())) << coins;
        EXPECT_TRUE(Is<Tobrin::SkinTobrinLine>(m.GetNewSkinLine())) << coins;
        // Made a string first, as comparing two char pointers would compare addresses.
        if (std::string(coins) == "Tobrin") {
            EXPECT_TRUE(Is<Tobrin::SkinTobrinBackGround>(m.backgroundSkin));
        }
        EXPECT_TRUE(Is<Vorrel::SkinVorrelLength>(m.GetNewSkinLength())) << coins;
    }
    // Relies on the loop having ended on "Porte".
    EXPECT_TRUE(Is<Porte::SkinPorteBackGround>(m.backgroundSkin));
    EXPECT_TRUE(m.backgroundSkin->m_TexBackGround2) << "the door cover is loaded";

    // "Porte" held a Vorrel length, so the first check shows that the switch replaced it.
    m.SetStyle("Default");
    EXPECT_FALSE(Is<Vorrel::SkinVorrelLength>(m.lengthSkin));
    EXPECT_FALSE(Is<Rastell::SkinRastellPnt>(m.pointSkin));
    SkinManager::ResetInstance();
}

} // namespace
