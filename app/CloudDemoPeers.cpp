// The loopback peers of the developer scene "CloudDemo", for scripts/cloud-demo:
// the storage backend stand-in and the signed-access provider stand-in in front of
// the blob-storage emulator (whose address comes from the environment that
// scripts/azurite/start.sh sets). Writes the scene's environment lines, then
// "READY", and serves until it is ended.

#include "platform/testing/BlobEmulator.h"
#include "platform/testing/SignedAccessProvider.h"
#include "platform/testing/StorageBackend.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_Stop = 0;

void Stop(int)
{
    g_Stop = 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cloud_demo_peers FOLDER\n");
        return 2;
    }
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    try {
        Platform::Testing::StorageBackend backend;
        Platform::Testing::SignedAccessProvider provider(Platform::Testing::BlobEmulator::FromEnvironment());
        if (const char* token = std::getenv("ZOV_CLOUD_STORAGE_TOKEN"); token != nullptr && *token != '\0') {
            provider.RequireToken(token);
        }
        const std::filesystem::path bundle = std::filesystem::path(argv[1]) / "ca.pem";
        {
            std::ofstream out(bundle, std::ios::binary);
            out << std::ifstream(backend.CaFile(), std::ios::binary).rdbuf() << "\n"
                << std::ifstream(provider.CaBundle(), std::ios::binary).rdbuf();
        }
        std::printf("ZOV_CLOUD_DEMO_PROXY_URI=%s\nZOV_CLOUD_DEMO_SAS_URI=%s\nZOV_CLOUD_DEMO_CA=%s\nREADY\n",
                    backend.BaseUrl().c_str(), provider.BaseUrl().c_str(), bundle.c_str());
        std::fflush(stdout);
        while (g_Stop == 0) {
            ::pause();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cloud_demo_peers: %s\n", e.what());
        return 1;
    }
    return 0;
}
