#pragma once
// The browser stand-in of the sign-in tests: a user agent on libcurl (with its own
// cookie jar) that follows an authorization address through the provider's login
// and consent forms, as a person would, up to the redirect into the app. It trusts
// the given CA only, and it only ever talks to the provider over HTTPS (and
// to a loopback redirect listener over HTTP).

#include <string>

namespace Platform::Testing {

class ScriptedUserAgent {
public:
    explicit ScriptedUserAgent(std::string caFile);

    // Signs in with any login and grants consent; answers the address outside
    // HTTP(S) that the provider finally redirects to, or the plain HTTP address
    // on 127.0.0.1 that it redirects to, after taking the redirect there (a
    // loopback listener's answer is not read). Throws when it gets lost.
    std::string SignIn(const std::string& authorizationUrl);
    // Goes to the login form and aborts the interaction there; answers the redirect.
    std::string Abort(const std::string& authorizationUrl);

    // The status of a GET with "Authorization: Bearer " + the token.
    long GetWithBearer(const std::string& url, const std::string& token) const;

private:
    std::string Follow(const std::string& url, bool abort);

    std::string m_CaFile;
    std::string m_Cookies;
};

} // namespace Platform::Testing
