// The game binary under the school account services (ZOVUDEDU_SERVICE_LAYER),
// offline: the local profile "auto" plays through its session's start command,
// quits through the quit command to the login scene, and a second start on the
// same data folder goes on from the win.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

struct GameRun {
    int status = -1;
    std::string output;
    bool ExitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool Says(const std::string& part) const { return output.find(part) != std::string::npos; }
};

GameRun StartGame(const std::filesystem::path& folder, const std::string& layer, const std::string& arguments)
{
    const std::string command = "ZOVUDEDU_SERVICE_LAYER='" + layer + "' ZOVUDEDU_DATA_DIR='" + folder.string() + "' '" +
                                ZOV_GAME_BINARY "' --headless " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.output.append(buffer.data(), n);
    }
    run.status = ::pclose(pipe);
    return run;
}

std::filesystem::path FreshFolder()
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    EXPECT_NE(base, nullptr);
    const auto folder = std::filesystem::path(base != nullptr ? base : ".") / "SchoolPlay" /
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Straight drags in reference-screen units, the first well after the start's
// transition has uncovered the play scene; the run goes on a while after them.
std::string Drags(const std::filesystem::path& folder, const std::string& name,
                  const std::vector<std::array<float, 4>>& drags)
{
    std::ostringstream text;
    int frame = 150;
    for (const auto& d : drags) {
        text << frame << " down " << d[0] << ' ' << d[1] << '\n';
        for (int k = 1; k <= 15; ++k) {
            const float t = static_cast<float>(k) / 15;
            text << frame + k << " move " << d[0] + (d[2] - d[0]) * t << ' ' << d[1] + (d[3] - d[1]) * t << '\n';
        }
        text << frame + 16 << " up " << d[2] << ' ' << d[3] << '\n';
        frame += 25;
    }
    std::ofstream(folder / name) << text.str();
    return "--frames " + std::to_string(frame + 40) + " --input '" + (folder / name).string() + "'";
}

TEST(SchoolPlay, TheLocalProfileWinsALevelQuitsToTheLoginSceneAndTheNextStartGoesOnFromTheWin)
{
    const auto folder = FreshFolder();
    const GameRun first = StartGame(folder, "Mirabon", Drags(folder, "segment.txt", {{412, 384, 612, 384}}));
    ASSERT_TRUE(first.ExitedWith(0)) << first.output;
    EXPECT_TRUE(first.Says("Installing profile context")) << "the start command built the profile's context";
    EXPECT_TRUE(first.Says("Level Complete : Ch1Segment, Total completed levels : 1")) << first.output;
    EXPECT_TRUE(first.Says("ScLoginAccess: ")) << "a student's quit leaves for the login scene\n" << first.output;
    const std::string progress = ReadFile(folder / "data" / "profile_auto.json");
    EXPECT_NE(progress.find("{\"id\":\"Ch1Segment\",\"difficulty\":0,\"coins\":0,\"locked\":false,\"isWon\":true"),
              std::string::npos)
        << progress;
    const auto collection = folder / "data" / "accountservices.json";
    ASSERT_TRUE(std::filesystem::exists(collection)) << "the services' shared store was written at quit";
    EXPECT_NE(ReadFile(collection).find("\"profileManagerState\""), std::string::npos);
    EXPECT_EQ(std::filesystem::status(collection).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The roof's two sides: won only when the second start opened the next level.
    const GameRun second =
        StartGame(folder, "Mirabon", Drags(folder, "sides.txt", {{362, 484, 512, 234}, {512, 234, 662, 484}}));
    ASSERT_TRUE(second.ExitedWith(0)) << second.output;
    EXPECT_FALSE(second.Says("Could not load dataStorage")) << second.output;
    EXPECT_TRUE(second.Says("Level Complete : Ch1Roof, Total completed levels : 2")) << second.output;
}

// The services' collection as a damaged or edited file holds it: "Ann", with an
// entry of a newer build, and "Bo", the current profile, each after `empty`.
void WriteCollection(const std::filesystem::path& folder, const std::string& empty)
{
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "accountservices.json")
        << R"({"dataKeys":["profileManagerState"],"dataValues":[{"rid":1000}],"references":{"version":2,"RefIds":[)"
           R"({"rid":1000,"type":{"class":"ProfileManagerState","ns":"Quillet.Profiles.Storage","asm":"Zovudedu"},)"
           R"("data":{"profiles":[)"
        << empty << R"(,{"id":"g1","nickname":"Ann","data":[{"rid":1001}]},)" << empty
        << R"(,{"id":"g2","nickname":"Bo","data":[]}],"current":"g2","capacity":0}},)"
           R"({"rid":1001,"type":{"class":"LaterEntry","ns":"Mirabon.Later","asm":"Zovudedu"},"data":{"kept":"yes"}}]}})";
}

