#pragma once
// The developer scene "CloudDemo": the backend-proxy panel's five buttons and the
// signed-URL panel's sequence, each logging what it sends and receives. Loopback
// peers started by scripts/cloud-demo hand their addresses over the environment:
//   ZOV_CLOUD_DEMO_PROXY_URI  the backend stand-in (the configuration's local address
//                             when the configuration asset names none)
//   ZOV_CLOUD_DEMO_SAS_URI    the signed-access provider stand-in
//   ZOV_CLOUD_DEMO_CA         the PEM bundle of their throwaway CAs
// and the bearer token of both comes from ZOV_CLOUD_STORAGE_TOKEN, never from a file.

namespace Platform::Engine {
struct Scene;
}

namespace Demo {

inline constexpr const char* CloudDemoSceneName = "CloudDemo";

void BuildCloudDemoScene(Platform::Engine::Scene& scene);

} // namespace Demo
