/*
 * Draws the game's debug state as text labels and handles the two debug keys. OnGUI reads the keys
 * first, so a changed mode shows in the same pass, then draws the labels that the mode allows from
 * static texts it only reads. Clear drops the card position and the exception text but keeps the
 * mode and the blocked-input id, which ResetStatics resets too.
 */
#include "game/editor/DebugManager.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/scenes/AppStatusManager.h"

#include "platform/core/Rect.h"
#include "platform/core/StateReset.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/screen/Screen.h"

#include <cstdio>

namespace Mirabon::Zovudedu::Editor {

namespace {

void Label(Utilities::FontManager& fonts, Platform::Core::Rect rect, const std::string& text)
{
    fonts.GUILabel(rect, text, 0, Platform::Gui::TextAnchor::UpperLeft, false, true);
}

std::string VectorText(Platform::Core::Vector2 v)
{
    char text[64];
    // snprintf cuts the text to fit the buffer instead of running past it. A vector of 12.34 and 5
    // gives "(12.3, 5.0)".
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

} // namespace

void DebugManager::Clear()
{
    m_LastExceptionAsString.clear();
    m_LastCardPos = {0.0f, 0.0f};
}

void DebugManager::ToggleDebug()
{
    // Max is the number of real modes: from LevelOnly, (2 + 1) % 3 gives 0, Nothing. A new mode
    // therefore goes before Max, with no gap in the values.
    const int next = (static_cast<int>(m_ShowDebug) + 1) % static_cast<int>(ShowDebugStatus::Max);
    m_ShowDebug = static_cast<ShowDebugStatus>(next);
}

const char* DebugManager::ModeName(ShowDebugStatus mode)
{
    // Without a default label, compilers can warn when a new mode has no case here.
    switch (mode) {
    case ShowDebugStatus::Nothing:
        return "Nothing";
    case ShowDebugStatus::All:
        return "All";
    case ShowDebugStatus::LevelOnly:
        return "LevelOnly";
    case ShowDebugStatus::Max:
        break;
    }
    return "Max";
}

void DebugManager::OnGUI()
{
    using Platform::Input::Input;
    using Platform::Input::KeyCode;
    if (!Scenes::AppStatusManager::m_ProdVersion) {
        if (Input::GetKeyDown(KeyCode::D)) {
            ToggleDebug();
        }
        if (Input::GetKeyDown(KeyCode::L)) {
            Scenes::AppStatusManager::NextLanguage();
        }
    }
    // While FORCE_DEBUG is Nothing the chosen mode counts. With another value the D key would
    // still change m_ShowDebug, but not what is drawn.
    const ShowDebugStatus mode = FORCE_DEBUG != ShowDebugStatus::Nothing ? FORCE_DEBUG : m_ShowDebug;
    auto* fonts = Utilities::FontManager::Instance();
    if (mode == ShowDebugStatus::Nothing || fonts == nullptr) {
        return;
    }
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    // The zero vector stands for no position. This label shows in both All and LevelOnly; the ones
    // after the next check belong to All alone.
    if (m_LastCardPos.x != 0.0f || m_LastCardPos.y != 0.0f) {
        Label(*fonts, {5.0f, h - 60.0f, 200.0f, 25.0f}, "Card Pos = " + VectorText(m_LastCardPos));
    }
    if (mode != ShowDebugStatus::All) {
        return;
    }
    Label(*fonts, {5.0f, h - 90.0f, 300.0f, 25.0f}, "BlockedInput = " + m_BlockedInputID);
    if (!m_LastExceptionAsString.empty()) {
        Label(*fonts, {250.0f, h - 300.0f, 600.0f, 300.0f}, "Error=" + m_LastExceptionAsString);
    }
    Label(*fonts, {80.0f, 8.0f, 300.0f, 20.0f}, "Last Mouse events:");
    Label(*fonts, {80.0f, 388.0f, 300.0f, 20.0f}, "Last mouse up:");
    // Without an audio manager the label is just "Sound:".
    auto* audio = Audio::AudioManager::m_Instance();
    Label(*fonts, {w / 2.0f + 80.0f, 388.0f, 300.0f, 60.0f},
          "Sound:" + (audio != nullptr ? audio->ToString() : std::string()));
}

void DebugManager::ResetStatics()
{
    m_ShowDebug = ShowDebugStatus::Nothing;
    m_LastCardPos = {0.0f, 0.0f};
    m_LastExceptionAsString.clear();
    m_BlockedInputID.clear();
}

} // namespace Mirabon::Zovudedu::Editor

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Editor::DebugManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Editor::DebugManager::ResetStatics(); });
} // namespace
