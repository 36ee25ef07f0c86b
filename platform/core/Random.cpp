#include "platform/core/Random.h"

namespace Platform::Core {

std::mt19937& Random::Engine()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

float Random::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine()); }

float Random::Range(float min, float max)
{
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
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

} // namespace Platform::Core
