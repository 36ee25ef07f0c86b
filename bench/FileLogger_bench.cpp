// One log entry appended to the file logger's file as the file grows: the size
// check and the append must cost the same whatever the file's size. Also an entry
// that moves the file aside first.
#include "libs/diagnostics/logs/FileLogger.h"

#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Mirabon::Diagnostics::Logs::FileLogger;
using Mirabon::Diagnostics::Logs::LogType;

fs::path Folder()
{
    const fs::path folder = fs::temp_directory_path() / "zov-filelogger-bench";
    fs::create_directories(folder);
    return folder;
}

void Fill(const fs::path& path, std::size_t bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string block(4096, 'x');
    for (std::size_t written = 0; written < bytes; written += block.size()) {
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), bytes - written)));
    }
}

void BM_AppendToAFileOfSize(benchmark::State& state)
{
    Platform::Core::LogHub::SetConsoleEcho(false);
    const fs::path path = Folder() / "append.log";
    Fill(path, static_cast<std::size_t>(state.range(0)));
    FileLogger logger({.filePath = path.string(), .maxSize = INT_MAX});
    logger.Initialize();
    for (auto _ : state) {
        logger.Log("A message of an ordinary length, as the game writes them", "", LogType::Log);
    }
    fs::remove(path);
}
BENCHMARK(BM_AppendToAFileOfSize)->Arg(0)->Arg(1 << 20)->Arg(8 << 20)->Arg(64 << 20);

void BM_EntryThatRotates(benchmark::State& state)
{
    Platform::Core::LogHub::SetConsoleEcho(false);
    const fs::path path = Folder() / "rotate.log";
    FileLogger logger({.filePath = path.string(), .maxSize = 0});
    logger.Initialize();
    for (auto _ : state) {
        logger.Log("Every entry moves the file aside first", "", LogType::Log);
    }
    fs::remove(path);
    fs::remove(Folder() / "rotate-prev.log");
}
BENCHMARK(BM_EntryThatRotates);

} // namespace

BENCHMARK_MAIN();
