/*
 * Keeps a table of text commands and runs them from a line typed on screen. Awake builds the
 * controls and wires confirm to DecodeCode and cancel to HideConsoleAndGoToMain; AddButtons hands
 * them to the button manager and needs Awake to have run, as the pointers are null before it.
 * DecodeCode splits the line and passes it to Execute, which looks the name up under the same
 * lower-cased key that AddConsoleCallback filed it under.
 */
#include "game/editor/DebugConsoleManager.h"

#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/buttons/ButtonValue.h"
#include "game/foundation/utilities/InvalidOperationException.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace Mirabon::Zovudedu::Editor {

namespace {

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 0x7F can give.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void DebugConsoleManager::AddConsoleCallback(const std::string& name, ConsoleCallback callback,
                                             const std::string& description)
{
    const std::string key = Lower(name);
    // Tested first because emplace would silently keep the old command. "OpenC" and "openc" share
    // the key "openc"; the spelling given here survives in Name.
    if (m_Commands.count(key) != 0) {
        throw Utilities::InvalidOperationException("Console command already registered: " + key);
    }
    m_Commands.emplace(key, ConsoleCommand{name, description, std::move(callback)});
}

void DebugConsoleManager::Awake()
{
    using Display::Buttons::Button;
    using Platform::Core::Vector2;
    using Platform::Render::Texture;
    // Anchored at the bottom-right corner, shifted by pixel offsets.
    const Vector2 corner{1.0f, 1.0f};
    m_BtConsole = std::make_shared<Display::Buttons::ButtonValue<std::string>>(std::string(), "console", corner,
                                                                               Vector2{512.0f, 50.0f});
    m_BtConsole->SetPixelInset({-356.0f, -25.0f});
    m_BtConsoleValid =
        std::make_shared<Button>("consoleValid", corner, Vector2{50.0f, 50.0f}, Texture::Load("Std/Tex/Button/tick"));
    m_BtConsoleValid->SetPixelInset({-75.0f, -25.0f});
    // The handler captures a bare this, so the button must not fire once this object is destroyed.
    m_BtConsoleValid->InputDown.Add([this] { DecodeCode(); });
    m_BtConsoleCancel =
        std::make_shared<Button>("consoleCancel", corner, Vector2{50.0f, 50.0f}, Texture::Load("Std/Tex/Button/cross"));
    m_BtConsoleCancel->SetPixelInset({-25.0f, -25.0f});
    m_BtConsoleCancel->InputDown.Add([this] { HideConsoleAndGoToMain(); });
}

void DebugConsoleManager::AddButtons()
{
    auto buttons = Display::Buttons::ButtonManager::Instance();
    if (!buttons) {
        return;
    }
    for (const auto& button : std::initializer_list<std::shared_ptr<Display::Buttons::Button>>{
             m_BtConsole, m_BtConsoleValid, m_BtConsoleCancel}) {
        buttons->AddButton(button, ConsoleLayer);
    }
}

void DebugConsoleManager::DecodeCode()
{
    const std::string line = m_BtConsole ? m_BtConsole->GetValue() : std::string();
    std::vector<std::string> words;
    size_t start = 0;
    // The last pass takes the rest of the line, so words is never empty and front() below is
    // valid. An empty line gives one empty word; "a  b" with two spaces gives "a", "" and "b".
    while (true) {
        const size_t space = line.find(' ', start);
        words.push_back(line.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) {
            break;
        }
        start = space + 1;
    }
    const std::string name = Lower(words.front());
    words.erase(words.begin());
    // A failed command returns before the layer goes off, so the console stays open with its line.
    if (!Execute(name, words)) {
        Platform::Core::LogWarning("invalid command " + name);
        return;
    }
    if (auto buttons = Display::Buttons::ButtonManager::Instance()) {
        buttons->SetLayerEnabled(ConsoleLayer, false);
    }
}

void DebugConsoleManager::HideConsoleAndGoToMain()
{
    if (auto buttons = Display::Buttons::ButtonManager::Instance()) {
        buttons->SetLayerEnabled(ConsoleLayer, false);
        buttons->SetLayerEnabled("Main", true);
    }
    ResetFlags();
}

void DebugConsoleManager::ResetFlags()
{
    m_IsDebugInputActive = true;
    m_HideConsoleOnDecode = true;
}

bool DebugConsoleManager::Execute(const std::string& name, const std::vector<std::string>& args) const
{
    const auto it = m_Commands.find(Lower(name));
    // A command filed with an empty callback counts as unknown, since calling an empty
    // std::function throws.
    if (it == m_Commands.end() || !it->second.Callback) {
        return false;
    }
    it->second.Callback(args);
    return true;
}

} // namespace Mirabon::Zovudedu::Editor

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Editor::DebugConsoleManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Editor::DebugConsoleManager::ResetInstance(); });
} // namespace
