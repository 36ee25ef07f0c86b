#pragma once
// The debug console's command table: commands are registered by name.

#include "game/foundation/utilities/MonoSingleton.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Editor {

class DebugConsoleManager : public Utilities::MonoSingleton<DebugConsoleManager> {
public:
    // Receives the typed command's argument texts.
    using ConsoleCallback = std::function<void(const std::vector<std::string>&)>;

    struct ConsoleCommand {
        std::string Name;
        std::string Info;
        ConsoleCallback Callback;
    };

    // Files the command under its lower-cased name; a name already taken fails.
    void AddConsoleCallback(const std::string& name, ConsoleCallback callback, const std::string& description);
    // Runs a command by name (any case) with its arguments; false when unknown.
    bool Execute(const std::string& name, const std::vector<std::string>& args) const;

    std::map<std::string, ConsoleCommand> m_Commands;
};

} // namespace Mirabon::Zovudedu::Editor
