#pragma once
// Runs of the game binary for the tests that drive it: started headless on a data
// folder, several side by side, each read to its end with its exit status.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace AppTesting {

struct GameRun {
    FILE* pipe = nullptr;
    int status = -1;
    std::string output;
};

// With assetsFirst, that resources folder is searched before the game's own.
inline GameRun Launch(const std::filesystem::path& folder, const std::string& arguments,
                      const std::filesystem::path& assetsFirst = {})
{
    std::string command;
    if (!assetsFirst.empty()) {
        const char* assets = std::getenv("ZOVUDEDU_ASSETS");
        command = "ZOVUDEDU_ASSETS='" + assetsFirst.string() + ":" + (assets != nullptr ? assets : "") + "' ";
    }
    command += "ZOVUDEDU_DATA_DIR='" + folder.string() + "' '" ZOV_GAME_BINARY "' --headless " + arguments + " 2>&1";
    GameRun run;
    run.pipe = ::popen(command.c_str(), "r");
    return run;
}

// Reads the run's output to its end and keeps its exit status.
inline void Finish(GameRun& run)
{
    if (run.pipe == nullptr) {
        return;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), run.pipe)) {
        run.output.append(buffer.data(), n);
    }
    run.status = ::pclose(run.pipe);
    run.pipe = nullptr;
}

// Starts the game and waits for its end.
inline GameRun RunGame(const std::filesystem::path& folder, const std::string& arguments)
{
    GameRun run = Launch(folder, arguments);
    Finish(run);
    return run;
}

inline bool ExitedCleanly(const GameRun& run)
{
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
}

// An empty folder of that name, with its "data" folder, under the tests' data home.
inline std::filesystem::path FreshFolder(const std::string& name)
{
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    const std::filesystem::path folder =
        std::filesystem::path(base != nullptr ? base : std::filesystem::temp_directory_path().string()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    return folder;
}

// A resources folder, under root, that cuts the shipped first chapter to two
// levels, "Ch1Roof" then "Ch1Segment", the quickest to win: passed as assetsFirst.
inline std::filesystem::path WriteTwoLevelFirstChapter(const std::filesystem::path& root)
{
    const std::filesystem::path resources = root / "resources";
    std::filesystem::create_directories(resources / "LD" / "Chapter");
    std::ofstream(resources / "LD" / "Chapter" / "Chapter1.txt")
        << R"({"Name":"Chapter1","Background":"Fond1","Foreground":"Fond1Plan","Music":"Omni-m",)"
           R"("m_LLvlID":["Ch1Roof","Ch1Segment"],"m_LLevelTutoInfo":[]})";
    return resources;
}

// Saved progress of that chapter: "Ch1Roof" won, "Ch1Segment" won or not, and,
// when there are some, the number of floor-opening parties played.
inline void SeedTwoLevelChapter(const std::filesystem::path& folder, bool segmentWon, int partiesDone = 0)
{
    const std::string won = segmentWon ? "true" : "false";
    const bool parties = partiesDone > 0;
    std::ofstream(folder / "data" / "profile_auto.json")
        << R"({"dataKeys":["progression")" << (parties ? R"(,"WorldMapPartyDone")" : "")
        << R"(],"dataValues":[{"rid":1000})" << (parties ? R"(,{"rid":1001})" : "")
        << R"(],"references":{"version":2,"RefIds":[{"rid":1000,)"
           R"("type":{"class":"PlayerStatus","ns":"Mirabon.Zovudedu.Core.Progression","asm":"Zovudedu"},"data":{)"
           R"("chapters":[{"id":"Chapter1","levels":[)"
           R"({"id":"Ch1Roof","difficulty":0,"coins":0,"locked":false,"isWon":true,"star1":true,"star2":false,"star3":false},)"
           R"({"id":"Ch1Segment","difficulty":0,"coins":0,"locked":false,"isWon":)"
        << won << R"(,"star1":)" << won
        << R"(,"star2":false,"star3":false})"
           R"(]}],"coins":0,"difficulty":1,"isRightHanded":true,"isGameFinished":false,"lastChapterPlayed":0,)"
           R"("version":0}})"
        << (parties ? R"(,{"rid":1001,"type":{"class":"StringWrapper","ns":"HLDN.Persistence.FileBaseDataStorage",)"
                      R"("asm":"Zovudedu"},"data":{"wrapped":")" +
                          std::to_string(partiesDone) + R"("}})"
                    : std::string())
        << "]}}";
}

// Saved progress one win short of that chapter's end: "Ch1Roof" won, "Ch1Segment" not.
inline void SeedOneWinShortOfTwoLevelChapter(const std::filesystem::path& folder)
{
    SeedTwoLevelChapter(folder, false);
}

// Script lines that win "Ch1Segment" once its board is up at frame `from` (a
// stroke along its segment) and then ask for the next level, wherever the
// victory menu puts that button; the last line is at from + 152.
inline std::string WinSegmentThenNext(int from)
{
    std::ostringstream s;
    s << from << " down 412 384\n";
    for (int k = 1; k <= 15; ++k) {
        s << from + k << " move " << 412.0f + 200.0f * static_cast<float>(k) / 15.0f << " 384\n";
    }
    s << from + 16 << " up 612 384\n";
    s << from + 110 << " down 870 653\n" << from + 112 << " up 870 653\n";
    s << from + 150 << " down 512 614\n" << from + 152 << " up 512 614\n";
    return s.str();
}

} // namespace AppTesting
