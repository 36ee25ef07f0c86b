/*
 * Checks the entry format at fixed times, then the file handling inside a test folder: moving
 * aside at the size limit, losing entries that cannot be written, and permissions. The last two
 * tests attach appenders to an ApplicationLogger and send messages through the log hub, one with
 * deferral and a stepped loop, the other with direct delivery.
 */
#include "libs/diagnostics/logs/ApplicationLogger.h"
#include "libs/diagnostics/logs/FileLogger.h"

#include "platform/io/TestFolder.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Mirabon::Diagnostics::Logs::ApplicationLogger;
using Mirabon::Diagnostics::Logs::ArgumentException;
using Mirabon::Diagnostics::Logs::FileLogger;
using Mirabon::Diagnostics::Logs::ILogAppender;
using Mirabon::Diagnostics::Logs::LogType;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path)
{
    // Binary mode leaves the bytes as they were written, so lengths and line breaks can be
    // compared exactly.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, std::size_t count)
{
    // Truncating makes the size exactly `count`, whatever earlier entries had added to the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << std::string(count, 'x');
}

std::chrono::system_clock::time_point At(int millis)
{
    // 2026-03-04T05:06:09Z
    return std::chrono::system_clock::time_point(std::chrono::seconds(1772600769)) + std::chrono::milliseconds(millis);
}

using FileLoggerTest = Platform::Io::Testing::TestFolder;

// The four cases are no fraction at all, trailing zeros to drop, three digits to keep, and a
// leading zero that must stay: 40 ms is `.04`, not `.4`.
TEST(FileLoggerFormat, TheFractionKeepsOnlyTheDigitsThatCount)
{
    EXPECT_EQ(FileLogger::FormatTimestamp(At(0)), "2026-03-04T05:06:09Z");
    EXPECT_EQ(FileLogger::FormatTimestamp(At(500)), "2026-03-04T05:06:09.5Z");
    EXPECT_EQ(FileLogger::FormatTimestamp(At(123)), "2026-03-04T05:06:09.123Z");
    EXPECT_EQ(FileLogger::FormatTimestamp(At(40)), "2026-03-04T05:06:09.04Z");
}

TEST(FileLoggerFormat, OnlyLogAndExceptionCarryANonEmptyTrace)
{
    struct Case {
        LogType type;
        std::string trace;
        std::string want;
    };
    // Warning, Error and Assert are given a trace as well, so its absence from their entries shows
    // that the type decides. The Log case with an empty trace shows that the label is left out
    // along with it.
    for (const Case& c : std::vector<Case>{
             {LogType::Log, "at A()", "[2026-03-04T05:06:09Z] Log: m\nStackTrace: at A()\n"},
             {LogType::Exception, "at B()", "[2026-03-04T05:06:09Z] Exception: m\nStackTrace: at B()\n"},
             {LogType::Log, "", "[2026-03-04T05:06:09Z] Log: m\n"},
             {LogType::Warning, "at C()", "[2026-03-04T05:06:09Z] Warning: m\n"},
             {LogType::Error, "at D()", "[2026-03-04T05:06:09Z] Error: m\n"},
             {LogType::Assert, "at E()", "[2026-03-04T05:06:09Z] Assert: m\n"},
         }) {
        EXPECT_EQ(FileLogger::FormatEntry(At(0), "m", c.trace, c.type), c.want);
    }
}

TEST(FileLoggerFormat, APathWithoutExtensionIsRefused)
{
    try {
        FileLogger logger({.filePath = "logs/app"});
        FAIL() << "accepted";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "file path must contain an extension");
    }
    EXPECT_EQ(FileLogger({.filePath = "logs/app.log"}).FilePreviousPath(), fs::path("logs/app-prev.log"));
}

