// The shown record's class groups and the avatar bundle's look-ups.
#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileViewData.h"
#include "accounts/views/ViewsTestFixture.h"
#include "libs/userbackend/UserInfo.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace Mirabon::AccountServices::Profiles;
using Group = ProfileViewData::Group;
using Testing::ViewsTest;

TEST(ProfileViewDataGroup, GroupsAreEqualByNameIdAndCodeAndNeverEqualAnAbsentGroup)
{
    const Group a{"1", "CM1", "X7"};
    struct Case {
        Group other;
        bool equal;
        const char* what;
    };
    // Each unequal row differs in one field alone, so a comparison that skipped code, id or name
    // would fail exactly one of them.
    const Case cases[] = {
        {{"1", "CM1", "X7"}, true, "another object with the same fields"},
        {{"1", "CM1", "X8"}, false, "only the code differs"},
        {{"2", "CM1", "X7"}, false, "only the id differs"},
        {{"1", "cm1", "X7"}, false, "case counts"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a == c.other, c.equal) << c.what;
        EXPECT_EQ(a.Equals(&c.other), c.equal) << c.what;
        // Unequal groups may share a hash, so only equal ones are compared.
        if (c.equal) {
            EXPECT_EQ(std::hash<Group>{}(a), std::hash<Group>{}(c.other)) << c.what;
        }
    }
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(nullptr));

    HLDN::Backend::UserBackend::GroupInfo info;
    info.id = "9";
    info.name = "CE2";
    info.code = "K";
    // This form needs the implicit conversion; with an explicit constructor it would not compile.
    const Group converted = info;
    EXPECT_EQ(converted, (Group{"9", "CE2", "K"}));
}

TEST_F(ViewsTest, TheBundleFindsPicturesByExactNameAndNeverDrawsTheLastAtRandom)
{
    // Three pictures, named a0, a1 and a2.
    const auto bundle = Bundle(3);
    EXPECT_EQ(bundle->AvatarDefault(), bundle->GetAvatarAt(0));
    // A missing key gives index 0, the same as the first picture, so only the null from GetAvatar
    // tells the two apart.
    struct Case {
        std::string key;
        int index;
        bool found;
    };
    for (const Case& c :
         {Case{"a2", 2, true}, Case{"a1", 1, true}, Case{"A1", 0, false}, Case{"zz", 0, false}, Case{"", 0, false}}) {
        EXPECT_EQ(bundle->GetAvatarIndex(c.key), c.index) << c.key;
        EXPECT_EQ(bundle->GetAvatar(c.key) != nullptr, c.found) << c.key;
    }
    EXPECT_EQ(bundle->GetAvatarIndex(Platform::Render::Texture::Create(1, 1)), 0) << "a picture not in the set";
    EXPECT_EQ(bundle->GetAvatarIndex(bundle->GetAvatarAt(2)), 2);

    // A fixed seed makes the draws repeatable, and 200 of them over two pictures leave practically
    // no chance of missing one.
    Platform::Core::Random::InitState(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(bundle->GetRandomAvatar()->name());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"a0", "a1"})) << "all but the last";
    // With two pictures only the first can be drawn. A single picture is both first and last, and
    // is still returned.
    const auto two = Bundle(2);
    const auto one = Bundle(1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(two->GetRandomAvatar(), two->GetAvatarAt(0));
        EXPECT_EQ(one->GetRandomAvatar(), one->GetAvatarAt(0));
    }
}
