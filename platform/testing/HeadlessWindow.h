#pragma once
// One offscreen window with its GL ES context for a whole test binary: drawing
// tests register it as a GoogleTest environment and read pixels back.

#include <gtest/gtest.h>

#include <memory>

namespace Platform::Screen {
class Window;
}

namespace Platform::Testing {

class HeadlessWindow : public ::testing::Environment {
public:
    HeadlessWindow(int width = 320, int height = 240);
    ~HeadlessWindow() override;
    void SetUp() override;
    void TearDown() override;

    // Adds the environment once; call from a static initialiser of the test binary.
    static bool Register(int width = 320, int height = 240);

private:
    int m_Width;
    int m_Height;
    std::unique_ptr<Screen::Window> m_Window;
};

} // namespace Platform::Testing
