#pragma once
// The social network's feed-share dialog of the about screens.

#include <functional>
#include <string>

namespace Mirabon::Zovudedu::Social {

class Facebook {
public:
    static constexpr const char* FeedDialogEndpoint = "https://www.facebook.com/dialog/feed";

    // Offered only outside the school edition.
    static bool CanFeatureFacebookShare(bool isSchoolVersion);

    // The dialog address; every value is escaped for the query.
    static std::string FeedShareUrl(const std::string& app_id, const std::string& link, const std::string& picture,
                                    const std::string& name, const std::string& caption, const std::string& description,
                                    const std::string& redirect_uri);

    // The title's URL opener (which the family shell silences), hooked in by the
    // composition root when the game starts. Unhooked, the browser opens the page.
    static inline std::function<void(const std::string& url, const std::string& title, bool forceNewPage)> m_OpenUrl;

    // Opens the dialog through the title's URL opener.
    static void OpenFacebookShare(const std::string& app_id, const std::string& link, const std::string& picture,
                                  const std::string& name, const std::string& caption, const std::string& description,
                                  const std::string& redirect_uri);
};

} // namespace Mirabon::Zovudedu::Social
