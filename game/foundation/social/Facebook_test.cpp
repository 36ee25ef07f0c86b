/*
 * Checks the share dialog from the call down to the address that reaches the browser. The fixture
 * hooks in the game's own URL opener and replaces the browser's last step with one that records
 * addresses, so nothing is really opened. What the tests compare has therefore passed through both
 * the hook and the escaping.
 */
#include "game/foundation/social/Facebook.h"

#include "game/composition/AppContextScriptableInstaller.h"
#include "game/scenes/ScIntro.h"
#include "game/testing/GameState.h"
#include "platform/os/Browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Social {
namespace {

class FacebookTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // The title's URL opener, as the game's start hooks it in.
        App::AppContextScriptableInstaller::HookFoundation();
        // The lambda captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        Platform::Os::Browser::SetOpenerForTesting([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        Platform::Os::Browser::SetOpenerForTesting(nullptr);
        // A static flag that the silenced case sets; left on, it would keep later tests from
        // opening anything.
        Scenes::ScIntro::DisableGUI = false;
        GameStateTest::TearDown();
    }
    std::vector<std::string> opened;
};

TEST_F(FacebookTest, OfferedOnlyOutsideTheSchoolEdition)
{
    EXPECT_TRUE(Facebook::CanFeatureFacebookShare(false));
    EXPECT_FALSE(Facebook::CanFeatureFacebookShare(true));
}

TEST_F(FacebookTest, ShareOpensTheFeedDialogWithEscapedValues)
{
    Facebook::OpenFacebookShare("123", "https://example.org/game?x=1&y=2", "https://example.org/p.png",
                                "Zovudedu & friends", "A caption", "Été", "https://example.org/done");
    ASSERT_EQ(opened.size(), 1u);
    // Spaces become %20 rather than a plus sign, and text is escaped byte by byte in UTF-8: "É"
    // gives %C3%89 and "é" gives %C3%A9.
    EXPECT_EQ(opened[0], "https://www.facebook.com/dialog/feed?app_id=123"
                         "&link=https%3A%2F%2Fexample.org%2Fgame%3Fx%3D1%26y%3D2"
                         "&picture=https%3A%2F%2Fexample.org%2Fp.png"
                         "&name=Zovudedu%20%26%20friends&caption=A%20caption&description=%C3%89t%C3%A9"
                         "&redirect_uri=https%3A%2F%2Fexample.org%2Fdone");
}

TEST_F(FacebookTest, EmptyValuesKeepEveryQueryKey)
{
    EXPECT_EQ(Facebook::FeedShareUrl("", "", "", "", "", "", ""),
              "https://www.facebook.com/dialog/feed?app_id=&link=&picture=&name=&caption=&description=&redirect_uri=");
    // An application id cannot smuggle in a parameter.
    EXPECT_NE(Facebook::FeedShareUrl("1&x=2", "", "", "", "", "", "").find("?app_id=1%26x%3D2&link=&"),
              std::string::npos);
}

TEST_F(FacebookTest, SilencedTitleOpensNothing)
{
    // The silence comes from the hooked opener, since OpenFacebookShare has no check of its own.
    Scenes::ScIntro::DisableGUI = true;
    Facebook::OpenFacebookShare("1", "l", "p", "n", "c", "d", "r");
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace Mirabon::Zovudedu::Social
