#include "platform/os/TextCase.h"

#include <gtest/gtest.h>

TEST(TextCase, UpperCasesAccentedLettersAndKeepsTheRest)
{
    EXPECT_EQ(Platform::Os::ToUpperInvariant("Triangle isocèle"), "TRIANGLE ISOCÈLE");
    EXPECT_EQ(Platform::Os::ToUpperInvariant("équilatéral 3 : x"), "ÉQUILATÉRAL 3 : X");
    EXPECT_EQ(Platform::Os::ToUpperInvariant(""), "");
}
