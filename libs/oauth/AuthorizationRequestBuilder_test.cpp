/*
 * Pins the exact authorization URL for a table of inputs, and checks how OAuthSettings reads and
 * saves its older redirect fields. The URL cases compare whole strings, so a change in parameter
 * order fails as surely as a wrong value. The settings cases go through the JSON reader and
 * writer, because that is where the older form is met.
 */
#include "libs/oauth/AuthorizationRequestBuilder.h"
#include "libs/oauth/OAuthSettings.h"
#include "platform/io/serialization/ObjectJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillet::OAuth {
namespace {

TEST(AuthorizationRequestBuilder, BuildsTheUrlInItsOrder)
{
    struct Case {
        const char* what;
        std::string endpoint;
        std::string clientId;
        std::string redirect;
        std::vector<std::string> scopes;
        std::string expected;
    };
    // State, challenge and method are the same in each case (ST, CH, S256), so differences between
    // the expected URLs come only from the endpoint, client id, redirect and scopes.
    const Case cases[] = {
        {"no query yet: ?",
         "https://id.test/auth",
         "app",
         "org.test:/cb",
         {"openid"},
         "https://id.test/auth?response_type=code&client_id=app&code_challenge=CH&code_challenge_method=S256"
         "&state=ST&redirect_uri=org.test%3A%2Fcb&scope=openid"},
        {"a query already: &",
         "https://id.test/auth?tenant=kids",
         "app",
         "",
         {"a"},
         "https://id.test/auth?tenant=kids&response_type=code&client_id=app&code_challenge=CH"
         "&code_challenge_method=S256&state=ST&scope=a"},
        {"no scopes, no redirect: neither parameter",
         "https://id.test/auth",
         "app",
         "",
         {},
         "https://id.test/auth?response_type=code&client_id=app&code_challenge=CH&code_challenge_method=S256"
         "&state=ST"},
        {"two scopes joined by %20",
         "https://id.test/auth",
         "app",
         "",
         {"openid", "offline_access"},
         "https://id.test/auth?response_type=code&client_id=app&code_challenge=CH&code_challenge_method=S256"
         "&state=ST&scope=openid%20offline_access"},
        {"values that would change the request are encoded",
         "https://id.test/auth",
         "app&prompt=none",
         "org.test:/cb?x=1#f",
         {"a&b"},
         "https://id.test/auth?response_type=code&client_id=app%26prompt%3Dnone&code_challenge=CH"
         "&code_challenge_method=S256&state=ST&redirect_uri=org.test%3A%2Fcb%3Fx%3D1%23f&scope=a%26b"},
    };
    for (const auto& c : cases) {
        // The case's description is printed on failure, as the loop would otherwise not show which
        // row broke.
        EXPECT_EQ(AuthorizationRequestBuilder::Build(c.endpoint, c.clientId, "ST", c.redirect, c.scopes, "CH", "S256"),
                  c.expected)
            << c.what;
    }
}

TEST(OAuthSettings, TheOlderRedirectFormIsFoldedIntoRedirectUri)
{
    auto older = Platform::Io::ObjectJson::FromJson<OAuthSettings>(
        R"({"customUriScheme":"org.test","redirectPath":"oauth","clientId":"app"})");
    EXPECT_EQ(older->redirectUri, "org.test://oauth");
    EXPECT_EQ(older->customUriScheme, "");
    EXPECT_EQ(older->redirectPath, "");
    // The JSON has no scope key, so this value can only come from the settings type itself.
    EXPECT_EQ(older->scope, std::vector<std::string>{"public"}) << "the default scope stays";

    // With both forms present, redirectUri wins. The older pair is still cleared, but its value is
    // dropped and not merged.
    auto both = Platform::Io::ObjectJson::FromJson<OAuthSettings>(
        R"({"customUriScheme":"org.test","redirectPath":"oauth","redirectUri":"org.new:/cb"})");
    EXPECT_EQ(both->redirectUri, "org.new:/cb");
    // Saving still writes the older keys, now empty, so settings saved after a read carry their
    // redirect in the new field alone.
    const std::string saved = Platform::Io::ObjectJson::ToJson(*both);
    EXPECT_NE(saved.find(R"("customUriScheme":"")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("redirectPath":"")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("redirectUri":"org.new:/cb")"), std::string::npos) << saved;
}

} // namespace
} // namespace Quillet::OAuth
