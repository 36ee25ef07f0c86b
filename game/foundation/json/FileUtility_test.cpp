/*
 * Tests FileUtility against real files: resource records under the testdata folder, and files
 * written into a scratch directory named after the running test. Each test gets a fresh fixture
 * that points the global resource roots at the test data, silences the console and listens to the
 * log, and that puts the roots and the console echo back afterwards. Bulk loads are checked in two
 * ways: the names that come back, in order, and the error lines collected on the side, since a
 * skipped record shows up nowhere else.
 */
#include "game/foundation/json/FileUtility.h"

#include "game/foundation/json/JsonRequest.h"
#include "game/testing/GameState.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/io/IoError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Mirabon::Zovudedu::Json::IJsonSerializable;
using Mirabon::Zovudedu::Json::InvalidCastException;
using Mirabon::Zovudedu::Json::JsonException;
using Mirabon::Zovudedu::Json::JsonObject;
using Mirabon::Zovudedu::Json::JsonRequest;
using Mirabon::Zovudedu::Utilities::FileUtility;

struct Hint {
    std::string m_Name;
    int m_Step = 0;
};

// Rejects a missing object, as the game's record decoders do.
struct HintDecoder : IJsonSerializable<std::shared_ptr<Hint>> {
    // The name is required and the step falls back to 0, so a record such as {"m_Name":"top-a"}
    // decodes while one without a name throws. That gives the tests a failure that comes from the
    // decoder rather than from the reader.
    std::shared_ptr<Hint> Deserialize(const JsonObject* data) override
    {
        if (data == nullptr) {
            throw JsonException("Hint expected");
        }
        const JsonRequest r(*data);
        auto h = std::make_shared<Hint>();
        h->m_Name = *r.RequiredStringField("m_Name");
        h->m_Step = r.OptionalIntField("m_Step", 0);
        return h;
    }
    // The tests decode hints but never write one, so an empty object is enough to satisfy the
    // interface.
    JsonObject GetData() override { return {}; }
};

// Keeps the order of the records, so one comparison checks both which files loaded and in what
// sequence.
std::vector<std::string> Names(const std::vector<std::shared_ptr<Hint>>& hints)
{
    std::vector<std::string> names;
    for (const auto& h : hints) {
        names.push_back(h->m_Name);
    }
    return names;
}

class FileUtilityTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so its state surrounds everything
        // this class changes.
        GameStateTest::SetUp();
        const char* home = std::getenv("ZOVUDEDU_DATA_DIR");
        const fs::path base = home ? fs::path(home) : fs::temp_directory_path();
        // The test's own name keeps tests that run at the same time under one base directory out
        // of each other's files.
        m_Dir = base / ("fileutility-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An aborted run never reaches TearDown; its leftovers would add records to the directory
        // listings and shift the logged positions.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);

        const char* testdata = std::getenv("ZOVUDEDU_TESTDATA");
        const fs::path here = testdata ? fs::path(testdata) / "json" : fs::path(__FILE__).parent_path();
        // The roots are global to the process, so the old list is kept for TearDown to put back.
        m_SavedRoots = Platform::Engine::Resources::Roots();
        Platform::Engine::Resources::SetRoots({(here / "testdata").string()});
        Platform::Engine::Resources::SetLogMisses(false);

        m_Echo = Platform::Core::LogHub::ConsoleEcho();
        Platform::Core::LogHub::SetConsoleEcho(false);
        // The listener captures this fixture, so it has to be removed before the fixture dies;
        // m_Token exists for that.
        m_Token = Platform::Core::LogHub::OnMessage().Add(
            [this](const std::string& m, const std::string&, Platform::Core::LogType type) {
                // Keeps the "erreur dans le fichier" lines and drops the warning or exception
                // message that names the file, so m_Errors holds one entry for each skipped file.
                if (type == Platform::Core::LogType::Error) {
                    m_Errors.push_back(m);
                }
            });
    }

    void TearDown() override
    {
        Platform::Core::LogHub::OnMessage().Remove(m_Token);
        Platform::Core::LogHub::SetConsoleEcho(m_Echo);
        Platform::Engine::Resources::SetRoots(m_SavedRoots);
        Platform::Engine::Resources::SetLogMisses(true);
        fs::remove_all(m_Dir);
        GameStateTest::TearDown();
    }

    void Write(const fs::path& relative, const std::string& bytes)
    {
        fs::create_directories((m_Dir / relative).parent_path());
        // Binary mode keeps byte-order marks, NUL bytes and line ends exactly as given. The
        // temporary stream closes at the end of the statement, so the file is complete before a
        // test reads it.
        std::ofstream(m_Dir / relative, std::ios::binary) << bytes;
    }

    std::string P(const std::string& relative) const { return (m_Dir / relative).string(); }

    fs::path m_Dir;
    std::vector<std::string> m_SavedRoots;
    // Grows over the whole test and is not cleared between loads, so a check on it covers every
    // load made so far.
    std::vector<std::string> m_Errors;
    Platform::Core::EventToken m_Token = 0;
    bool m_Echo = true;
    HintDecoder m_Decoder;
};

