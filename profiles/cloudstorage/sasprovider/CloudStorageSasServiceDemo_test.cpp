/*
 * Runs the developer panel's whole sequence against the blob emulator and judges it by its log and
 * by what is left in the store. The fixture configures the panel in its constructor; a test may
 * first change the store through a second client, then calls RunSequence, and only then reads the
 * captured lines. One test follows the path where each step succeeds, the other the path where the
 * blob already exists and the concurrency token stays empty.
 */
#include "profiles/cloudstorage/sasprovider/CloudStorageSasServiceDemo.h"

#include "platform/core/Log.h"
#include "profiles/cloudstorage/sasprovider/SasProviderWithAuthTokenService.h"
#include "profiles/cloudstorage/sasprovider/SasTestFixture.h"

#include <gtest/gtest.h>

namespace Quillet::CloudStorage::Testing {
namespace {

using Platform::Core::LogType;
using SasProvider::Demo::CloudStorageSasServiceDemo;

// The last segment is the picture's name after escaping: "pic one" set in the fixture becomes
// "pic%20one".
constexpr const char* kPath = "com.mirabon.zovudedu/profile1/pic%20one";

// The base fixture is built first, so provider and blob exist when the members here are
// initialised from them.
struct SasPanelTest : EmulatorFixture {
    Platform::Testing::LogCapture log;
    std::shared_ptr<CloudStorageSasServiceDemo> panel = std::make_shared<CloudStorageSasServiceDemo>();
    // The same user's client, outside the panel.
    SasProvider::CloudStorageSasService user{
        std::make_shared<SasProvider::SasProviderWithAuthTokenService>("dev-token", provider.BaseUrl(), 20), blob};

    SasPanelTest()
    {
        // From here the provider expects this token, so the panel and the user client both have to
        // carry "dev-token".
        provider.RequireToken("dev-token");
        panel->token = "dev-token";
        panel->cloudStorageUri = provider.BaseUrl();
        auto picture = Platform::Render::Texture::Create(2, 2);
        picture->SetName("pic one");
        panel->imageToUpload = picture;
    }

    // The log lines from the first "Try", with errors marked.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& entry : log.lines()) {
            // Lines before the first "Try " are dropped; once one line is kept, the non-empty
            // vector lets the later ones through, whatever they start with.
            if (!lines.empty() || entry.message.rfind("Try ", 0) == 0) {
                lines.push_back((entry.type == static_cast<int>(LogType::Error) ? "ERROR " : "") + entry.message);
            }
        }
        return lines;
    }
    void RunSequence()
    {
        // Start only begins the sequence; stepping the loop until its task completes is what makes
        // the log complete for the checks after it.
        panel->Start();
        Finish(loop, panel->Sequence());
    }
    bool Has(const std::string& line) const
    {
        const auto lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(SasPanelTest, TheSequenceCreatesUploadsReadsListsAndDeletesCarryingTheToken)
{
    EXPECT_EQ(panel->ResourcePath(), kPath);
    RunSequence();
    const auto lines = Lines();
    const std::vector<std::string> order = {"Try Create",       "File successfully created.",
                                            "Try Upload",       "File successfully uploaded.",
                                            "Try Download",     "File: 16 bytes",
                                            "Try Get Metadata", "Try List",
                                            "Try Delete"};
    auto at = lines.begin();
    for (const auto& expected : order) {
        // The search resumes from the last match, so the expected lines must come in this order,
        // but other lines, such as the metadata pairs, may stand between them.
        at = std::find(at, lines.end(), expected);
        ASSERT_NE(at, lines.end()) << expected;
    }
    EXPECT_TRUE(Has(std::string("Uploading to: ") + kPath));
    EXPECT_TRUE(Has("additionalprop1 : string1"));
    EXPECT_TRUE(Has("additionalprop6 : string6"));
    EXPECT_TRUE(Has(R"({"Inventory":{}})"));
    for (const auto& line : lines) {
        EXPECT_EQ(line.rfind("ERROR", 0), std::string::npos) << line;
    }
    EXPECT_FALSE(panel->ETagCache.empty());
    // Deleted at the end with the identifier the upload gave.
    try {
        std::rethrow_exception(Error(user.GetMetadata(kPath, nullptr, {})));
    } catch (const CloudStorageBackendException& e) {
        EXPECT_EQ(e.StatusCode, Mirabon::Net::Http::HttpStatusCode::NotFound);
    } catch (...) {
        ADD_FAILURE() << "the resource is still there";
    }
}

TEST_F(SasPanelTest, AfterAFailedCreateTheUploadRunsWithAnEmptyToken)
{
    // The blob exists already: the create is refused.
    Run(user.Create(Creating("there"), kPath, nullptr, {}));

    // The content "there" is 5 bytes, which is why the download below reports 5 and not the
    // picture's 16.
    RunSequence();
    EXPECT_TRUE(Has("Try Upload"));
    EXPECT_FALSE(Has("File successfully created."));
    EXPECT_TRUE(Has("ERROR Identifier can't be null."));
    // Download, metadata and listing go on; the delete without a token ends the sequence.
    EXPECT_TRUE(Has("File: 5 bytes"));
    EXPECT_TRUE(Has("Try List"));
    // The capital letter tells the two refusals apart: "Identifier" comes from the upload, which
    // is survived, and "identifier" from the delete, which must be the last line.
    EXPECT_EQ(Lines().back(), "ERROR identifier can't be null.");
    EXPECT_EQ(panel->ETagCache, "");
}

} // namespace
} // namespace Quillet::CloudStorage::Testing
