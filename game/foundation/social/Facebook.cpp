/*
 * Builds the address of the feed-share dialog and opens it. OpenFacebookShare gets the address
 * from FeedShareUrl, then hands it to the hooked opener or, without one, to the browser. The hook
 * is state shared by the whole class, so it is signed up to be cleared between tests, along with a
 * check that it is empty.
 */
#include "game/foundation/social/Facebook.h"

#include "platform/core/StateReset.h"
#include "platform/os/Browser.h"

namespace Mirabon::Zovudedu::Social {

bool Facebook::CanFeatureFacebookShare(bool isSchoolVersion)
{
    return !isSchoolVersion;
}

// Each key is written even when its value is empty, so the query keeps the same seven parameters
// in the same order. Values must arrive unescaped: escaping turns "1&x=2" into "1%26x%3D2", and an
// already escaped "%26" would have its percent sign escaped again.
std::string Facebook::FeedShareUrl(const std::string& app_id, const std::string& link, const std::string& picture,
                                   const std::string& name, const std::string& caption, const std::string& description,
                                   const std::string& redirect_uri)
{
    using Platform::Os::Browser;
    // The application id is escaped too: a stray "&" in it must not add a parameter.
    return std::string(FeedDialogEndpoint) + "?app_id=" + Browser::EscapeDataString(app_id) +
           "&link=" + Browser::EscapeDataString(link) + "&picture=" + Browser::EscapeDataString(picture) +
           "&name=" + Browser::EscapeDataString(name) + "&caption=" + Browser::EscapeDataString(caption) +
           "&description=" + Browser::EscapeDataString(description) +
           "&redirect_uri=" + Browser::EscapeDataString(redirect_uri);
}

void Facebook::OpenFacebookShare(const std::string& app_id, const std::string& link, const std::string& picture,
                                 const std::string& name, const std::string& caption, const std::string& description,
                                 const std::string& redirect_uri)
{
    const std::string url = FeedShareUrl(app_id, link, picture, name, caption, description, redirect_uri);
    // An empty std::function tests false, and calling it would throw, so the hook is checked
    // first. The hooked opener may decide to open nothing; the browser is not tried after it.
    if (m_OpenUrl) {
        m_OpenUrl(url, "Facebook Share", true);
    } else {
        Platform::Os::Browser::OpenUrl(url);
    }
}

} // namespace Mirabon::Zovudedu::Social

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Social::Facebook", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Social::Facebook::m_OpenUrl = nullptr; },
    [] { return !Mirabon::Zovudedu::Social::Facebook::m_OpenUrl; });
} // namespace
