/*
 * Checks the life of a token record: parsed without a stamp, stamped by a refresh, expired after
 * its lifetime, and printed without its credentials. Time is never waited for; the tests move the
 * issue time instead and let Expired compare it with the real clock.
 */
#include "libs/oauth/AuthorizationToken.h"
#include "platform/io/serialization/ObjectJson.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillet::OAuth {
namespace {

using Platform::Core::DateTime;

// Records count in local time, so the tests must take their reference from the same clock.
DateTime LocalNow()
{
    return DateTime::UtcNow().ToLocalTime();
}

TEST(AuthorizationToken, AResponseWithoutIssueTimeIsUnstampedAndExpiredUntilRefreshed)
{
    // The answer has no issued_at, refresh_token or id_token, and its "extra" key matches no
    // field; reading must cope with both.
    auto token = Platform::Io::ObjectJson::FromJson<AuthorizationToken>(
        R"({"access_token":"at-1","expires_in":3600,"token_type":"Bearer","scope":"openid","extra":7})");
    EXPECT_EQ(token->AccessToken(), "at-1");
    EXPECT_EQ(token->ExpiresIn(), 3600);
    EXPECT_EQ(token->RefreshToken(), "") << "nothing is filled in";
    EXPECT_EQ(token->IdToken(), "");
    EXPECT_TRUE(token->IssuedAtIsNull());
    // Zero ticks plus 3600 seconds is still in year 1, hence expired.
    EXPECT_TRUE(token->Expired());

    // Taken before the refresh, so the new stamp cannot be earlier than this.
    const DateTime before = LocalNow();
    token->Refresh(*token); // stamps the issue time, nothing else
    EXPECT_FALSE(token->IssuedAtIsNull());
    EXPECT_GE(token->IssuedAt(), before);
    EXPECT_FALSE(token->Expired());
    EXPECT_EQ(token->AccessToken(), "at-1");
}

TEST(AuthorizationToken, AnHourLongTokenExpiresOnlyAfterItsHour)
{
    AuthorizationToken token("at", 3600, "rt", "openid", "Bearer");
    // One reading of the clock serves the whole test, so the expiry can be compared for exact
    // equality.
    const DateTime now = LocalNow();
    token.SetIssuedAt(now);
    EXPECT_EQ(token.ExpiresAt(), now.AddSeconds(3600));
    EXPECT_FALSE(token.Expired());
    // The token now expires at now plus one second, which leaves that second for the check to run.
    token.SetIssuedAt(now.AddSeconds(-3599));
    EXPECT_FALSE(token.Expired()) << "still valid within its hour";
    // Here the expiry is now minus one second.
    token.SetIssuedAt(now.AddSeconds(-3601));
    EXPECT_TRUE(token.Expired()) << "expired a second after";
}

TEST(AuthorizationToken, RefreshTakesEveryValueAndKeepsAGivenIssueTime)
{
    AuthorizationToken current("old-at", 60, "old-rt", "openid", "Bearer");
    current.id_token = "old-id";
    current.device_secret = "old-ds";
    // The empty refresh token and the unset id token and device secret must overwrite the old
    // values, which shows that a refresh replaces and does not merge.
    AuthorizationToken next("new-at", 3600, "", "openid profile", "bearer");
    // A fixed time far from the present tells a stamp that was kept from one newly made by the
    // refresh.
    next.issued_at = DateTime(2030, 1, 2, 3, 4, 5).Ticks();
    current.Refresh(next);
    EXPECT_EQ(current.access_token, "new-at");
    EXPECT_EQ(current.expires_in, 3600);
    EXPECT_EQ(current.refresh_token, "") << "a refresh without a refresh token leaves none";
    EXPECT_EQ(current.id_token, "");
    EXPECT_EQ(current.device_secret, "");
    EXPECT_EQ(current.scope, "openid profile");
    EXPECT_EQ(current.token_type, "bearer");
    EXPECT_EQ(current.issued_at, next.issued_at);
}

TEST(AuthorizationToken, ToStringShowsNoCredential)
{
    AuthorizationToken token("Zq8XvW3kTj", 3600, "Rf5YpL2nQm", "openid", "Bearer");
    token.id_token = "eyJhbGciOi.Jx9Kd";
    token.device_secret = "Ds7Hb4Mc";
    // A small known number makes the issue line predictable.
    token.issued_at = 42;
    const std::string text = token.ToString();
    for (const std::string& secret : {token.access_token, token.refresh_token, token.id_token, token.device_secret}) {
        // A three-character window slides over each secret, so even a shortened or masked
        // credential is found: ten characters give eight pieces. Writing the bound as i + 3 avoids
        // an unsigned underflow for strings shorter than three.
        for (std::size_t i = 0; i + 3 <= secret.size(); ++i) {
            EXPECT_EQ(text.find(secret.substr(i, 3)), std::string::npos) << "a piece of a credential: " << secret;
        }
    }
    EXPECT_NE(text.find("- Expires in     : 3600\n"), std::string::npos) << text;
    EXPECT_NE(text.find("- Issued at      : 42\n"), std::string::npos) << text;
    EXPECT_NE(text.find("- Scope          : openid\n"), std::string::npos) << text;
    EXPECT_NE(text.find("- Token type     : Bearer\n"), std::string::npos) << text;
    EXPECT_NE(text.find("- Access token   : (present)\n"), std::string::npos) << text;
    // A default record has no refresh token, which covers the other wording.
    EXPECT_NE(AuthorizationToken().ToString().find("- Refresh token  : (none)\n"), std::string::npos);
}

} // namespace
} // namespace Quillet::OAuth
