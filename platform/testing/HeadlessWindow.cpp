/*
 * Opens one headless window of fixed size when GoogleTest sets up its environments and closes it
 * at tear-down.
 */
#include "platform/testing/HeadlessWindow.h"

#include "platform/render/GlContext.h"
#include "platform/screen/Window.h"

namespace Platform::Testing {

HeadlessWindow::HeadlessWindow(int width, int height) : m_Width(width), m_Height(height) {}

// Defined here, where Window is a complete type, because destroying the unique_ptr needs one.
HeadlessWindow::~HeadlessWindow() = default;

void HeadlessWindow::SetUp()
{
    m_Window = std::make_unique<Screen::Window>(Screen::WindowSettings{
        .title = "tests", .width = m_Width, .height = m_Height, .headless = true, .resizable = false});
    Render::KeepGlDriverLoaded();
}

void HeadlessWindow::TearDown()
{
    m_Window.reset();
}

bool HeadlessWindow::Register(int width, int height)
{
    static bool done = false;
    // GoogleTest owns the environment once added. Later calls change nothing, so the first size
    // stays.
    if (!done) {
        ::testing::AddGlobalTestEnvironment(new HeadlessWindow(width, height));
        done = true;
    }
    return true;
}

} // namespace Platform::Testing
