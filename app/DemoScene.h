#pragma once
// The start scene shown until the game's own scenes exist: one of each kind of
// drawing (a textured quad and meshes through a camera, a line, scene text, and
// the GUI pass's textures, labels and button).

namespace Platform::Engine {
struct Scene;
}

namespace Demo {

void BuildIntroScene(Platform::Engine::Scene& scene);

} // namespace Demo
