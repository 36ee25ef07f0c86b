#include "platform/render/GlContext.h"

#include "platform/screen/Window.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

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
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part :
                 {"_dri", "gallium", "LLVM", "EGL", "GLES", "GLX", "libGL.so", "glapi", "GLdispatch"}) {
                if (name.find(part) != std::string::npos) {
                    static_cast<std::vector<std::string>*>(data)->push_back(name);
                    break;
                }
            }
            return 0;
        },
        &names);
    for (const auto& name : names) {
        // Only raises the flag of an already loaded library; the handle stays open.
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace Platform::Render
