// One push of a 200 KB commit through the signed-URL client on loopback: the
// provider stand-in's signed address, then the Put Blob at the blob-storage
// emulator that scripts/bench starts. Two round trips, the body held whole.

#include "platform/async/TaskLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/BlobEmulator.h"
#include "platform/testing/SignedAccessProvider.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/TestLoop.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/cloudstorage/sasprovider/BlobStorageService.h"
#include "profiles/cloudstorage/sasprovider/CloudStorageSasService.h"
#include "profiles/cloudstorage/sasprovider/SasProviderService.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace {

namespace CS = Quillet::CloudStorage;

// Times repeated updates of one stored state through the client. The client's calls return tasks,
// and Finish steps the test loop until a task is complete, then returns its result. One Create
// before the timed loop gives the first identifier; each Update sends the latest one and takes the
// next from the answer, so the updates form a chain and cannot be reordered.
template <class T>
T Finish(Platform::Testing::TestLoop& loop, const Platform::Async::Task<T>& task)
{
    Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); });
    return task.GetResult();
}

void BM_SignedUrlPush200KB(benchmark::State& state)
{
    try {
        Platform::Testing::SignedAccessProvider provider(Platform::Testing::BlobEmulator::FromEnvironment());
        // The setting is static, not tied to this client, and has to be in place before the first
        // request.
        Platform::Net::HttpClient::SetTrustedCertificates(provider.CaBundle().string());
        CS::SasProvider::CloudStorageSasService client(
            std::make_shared<CS::SasProvider::SasProviderService>(provider.BaseUrl(), 20),
            std::make_shared<CS::SasProvider::BlobStorageService>(20));
        Platform::Testing::TestLoop loop;

        std::vector<std::uint8_t> body(200'000);
        std::uint32_t seed = 12345;
        for (auto& byte : body) {
            // The fixed seed gives the same body on each run. The unsigned arithmetic wraps at 32
            // bits, and the top byte is taken because the low bits of such a generator repeat
            // after short periods.
            seed = seed * 1664525u + 1013904223u;
            byte = static_cast<std::uint8_t>(seed >> 24);
        }
        auto create = std::make_shared<CS::Models::CreateRequest>();
        create->File = body;
        std::string identifier = CS::MetadataHolderExtensions::GetIdentifier(
            *Finish(loop, client.Create(create, "p1/app/state", nullptr, {})));
        for (auto _ : state) {
            auto update = std::make_shared<CS::Models::UpdateRequest>();
            update->Identifier = identifier;
            update->File = body;
            identifier = CS::MetadataHolderExtensions::GetIdentifier(
                *Finish(loop, client.Update(update, "p1/app/state", nullptr, {})));
        }
        // Widened to 64 bits before multiplying; 50 iterations report 10,000,000 bytes.
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
        Platform::Net::HttpClient::SetTrustedCertificates("");
    } catch (const std::exception& e) {
        // An exception from the set-up or from a push marks the benchmark as failed with its
        // message instead of ending the program.
        state.SkipWithError(e.what());
    }
}
// Real time is reported because a push is partly waiting, which processor time would leave out.
BENCHMARK(BM_SignedUrlPush200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
