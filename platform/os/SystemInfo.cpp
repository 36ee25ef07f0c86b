#include "platform/os/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace Platform::Os {

namespace {

std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string FirstLine(const char* path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// The firmware's placeholder texts name nothing.
bool Meaningful(const std::string& text)
{
    return !text.empty() && text != "To be filled by O.E.M." && text != "Default string" &&
           text != "System Product Name";
}

GraphicsDeviceFacts& Graphics()
{
    static GraphicsDeviceFacts facts;
    return facts;
}

} // namespace

std::string SystemInfo::operatingSystem()
{
    std::string text;
    utsname names{};
    if (uname(&names) == 0) {
        text = std::string(names.sysname) + " " + names.release + " " + names.machine;
    } else {
        text = "Linux";
    }
    std::ifstream release("/etc/os-release");
    std::string line;
    while (std::getline(release, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            std::string name = line.substr(12);
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
                name = name.substr(1, name.size() - 2);
            }
            text += " (" + name + ")";
            break;
        }
    }
    return text;
}

std::string SystemInfo::deviceModel()
{
    const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    if (Meaningful(product)) {
        return Meaningful(vendor) ? vendor + " " + product : product;
    }
    return "PC";
}

std::string SystemInfo::processorType()
{
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) {
                return Trim(line.substr(colon + 1));
            }
        }
    }
    utsname names{};
    return uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
}

int SystemInfo::systemMemorySize()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

const GraphicsDeviceFacts& SystemInfo::graphicsDevice()
{
    return Graphics();
}

void SystemInfo::SetGraphicsDevice(GraphicsDeviceFacts facts)
{
    Graphics() = std::move(facts);
}

} // namespace Platform::Os
