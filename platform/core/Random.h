#pragma once
// The engine's uniform random source, seedable so that tests repeat.

#include <cstdint>
#include <random>

namespace Platform::Core {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // Back to the engine's default seed, so that a test's draws repeat run after run.
    static void ResetStatics();
    // Uniform in [0, 1].
    static float value();
    // Float range: [min, max]; int range: [min, max) like the engine's.
    static float Range(float min, float max);
    static int Range(int min, int max);

private:
    static std::mt19937& Engine();
};

} // namespace Platform::Core
