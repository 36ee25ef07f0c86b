/*
 * Checks the choice of address by phase, then loads a real asset file from a temporary folder to
 * see which values come from the file and which from the environment.
 */
#include "profiles/cloudstorage/config/CloudStorageConfig.h"

#include "platform/engine/Resources.h"
#include "platform/io/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace Quillet::CloudStorage::Config {
namespace {

// The three addresses differ only in their port, so an answer shows which field it came from.
CloudStorageConfig ThreeAddresses(StagingPhase phase)
{
    CloudStorageConfig config;
    config.stagingPhase = phase;
    config.localUri = "https://127.0.0.1:1/";
    config.developmentUri = "https://127.0.0.1:2/";
    config.productionUri = "https://127.0.0.1:3/";
    return config;
}

TEST(CloudStorageConfig, EachPhaseAnswersItsAddressAndAnyOtherValueTheLocalOne)
{
    // The values 3, -1 and 42 name no phase. Casting them is well defined, because a scoped
    // enumeration has int as its underlying type, and they must fall to the local address.
    const std::pair<int, const char*> cases[] = {
        {0, "https://127.0.0.1:1/"}, {1, "https://127.0.0.1:2/"},  {2, "https://127.0.0.1:3/"},
        {3, "https://127.0.0.1:1/"}, {-1, "https://127.0.0.1:1/"}, {42, "https://127.0.0.1:1/"},
    };
    for (const auto& [phase, expected] : cases) {
        const auto config = ThreeAddresses(static_cast<StagingPhase>(phase));
        EXPECT_EQ(config.Uri(), expected) << phase;
        EXPECT_EQ(config.GetUri(static_cast<StagingPhase>(phase)), expected) << phase;
    }
    // The record's phase does not change what GetUri answers for another.
    EXPECT_EQ(ThreeAddresses(StagingPhase::Production).GetUri(StagingPhase::Development), "https://127.0.0.1:2/");
}

using CloudStorageScriptableConfigTest = Platform::Io::Testing::TestFolder;

TEST_F(CloudStorageScriptableConfigTest, TheAssetGivesAddressesAndTheEnvironmentTheToken)
{
    // The roots are shared by the whole process, so the earlier ones are kept here and put back at
    // the end.
    const auto previousRoots = Platform::Engine::Resources::Roots();
    Platform::Engine::Resources::SetRoots({Folder().string()});
    std::filesystem::create_directories(Folder() / "CloudStorage");
    // A token written into the asset is not read: the asset holds no secret.
    std::ofstream(Folder() / "CloudStorage" / "CloudStorageConfig.json")
        << R"({"config":{"authToken":"in-file","stagingPhase":2,"localUri":"l","developmentUri":"d","productionUri":"p"}})";

    ::unsetenv(CloudStorageScriptableConfig::TokenVariable);
    auto asset = CloudStorageScriptableConfig::Load();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->AuthToken(), "");
    // The file's stagingPhase of 2 is Production, hence "p".
    EXPECT_EQ(asset->Uri(), "p");
    EXPECT_EQ(asset->GetUri(StagingPhase::Development), "d");
    EXPECT_EQ(asset->GetUri(StagingPhase::Local), "l");

    ::setenv(CloudStorageScriptableConfig::TokenVariable, "from-env", 1);
    // Each Load reads the variable afresh, so a token set after the first load appears in the
    // second.
    EXPECT_EQ(CloudStorageScriptableConfig::Load()->AuthToken(), "from-env");
    ::unsetenv(CloudStorageScriptableConfig::TokenVariable);

    EXPECT_EQ(CloudStorageScriptableConfig::Load("CloudStorage/Missing"), nullptr);
    // The one error comes from the missing asset above; an unset token is not logged as an error.
    EXPECT_EQ(CountLogs(Platform::Core::LogType::Error), 1);
    Platform::Engine::Resources::SetRoots(previousRoots);
}

} // namespace
} // namespace Quillet::CloudStorage::Config
