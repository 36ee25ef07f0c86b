/*
 * Checks the script parser on text held in memory, both the events it yields and the messages it
 * refuses bad lines with, and then the reading of a real file. No events are played here, so a
 * wait or a focus change is just data. The tables of refused lines compare the start of each
 * message, which pins the line number and the reason but leaves the rest of the wording free.
 */
#include "platform/input/InputScriptFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Platform::Input {
namespace {

using Core::Vector2;

// A file path of this test's own in the tests' data folder.
std::filesystem::path Scratch(const char* name)
{
    // The folder comes from the environment if it is set, else from the system's temporary folder.
    // The name keeps one test's file apart from another's.
    const char* base = std::getenv("ZOVUDEDU_DATA_DIR");
    const std::filesystem::path folder =
        (base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / name;
    std::filesystem::create_directories(folder);
    return folder / "input.txt";
}

TEST(InputScriptFile, ReadsEveryKindWithCommentsAndBlankLines)
{
    // Mixes the line forms the parser must take: a carriage return before the newline, leading
    // spaces, a tab between words, a comment after the values and a last line without a newline.
    // The comment and the blank line give no event, so six lines make four.
    const auto events = ParseInputScript("# a drag, then the back key\n"
                                         "\n"
                                         "3 down 412 384.5\r\n"
                                         "  3\tmove -1.25 0   # same frame, line order\n"
                                         "9 up 612 384\n"
                                         "9 key Escape");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].frame, 3);
    EXPECT_EQ(events[0].kind, ScriptedEvent::Kind::Down);
    // 384.5 and -1.25 have exact float values, so comparing for equality is sound.
    EXPECT_EQ(events[0].position, Vector2(412.0f, 384.5f));
    EXPECT_EQ(events[1].kind, ScriptedEvent::Kind::Move);
    EXPECT_EQ(events[1].position, Vector2(-1.25f, 0.0f));
    EXPECT_EQ(events[2].kind, ScriptedEvent::Kind::Up);
    EXPECT_EQ(events[3].kind, ScriptedEvent::Kind::Key);
    EXPECT_EQ(events[3].key, KeyCode::Escape);
    EXPECT_TRUE(ParseInputScript("").empty());
}

TEST(InputScriptFile, ATextLineKeepsEverythingInsideItsQuotes)
{
    // In the first table text is what must be typed; in the second it is how the error message
    // must begin.
    struct Case {
        const char* line;
        const char* text;
    };
    // The C++ literals add a layer of escapes of their own: three backslashes and a quote here are
    // one backslash and a quote in the script, which stand for a plain quote. The last case checks
    // that the two bytes of a UTF-8 letter pass through unchanged.
    const Case cases[] = {
        {"4 text \"  Ann   Lee \"", "  Ann   Lee "},   {"4 text \"#1 \\\"best\\\"\" # a comment", "#1 \"best\""},
        {"4 text \"back\\\\slash\"\r", "back\\slash"}, {"4\ttext \"\"", ""},
        {"4 text \"Zo\xC3\xA9\"", "Zo\xC3\xA9"},
    };
    for (const Case& c : cases) {
        const auto events = ParseInputScript(c.line);
        ASSERT_EQ(events.size(), 1u) << c.line;
        EXPECT_EQ(events[0].kind, ScriptedEvent::Kind::Text) << c.line;
        EXPECT_EQ(events[0].text, c.text) << c.line;
    }
    // The first two lines share a message but fail differently: one has a third word, the other
    // has the right number of words but no quote.
    const Case refused[] = {
        {"4 text Ann", "line 1: 'text' takes a text in double quotes"},
        {"4 text", "line 1: 'text' takes a text in double quotes"},
        {"4 text \"Ann", "line 1: the text has no closing quote"},
        {"4 text \"A\\n\"", "line 1: only"},
        {"4 text \"Ann\" Lee", "line 1: nothing may follow the text but a comment"},
    };
    for (const Case& c : refused) {
        try {
            ParseInputScript(c.line);
            // Reached when the parser did not throw. ADD_FAILURE does not leave the test, so the
            // other lines are still tried.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const InputScriptFileError& e) {
            // rfind with position 0 can match only at the start, so a result of 0 means "begins
            // with".
            EXPECT_EQ(std::string(e.what()).rfind(c.text, 0), 0u) << c.line << " -> " << e.what();
        }
    }
}

