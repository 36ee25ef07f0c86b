// A theme name held by pointer: it reads, compares and prints as its text, and
// names of the same text share one copy, whatever order they were given in.
#include "game/elements/skins/SkinStyleName.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace {

using Mirabon::Zovudedu::Skins::SkinStyleName;

TEST(SkinStyleName, StartsEmptyAndReadsAsTheTextLastGiven)
{
    SkinStyleName name;
    EXPECT_EQ(name, "");
    EXPECT_TRUE(name.Text().empty());
    for (const std::string_view text : {"Night", "Day", "Night", "", "Thème inconnu", "Night"}) {
        name = text;
        EXPECT_EQ(name, text);
        EXPECT_EQ(name.Text(), text);
        const std::string& asText = name;
        EXPECT_EQ(asText, text);
        std::ostringstream printed;
        printed << name;
        EXPECT_EQ(printed.str(), text);
    }
}

TEST(SkinStyleName, NamesOfOneTextShareOneCopyAndOthersDiffer)
{
    const std::string night = "Night";
    SkinStyleName a;
    a = night;
    SkinStyleName b(std::string_view("Day"));
    b = std::string("Ni") + "ght";
    const SkinStyleName c = a;
    EXPECT_EQ(&a.Text(), &b.Text());
    EXPECT_EQ(&a.Text(), &c.Text());
    EXPECT_EQ(a, b);
    EXPECT_TRUE(night == a);
    EXPECT_FALSE(night != a);

    b = "Day";
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(night != b);
    EXPECT_EQ(&SkinStyleName(std::string_view("Day")).Text(), &b.Text());
    // A text that only begins like another is another.
    b = "Nigh";
    EXPECT_NE(&a.Text(), &b.Text());
    EXPECT_EQ(b, "Nigh");
    EXPECT_FALSE(b == "Night");
}

} // namespace
