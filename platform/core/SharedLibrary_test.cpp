// Libraries opened at run time: the C library's own entry points, and the
// messages of what cannot be found.

#include "platform/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstddef>
#include <string_view>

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

// A library the tests do not link, so that its last handle would unload it.
constexpr const char* kUnlinked = "libsecret-1.so.0";

TEST(SharedLibrary, AKeptLibraryStaysLoadedWhenItsOpenerClosesIt)
{
    void* opened = dlopen(kUnlinked, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(opened, nullptr) << dlerror();
    KeepLoadedLibraries([](std::string_view name) { return name.find(kUnlinked) != std::string_view::npos; });
    dlclose(opened);
    void* still = dlopen(kUnlinked, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(still, nullptr) << "unloaded with its last handle";
    if (still != nullptr) {
        dlclose(still);
    }
}

} // namespace
} // namespace Platform::Core
