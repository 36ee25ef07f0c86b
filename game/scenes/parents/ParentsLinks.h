#pragma once
// The addresses the parents' corner and the about screen open, and the texts they
// carry. The addresses are build settings (keys of the "BuildEnv" resource), empty
// unless a build sets them: a button whose address is empty is hidden rather than
// opening a bare "mailto:" or "https://".

#include <string>

namespace Mirabon::Zovudedu::Scenes {

struct ParentsLinks {
    std::string productSite;   // BUILD_PRODUCT_SITE_URL
    std::string productPage;   // BUILD_PRODUCT_PAGE_URL
    std::string screenshot;    // BUILD_PRODUCT_SCREENSHOT_URL
    std::string shareRedirect; // BUILD_SHARE_REDIRECT_URL
    std::string newsletter;    // BUILD_NEWSLETTER_URL
    std::string privacy;       // BUILD_PRIVACY_URL
    std::string makerSite;     // BUILD_MAKER_SITE_URL
    std::string supportMail;   // BUILD_SUPPORT_MAIL
    std::string friendMail;    // BUILD_FRIEND_MAIL (may stay empty: the mail app asks)
    std::string messageShare;  // BUILD_MESSAGE_SHARE_URL
    std::string socialAppId;   // BUILD_SOCIAL_APP_ID

    // The build's settings; a missing or null key is empty.
    static ParentsLinks FromBuildSettings();

    // A text for a query value: every byte but letters, digits and "-._~" as %XX,
    // so a space is "%20" and "&", "#", "?" and non-ASCII arrive whole.
    static std::string EscapeText(const std::string& text);

    // "mailto:" + recipient + "?subject=" + E(subject) [+ "&body=" + E(body)].
    static std::string MailTo(const std::string& recipient, const std::string& subject, const std::string& body);
    // The mail that tells a friend about the game (lines joined by CR LF).
    std::string MailToFriend() const;
    std::string MailToSupport() const;
    // The short-message share: the endpoint with the text and the language.
    std::string MessageShare() const;
    // The scheme of the short-message endpoint (lower case), when it is a well-formed
    // one and not one that runs or reads something locally.
    std::string MessageShareScheme() const;

    static constexpr const char* ShareName = "I recently discovered Mirabon Tessella,";
    static constexpr const char* ShareCaption = "a game that secretly teaches geometry";
    static constexpr const char* ShareDescription =
        "It's perfect for giving young children a head start in mathematics.";
};

} // namespace Mirabon::Zovudedu::Scenes
