/*
 * Checks the installed-package answer against a bridge whose list of other packages the test sets,
 * and checks that no reference stays open.
 */
#include "libs/appservices/appsinstalled/AppInstalledChecker.h"
#include "platform/os/AndroidBridge.h"

#include <gtest/gtest.h>

using HLDN::AppsInstalled::AppInstalledChecker;
using Platform::Os::AndroidBridge;

TEST(AppInstalledChecker, OnlyTheRunningAppAndInstalledPackagesAreFound)
{
    struct Case {
        const char* packageId;
        bool installed;
        const char* why;
    };
    AndroidBridge::SetOtherInstalledPackagesForTesting({"com.mirabon.other"});
    const Case cases[] = {
        {AndroidBridge::PackageName().c_str(), true, "the running app's own package"},
        {"com.mirabon.other", true, "another installed package"},
        {"", false, "an empty id"},
        {"com.mirabon.absent", false, "a package that is not installed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppInstalledChecker::IsAppInstalled(c.packageId), c.installed) << c.why;
        // Checked after each case, because a missing package leaves by the exception path, where
        // the references must be released as well.
        EXPECT_EQ(AndroidBridge::LiveReferenceCount(), 0) << "every reference is released: " << c.why;
    }
    // The list outlives the test, so it is emptied for later ones.
    AndroidBridge::SetOtherInstalledPackagesForTesting({});
}
