#pragma once
// The drawing resources in the type registry, as the declared types of members that
// hold them (a label's font, an image's sprite).

namespace Platform::Render {

// Registers the texture and font classes once; later calls do nothing.
void RegisterRenderTypes();

} // namespace Platform::Render
