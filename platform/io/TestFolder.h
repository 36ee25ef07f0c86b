#pragma once
// Test-only helpers of the file layer's tests: a fresh folder per test under the
// tests' data folder, and a capture of the log lines written meanwhile.

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Io::Testing {

// Makes the file exist but fail to read. Mode 000 does that for everyone but root, who
// gets a link to a file whose reading fails instead.
inline void MakeUnreadable(const std::filesystem::path& file)
{
    ::chmod(file.c_str(), 0);
    if (Files::ReadText(file)) {
        std::filesystem::remove(file);
        std::filesystem::create_symlink("/proc/self/mem", file);
    }
    ASSERT_TRUE(Files::Exists(file));
    ASSERT_FALSE(Files::ReadText(file));
}

class TestFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        const char* env = std::getenv(DataFolder::EnvironmentVariable);
        const std::filesystem::path base = env != nullptr && *env != '\0'
                                               ? std::filesystem::path(env)
                                               : std::filesystem::temp_directory_path() / "platform_io_tests";
        m_Folder = base / name;
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        Platform::Core::LogHub::SetConsoleEcho(false);
        m_Token = Platform::Core::LogHub::OnMessage().Add(
            [this](const std::string& message, const std::string&, Platform::Core::LogType type) {
                m_Logs.emplace_back(type, message);
            });
    }

    void TearDown() override
    {
        Platform::Core::LogHub::OnMessage().Remove(m_Token);
        Platform::Core::LogHub::SetConsoleEcho(true);
    }

    const std::filesystem::path& Folder() const { return m_Folder; }

    int CountLogs(Platform::Core::LogType type) const
    {
        int count = 0;
        for (const auto& entry : m_Logs) {
            count += entry.first == type ? 1 : 0;
        }
        return count;
    }

    // Names in the folder other than `keep`: what a failed write must not leave.
    std::vector<std::string> Strays(const std::vector<std::string>& keep) const
    {
        std::vector<std::string> strays;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder)) {
            const std::string name = entry.path().filename().string();
            bool kept = false;
            for (const std::string& k : keep) {
                kept = kept || k == name;
            }
            if (!kept) {
                strays.push_back(name);
            }
        }
        return strays;
    }

    std::vector<std::pair<Platform::Core::LogType, std::string>> m_Logs;

private:
    std::filesystem::path m_Folder;
    Platform::Core::EventToken m_Token = 0;
};

} // namespace Platform::Io::Testing
