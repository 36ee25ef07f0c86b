/*
 * Turns a login state into one JSON text and back. Writing builds a tree of values, one branch for
 * the token and one for the user, and prints it; reading parses the text, checks its shape, then
 * rebuilds each branch as a record. Both directions share one set of library options and the same
 * two user type names, so a change to either side must be matched on the other. A missing half is
 * written as null and read back as an empty pointer.
 */
#include "libs/loginaccess/LoginAccessState.h"

#include "platform/core/DateTime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/serialization/LibraryJson.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"

#include <stdexcept>

namespace HLDN::LoginAccess {

using HLDN::Backend::OAuth::AuthorizationToken;
using HLDN::Backend::UserBackend::UserInfoBase;
using HLDN::Backend::UserBackend::UserStudentInfo;
using HLDN::Backend::UserBackend::UserTeacherInfo;
using Platform::Io::LibraryJson;
using Platform::Io::SerializationError;
using Platform::Io::SerialValue;

namespace {

// Used for reading as well as writing, so that both agree on how members are found. Type names are
// switched off here; the user's "$type" is added and removed by hand below.
const LibraryJson::Options kRecordOptions{.indent = false, .nonPublicMembers = true, .typeNames = false};

// Registers the token's type on the first call and hands out the same reference afterwards. The
// static's initializer runs once even when several threads arrive together. The root type is asked
// for first because the registration names it as the base.
const Platform::Core::TypeInfo& TokenType()
{
    static const Platform::Core::TypeInfo& type = [&]() -> const Platform::Core::TypeInfo& {
        Platform::Io::Serializable::RootType();
        return Platform::Core::TypeRegistry::Register<AuthorizationToken, Platform::Io::Serializable>(
            "HLDN.Backend.OAuth.AuthorizationToken");
    }();
    return type;
}

// The date-time digits of a time, without zone.
SerialValue Unzoned(const Platform::Core::DateTime& time)
{
    // Rebuilding from the same ticks drops the kind without shifting the clock: 12:00 UTC is
    // written as 12:00 with no zone mark.
    return SerialValue::String(
        Platform::Core::DateTime(time.Ticks(), Platform::Core::DateTimeKind::Unspecified).ToRoundTripString());
}

SerialValue TokenValue(AuthorizationToken& token)
{
    SerialValue out = LibraryJson::ToValue(token, kRecordOptions);
    // The record's derived values follow its members, as read at the moment of writing.
    out.Add("AccessToken", SerialValue::String(token.AccessToken()));
    out.Add("ExpiresIn", SerialValue::Integer(token.ExpiresIn()));
    out.Add("ExpiresAt", Unzoned(token.ExpiresAt()));
    out.Add("IssuedAt", Unzoned(token.IssuedAt()));
    out.Add("Expired", SerialValue::Bool(token.Expired()));
    out.Add("RefreshToken", SerialValue::String(token.RefreshToken()));
    // A token without scopes gives an empty array, not null.
    SerialValue::Array scope;
    for (const std::string& piece : token.Scope()) {
        scope.push_back(SerialValue::String(piece));
    }
    out.Add("Scope", SerialValue::MakeArray(std::move(scope)));
    out.Add("TokenType", SerialValue::String(token.TokenType()));
    out.Add("IdToken", SerialValue::String(token.IdToken()));
    out.Add("DeviceSecret", SerialValue::String(token.DeviceSecret()));
    return out;
}

// Tries the two known record types in turn and writes the matching name ahead of the record's
// fields. A null user matches neither and ends in the throw, so ToText tests for null before
// calling.
SerialValue UserValue(const std::shared_ptr<HLDN::Backend::UserBackend::IUserInfo>& user)
{
    const char* kind = nullptr;
    auto record = std::dynamic_pointer_cast<UserInfoBase>(user);
    if (std::dynamic_pointer_cast<UserStudentInfo>(user)) {
        kind = LoginAccessState::StudentType;
    } else if (std::dynamic_pointer_cast<UserTeacherInfo>(user)) {
        kind = LoginAccessState::TeacherType;
    }
    if (kind == nullptr || !record) {
        throw std::logic_error("A login state holds a student or a teacher record only");
    }
    // The type name goes in first and the fields follow it. The fields are moved out of a local
    // value that is not used again.
    SerialValue out = SerialValue::MakeObject({{"$type", SerialValue::String(kind)}});
    SerialValue fields = LibraryJson::ToValue(*record, kRecordOptions);
    for (auto& member : fields.AsObject()) {
        out.Add(std::move(member.first), std::move(member.second));
    }
    return out;
}

// The inverse of UserValue. The name in the text only selects between two fixed types, so no other
// type can be built from it.
std::shared_ptr<HLDN::Backend::UserBackend::IUserInfo> ReadUser(const SerialValue& value)
{
    const SerialValue* type = value.Find("$type");
    if (type == nullptr || type->kind() != SerialValue::Kind::String) {
        throw SerializationError("The login state's user has no type name");
    }
    // Must precede the Of lookups below, which ask the registry for the user types.
    UserInfoBase::RegisterTypes();
    const Platform::Core::TypeInfo* kind = nullptr;
    // The whole string has to match, including the part after the comma.
    if (type->AsString() == LoginAccessState::StudentType) {
        kind = Platform::Core::TypeRegistry::Of<UserStudentInfo>();
    } else if (type->AsString() == LoginAccessState::TeacherType) {
        kind = Platform::Core::TypeRegistry::Of<UserTeacherInfo>();
    } else {
        throw SerializationError("The login state's user is of an unknown type: " + type->AsString());
    }
    // The source is const, so the members are copied, leaving out "$type", which is no field of
    // the record.
    SerialValue fields = SerialValue::MakeObject();
    for (const auto& member : value.AsObject()) {
        if (member.first != "$type") {
            fields.Add(member.first, member.second);
        }
    }
    return std::dynamic_pointer_cast<UserInfoBase>(LibraryJson::FromValue(fields, *kind, kRecordOptions));
}

} // namespace

// Both keys are present in every text: a state with neither half set yields an object whose
// "token" and "userInfo" are null.
std::string LoginAccessState::ToText() const
{
    SerialValue out = SerialValue::MakeObject();
    out.Add("token", token ? TokenValue(*token) : SerialValue());
    out.Add("userInfo", userInfo ? UserValue(userInfo) : SerialValue());
    return Platform::Io::SerialText::ToJson(out);
}

LoginAccessState LoginAccessState::FromText(const std::string& text)
{
    SerialValue value;
    try {
        value = Platform::Io::SerialText::FromJson(text);
    } catch (const std::exception&) {
        // The reader's own message may quote the text.
        throw SerializationError("The login state is not JSON");
    }
    // Valid JSON can still be a bare number or an array; these are refused before any key is
    // looked up.
    if (!value.IsObject()) {
        throw SerializationError("The login state is not an object");
    }
    LoginAccessState state;
    // An absent key and an explicit null mean the same: the pointer stays empty. The user below is
    // treated likewise.
    if (const SerialValue* token = value.Find("token"); token != nullptr && !token->IsNull()) {
        if (!token->IsObject()) {
            throw SerializationError("The login state's token is not an object");
        }
        // Of the derived values only the issue time would be read back, and it is
        // the record's own "issued_at" again: the record's members suffice.
        state.token =
            std::dynamic_pointer_cast<AuthorizationToken>(LibraryJson::FromValue(*token, TokenType(), kRecordOptions));
    }
    if (const SerialValue* user = value.Find("userInfo"); user != nullptr && !user->IsNull()) {
        if (!user->IsObject()) {
            throw SerializationError("The login state's user is not an object");
        }
        state.userInfo = ReadUser(*user);
    }
    return state;
}

} // namespace HLDN::LoginAccess
