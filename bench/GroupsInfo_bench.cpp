// GetGroupsInfo of a teacher with 30 classes of 30 students each, over HTTPS on
// loopback: one request, a 100 KB answer read into 30 class records.

#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/userbackend/UserBackendServices.h"
#include "libs/userbackend/stubs/BackendStubs.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/TestLoop.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>

namespace {

// Measures a full GetGroupsInfo call: the request, the HTTPS transfer and the parsing into
// records. This function builds the answer text as a JSON array once, a local test server returns
// it with status 200 for each request, and the timed loop starts a task and steps the test loop
// until that task is completed. Commas go in front of each item but the first, and profile ids run
// through all groups, so student 5 of group 2 gets 2 * 30 + 5 = 65.
std::string ThirtyClassesOfThirty()
{
    std::string json = "[";
    for (int g = 0; g < 30; ++g) {
        json += (g ? "," : "");
        json += R"({"id":"group-)" + std::to_string(g) + R"(","name":"Class )" + std::to_string(g) +
                R"(","code":"CODE)" + std::to_string(g) + R"(","profiles":[)";
        for (int s = 0; s < 30; ++s) {
            const std::string id = std::to_string(g * 30 + s);
            json += (s ? "," : "");
            json += R"({"id":"9f0c4d2e-profile-)" + id + R"(","identifier":"student.name.)" + id + R"("})";
        }
        json += "]}";
    }
    return json + "]";
}

void BM_GetGroupsInfo30x30(benchmark::State& state)
{
    using namespace HLDN::Backend::UserBackend;
    try {
        Platform::Testing::HttpsTestServer server;
        const std::string answer = ThirtyClassesOfThirty();
        server.SetResponse(200, answer);
        // The client setting is static, so it must name the server's own CA file before the first
        // request for the HTTPS handshake to be checked against it.
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
        GroupService groups(server.Url(""), std::make_shared<HLDN::Persistence::JsonSerializor>());
        auto authenticator = std::make_shared<Testing::AuthenticatorStub>();
        authenticator->SetAuthToken("bench-token");
        groups.SetAuthenticator(authenticator);
        Platform::Testing::TestLoop loop;
        for (auto _ : state) {
            const auto task = groups.GetGroupsInfo({});
            // The next request starts only after this one has completed, so an iteration holds one
            // round trip.
            Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); });
            benchmark::DoNotOptimize(task.GetResult().size());
        }
        // Counts the answer's body only, without headers or TLS overhead.
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                                static_cast<std::int64_t>(answer.size()));
        Platform::Net::HttpClient::SetTrustedCertificates("");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_GetGroupsInfo30x30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
