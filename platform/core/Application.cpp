/*
 * Holds the three application events and puts the class's flags and listeners back to their start.
 */
#include "platform/core/Application.h"
#include "platform/core/StateReset.h"

namespace Platform::Core {

Event<bool>& Application::OnPause()
{
    // Created on first use, so static initializers elsewhere can subscribe without depending on
    // the order of initialization.
    static Event<bool> e;
    return e;
}

Event<bool>& Application::OnFocus()
{
    static Event<bool> e;
    return e;
}

Event<>& Application::OnQuit()
{
    static Event<> e;
    return e;
}

void Application::Reset()
{
    s_QuitRequested = false;
    s_BatchMode = false;
    s_Editor = false;
    // Drops the listeners too, so they must subscribe again; the command line is kept.
    OnPause().Clear();
    OnFocus().Clear();
    OnQuit().Clear();
}

} // namespace Platform::Core

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Platform::Core::Application", Platform::Core::StateReset::Stage::Platform,
    [] { Platform::Core::Application::SetEditor(false); }, [] { return !Platform::Core::Application::IsEditor(); });
} // namespace
