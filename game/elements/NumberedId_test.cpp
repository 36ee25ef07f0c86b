// Ids put together from parts and a count, short enough for the stack or not,
// into a string that already holds text (one of the parts may be that text).
#include "game/elements/NumberedId.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using Mirabon::Zovudedu::Core::Elements::NumberedId;
using Mirabon::Zovudedu::Core::Elements::WriteNumberedId;

TEST(NumberedId, PartsThenCountWhateverTheLength)
{
    const std::string longPart(300, 'x');
    const std::string edge(112, 'y');
    struct Case {
        std::initializer_list<std::string_view> parts;
        int count;
        std::string expected;
    };
    const Case cases[] = {
        {{"ElementPoint"}, 0, "ElementPoint0"},
        {{"ElementCargoLine3", ":", "ElementLineSegment"}, 12345, "ElementCargoLine3:ElementLineSegment12345"},
        {{"", "A", ""}, -7, "A-7"},
        {{}, INT_MIN, "-2147483648"},
        {{edge}, INT_MAX, edge + "2147483647"},
        {{edge, "z"}, 1, edge + "z1"},
        {{longPart, ":", longPart}, 42, longPart + ":" + longPart + "42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberedId(c.parts, c.count), c.expected);
        std::string reused = "an earlier id that is long enough to be on the heap";
        WriteNumberedId(reused, c.parts, c.count);
        EXPECT_EQ(reused, c.expected);
    }
}

TEST(NumberedId, APartMayBeTheStringWritten)
{
    std::string id = "ElementCargoLine7";
    WriteNumberedId(id, {id, ":", "ElementLine"}, 3);
    EXPECT_EQ(id, "ElementCargoLine7:ElementLine3");

    std::string big(200, 'q');
    WriteNumberedId(big, {big, ":"}, 9);
    EXPECT_EQ(big, std::string(200, 'q') + ":9");
}

} // namespace