TEST_F(FileUtilityTest, LoadJsonFromResourceAndFile)
{
    EXPECT_EQ(FileUtility::LoadJson(m_Decoder, "LD/Good/Hint1", true)->m_Name, "first");
    EXPECT_EQ(FileUtility::LoadJson(m_Decoder, "LD/Good/Hint2", true)->m_Step, 2);

    Write("h.txt", R"({"m_Name":"file","m_Step":7})");
    EXPECT_EQ(FileUtility::LoadJson(m_Decoder, P("h.txt"), false)->m_Step, 7);

    EXPECT_THROW(FileUtility::LoadJson(m_Decoder, "LD/Missing", true), Platform::Io::IoError);
    EXPECT_THROW(FileUtility::LoadJson(m_Decoder, P("missing.txt"), false), Platform::Io::IoError);
    EXPECT_THROW(FileUtility::LoadJson(m_Decoder, "LD/List", true), InvalidCastException);
    // Malformed text reaches the decoder as null, which refuses it.
    Write("bad.txt", R"({"m_Name":)");
    EXPECT_THROW(FileUtility::LoadJson(m_Decoder, P("bad.txt"), false), JsonException);
}

TEST_F(FileUtilityTest, ResourceFolderSkipsBadFilesAndLogsTheirPosition)
{
    EXPECT_EQ(Names(FileUtility::LoadJsonDirectory(m_Decoder, "LD/Good", true)),
              (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(m_Errors.empty());

    // B is a list, C malformed, D lacks its name, F has a malformed number.
    EXPECT_EQ(Names(FileUtility::LoadJsonDirectory(m_Decoder, "LD/OneBad", true)),
              (std::vector<std::string>{"a", "e"}));
    // Positions count from 0 over all files, bad ones included: A is 0, B 1, C 2, D 3, E 4 and F
    // 5. Skipping B does not renumber the files after it.
    EXPECT_EQ(m_Errors, (std::vector<std::string>{
                            "erreur dans le fichier numero 1 du dossier LD/OneBad",
                            "erreur dans le fichier numero 2 du dossier LD/OneBad",
                            "erreur dans le fichier numero 3 du dossier LD/OneBad",
                            "erreur dans le fichier numero 5 du dossier LD/OneBad",
                        }));

    // A folder that is empty or does not exist gives an empty list, whereas LoadJson throws for a
    // missing record.
    EXPECT_TRUE(FileUtility::LoadJsonDirectory(m_Decoder, "LD/Empty", true).empty());
    EXPECT_TRUE(FileUtility::LoadJsonDirectory(m_Decoder, "LD/Nowhere", true).empty());
}

TEST_F(FileUtilityTest, DirectoryTreeTopFilesFirstThenSubdirectories)
{
    // b is written before a, so the expected order can only come from sorting by name, not from
    // creation order.
    Write("b.txt", R"({"m_Name":"top-b"})");
    Write("a.txt", R"({"m_Name":"top-a"})");
    Write("skip.json", R"({"m_Name":"not a txt"})");
    Write("a-sub/z.txt", R"({"m_Name":"sub-z"})");
    Write("a-sub/deeper/y.txt", R"({"m_Name":"deeper-y"})");
    Write("a-sub/x.txt", R"([1])");
    Write("b-sub/w.txt", R"({"m_Name":"sub2-w"})");
    Write("b-sub/notes.txt.bak", R"({"m_Name":"not a txt either"})");
    // The walk visits a.txt, b.txt, a-sub/x.txt, a-sub/z.txt, a-sub/deeper/y.txt and b-sub/w.txt.
    // The list in x.txt is skipped, and the .json and .bak files do not match the pattern, so they
    // take no position either.
    EXPECT_EQ(Names(FileUtility::LoadJsonDirectory(m_Decoder, m_Dir.string(), false)),
              (std::vector<std::string>{"top-a", "top-b", "sub-z", "deeper-y", "sub2-w"}));
    // x.txt is third in the listing (top-a, top-b, then a-sub's own files x, z).
    EXPECT_EQ(m_Errors, (std::vector<std::string>{"erreur dans le fichier numero 2 du dossier " + m_Dir.string()}));

    EXPECT_TRUE(FileUtility::LoadJsonDirectory(m_Decoder, P("nowhere"), false).empty());
}

TEST_F(FileUtilityTest, DirectoryWalkStaysInsideTheTreeAndReadsEachFolderOnce)
{
    Write("level.txt", R"({"m_Name":"inside"})");
    Write("sub/deep.txt", R"({"m_Name":"deep"})");
    // A sibling of the scratch directory, which TearDown does not remove; the test deletes it
    // itself at the end and clears any leftover before use.
    const fs::path outside = m_Dir.parent_path() / (m_Dir.filename().string() + "-outside");
    fs::remove_all(outside);
    fs::create_directories(outside);
    std::ofstream(outside / "stranger.txt") << R"({"m_Name":"outside"})";
    fs::create_directory_symlink(m_Dir, m_Dir / "sub" / "loop");        // back to the top
    fs::create_directory_symlink(m_Dir / "sub", m_Dir / "sub-again");   // a second way in
    fs::create_directory_symlink(outside, m_Dir / "away");              // out of the tree
    fs::create_symlink(outside / "stranger.txt", m_Dir / "linked.txt"); // a file out of it
    // "deep" must appear once although sub, sub-again and loop/sub all lead to the same file, and
    // "outside" must not appear through either the directory link or the file link.
    EXPECT_EQ(Names(FileUtility::LoadJsonDirectory(m_Decoder, m_Dir.string(), false)),
              (std::vector<std::string>{"inside", "deep"}));
    fs::remove_all(outside);
}

TEST_F(FileUtilityTest, ABadFileIsNamedInTheLog)
{
    Write("a.txt", R"({"m_Name":"good"})");
    // 1e999 is above the largest double, about 1.8e308, so this file fails with an exception,
    // while the list in c.txt fails the object check. The two are logged by different branches,
    // and both must name the file.
    Write("b.txt", R"({"m_Name": 1e999})");
    Write("c.txt", R"([1])");
    std::vector<std::string> lines;
    // A second listener that takes every log type, because the lines with the file name are not of
    // type Error. It refers to a local vector and is removed before that goes out of scope.
    const auto token = Platform::Core::LogHub::OnMessage().Add(
        [&](const std::string& m, const std::string&, Platform::Core::LogType) { lines.push_back(m); });
    EXPECT_EQ(Names(FileUtility::LoadJsonDirectory(m_Decoder, m_Dir.string(), false)),
              (std::vector<std::string>{"good"}));
    Platform::Core::LogHub::OnMessage().Remove(token);
    // Matches at the start of a line only, with the full path and the colon, so a path quoted
    // later in some message does not count.
    auto named = [&](const std::string& file) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(P(file) + ": ", 0) == 0; });
    };
    EXPECT_TRUE(named("b.txt"));
    EXPECT_TRUE(named("c.txt"));
    EXPECT_FALSE(named("a.txt"));
}

