// A teacher's import in the game binary under the school services, online:
// the teacher signed in beforehand (the session in the data folder's secure
// store, restored at start), the user backend, the cloud store and the sign-in
// provider on loopback. The scene "ProfileImport" opens the panel on the
// teacher's classes; one student of each class is ticked and imported, the
// carousel lists them, and the editor renames one and gives it the next
// avatar. A second start on the same data folder shows the edit.
//
// Headless frames are not paced: every frame of the script stands still a
// little, so that the network has real time whatever the machine's speed.

#include "GameBinaryRun.h"
#include "ProfileImportProbes.h"
#include "SchoolPeersTest.h"
#include "ScreenShot.h"

#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using AppTesting::Shot;
using Platform::Testing::ColourNear;

using namespace AppTesting::ProfileImportProbes;

// The walk, on the 1024 x 768 reference screen; every frame first waits
// 50 ms. Frames 1-120 let the session start and the scene open, 122-199 the
// classes load, 232-399 the two imports run (each synchronised, with its
// spinner's second), 432 on the edit's synchronisation.
constexpr int kPanelOpenFrames = 220;
constexpr int kEditedFrames = 560;
std::string WalkScript(int frames, bool walk)
{
    std::multimap<int, std::string> events{
        {120, "down 760 76"},    {121, "up 760 76"},  // "Import": open the panel
        {200, "down 386 120"},   {201, "up 386 120"}, // tick Ann, the first row of "CM1"
        {204, "down 160 64"},    {205, "up 160 64"},  // the "CE2" tab
        {210, "down 386 188"},   {211, "up 386 188"}, // tick Dan, its second row
        {230, "down 86 488"},    {231, "up 86 488"},  // import the ticked rows
        {400, "down 934 76"},    {401, "up 934 76"},  // "Edit": the current profile, Ann
        {410, "down 260 96"},    {411, "up 260 96"},  // the name input
        {414, "key Backspace"},  {415, "key Backspace"}, {416, "key Backspace"},
        {418, "text \"Annie\""}, {422, "down 448 244"},  {423, "up 448 244"}, // the next avatar
        {430, "down 140 476"},   {431, "up 140 476"},                         // "OK"
    };
    std::ostringstream s;
    for (int frame = 1; frame <= frames; ++frame) {
        s << frame << " wait 0.05\n";
        const auto [from, to] = walk ? events.equal_range(frame) : std::pair{events.end(), events.end()};
        for (auto e = from; e != to; ++e) {
            s << frame << ' ' << e->second << '\n';
        }
    }
    return s.str();
}

// The avatar key a log line gives a profile: ` id "nickname" key`.
std::string AvatarIn(const std::string& output, const std::string& prefix, const std::string& id,
                     const std::string& nickname)
{
    std::smatch m;
    const std::regex line(prefix + "[^\\n]* " + id + " \"" + nickname + "\" (\\S+)");
    return std::regex_search(output, m, line) ? m[1].str() : std::string();
}

class ProfileImportOnline : public AppTesting::SchoolPeersTest {
protected:
    void SetUp() override
    {
        AddTeacherOfTwoClasses();
        StartPeers("ProfileImportOnline");
        std::ofstream(root / "walk.txt") << WalkScript(kEditedFrames, true);
        std::ofstream(root / "still.txt") << WalkScript(kEditedFrames, false);
    }

    // A device of its own, the teacher signed in on it.
    fs::path SignedInDevice(const std::string& name)
    {
        const fs::path folder = root / name;
        fs::create_directories(folder / "data");
        SignInTeacher(folder);
        return folder;
    }