TEST_F(FileLoggerTest, AFileOfExactlyMaxSizeStaysOneByteMoreIsMovedAside)
{
    const fs::path path = Folder() / "Logs" / "app.log";
    const fs::path previous = Folder() / "Logs" / "app-prev.log";
    FileLogger logger({.filePath = path.string(), .maxSize = 100});
    logger.Initialize();
    ASSERT_TRUE(fs::is_directory(path.parent_path()));

    WriteBytes(path, 100);
    // 100 > 100 is false, so the entry lands behind the old bytes. The file is now over its limit,
    // but nothing is moved before another call to Log.
    logger.Log("kept", "", LogType::Log);
    EXPECT_FALSE(fs::exists(previous));
    EXPECT_EQ(Read(path).substr(0, 100), std::string(100, 'x'));

    // One byte over the limit: 101 > 100 moves the file aside, and the entry starts a new one.
    WriteBytes(path, 101);
    logger.Log("first", "", LogType::Warning);
    EXPECT_EQ(Read(previous), std::string(101, 'x'));
    const std::string fresh = Read(path);
    EXPECT_EQ(fresh.front(), '[');
    // The first line break ends the entry and the second makes the blank line that separates it
    // from the next.
    EXPECT_NE(fresh.find("] Warning: first\n\n"), std::string::npos);
    // The filler letter tells old content from new, so the message logged here must not contain an
    // `x` itself.
    EXPECT_EQ(fresh.find('x'), std::string::npos);

    // A second rotation replaces the earlier previous file: two files at most.
    WriteBytes(path, 150);
    logger.Log("second", "", LogType::Log);
    EXPECT_EQ(Read(previous), std::string(150, 'x'));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path.parent_path())) {
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST_F(FileLoggerTest, AnUnwritableFileLosesTheEntryAndTellsTheStandardErrorOnce)
{
    const fs::path folderAsFile = Folder() / "blocked.log";
    // A directory in the file's place makes the append fail even for a privileged user, whom
    // missing permissions would not stop.
    fs::create_directories(folderAsFile);
    FileLogger logger({.filePath = folderAsFile.string()});
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(logger.Log("lost", "", LogType::Log));
    // The failure flag is still set from the first loss, so this one is silent; the exact
    // comparison below would catch a repeated line.
    EXPECT_NO_THROW(logger.Log("lost too", "", LogType::Log));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "zovudedu: the log file cannot be written, entries are lost: Could not append to " +
                        folderAsFile.string() + ": Is a directory\n");
}

TEST_F(FileLoggerTest, TheFileAndItsFolderAreTheOwnersOnly)
{
    const fs::path path = Folder() / "Logs" / "deep" / "app.log";
    FileLogger logger({.filePath = path.string()});
    logger.Log("private", "", LogType::Log);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms::owner_all);
    // The intermediate folder is checked too, because the set-up has to create both levels and
    // neither may be open to others.
    EXPECT_EQ(fs::status(Folder() / "Logs").permissions(), fs::perms::owner_all);
}

TEST_F(FileLoggerTest, DeferredMessagesFollowTheOnesOfTheWaitingFrame)
{
    Platform::Testing::TestLoop loop;
    const fs::path path = Folder() / "Logs" / "debugger.log";
    auto file = std::make_shared<FileLogger>(FileLogger::Settings{.filePath = path.string()});
    // The extra frame is on by default, so setting `defer` alone makes the replay wait for a frame
    // after Initialize.
    auto hook = std::make_shared<ApplicationLogger>(std::vector<std::shared_ptr<ILogAppender>>{file},
                                                    ApplicationLogger::Settings{.defer = true});
    Platform::Core::Log("early one");
    Platform::Core::LogError("early two");
    // A deferring hook does not call its appenders at all, so not even the file logger's own first
    // line has been written.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(hook->Buffered(), 2u);

    hook->Initialize();
    // Deferral has already ended, so this warning goes directly to the file while the two early
    // messages still wait for their frame.
    Platform::Core::LogWarning("waiting frame");
    loop.Step(0.02);
    loop.Step(0.02);
    hook->Dispose();
    Platform::Core::Log("after dispose");

    const std::string text = Read(path);
    const auto folderLine = text.find("Log: Initialize filelogger in : " + path.parent_path().string());
    const auto waiting = text.find("Warning: waiting frame");
    const auto one = text.find("Log: early one");
    const auto two = text.find("Error: early two");
    ASSERT_NE(folderLine, std::string::npos) << text;
    ASSERT_NE(two, std::string::npos) << text;
    // The warning is the first message to reach the file logger and so triggers its set-up, whose
    // own line comes back through the hook and is written before the warning. The replayed
    // messages follow in arrival order.
    EXPECT_LT(folderLine, waiting);
    EXPECT_LT(waiting, one);
    EXPECT_LT(one, two);
    EXPECT_EQ(text.find("after dispose"), std::string::npos);
}

TEST_F(FileLoggerTest, WithoutDeferralEveryAppenderGetsTheMessageInOrder)
{
    struct Recorder : ILogAppender {
        // Not owned, and to be set before the first message arrives. The vector is declared ahead
        // of the hook and so outlives the subscription.
        std::vector<std::string>* out;
        std::string tag;
        void Log(const std::string& message, const std::string& trace, LogType type) override
        {
            out->push_back(tag + message + "|" + trace + "|" + std::to_string(static_cast<int>(type)));
        }
    };
    std::vector<std::string> seen;
    auto a = std::make_shared<Recorder>();
    a->out = &seen;
    a->tag = "a:";
    auto b = std::make_shared<Recorder>();
    b->out = &seen;
    b->tag = "b:";
    auto hook = std::make_shared<ApplicationLogger>(std::vector<std::shared_ptr<ILogAppender>>{a, b},
                                                    ApplicationLogger::Settings{});
    Platform::Core::LogHub::Write(LogType::Exception, "boom", "trace");
    // The 4 is the numeric value of LogType::Exception, so renumbering that enum would break this
    // check.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:boom|trace|4", "b:boom|trace|4"}));
}

} // namespace
