#include "libs/localisation/WeakObjectReference.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace HLDN {
namespace {

// A resource kind whose loader counts the requests and knows one path.
struct CountedResource {
    static inline int loads = 0;
    static std::shared_ptr<CountedResource> Load(const std::string& path)
    {
        // Counted before the path is checked, so failed loads count too.
        ++loads;
        return path == "Sounds/Hello" ? std::make_shared<CountedResource>() : nullptr;
    }
};

TEST(WeakObjectReferenceTest, EveryAccessAsksTheLoaderAgainAndAMissingResourceIsNone)
{
    // The counter is static and outlives a test, so it is reset first.
    CountedResource::loads = 0;
    const WeakObjectReference<CountedResource> hello("Assets/Resources/Sounds/Hello.wav", "Sounds/Hello");
    EXPECT_NE(hello.Resource(), nullptr);
    EXPECT_NE(hello.Resource(), nullptr);
    EXPECT_EQ(CountedResource::loads, 2);
    // Runs after the count check, as it adds a third load.
    EXPECT_EQ(WeakObjectReference<CountedResource>("", "Sounds/None").Resource(), nullptr);
    EXPECT_EQ(hello.Path(), "Assets/Resources/Sounds/Hello.wav");
}

} // namespace
} // namespace HLDN
