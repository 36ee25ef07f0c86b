#include "libs/appservices/ArgumentException.h"
#include "libs/oauth/backend/AuthorizationToken.h"
#include "libs/oauth/backend/Base64Url.h"
#include "libs/oauth/backend/OAuthSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/io/serialization/ObjectJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HLDN::Backend::OAuth {
namespace {

TEST(PerFrameAuthorizationToken, ScopeSplitsAtEveryBlank)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"openid email", {"openid", "email"}},
        {"a  b", {"a", "", "b"}},
        {"", {}},
    };
    for (const auto& [scope, expected] : cases) {
        EXPECT_EQ(AuthorizationToken("at", 1, "rt", scope, "Bearer").Scope(), expected) << scope;
    }
    EXPECT_EQ(AuthorizationToken("at", 1, "rt", "s", "Bearer").TokenType(), "Bearer");
}

TEST(PerFrameAuthorizationToken, AStubIsExpiredByItsFlagOnlyWhenSeenAsAStub)
{
    AuthorizationTokenStub stub("at", 3600, "rt", "openid", "Bearer", true);
    stub.Refresh(stub); // stamped now: by the plain rule not expired
    EXPECT_TRUE(stub.Expired());
    // Expired is chosen by the static type, so the same object answers differently through this
    // reference: the flag, still true here, is not looked at.
    const AuthorizationToken& plain = stub;
    EXPECT_FALSE(plain.Expired());
    stub.SetExpired(false);
    EXPECT_FALSE(stub.Expired());
    // The flag must reach the JSON under its own name, which shows that the stub's VisitFields
    // adds it to the inherited fields.
    const std::string json = Platform::Io::ObjectJson::ToJson(stub);
    EXPECT_NE(json.find(R"("_expired":false)"), std::string::npos) << json;
}

TEST(Base64Url, RoundTripsAndRefusesAMissingArgument)
{
    const std::vector<std::uint8_t> bytes{0xFB, 0xFF, 0xBF, 0x01, 0x02};
    // The first three bytes make the six-bit groups 62, 63, 62, 63, so both characters that differ
    // from standard Base64 occur. The last two bytes make "AQI", which needs one "=" in the
    // standard form.
    const std::string text = Base64Url::Encode(&bytes);
    EXPECT_EQ(text, "-_-_AQI");
    EXPECT_EQ(Base64Url::ToBase64(&text), "+/+/AQI=");
    EXPECT_EQ(Base64Url::Decode(&text), bytes);
    try {
        Base64Url::Decode(nullptr);
        ADD_FAILURE() << "a missing argument is refused";
    } catch (const HLDN::Core::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "arg");
    }
    EXPECT_THROW(Base64Url::Encode(nullptr), HLDN::Core::ArgumentException);
    // One character carries six bits, less than a byte. It is padded to "a===", which the decoder
    // refuses.
    const std::string bad = "a";
    EXPECT_THROW(Base64Url::Decode(&bad), Platform::Crypto::Base64FormatError);
}

TEST(PerFrameOAuthSettings, CloneIsADeepCopyWithTheBrowserModes)
{
    OAuthSettings settings;
    settings.clientId = "app";
    settings.customUriScheme = "org.test";
    settings.redirectPath = "cb";
    settings.androidBrowserSettings = AndroidBrowserSettings::Fullscreen;
    settings.additionalAuthorizationParameters.resize(1);
    settings.additionalAuthorizationParameters[0].key = "locale";
    settings.additionalAuthorizationParameters[0].value = "fr";
    // The copy is taken before the source value changes to "en", so the "fr" expected below proves
    // that the parameter list is not shared. The iOS mode is not set here, so its check covers the
    // default.
    auto copy = settings.Clone();
    settings.additionalAuthorizationParameters[0].value = "en";
    EXPECT_EQ(copy->AdditionalAuthorizationParameters(),
              (std::vector<std::pair<std::string, std::string>>{{"locale", "fr"}}));
    EXPECT_EQ(copy->androidBrowserSettings, AndroidBrowserSettings::Fullscreen);
    EXPECT_EQ(copy->iOSBrowserSettings, IOSBrowserSettings::VisibleStatusBars);
    EXPECT_EQ(copy->redirectUri, "org.test://cb") << "the older redirect form is folded on reading";
}

} // namespace
} // namespace HLDN::Backend::OAuth
