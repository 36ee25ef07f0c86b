#pragma once

namespace Demo {

// The creature-wall transition object, as the object template
// "Transitions/GlimpWall": the wall with its own camera, drawn over everything
// and kept far from the scenes' cameras, the creature pictures and template,
// and each column's reaction sound as its two creatures meet.
void RegisterGlimpWallTransition();

} // namespace Demo
