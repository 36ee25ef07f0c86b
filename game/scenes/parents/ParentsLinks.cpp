/*
 * Gathers the addresses from the build's settings and makes mail and message-share addresses out
 * of them. FromBuildSettings fills the fields as they are, without checking them; the other
 * methods read the fields and escape the texts they put in. MailToFriend and MailToSupport both go
 * through MailTo, so the escaping of mails is decided in one place.
 */
#include "game/scenes/parents/ParentsLinks.h"

#include "libs/appservices/buildenv/BuildEnv.h"

#include "platform/os/Browser.h"

#include <cctype>

namespace Mirabon::Zovudedu::Scenes {

namespace {

// A missing key and a key without a value both give an empty string, which the buttons take as a
// reason to hide.
std::string Setting(HLDN::Core::BuildEnv& env, const char* key)
{
    if (!env.ContainsPref(key)) {
        return {};
    }
    return env.GetPref(key).value_or("");
}

} // namespace

ParentsLinks ParentsLinks::FromBuildSettings()
{
    auto& env = HLDN::Core::BuildEnv::instance();
    ParentsLinks links;
    links.productSite = Setting(env, "BUILD_PRODUCT_SITE_URL");
    links.productPage = Setting(env, "BUILD_PRODUCT_PAGE_URL");
    links.screenshot = Setting(env, "BUILD_PRODUCT_SCREENSHOT_URL");
    links.shareRedirect = Setting(env, "BUILD_SHARE_REDIRECT_URL");
    links.newsletter = Setting(env, "BUILD_NEWSLETTER_URL");
    links.privacy = Setting(env, "BUILD_PRIVACY_URL");
    links.makerSite = Setting(env, "BUILD_MAKER_SITE_URL");
    links.supportMail = Setting(env, "BUILD_SUPPORT_MAIL");
    links.friendMail = Setting(env, "BUILD_FRIEND_MAIL");
    links.messageShare = Setting(env, "BUILD_MESSAGE_SHARE_URL");
    links.socialAppId = Setting(env, "BUILD_SOCIAL_APP_ID");
    return links;
}

std::string ParentsLinks::EscapeText(const std::string& text)
{
    // The escaper already writes a space as %20: no "+" is left to turn into one.
    return Platform::Os::Browser::EscapeDataString(text);
}

std::string ParentsLinks::MailTo(const std::string& recipient, const std::string& subject, const std::string& body)
{
    // The recipient is an address, not a value: only what would end it is escaped.
    std::string to;
    for (const char c : recipient) {
        if (c == '?' || c == '&' || c == '#' || c == '%' || static_cast<unsigned char>(c) <= 0x20) {
            to += EscapeText(std::string(1, c));
        } else {
            to += c;
        }
    }
    std::string address = "mailto:" + to + "?subject=" + EscapeText(subject);
    if (!body.empty()) {
        address += "&body=" + EscapeText(body);
    }
    return address;
}

std::string ParentsLinks::MailToFriend() const
{
    // The CR LF pairs and the signs in the product page are escaped by MailTo, so the page goes in
    // here unescaped; escaping it here too would do it twice.
    const std::string body = std::string("Hello\r\n") +
                             "I recently discovered Mirabon Tessella, a game that secretly teaches geometry. It's "
                             "perfect for giving young children a head start in mathematics. It's also a good puzzle "
                             "game for adults!\r\n" +
                             "Mirabon Tessella: " + productPage + "\r\n" + "Check it out!";
    return MailTo(friendMail, "Try Mirabon Tessella!", body);
}

std::string ParentsLinks::MailToSupport() const
{
    return MailTo(supportMail, "Mirabon Tessella: ", "");
}

std::string ParentsLinks::MessageShare() const
{
    // The leading "#" has to go through EscapeText: left plain, it would start the address's
    // fragment and the text would not be part of the query.
    const std::string text = "#Mirabon Tessella: The geometry game I wished I had when I was in school. " + productPage;
    // A plain "&" between the two values: an HTML entity here would send "amp;lang".
    const char joiner = messageShare.find('?') == std::string::npos ? '?' : '&';
    // "sms:" gives "sms:?text=...&lang=en"; an endpoint that already has a "?" gets "&text=..."
    // instead.
    return messageShare + joiner + "text=" + EscapeText(text) + "&lang=" + EscapeText("en");
}

std::string ParentsLinks::MessageShareScheme() const
{
    const auto colon = messageShare.find(':');
    // A scheme starts with a letter, so "1sms:x" and ":x" give nothing. The index 0 is valid here
    // because a colon was found.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(messageShare[0]))) {
        return {};
    }
    for (size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(messageShare[i]);
        // A colon further on, behind a slash for instance, is not taken for the end of a scheme.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return {};
        }
    }
    std::string scheme = messageShare.substr(0, colon);
    // Lower case comes before the list below, so that "JavaScript:" matches "javascript".
    for (auto& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Schemes that run or read something locally are never let through, whatever the build says.
    for (const char* unsafe : {"file", "javascript", "data", "vbscript"}) {
        if (scheme == unsafe) {
            return {};
        }
    }
    return scheme;
}

} // namespace Mirabon::Zovudedu::Scenes
