#pragma once
// Facts about the device the game runs on, as diagnostics report them: the
// operating system, the machine, its processor and memory, and the graphics
// device that the window's context was made on (recorded by the window).

#include <string>

namespace Platform::Os {

struct GraphicsDeviceFacts {
    std::string name; // the renderer's name
    std::string vendor;
    std::string version; // the graphics API version text
    std::string type;    // the graphics API in use
    int memorySize = 0;  // megabytes; 0 when the API does not tell
};

class SystemInfo {
public:
    static std::string operatingSystem();
    // The maker and model of the machine where the firmware names them, else "PC".
    static std::string deviceModel();
    static std::string processorType();
    // Megabytes.
    static int systemMemorySize();

    static const GraphicsDeviceFacts& graphicsDevice();
    static void SetGraphicsDevice(GraphicsDeviceFacts facts);
};

} // namespace Platform::Os
