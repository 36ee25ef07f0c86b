#include "platform/os/DeepLinks.h"

namespace Platform::Os {

namespace {

std::string& Launch()
{
    static std::string url;
    return url;
}

} // namespace

const std::string& DeepLinks::LaunchUrl()
{
    return Launch();
}

void DeepLinks::SetLaunchUrl(std::string url)
{
    Launch() = std::move(url);
}

Core::Event<const std::string&>& DeepLinks::Activated()
{
    static Core::Event<const std::string&> event;
    return event;
}

void DeepLinks::Activate(const std::string& url)
{
    Activated().Invoke(url);
}

void DeepLinks::ResetForTesting()
{
    Launch().clear();
    Activated().Clear();
}

} // namespace Platform::Os
