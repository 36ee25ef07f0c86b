/*
 * Pins the exact text of log lines, the level filter, the split of ticks and the choice of
 * appender. The fixture fixes the clock so that whole lines can be compared, and gathers them in a
 * sink held in memory. The tests of TimeTicker use no fixture, so one of them can read the real
 * clock.
 */
#include "game/foundation/logging/Logger.h"

#include "game/foundation/logging/LogManager.h"
#include "game/foundation/logging/TimeTicker.h"
#include "game/testing/GameState.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Logging {
namespace {

class Collect final : public Appender {
public:
    void Log(const std::string& message) override { lines.push_back(message); }
    std::vector<std::string> lines;
};

class LoggerTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // 1,234 s, 5 ms and some sub-millisecond ticks after the start.
        TimeTicker::SetTicksSourceForTesting([] { return std::int64_t{1234} * 10000000 + 5 * 10000 + 1234; });
    }
    void TearDown() override
    {
        // The clock source and EngineLogging are static and outlive the fixture. Without these
        // resets, the fixed time and the console setting would leak into later tests.
        TimeTicker::SetTicksSourceForTesting(nullptr);
        LogManager::EngineLogging = true;
        GameStateTest::TearDown();
    }
    std::shared_ptr<Collect> sink = std::make_shared<Collect>();
};

TEST_F(LoggerTest, ErrorLineLayout)
{
    // The Debug call below has to leave no trace: it is under the Error threshold, so one line is
    // expected from two calls.
    const Logger logger(sink, "ScBase", LogLevel::Error);
    logger.Error("Failure to load level: {0}", "ScTower");
    logger.Debug("Loading scene: {0}", "ScTower");
    ASSERT_EQ(sink->lines.size(), 1u);
    // Milliseconds without leading zeros.
    EXPECT_EQ(sink->lines[0], "1234.5\tERROR:\tScBase: Failure to load level: ScTower");
}

TEST_F(LoggerTest, LevelsFilterTheCalls)
{
    struct Case {
        LogLevel level;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {LogLevel::Debug, {"DEBUG", "INFO", "WARN", "ERROR"}},
        {LogLevel::Info, {"INFO", "WARN", "ERROR"}},
        {LogLevel::Warning, {"WARN", "ERROR"}},
        {LogLevel::Error, {"ERROR"}},
        {LogLevel::None, {}},
    };
    // Each case gets its own sink, so the lines of one threshold cannot count towards the next.
    for (const Case& c : cases) {
        auto s = std::make_shared<Collect>();
        const Logger logger(s, "L", c.level);
        logger.Debug("d");
        logger.Info("i");
        logger.Warn("w");
        logger.Error("e");
        std::vector<std::string> levels;
        for (const std::string& line : s->lines) {
            const auto tab = line.find('\t');
            // Cuts out the level between the tab and the next colon. In "1234.5\tDEBUG:\tL: d" the
            // tab is at 6 and the colon at 12, so 5 characters from position 7 give "DEBUG".
            levels.push_back(line.substr(tab + 1, line.find(':', tab) - tab - 1));
        }
        EXPECT_EQ(levels, c.written) << static_cast<int>(c.level);
    }
}

TEST_F(LoggerTest, SetLevelAndFormattedArguments)
{
    Logger logger(sink, "Fx", LogLevel::Error);
    // Dropped, since Info is below Error. The same call after SetLevel is the first line in the
    // sink.
    logger.Info("{0} x {1:F1}", 3, 2.25);
    logger.SetLevel(LogLevel::Info);
    logger.Info("{0} x {1:F1}", 3, 2.25);
    logger.Warn("missing {1}", "only one");
    ASSERT_EQ(sink->lines.size(), 2u);
    // 2.25 is exact in binary, so F1 meets a true tie here; the expected 2.3 fixes rounding away
    // from zero.
    EXPECT_EQ(sink->lines[0], "1234.5\tINFO:\tFx: 3 x 2.3");
    EXPECT_EQ(sink->lines[1], "1234.5\tWARN:\tFx: missing {1}");
}

TEST(TimeTicker, SplitsTicksIntoSecondsAndMilliseconds)
{
    struct Case {
        std::int64_t ticks, seconds, millis;
    };
    // The values sit on the edges: 9999 ticks are still 0 ms because division truncates, 10000
    // make the first millisecond, and 129990000 give 12 s and 999 ms.
    const Case cases[] = {{0, 0, 0}, {9999, 0, 0}, {10000, 0, 1}, {10000000, 1, 0}, {129990000, 12, 999}};
    for (const Case& c : cases) {
        const TimeTicker::Ticks t(c.ticks);
        EXPECT_EQ(t.seconds, c.seconds) << c.ticks;
        EXPECT_EQ(t.millis, c.millis) << c.ticks;
    }
}

TEST(TimeTicker, CountsLocalTimeNotUniversalTime)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::int64_t seconds = TimeTicker::Now().seconds;
    const std::int64_t expected = static_cast<std::int64_t>(now) + local.tm_gmtoff;
    // The two clock reads happen at slightly different moments, hence a tolerance of 2 seconds
    // instead of equality.
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(expected), 2.0);
}

TEST_F(LoggerTest, ManagerChoosesTheAppenderWhenTheLoggerIsMade)
{
    Platform::Testing::LogCapture engineLog;
    const Logger viaEngine = LogManager::getLogger("ScTower", LogLevel::Info);
    // Switched after viaEngine exists: its line must still reach the engine's log, while
    // viaConsole, made afterwards, writes to standard output.
    LogManager::EngineLogging = false;
    const Logger viaConsole = LogManager::getLogger("Console", LogLevel::Info);
    EXPECT_EQ(viaEngine.Name(), "ScTower");

    viaEngine.Info("to the engine");
    EXPECT_TRUE(engineLog.Contains("1234.5\tINFO:\tScTower: to the engine"));

    ::testing::internal::CaptureStdout();
    viaConsole.Info("to standard output");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "1234.5\tINFO:\tConsole: to standard output\n");
    EXPECT_FALSE(engineLog.Contains("to standard output"));
}

} // namespace
} // namespace Mirabon::Zovudedu::Logging
