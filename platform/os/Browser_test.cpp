/*
 * Checks the address filter, the record file and the escaping of Browser. The fixture's opener
 * collects addresses in opened and answers true, so a test sees what passed the filter and no real
 * browser starts. TearDown resets the state Browser shares across the process, since a scheme or
 * record file left behind would carry over into the next test.
 */
#include "platform/os/Browser.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Platform::Os {
namespace {

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Browser::SetOpenerForTesting([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Core::LogHub::SetConsoleEcho(false);
    }
    void TearDown() override
    {
        // The opener captures this, so it has to be dropped before the fixture is destroyed.
        Browser::ResetForTesting();
        Core::LogHub::SetConsoleEcho(true);
    }
    std::vector<std::string> opened;
};

TEST_F(BrowserTest, WebAddressesAreHandedOn)
{
    EXPECT_TRUE(Browser::OpenUrl("https://example.org/a?b=c"));
    // Passes because the scheme is lowered before the lookup.
    EXPECT_TRUE(Browser::OpenUrl("HTTP://example.org"));
    EXPECT_TRUE(Browser::OpenUrl("mailto:someone@example.org"));
    EXPECT_TRUE(Browser::OpenUrl("market://details?id=org.example.game"));
    EXPECT_TRUE(Browser::OpenUrl("itms-apps://itunes.example.org/app/id1"));
    EXPECT_TRUE(Browser::OpenUrl("sms:?body=Hello%20there"));
    EXPECT_EQ(opened.size(), 6u);
}

TEST_F(BrowserTest, OtherSchemesAndControlCharactersAreRefused)
{
    // The reasons differ: "", "example.org" and "sms" have no colon, "https:" has nothing after
    // it, one holds a newline, and the rest have unknown schemes.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "example.org", "ftp://x",
                            "https:", "data:text/html,x", "https://example.org/\nsecond line",
                            // The short-message scheme by its name only, nothing that starts like it.
                            "smsto:123", "sm:123", "sms"}) {
        EXPECT_FALSE(Browser::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(opened.empty());
    // Given in upper case yet matching "ftp", as AllowScheme stores the lowered name.
    Browser::AllowScheme("FTP");
    EXPECT_TRUE(Browser::OpenUrl("ftp://x"));
}

TEST_F(BrowserTest, AResetForgetsAllowedSchemes)
{
    Browser::AllowScheme("ftp");
    Browser::ResetForTesting();
    EXPECT_FALSE(Browser::IsOpenable("ftp://x")) << "the next test starts with the known schemes only";
    EXPECT_TRUE(Browser::IsOpenable("https://example.org"));
}

TEST_F(BrowserTest, TheStandInRecordsWhatPassesTheFilterOneALine)
{
    // The opener takes precedence over the file in OpenUrl, so the fixture's must go before
    // anything is recorded.
    Browser::SetOpenerForTesting(nullptr);
    const auto file = std::filesystem::temp_directory_path() / "zov-browser-record.txt";
    // Recording appends, so a file left by an earlier run would break the exact comparison below.
    std::filesystem::remove(file);
    Browser::RecordInsteadOfOpening(file.string());
    EXPECT_TRUE(Browser::OpenUrl("mailto:a@example.org?subject=Hi%20you"));
    EXPECT_FALSE(Browser::OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(Browser::OpenUrl("https://example.org/"));
    // Readable at once, since OpenUrl closes its stream before returning.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "mailto:a@example.org?subject=Hi%20you\nhttps://example.org/\n");
    std::filesystem::remove(file);
}

TEST(BrowserEscape, QueryValues)
{
    EXPECT_EQ(Browser::EscapeDataString(""), "");
    EXPECT_EQ(Browser::EscapeDataString("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(Browser::EscapeDataString("a b&c=d?e/f#g+h%"), "a%20b%26c%3Dd%3Fe%2Ff%23g%2Bh%25");
    EXPECT_EQ(Browser::EscapeDataString("\xC3\xA9t\xC3\xA9"), "%C3%A9t%C3%A9"); // UTF-8 bytes
}

} // namespace
} // namespace Platform::Os
