/*
 * Checks that FailIf stays silent on a false condition and, on a true one, throws an
 * InvalidOperationException whose what() is exactly the given message, with nothing added.
 */
#include "game/editor/BugFix.h"

#include "game/foundation/utilities/InvalidOperationException.h"

#include <gtest/gtest.h>

namespace {

using Mirabon::Zovudedu::Editor::BugFix;

TEST(BugFixFailIf, FailsWithTheMessageOnlyWhenTheConditionHolds)
{
    EXPECT_NO_THROW(BugFix::FailIf(false, "not raised"));
    try {
        BugFix::FailIf(true, "ElementMacaronManager.GetLMacOnLine: null _elt");
        FAIL() << "the condition held";
    } catch (const Mirabon::Zovudedu::Utilities::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "ElementMacaronManager.GetLMacOnLine: null _elt");
    }
}

} // namespace
