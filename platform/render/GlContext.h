#pragma once
// Whether a GL context is current: GL objects are made lazily and freed only while
// the window (and so the context) still exists.

namespace Platform::Render {

bool HasGlContext();

// Marks the loaded GL and driver libraries as never unloaded. Closing the window
// would otherwise unload the driver, and leak reports at exit could no longer name
// the driver's own allocations (which the suppressions leave out). Called once on
// first drawing.
void KeepGlDriverLoaded();

} // namespace Platform::Render
