#pragma once
// For tests that sign in on the loopback OpenID Connect provider: a browser that
// only records the addresses it is asked to open, and a file's whole text (the
// peers' CA files, joined into one trust bundle).

#include "platform/os/BrowserUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace HLDN::Backend::UserBackend::Testing {

class RecordingBrowser : public Platform::Os::IBrowser {
public:
    void OpenURL(const std::string& url, bool, bool) override { opened.push_back(url); }
    void Dismiss() override {}
    void ClearBrowsingData() override {}
    std::vector<std::string> opened;
};

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace HLDN::Backend::UserBackend::Testing
