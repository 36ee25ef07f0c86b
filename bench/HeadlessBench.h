#pragma once
// The start of a benchmark program that draws: headless unless told otherwise, with
// the assets of the source tree, one offscreen window for the whole run.

#include "platform/render/GlContext.h"
#include "platform/screen/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace Bench {

// Processor time of every thread of the process, the driver's rasteriser
// threads included: software GL spreads a frame over them.
inline double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Resident memory of a process ("self" or its id), from the kernel's "VmRSS" line.
inline double ResidentMegabytes(const std::string& process = "self")
{
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0.0;
}

inline void UseHeadlessEnvironment()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ZOVUDEDU_ASSETS", ZOV_BENCH_ASSETS, 0);
}

inline Platform::Screen::WindowSettings HeadlessWindow(int width, int height)
{
    return {.title = "bench", .width = width, .height = height, .headless = true, .resizable = false};
}

inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The whole main of a benchmark that needs only a window of the given size.
inline int RunInHeadlessWindow(int argc, char** argv, int width, int height)
{
    UseHeadlessEnvironment();
    Platform::Screen::Window window(HeadlessWindow(width, height));
    Platform::Render::KeepGlDriverLoaded();
    return RunBenchmarks(argc, argv);
}

} // namespace Bench
