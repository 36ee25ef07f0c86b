/*
 * Runs the installers in real containers: one test follows a message from installation to the log
 * file, the other installs into a child whose parent already has both loggers. In the first, the
 * container is initialised and the loop stepped before the file is read, because the hook holds
 * messages back until then.
 */
#include "libs/diagnostics/logs/container/ContainerLoggers.h"
#include "libs/diagnostics/logs/container/LoggerInstallers.h"

#include "platform/io/TestFolder.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Mirabon::Diagnostics::Logs;
using Platform::Di::DiContainer;
namespace fs = std::filesystem;

namespace {

using LoggerInstallers = Platform::Io::Testing::TestFolder;

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LoggerInstallers, TheHookListensAtOnceAndReplaysAtStartUp)
{
    Platform::Testing::TestLoop loop;
    const fs::path path = Folder() / "Logs" / "app.log";
    auto container = std::make_shared<DiContainer>();
    container->Install<Container::FileLoggerInstaller>(FileLogger::Settings{.filePath = path.string()});
    // Logged before Initialize, so it can reach the file only if the hook already listens and
    // keeps it for the replay.
    Platform::Core::Log("during installation");
    const auto hook = container->Resolve<ApplicationLogger>();
    EXPECT_TRUE(hook->Deferring());
    ASSERT_EQ(hook->LogAppenders().size(), 1u);
    // Compares pointers: the hook must write to the very instance that the container hands out.
    EXPECT_EQ(hook->LogAppenders()[0], container->Resolve<FileLogger>());

    container->Initialize();
    // The installer asks for deferral with an extra frame, so two steps pass before the file is
    // read.
    loop.Step(0.02);
    loop.Step(0.02);
    const std::string text = Read(path);
    EXPECT_NE(text.find("Log: during installation"), std::string::npos) << text;
    EXPECT_NE(text.find("Initialize filelogger in : "), std::string::npos) << text;
    container->Dispose();
}

TEST_F(LoggerInstallers, AChildContainerUsesTheOuterLoggers)
{
    auto parent = std::make_shared<DiContainer>();
    parent->Install<Container::FileLoggerInstaller>(
        FileLogger::Settings{.filePath = (Folder() / "parent.log").string()});
    auto child = std::make_shared<DiContainer>(std::vector<std::shared_ptr<DiContainer>>{parent});
    // Drops what the parent's installation logged, leaving only the child's messages to compare.
    m_Logs.clear();
    child->Install<Container::FileLoggerInstaller>(FileLogger::Settings{.filePath = (Folder() / "child.log").string()});
    // Installed explicitly, because the file installer returned early in the child and so did not
    // install the hook's installer.
    child->Install<Container::ApplicationLoggerInstaller>(ApplicationLogger::Settings{});
    std::vector<std::string> lines;
    for (const auto& [type, message] : m_Logs) {
        lines.push_back(message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Using outer fileLogger Mirabon.Diagnostics.Logs.Zenject.FileLogger",
                                               "Using outer applicationLogger "
                                               "Mirabon.Diagnostics.Logs.Zenject.ApplicationLogger"}));
    // One and not two: the child added no binding beside its parent's.
    EXPECT_EQ(child->ResolveAll<FileLogger>().size(), 1u);
    parent->Resolve<ApplicationLogger>()->Dispose();
}

} // namespace
