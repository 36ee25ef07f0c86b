/*
 * Draw supplies 32 random bits that Next cuts down to a range and NextDouble scales, while
 * NextBytes passes the caller's vector straight to the system generator.
 */
#include "libs/oauth/CryptoRandom.h"

#include "platform/crypto/Sha256.h"

#include <stdexcept>

namespace Quillet::OAuth {

std::uint32_t CryptoRandom::Draw()
{
    Platform::Crypto::SecureRandomBytes(m_Buffer);
    return static_cast<std::uint32_t>(m_Buffer[0]) | (static_cast<std::uint32_t>(m_Buffer[1]) << 8) |
           (static_cast<std::uint32_t>(m_Buffer[2]) << 16) | (static_cast<std::uint32_t>(m_Buffer[3]) << 24);
}

int CryptoRandom::Next()
{
    return static_cast<int>(Draw() & 0x7FFFFFFFu);
}

int CryptoRandom::Next(int maxValue)
{
    if (maxValue < 0) {
        throw std::out_of_range("maxValue must not be negative");
    }
    return Next(0, maxValue);
}

int CryptoRandom::Next(int minValue, int maxValue)
{
    if (minValue > maxValue) {
        throw std::out_of_range("minValue must not be greater than maxValue");
    }
    // A span of 0 must leave here, because the code below divides by it.
    if (minValue == maxValue) {
        return minValue;
    }
    // Taken in 64 bits: the span can reach 4294967295, more than an int holds.
    const std::int64_t d = static_cast<std::int64_t>(maxValue) - minValue;
    // For a span of 10 the limit is 4294967290. Draws from there to 4294967295 are repeated, since
    // they would make 0 to 5 slightly likelier than 6 to 9.
    const std::int64_t limit = ((std::int64_t{1} << 32) / d) * d;
    for (;;) {
        const std::int64_t value = Draw();
        if (value < limit) {
            return static_cast<int>(minValue + value % d);
        }
    }
}

double CryptoRandom::NextDouble()
{
    return Draw() * (1.0 / 4294967296.0);
}

void CryptoRandom::NextBytes(std::vector<std::uint8_t>* buffer)
{
    if (buffer == nullptr) {
        throw std::invalid_argument("buffer");
    }
    Platform::Crypto::SecureRandomBytes(*buffer);
}

} // namespace Quillet::OAuth