TEST_F(FileUtilityTest, SavedTextReadsBackTheSame)
{
    // A two-byte and a four-byte character, a tab and both kinds of line end: any re-encoding or
    // newline translation on the way would change the text.
    const std::string text = "{\n\t\"m_Name\":\"caf\xC3\xA9\"\n}\r\n\xF0\x9F\x98\x80";
    FileUtility::SaveTxtInFile(text, P("saved.txt"));
    EXPECT_EQ(FileUtility::LoadFileInTxt(P("saved.txt")), text);

    // Saving again replaces the whole file and leaves no temporary file beside it.
    FileUtility::SaveTxtInFile("short", P("saved.txt"));
    EXPECT_EQ(FileUtility::LoadFileInTxt(P("saved.txt")), "short");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir), fs::directory_iterator()), 1);

    EXPECT_THROW(FileUtility::SaveTxtInFile("x", P("no-folder/saved.txt")), Platform::Io::IoError);
    EXPECT_THROW(FileUtility::LoadFileInTxt(P("missing.txt")), Platform::Io::IoError);
}

TEST_F(FileUtilityTest, ByteOrderMarksChooseTheEncoding)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Inputs with NUL bytes give their length, or the string would end at the first NUL. The pair
    // D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The UTF-32 little-endian mark FF
    // FE 00 00 begins with the UTF-16 mark FF FE, so the longer one has to be recognised first.
    const Case cases[] = {
        {"plain \xC3\xA9", "plain \xC3\xA9"},
        {"\xEF\xBB\xBF{}", "{}"},
        {std::string("\xFF\xFE{\0\xE9\0", 6), "{\xC3\xA9"},
        {std::string("\xFE\xFF\0{\0\xE9", 6), "{\xC3\xA9"},
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"}, // a surrogate pair
        {std::string("\xFF\xFE\0\0{\0\0\0", 8), "{"},
        {std::string("\0\0\xFE\xFF\0\0\0{", 8), "{"},
        {std::string("\xFF\xFE{\0\x01", 5), "{\xEF\xBF\xBD"}, // an odd byte left over
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "bom" + std::to_string(n++) + ".txt";
        Write(name, c.bytes);
        EXPECT_EQ(FileUtility::LoadFileInTxt(P(name)), c.text) << name;
    }
}

TEST_F(FileUtilityTest, Directories)
{
    EXPECT_TRUE(FileUtility::CreateDirectory(P("one/two")));
    EXPECT_TRUE(fs::is_directory(m_Dir / "one" / "two"));
    Write("one/two/f.txt", "x");
    EXPECT_TRUE(FileUtility::CreateDirectory(P("one/two"))); // already there: nothing changes
    EXPECT_TRUE(fs::exists(m_Dir / "one" / "two" / "f.txt"));

    EXPECT_TRUE(FileUtility::DestroyDirectory(P("one")));
    EXPECT_FALSE(fs::exists(m_Dir / "one"));
    EXPECT_FALSE(FileUtility::DestroyDirectory(P("one")));
    Write("file.txt", "x");
    // A plain file is not a directory: the call reports false and leaves it in place.
    EXPECT_FALSE(FileUtility::DestroyDirectory(P("file.txt")));
    EXPECT_TRUE(fs::exists(m_Dir / "file.txt"));

    FileUtility::DestroyAsset("LD/Good/Hint1");
    // The resource must still be found after DestroyAsset.
    EXPECT_NE(Platform::Engine::Resources::FindFile("LD/Good/Hint1", Platform::Engine::AssetKind::Text), std::nullopt);
}

} // namespace
