#pragma once
// A player profile: a text id, a nickname and typed metadata entries that the
// host layers attach to it. Two profiles are equal when their ids are; every
// collection of profiles compares them so (ProfileHash, ProfileEqual).

#include "platform/core/Event.h"
#include "platform/io/serialization/Serializable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::Profiles {

class IProfile;

// The callbacks of every profile event, called in subscription order.
using ProfileEvent = Platform::Core::Event<const std::shared_ptr<IProfile>&>;

// A typed data entry attached to a profile, looked up by its concrete type.
class IProfileMetadata : public Platform::Io::Serializable {
public:
    // Entries are the same entry unless a concrete type says otherwise.
    virtual bool Equals(const IProfileMetadata& other) const { return this == &other; }
};

class IInternalProfile {
public:
    virtual ~IInternalProfile() = default;
    // Raised by InternalUpdate: code that changes a held profile in place calls it
    // so that the profile's synchronisers learn of the change at once.
    virtual ProfileEvent& onInternalUpdate() = 0;
    virtual void InternalUpdate() = 0;
};

class IProfile : public IInternalProfile {
public:
    virtual const std::string& Id() const = 0;
    virtual const std::string& Nickname() const = 0;
    virtual void SetNickname(std::string nickname) = 0;
    // The profile's own list: callers add entries to it directly.
    virtual std::vector<std::shared_ptr<IProfileMetadata>>& Metadata() = 0;

    // Equal ids (exact comparison); never equal to none.
    virtual bool Equals(const IProfile* other) const = 0;
    virtual std::size_t GetHashCode() const = 0;
    // "Profile(" id ", " nickname ")".
    virtual std::string ToString() const = 0;
};

// The text form of a profile in messages; empty text for none.
inline std::string ProfileText(const IProfile* profile)
{
    return profile ? profile->ToString() : std::string();
}

struct ProfileHash {
    std::size_t operator()(const std::shared_ptr<IProfile>& profile) const
    {
        return profile ? profile->GetHashCode() : 0;
    }
};

struct ProfileEqual {
    bool operator()(const std::shared_ptr<IProfile>& a, const std::shared_ptr<IProfile>& b) const
    {
        return a ? a->Equals(b.get()) : !b;
    }
};

} // namespace Quillet::Profiles
