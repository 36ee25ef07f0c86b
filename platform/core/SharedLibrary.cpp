#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>
#include <link.h>

#include <vector>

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

void KeepLoadedLibraries(const std::function<bool(std::string_view name)>& which)
{
    // Named first and opened after the walk, which holds the loader's list.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &names);
    for (const auto& name : names) {
        if (which(name)) {
            // Only raises the flag of an already loaded library; the handle stays open.
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

} // namespace Platform::Core