    // Runs the scene for `frames` frames of the walk, or of standing still, and loads its last frame.
    Shot Run(const fs::path& folder, int frames, bool walk, std::string& output)
    {
        const auto png = folder / ("frame-" + std::to_string(frames) + ".png");
        const auto script = root / (walk ? "walk.txt" : "still.txt");
        const std::string arguments = "--scene ProfileImport --frames " + std::to_string(frames) + " --input '" +
                                      script.string() + "' --screenshot '" + png.string() + "'";
        const auto run = AppTesting::RunGame(folder, arguments);
        output = run.output;
        EXPECT_TRUE(AppTesting::ExitedCleanly(run)) << run.output;
        Shot shot{Platform::Render::Texture::LoadFile(png.string())};
        EXPECT_NE(shot.picture, nullptr) << png << '\n' << run.output;
        outputs += run.output;
        return shot;
    }

    std::string outputs;
};

TEST_F(ProfileImportOnline, ATeacherImportsAStudentOfEachClassThenRenamesOneAndTheRestartShowsIt)
{
    std::string output;
    const fs::path panel = SignedInDevice("panel");
    const fs::path device = SignedInDevice("device");
    ASSERT_FALSE(HasFatalFailure());
    // The panel, on the second class, its student ticked.
    const Shot open = Run(panel, kPanelOpenFrames, true, output);
    ASSERT_NE(open.picture, nullptr);
    EXPECT_NE(output.find("the signed-in user's classes"), std::string::npos) << output;
    EXPECT_TRUE(ColourNear(open.At(600, 470), kPanel, kTolerance)) << "the panel is open";
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(ColourNear(open.At(kRowX, RowY(k)), kRow, kTolerance)) << "row " << k << " of CE2";
    }
    EXPECT_TRUE(ColourNear(open.At(kRowX, RowY(2)), kPanel, 40)) << "CE2 has two students";

    // The whole walk on a device of its own.
    const Shot edited = Run(device, kEditedFrames, true, output);
    ASSERT_NE(edited.picture, nullptr);
    EXPECT_NE(output.find("ProfileImport: device profiles st1 st4"), std::string::npos) << output;
    const std::string imported = AvatarIn(output, "ProfileImport: imported", "st1", "Ann");
    const std::string chosen = AvatarIn(output, "ProfileImport: updated", "st1", "Annie");
    ASSERT_FALSE(imported.empty()) << output;
    EXPECT_TRUE(std::regex_search(output, std::regex("ProfileImport: imported[^\\n]* st1 \"Ann\" \\S+ culture en")))
        << "an imported student takes the game's language: " << output;
    ASSERT_FALSE(chosen.empty()) << "the edit was not synchronised\n" << output;
    EXPECT_NE(chosen, imported) << "the next avatar was confirmed";
    EXPECT_TRUE(ColourNear(edited.At(600, 470), kCanvas, kTolerance)) << "the panel closed";
    EXPECT_TRUE(ColourNear(edited.At(100, 300), kCanvas, kTolerance)) << "the editor closed";
    EXPECT_FALSE(ColourNear(edited.At(790, 220), kCarousel, 30)) << "the carousel shows an avatar";
    EXPECT_GT(edited.DarkPixels(700, 292, 280, 40), 40) << "and the current profile's name";
    EXPECT_GE(cloud.Count(Platform::Testing::UserBackendServer::ProfileToken("st1")), 1u)
        << "the imported profile reached the cloud under its own token";

    // Started again on that data folder, without input: the edit is kept.
    const Shot again = Run(device, 150, false, output);
    ASSERT_NE(again.picture, nullptr);
    EXPECT_EQ(AvatarIn(output, "ProfileImport: on this device", "st1", "Annie"), chosen) << output;
    EXPECT_NE(output.find(" st4 \"Dan\" "), std::string::npos) << output;
    for (const auto& [x, y] : {std::pair{800, 180}, {840, 220}, {880, 260}, {820, 240}}) {
        EXPECT_TRUE(ColourNear(again.At(x, y), edited.At(x, y), kTolerance))
            << "the edited avatar at " << x << "," << y;
    }
    EXPECT_EQ(again.DarkPixels(700, 292, 280, 40), edited.DarkPixels(700, 292, 280, 40)) << "the edited name";
    for (const auto& token : tokens) {
        EXPECT_EQ(outputs.find(token), std::string::npos) << "a sign-in token in the game's output";
    }
}

} // namespace
