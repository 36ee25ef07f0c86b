/*
 * Draws from one Mersenne Twister shared by the whole process, so a draw by one caller shifts what
 * the next one gets.
 */
#include "platform/core/Random.h"

#include "platform/core/StateReset.h"

namespace Platform::Core {

std::mt19937& Random::Engine()
{
    // Built at the first call, so it is ready even for code running during static initialisation.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::InitState(std::uint32_t seed)
{
    Engine().seed(seed);
}

void Random::ResetStatics()
{
    InitState(std::mt19937::default_seed);
}

float Random::value()
{
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine());
}

float Random::Range(float min, float max)
{
    // Reversed bounds are swapped here, but the int overload returns min for them without drawing.
    if (max < min) {
        std::swap(min, max);
    }
    return min + (max - min) * value();
}

int Random::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    // The distribution includes its upper bound: Range(0, 1000) draws 0 to 999.
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

} // namespace Platform::Core

namespace {
// The game seeds from the system; tests start every case from one seed.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Platform::Core::Random", Platform::Core::StateReset::Stage::Platform,
                                       [] { Platform::Core::Random::ResetStatics(); });
} // namespace
