#pragma once
// The login state: the OAuth token and the user record, kept together as one
// text. The text holds credentials: it goes to the secure store only and never
// to a log or a message.
//
//   {"token": null | {the record's eight members, then its derived values},
//    "userInfo": null | {"$type": "<kind>, Mirabon.UserBackend", the record's fields}}

#include "libs/oauth/backend/OAuthAuthentication.h"
#include "libs/userbackend/UserInfo.h"

#include <memory>
#include <string>

namespace HLDN::LoginAccess {

struct LoginAccessState {
    HLDN::Backend::OAuth::TokenPtr token;
    std::shared_ptr<HLDN::Backend::UserBackend::IUserInfo> userInfo;

    static constexpr const char* StudentType = "HLDN.Backend.UserBackend.UserStudentInfo, Mirabon.UserBackend";
    static constexpr const char* TeacherType = "HLDN.Backend.UserBackend.UserTeacherInfo, Mirabon.UserBackend";

    // Throws std::logic_error for a user that is neither a student nor a teacher record.
    std::string ToText() const;
    // Throws Platform::Io::SerializationError for a text that is not JSON, lacks a
    // known "$type" for its user, or is not a state object; its message never
    // repeats the text.
    static LoginAccessState FromText(const std::string& text);
};

} // namespace HLDN::LoginAccess
