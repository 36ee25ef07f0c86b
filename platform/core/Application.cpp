#include "platform/core/Application.h"

namespace Platform::Core {

Event<bool>& Application::OnPause()
{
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
    OnPause().Clear();
    OnFocus().Clear();
    OnQuit().Clear();
}

} // namespace Platform::Core
