/*
 * Checks 200 generated GUIDs against the version 4 pattern and against each other.
 */
#include "platform/crypto/Guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

TEST(Guid, IsAVersionFourGuidInLowerCaseAndNeverRepeats)
{
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = Platform::Crypto::NewGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        // The second member is false when the set already held the text.
        EXPECT_TRUE(seen.insert(guid).second) << guid;
    }
}
