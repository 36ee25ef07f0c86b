/*
 * Runs the lookups against a small tree of real files in a temporary folder, which is made the
 * only root for each test. SetUp writes the tree and TearDown puts the earlier roots back, because
 * the roots are shared by the whole process.
 */
#include "platform/engine/Resources.h"

#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Platform::Engine;
namespace fs = std::filesystem;

namespace {

struct ResourcesTest : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("zov-res-" + std::to_string(::getpid()));
    // A copy, taken before SetUp replaces the live list.
    std::vector<std::string> saved = Resources::Roots();
    void Write(const std::string& rel, const std::string& text)
    {
        fs::create_directories((root / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next lookup.
        std::ofstream(root / rel) << text;
    }
    void SetUp() override
    {
        Write("LD/Book.json", "{\"book\":1}");
        Write("LD/Level/2.txt", "two");
        Write("LD/Level/1.json", "one");
        Write("LD/Level/notes.md", "not a text asset");
        Resources::SetRoots({root.string()});
    }
    void TearDown() override
    {
        Resources::SetRoots(saved);
        fs::remove_all(root);
    }
};

} // namespace

TEST_F(ResourcesTest, TextByPathWithoutExtension)
{
    auto book = Resources::LoadText("LD/Book");
    ASSERT_TRUE(book.has_value());
    EXPECT_EQ(book->text, "{\"book\":1}");
    EXPECT_EQ(book->name, "Book");
}

TEST_F(ResourcesTest, AllTextUnderAFolderSortedByName)
{
    auto all = Resources::LoadAllText("LD/Level");
    // Two, not three: the .md file has no text extension. "2" was written before "1", so the order
    // below comes from the sort.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "1");
    EXPECT_EQ(all[1].path, "LD/Level/2");
    EXPECT_TRUE(Resources::LoadAllText("LD/None").empty());
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNothingAndALogLine)
{
    Platform::Testing::LogCapture log;
    EXPECT_FALSE(Resources::LoadText("LD/Missing").has_value());
    EXPECT_TRUE(log.Contains("LD/Missing"));
    EXPECT_FALSE(Resources::LoadText("../etc/passwd").has_value());
    EXPECT_FALSE(Resources::FindFile("/etc/passwd", AssetKind::Any).has_value());
}

TEST_F(ResourcesTest, OnlyPathsInsideTheRootAreLookedUp)
{
    // "LD/Book.json" exists: found however the separators are written.
    for (const std::string path : {"LD/Book", "LD//Book", "./LD/Book", "LD/./Book"}) {
        // Empty and "." parts are accepted; the file system resolves them.
        EXPECT_TRUE(Resources::FindFile(path, AssetKind::Text).has_value()) << path;
    }
    // Dots inside a name are not a ".." part.
    Write("LD/..x.json", "dots");
    Write("LD/x...json", "dots");
    EXPECT_TRUE(Resources::FindFile("LD/..x", AssetKind::Text).has_value());
    EXPECT_TRUE(Resources::FindFile("LD/x..", AssetKind::Text).has_value());
    // A ".." part anywhere, or an absolute path, is refused even when the file
    // it names exists.
    const std::vector<std::string> outside{"..",
                                           "../LD/Book",
                                           "LD/..",
                                           "LD/Level/../Book",
                                           "LD/Level/../../x",
                                           "/" + root.string() + "/LD/Book",
                                           root.string() + "/LD/Book"};
    // "LD/Level/../Book" would lead back to a file inside the root, but it is refused too: parts
    // are compared, not resolved.
    for (const std::string& path : outside) {
        EXPECT_FALSE(Resources::FindFile(path, AssetKind::Text).has_value()) << path;
    }
}
