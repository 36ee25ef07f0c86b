// Two devices of one pupil under the school services, online, each the game
// binary on a data folder of its own: the pupil signed in beforehand on each
// (the login session in that folder's secure store, restored at start), the
// user backend, the cloud store and the sign-in provider on loopback. Device A
// wins a level; device B, playing since before the win, is away a while and,
// back, takes the newer progress and reloads the play.
//
// Headless frames are not paced, so the scripts give the network real time
// with short waits between frames; device B waits, away, for a file the test
// writes once A's run is over.

#include "GameBinaryRun.h"
#include "SchoolPeersTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using HLDN::Backend::UserBackend::Testing::ReadFile;

// Frames FROM to TO each stand still for `seconds` first.
std::string Paced(int from, int to, double seconds)
{
    std::ostringstream s;
    for (int frame = from; frame <= to; ++frame) {
        s << frame << " wait " << seconds << '\n';
    }
    return s.str();
}

bool LogSays(const fs::path& folder, const std::string& part)
{
    return ReadFile(folder / "Logs" / "debugger.log").find(part) != std::string::npos;
}

class SchoolSync : public AppTesting::SchoolPeersTest {
protected:
    void SetUp() override
    {
        users.AddStudent({"kid", "kim"});
        users.AddTeacher({"t2", "Olga", "Vidal", "olga@example.org"});
        users.AddGroup({"g1", "CM1", "K7", {"t2"}, {"kid"}});
        StartPeers("SchoolSync");
    }

    void ExpectNoToken(const std::string& text, const char* where) const
    {
        for (const auto& token : tokens) {
            EXPECT_EQ(text.find(token), std::string::npos) << "a token in " << where;
        }
    }
};

TEST_F(SchoolSync, APupilsWinOnOneDeviceReachesTheOtherWhenItComesBackAfterSixSeconds)
{
    const fs::path deviceA = root / "A";
    const fs::path deviceB = root / "B";
    fs::create_directories(deviceA / "data");
    fs::create_directories(deviceB / "data");
    SignIn(deviceA);
    SignIn(deviceB);
    ASSERT_EQ(tokens.size(), 2u);

    // B plays from before the win; away at frame 401 until A is done, 6 s at least.
    const fs::path back = root / "B-may-come-back";
    std::ofstream(deviceB / "away.txt") << Paced(1, 400, 0.05) << "401 focus lost\n401 wait 6 until " << back.string()
                                        << "\n402 focus gained\n"
                                        << Paced(403, 700, 0.05);
    AppTesting::GameRun b =
        AppTesting::Launch(deviceB, "--frames 720 --input '" + (deviceB / "away.txt").string() + "'");
    ASSERT_NE(b.pipe, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!LogSays(deviceB, "Installing profile context") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const bool bPlays = LogSays(deviceB, "Installing profile context");

    // A wins the first level, then gives the push real time before its quit.
    std::ostringstream win;
    win << Paced(1, 300, 0.05) << "301 down 412 384\n";
    for (int k = 1; k <= 15; ++k) {
        win << 301 + k << " move " << 412.0f + 200.0f * static_cast<float>(k) / 15.0f << " 384\n";
    }
    win << "317 up 612 384\n" << Paced(318, 600, 0.03);
    std::ofstream(deviceA / "win.txt") << win.str();
    AppTesting::GameRun a;
    if (bPlays) {
        a = AppTesting::RunGame(deviceA, "--frames 620 --input '" + (deviceA / "win.txt").string() + "'");
    }
    std::ofstream(back) << "go";
    AppTesting::Finish(b);
    const std::string won = "{\"id\":\"Ch1Segment\",\"difficulty\":0,\"coins\":0,\"locked\":false,\"isWon\":true";
    // Both devices keep the win in their save after they quit.
    const std::string progress = ReadFile(deviceB / "data" / "profile_kid.json");
    const std::string progressA = ReadFile(deviceA / "data" / "profile_kid.json");
    ASSERT_TRUE(bPlays) << "device B never started its play\n" << ReadFile(deviceB / "Logs" / "debugger.log");

    ASSERT_TRUE(AppTesting::ExitedCleanly(a)) << a.output;
    EXPECT_NE(a.output.find("Level Complete : Ch1Segment"), std::string::npos) << a.output;
    const std::string cloudToken = Platform::Testing::UserBackendServer::ProfileToken("kid");
    EXPECT_GE(cloud.Count(cloudToken), 2u) << "the profile's metadata and state, under the profile's own token";

    ASSERT_TRUE(AppTesting::ExitedCleanly(b)) << b.output;
    EXPECT_NE(b.output.find("restoring a newer version, reload session"), std::string::npos) << b.output;
    EXPECT_NE(b.output.find("Profile kid State set from cloud"), std::string::npos) << b.output;
    EXPECT_NE(progress.find(won), std::string::npos) << "B's saved progress: " << progress;
    EXPECT_NE(progressA.find(won), std::string::npos) << "A's saved progress: " << progressA;

    tokens.push_back(cloudToken);
    ExpectNoToken(a.output, "device A's output");
    ExpectNoToken(b.output, "device B's output");
    ExpectNoToken(ReadFile(deviceA / "Logs" / "debugger.log"), "device A's log");
    ExpectNoToken(ReadFile(deviceB / "Logs" / "debugger.log"), "device B's log");
}

} // namespace
