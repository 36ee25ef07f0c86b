#pragma once
// A shared library opened while the program runs, for the parts whose libraries a
// start should not map: its entry points are bound by name. An opened library
// stays for the rest of the process (libraries such as libcurl register exit
// handlers of their own).

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Core {

class SharedLibrary {
public:
    // Opens the library by path or by its shared-object name ("libcurl.so.4").
    explicit SharedLibrary(const char* name);

    bool IsOpen() const { return m_Handle != nullptr; }
    // Why the library or the last entry point asked for could not be found.
    const std::string& error() const { return m_Error; }

    // Binds one entry point; false, with error() naming it, when it is absent.
    template <class Function>
    bool Bind(Function& entry, const char* symbol)
    {
        entry = reinterpret_cast<Function>(Find(symbol));
        return entry != nullptr;
    }

private:
    void* Find(const char* symbol);
    void* m_Handle = nullptr;
    std::string m_Error;
};

// Marks the loaded libraries whose file name `which` accepts as never unloaded,
// so that what they set up at their first load stays theirs (and leak reports can
// still name it) when the code that opened them closes them.
void KeepLoadedLibraries(const std::function<bool(std::string_view name)>& which);

} // namespace Platform::Core
