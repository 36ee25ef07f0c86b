#include "game/editor/DebugConsoleManager.h"

#include "game/foundation/utilities/InvalidOperationException.h"

#include <algorithm>
#include <cctype>

namespace Mirabon::Zovudedu::Editor {

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void DebugConsoleManager::AddConsoleCallback(const std::string& name, ConsoleCallback callback,
                                             const std::string& description)
{
    const std::string key = Lower(name);
    if (m_Commands.count(key) != 0) {
        throw Utilities::InvalidOperationException("Console command already registered: " + key);
    }
    m_Commands.emplace(key, ConsoleCommand{name, description, std::move(callback)});
}

bool DebugConsoleManager::Execute(const std::string& name, const std::vector<std::string>& args) const
{
    const auto it = m_Commands.find(Lower(name));
    if (it == m_Commands.end() || !it->second.Callback) {
        return false;
    }
    it->second.Callback(args);
    return true;
}

} // namespace Mirabon::Zovudedu::Editor
