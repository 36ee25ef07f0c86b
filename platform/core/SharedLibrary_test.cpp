// Libraries opened at run time: the C library's own entry points, and the
// messages of what cannot be found.

#include "platform/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace Platform::Core {
namespace {

TEST(SharedLibrary, BindsEntryPointsByNameAndCallsThem)
{
    SharedLibrary c("libc.so.6");
    ASSERT_TRUE(c.IsOpen()) << c.error();
    std::size_t (*length)(const char*) = nullptr;
    ASSERT_TRUE(c.Bind(length, "strlen"));
    EXPECT_EQ(length("four"), 4u);

    int (*absent)() = nullptr;
    EXPECT_FALSE(c.Bind(absent, "zov_no_such_entry_point"));
    EXPECT_EQ(absent, nullptr);
    EXPECT_NE(c.error().find("zov_no_such_entry_point"), std::string::npos) << c.error();
}

TEST(SharedLibrary, AMissingLibraryIsNamedInItsErrorAndBindsNothing)
{
    SharedLibrary missing("libzov-not-installed.so.1");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_NE(missing.error().find("libzov-not-installed.so.1"), std::string::npos) << missing.error();
    void (*entry)() = nullptr;
    EXPECT_FALSE(missing.Bind(entry, "anything"));
}

} // namespace
} // namespace Platform::Core
