// The profile management screen in the game binary, in languages whose texts
// run longer than English: the create button's caption stays on the button and
// a new profile's class tag holds its text.

#include "GameBinaryRun.h"
#include "ScreenShot.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using AppTesting::Shot;

// White caption pixels: the canvas around the buttons is a lighter green-grey
// than the caption's white.
int WhitePixels(const Shot& shot, int x0, int y0, int w, int h)
{
    int white = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const auto c = shot.At(x, y);
            white += c.r >= 250 && c.g >= 250 && c.b >= 250 ? 1 : 0;
        }
    }
    return white;
}

} // namespace

TEST(ProfileManagementInLanguages, TheCreateCaptionAndANewProfilesClassTagKeepTheirTextsInside)
{
    for (const char* locale : {"ru_RU.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            setenv(variable, locale, 1);
        }
        const auto folder = AppTesting::FreshFolder(std::string("ProfileManagementIn_") + locale);
        // "New profile", a name typed into the editor, OK.
        std::ofstream(folder / "input.txt") << "20 down 934 76\n21 up 934 76\n40 down 828 144\n41 up 828 144\n"
                                               "45 text \"Lou\"\n70 down 742 524\n71 up 742 524\n";
        const auto run = AppTesting::RunGame(folder, "--scene ProfileManagement --frames 90 --input '" +
                                                         (folder / "input.txt").string() + "' --screenshot '" +
                                                         (folder / "shot.png").string() + "'");
        ASSERT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
        const Shot shot{Platform::Render::Texture::LoadFile((folder / "shot.png").string())};
        ASSERT_NE(shot.picture, nullptr);

        // The green create button spans 860 to 1008 across, 48 to 104 down.
        EXPECT_GT(WhitePixels(shot, 864, 60, 140, 32), 40) << "the caption shows";
        EXPECT_EQ(WhitePixels(shot, 836, 52, 24, 48), 0) << "nothing of it left of the button";
        EXPECT_EQ(WhitePixels(shot, 1009, 52, 15, 48), 0) << "nor right of it";

        // The row's class tag: 86 wide from 128, at 84 to 104 down, on the row's cream.
        EXPECT_GT(shot.DarkPixels(128, 84, 86, 20), 10) << "the tag's text shows";
        EXPECT_EQ(shot.DarkPixels(215, 84, 60, 20), 0) << "and stays in the tag";
    }
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        unsetenv(variable);
    }
}
