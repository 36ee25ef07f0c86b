#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace Platform::Core {

SharedLibrary::SharedLibrary(const char* name)
{
    // Bound now: a missing entry point shows here, not in the middle of a call.
    m_Handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (m_Handle == nullptr) {
        const char* why = dlerror();
        m_Error = std::string(name) + " could not be loaded: " + (why != nullptr ? why : "unknown error");
    }
}

void* SharedLibrary::Find(const char* symbol)
{
    if (m_Handle == nullptr) {
        return nullptr;
    }
    dlerror();
    void* entry = dlsym(m_Handle, symbol);
    if (entry == nullptr) {
        m_Error = std::string("no entry point ") + symbol + " in the library";
    }
    return entry;
}

} // namespace Platform::Core
