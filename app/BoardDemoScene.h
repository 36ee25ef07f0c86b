#pragma once

namespace Platform::Engine {
struct Scene;
}

namespace Demo {

// A sample construction board through the game's own pieces: the reference
// screen, the pointer interpreter with its zoom, the construction graph with its
// intersections, and the themes, with a sample tool bar and an eraser button;
// the player draws with the stroke recogniser. The triangle wears its face,
// awake. Space switches between the day and the night look, where taps are proof
// taps: a tapped shape glows as the context, tapped lengths pulse and equal ones
// chime; angles are dragged across their vertex and markers onto others of their
// line (see the scene's board). A triangle traced through its points, in either look, becomes the proof
// context while the traced stroke morphs onto it.
void BuildBoardScene(Platform::Engine::Scene& scene);

} // namespace Demo
