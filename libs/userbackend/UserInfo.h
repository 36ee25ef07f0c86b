/*
 * Holds what the back end tells about people and classes as plain records that can be serialized.
 * Code that only needs an id and a display name can work through the abstract user interface,
 * while students and teachers each decide how that name is stored. A class holds copies of its
 * students, not links to them. Equality compares contents, and SameUser compares ids only.
 */
#pragma once
// The user backend's records: a user (student or teacher) and a school class.
// Their fields are their JSON members.

#include "platform/io/serialization/Serializable.h"

#include <string>
#include <vector>

namespace HLDN::Backend::UserBackend {

class IUserInfo {
public:
    virtual ~IUserInfo() = default;
    virtual std::string Id() const = 0;
    virtual std::string UserName() const = 0;
};

// Shares the id and its serialization between both kinds of user; how a name is set is left to the
// derived record.
class UserInfoBase : public Platform::Io::Serializable, public IUserInfo {
public:
    std::string id;

    std::string Id() const override { return id; }
    virtual void SetUserName(const std::string& value) = 0;
    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    // As plain user records, by id.
    bool SameUser(const UserInfoBase& other) const { return id == other.id; }

    // Registers all the records here, GroupInfo included. Can be called repeatedly.
    static void RegisterTypes();
};

class UserStudentInfo : public UserInfoBase {
public:
    UserStudentInfo() = default;
    UserStudentInfo(std::string id_, std::string identifier_) : identifier(std::move(identifier_))
    {
        // The id belongs to the base class, so it cannot stand in the initialiser list of this
        // constructor.
        id = std::move(id_);
    }

    std::string identifier;

    std::string UserName() const override { return identifier; }
    // Stored exactly as given; unlike the teacher's version it neither trims nor splits.
    void SetUserName(const std::string& value) override { identifier = value; }
    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    bool operator==(const UserStudentInfo& other) const { return id == other.id && identifier == other.identifier; }
};

class UserTeacherInfo : public UserInfoBase {
public:
    std::string first_name;
    std::string last_name;
    std::string email;

    std::string FirstName() const { return first_name; }
    std::string LastName() const { return last_name; }
    std::string Email() const { return email; }
    // The blank is added even when a part is empty: "Ines" without a last name gives "Ines " with
    // a trailing blank.
    std::string FullName() const { return first_name + " " + last_name; }
    std::string UserName() const override { return FullName(); }
    // Trimmed, then split at single blanks: the first piece is the first name and
    // the rest, joined again, the last name (empty when there is one piece only).
    void SetUserName(const std::string& value) override;
    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    std::string ToString() const override;
    bool operator==(const UserTeacherInfo& other) const
    {
        return id == other.id && first_name == other.first_name && last_name == other.last_name && email == other.email;
    }
};

// Not a user record: it derives from Serializable directly and has its own id.
class GroupInfo : public Platform::Io::Serializable {
public:
    std::string id;
    std::string name;
    std::string code;
    std::vector<UserStudentInfo> profiles;

    std::string Id() const { return id; }
    std::string Name() const { return name; }
    std::string Code() const { return code; }
    // The reference points into this record, so it must not be used after the record is gone.
    const std::vector<UserStudentInfo>& Profiles() const { return profiles; }
    void SetProfiles(const std::vector<UserStudentInfo>& students) { profiles = students; }
    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    bool operator==(const GroupInfo& other) const
    {
        // The profiles are compared element by element, so the same students in another order make
        // the classes unequal.
        return id == other.id && name == other.name && code == other.code && profiles == other.profiles;
    }
};

} // namespace HLDN::Backend::UserBackend
