/*
 * Ties the presence of a GL context to the current window, and pins the graphics driver's
 * libraries in the process by looking for known fragments in their names.
 */
#include "platform/render/GlContext.h"

#include "platform/core/SharedLibrary.h"
#include "platform/screen/Window.h"

#include <string_view>

namespace Platform::Render {

bool HasGlContext()
{
    return Screen::Window::Current() != nullptr;
}

void KeepGlDriverLoaded()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    Core::KeepLoadedLibraries([](std::string_view name) {
        for (const char* part : {"_dri", "gallium", "LLVM", "EGL", "GLES", "GLX", "libGL.so", "glapi", "GLdispatch"}) {
            // A fragment may sit anywhere in the name, so "libGL.so" also matches "libGL.so.1".
            if (name.find(part) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    });
}

} // namespace Platform::Render