TEST(InputScriptFile, ReadsFocusChangesAndRealTimeWaits)
{
    // The path after "until" is stored and not looked up, so the file need not exist. A wait of 0
    // seconds is valid and leaves only the file to wait for.
    const auto events = ParseInputScript("200 focus lost\n"
                                         "200 wait 6.5   # away\n"
                                         "201 wait 0 until /tmp/gate-file\n"
                                         "201 focus gained\n");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, ScriptedEvent::Kind::Focus);
    EXPECT_FALSE(events[0].focused);
    EXPECT_EQ(events[1].kind, ScriptedEvent::Kind::Wait);
    EXPECT_EQ(events[1].seconds, 6.5);
    EXPECT_EQ(events[1].text, "") << "no file to wait for";
    EXPECT_EQ(events[2].frame, 201);
    EXPECT_EQ(events[2].seconds, 0.0);
    EXPECT_EQ(events[2].text, "/tmp/gate-file");
    EXPECT_TRUE(events[3].focused);
}

TEST(InputScriptFile, RefusesMalformedLinesNamingTheLine)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"0 down 1 1", "line 1: the frame must be a whole number from 1 to"},
        {"-3 down 1 1", "line 1: the frame must be"},
        {"2.5 move 1 1", "line 1: the frame must be"},
        {"100001 move 1 1", "line 1: the frame must be"},
        {"x move 1 1", "line 1: the frame must be"},
        {"5 move 1 1\n4 move 1 1", "line 2: frame 4 comes after frame 5"},
        {"1 down 1", "line 1: 'down' takes X and Y"},
        {"1 up 1 2 3", "line 1: 'up' takes X and Y"},
        {"1 move 1 nan", "line 1: a position needs two numbers, got 'nan'"},
        {"1 move 1e40 1", "line 1: a position needs two numbers"},
        {"1 move 1,5 2", "line 1: a position needs two numbers, got '1,5'"},
        {"1 key", "line 1: 'key' takes one key name"},
        {"1 key Esc", "line 1: unknown key 'Esc'"},
        {"1 key None", "line 1: unknown key 'None'"},
        {"1 key A B", "line 1: 'key' takes one key name"},
        {"\n\n1 tap 3 4", "line 3: unknown event 'tap' (down, move, up, key, text, focus or wait)"},
        {"1 focus", "line 1: 'focus' takes 'lost' or 'gained'"},
        {"1 focus off", "line 1: 'focus' takes 'lost' or 'gained'"},
        {"1 focus lost now", "line 1: 'focus' takes 'lost' or 'gained'"},
        {"1 wait", "line 1: 'wait' takes SECONDS, or SECONDS until PATH"},
        {"1 wait 2 until", "line 1: 'wait' takes SECONDS, or SECONDS until PATH"},
        {"1 wait 2 for /tmp/x", "line 1: 'wait' takes SECONDS, or SECONDS until PATH"},
        {"1 wait -1", "line 1: 'wait' takes a number of seconds from 0 to 600, got '-1'"},
        {"1 wait 601", "line 1: 'wait' takes a number of seconds from 0 to 600"},
        {"1 wait nan", "line 1: 'wait' takes a number of seconds from 0 to 600"},
        {"7", "line 1: expected FRAME KIND"},
    };
    for (const auto& c : cases) {
        try {
            ParseInputScript(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputScriptFileError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.text << " -> " << e.what();
        }
    }
}

TEST(InputScriptFile, ReadsAFileAndRefusesAMissingOne)
{
    const auto file = Scratch("InputScriptFileRead");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // it is read.
    std::ofstream(file) << "2 down 10 20\n3 key A\n";
    const auto events = ReadInputScript(file);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].key, KeyCode::A);
    // Removing the file cleans up and also sets up the next check, which needs the same path to be
    // missing.
    std::filesystem::remove(file);
    EXPECT_THROW(ReadInputScript(file), InputScriptFileError);
}

} // namespace
} // namespace Platform::Input
