#pragma once
// Test-only: a fresh resource root per test, in place of the asset roots, where a
// test writes the text resources it loads.

#include "platform/engine/Resources.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz::Testing {

class ResourceRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const char* home = std::getenv("ZOVUDEDU_DATA_DIR");
        const std::filesystem::path base = home && *home
                                               ? std::filesystem::path(home)
                                               : std::filesystem::temp_directory_path() / "libs_localisation_tests";
        m_Root = base / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root);
        m_SavedRoots = Platform::Engine::Resources::Roots();
        Platform::Engine::Resources::SetRoots({m_Root.string()});
    }
    void TearDown() override { Platform::Engine::Resources::SetRoots(m_SavedRoots); }

    // Writes a resource file, path relative to the root with its extension.
    void Write(const std::string& relative, const std::string& bytes)
    {
        const auto path = m_Root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    Platform::Testing::LogCapture log;

private:
    std::filesystem::path m_Root;
    std::vector<std::string> m_SavedRoots;
};

} // namespace HLDN::Zezireduzoziz::Testing