// An entry that holds nothing is left out with a warning, and the rest of the
// collection loads: the current profile plays, and the file written at quit
// lists both profiles, one after the other, with the newer build's entry. Two
// empty objects came back as two profiles "auto", whose sessions stopped the
// start; an empty text set the whole collection aside, and the local profile
// played.
TEST(SchoolPlay, AnEmptyEntryOfTheSavedProfileListIsLeftOutAndTheCurrentProfilePlays)
{
    const std::string won = R"({"id":"Ch1Segment","difficulty":0,"coins":0,"locked":false,"isWon":true)";
    const std::string ann = R"("profiles":[{"id":"g1","nickname":"Ann","data":[)";
    const std::string bo = R"(]},{"id":"g2","nickname":"Bo","data":[)";
    const std::string later =
        R"("type":{"class":"LaterEntry","ns":"Mirabon.Later","asm":"Zovudedu"},"data":{"kept":"yes"})";
    for (const std::string empty : {"{}", "\"\""}) {
        SCOPED_TRACE("entry " + empty);
        const auto folder = FreshFolder();
        WriteCollection(folder, empty);

        const GameRun run = StartGame(folder, "Mirabon", Drags(folder, "segment.txt", {{412, 384, 612, 384}}));
        ASSERT_TRUE(run.ExitedWith(0)) << run.output;
        EXPECT_TRUE(run.Says("The stored profile list's entry 0 is empty")) << run.output;
        EXPECT_TRUE(run.Says("The stored profile list's entry 2 is empty")) << run.output;
        for (const auto& file : std::filesystem::directory_iterator(folder / "data")) {
            EXPECT_EQ(file.path().filename().string().find(".damaged-"), std::string::npos) << file.path();
        }
        EXPECT_NE(ReadFile(folder / "data" / "profile_g2.json").find(won), std::string::npos)
            << "the saved current profile played";
        EXPECT_FALSE(std::filesystem::exists(folder / "data" / "profile_auto.json"));

        const std::string collection = ReadFile(folder / "data" / "accountservices.json");
        const std::size_t first = collection.find(ann);
        ASSERT_NE(first, std::string::npos) << collection;
        EXPECT_EQ(collection.compare(collection.find(']', first + ann.size()), bo.size(), bo), 0) << collection;
        EXPECT_NE(collection.find(R"("current":"g2")"), std::string::npos) << collection;
        EXPECT_NE(collection.find(later), std::string::npos) << collection;

        // The next start reads the collection as written: the same child goes on
        // from the win, and no entry is left out any more.
        const GameRun next =
            StartGame(folder, "Mirabon", Drags(folder, "sides.txt", {{362, 484, 512, 234}, {512, 234, 662, 484}}));
        ASSERT_TRUE(next.ExitedWith(0)) << next.output;
        EXPECT_FALSE(next.Says("is empty; it is left out")) << next.output;
        EXPECT_TRUE(next.Says("Level Complete : Ch1Roof, Total completed levels : 2")) << next.output;
        EXPECT_NE(ReadFile(folder / "data" / "accountservices.json").find(later), std::string::npos);
    }
}

TEST(SchoolPlay, AnUnknownHostLayerNameIsLoggedAndTheGameRunsOffline)
{
    const auto folder = FreshFolder();
    const GameRun run = StartGame(folder, "Nowhere", "--frames 5");
    ASSERT_TRUE(run.ExitedWith(0)) << run.output;
    EXPECT_TRUE(run.Says("ZOVUDEDU_SERVICE_LAYER=Nowhere is no host layer")) << run.output;
    EXPECT_FALSE(run.Says("Installing profile context")) << "no school session started";
}

} // namespace
