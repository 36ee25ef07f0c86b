// A cloud upload hashes its whole content once and the proxy's answers carry it
// as Base64: MD5 and Base64 over a 1 MB body.

#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Fills the body from a linear congruential generator with a fixed start, so every run digests the
// same bytes. The unsigned arithmetic wraps at 32 bits by definition.
std::vector<std::uint8_t> Body()
{
    std::vector<std::uint8_t> body(1'000'000);
    std::uint32_t state = 12345;
    for (auto& byte : body) {
        state = state * 1664525u + 1013904223u;
        // The top eight bits are used because the low bits of such a generator repeat after short
        // periods.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return body;
}

void BM_Md5Hex(benchmark::State& state)
{
    const auto body = Body();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Quillet::CloudStorage::Utilities::MD5Utility::CalculateHexEncodedMD5Hash(body));
    }
    // Iterations times 1,000,000 bytes lets the library report a throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_Md5Hex);

void BM_Base64Encode(benchmark::State& state)
{
    const auto body = Body();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::Crypto::Base64::Encode(body));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_Base64Encode);

void BM_Base64Decode(benchmark::State& state)
{
    const auto body = Body();
    // Encoded once outside the loop, so only decoding is timed.
    const auto text = Platform::Crypto::Base64::Encode(body);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::Crypto::Base64::Decode(text));
    }
    // The rate counts the decoded bytes, not the text, which is about a third longer.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_Base64Decode);

} // namespace

BENCHMARK_MAIN();
