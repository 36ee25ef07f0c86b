#pragma once
// Application-wide notifications (pause, focus, quit) and the quit request, raised
// by the window's event pump and read by the engine.

#include "platform/core/Event.h"

#include <string>
#include <vector>

namespace Platform::Core {

class Application {
public:
    static Event<bool>& OnPause(); // true when the app goes to the background
    static Event<bool>& OnFocus(); // true when the app gains focus
    static Event<>& OnQuit();      // raised once, before the loop stops

    static void Quit() { s_QuitRequested = true; }
    static bool QuitRequested() { return s_QuitRequested; }

    static bool IsBatchMode() { return s_BatchMode; }
    static void SetBatchMode(bool on) { s_BatchMode = on; }

    // The program stands in for the engine's editor (a developer run): the
    // developer-only buttons show.
    static bool IsEditor() { return s_Editor; }
    static void SetEditor(bool on) { s_Editor = on; }

    static const std::vector<std::string>& CommandLine() { return s_CommandLine; }
    static void SetCommandLine(std::vector<std::string> args) { s_CommandLine = std::move(args); }

    static void Reset();

private:
    static inline bool s_QuitRequested = false;
    static inline bool s_BatchMode = false;
    static inline bool s_Editor = false;
    static inline std::vector<std::string> s_CommandLine;
};

} // namespace Platform::Core
