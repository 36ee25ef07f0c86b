#pragma once
// The kind of user signed in to the school services, as the profile layer needs
// it: the composition root hands in the signed-in user's type (or its stand-in
// while nobody can sign in).

namespace Mirabon::AccountServices::Login::Controllers {

enum class UserType : int { Student = 0, Teacher = 1, Parent = 2 };

class IUserTypeManager {
public:
    virtual ~IUserTypeManager() = default;
    virtual UserType GetUserType() const = 0;
};

// A fixed user type.
class FixedUserTypeManager final : public IUserTypeManager {
public:
    explicit FixedUserTypeManager(UserType type = UserType::Student) : type(type) {}
    UserType GetUserType() const override { return type; }

private:
    UserType type;
};

} // namespace Mirabon::AccountServices::Login::Controllers
