#pragma once
// The debug console's command table, where commands are registered by name, and
// its controls (a text line with a confirm and a cancel button at the bottom
// right of the screen) on the button layer "DebugConsole", which outlives the
// clearing of a scene's buttons and stays off until the console opens.

#include "game/foundation/utilities/MonoSingleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
template <class T>
class ButtonValue;
}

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

    static constexpr const char* ConsoleLayer = "DebugConsole";

    // Makes the three controls.
    void Awake() override;
    // Adds the controls to the scene's button manager on the console layer; every
    // scene controller calls it when it starts.
    void AddButtons();
    // Runs the typed line: its first word (any case) names the command, the
    // others, split at every single space, are its arguments; then the console
    // layer goes off. An unknown command logs "invalid command <name>".
    void DecodeCode();
    // Closes the console: its layer off, the game's own buttons back on.
    void HideConsoleAndGoToMain();
    void ResetFlags();

    std::map<std::string, ConsoleCommand> m_Commands;
    std::shared_ptr<Display::Buttons::ButtonValue<std::string>> m_BtConsole;
    std::shared_ptr<Display::Buttons::Button> m_BtConsoleValid;
    std::shared_ptr<Display::Buttons::Button> m_BtConsoleCancel;
    bool m_IsDebugInputActive = true;
    bool m_HideConsoleOnDecode = true;
};

} // namespace Mirabon::Zovudedu::Editor
