#pragma once
// A random source with the operations of the general random-number generator,
// drawn from the system's cryptographic generator. Ranged draws reject the top
// of the 32-bit range that does not divide evenly, so every value is equally likely.

#include <cstdint>
#include <vector>

namespace Quillet::OAuth {

class CryptoRandom {
public:
    CryptoRandom() = default;
    // The seed is ignored: every draw comes from the system's generator.
    explicit CryptoRandom(int /*seed*/) {}

    // 0 to 2^31 - 1.
    int Next();
    // 0 to maxValue - 1 (0 when maxValue is 0); throws std::out_of_range when negative.
    int Next(int maxValue);
    // minValue to maxValue - 1 (minValue when they are equal); throws
    // std::out_of_range when minValue > maxValue.
    int Next(int minValue, int maxValue);
    // [0, 1).
    double NextDouble();
    // Throws std::invalid_argument naming "buffer" when none is given.
    void NextBytes(std::vector<std::uint8_t>* buffer);

private:
    std::uint32_t Draw();
    std::uint8_t m_Buffer[4] = {};
};

} // namespace Quillet::OAuth
