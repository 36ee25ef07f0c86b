#include "profiles/profiles/storage/ProfileManagerState.h"

#include "platform/core/Log.h"

#include <string>
#include <utility>

namespace Quillet::Profiles::Storage {

namespace {

// The list as its field reads and writes it.
struct StoredProfiles {
    std::vector<std::shared_ptr<Profile>>& profiles;
};

// None, an empty text or an object without members: what a damaged or edited
// file leaves in a profile's place. Read as a profile, the text would fail the
// whole store, which is then set aside with every profile, and the object would
// come back as a profile "auto" that nobody made.
bool HoldsNothing(const Platform::Io::SerialValue& entry)
{
    using Kind = Platform::Io::SerialValue::Kind;
    switch (entry.kind()) {
    case Kind::Null:
        return true;
    case Kind::String:
        return entry.AsString().empty();
    case Kind::Object:
        return entry.AsObject().empty();
    default:
        return false;
    }
}

} // namespace

} // namespace Quillet::Profiles::Storage

namespace Platform::Io {

template <>
struct SerialTraits<Quillet::Profiles::Storage::StoredProfiles> {
    using List = std::vector<std::shared_ptr<Quillet::Profiles::Profile>>;

    static SerialValue Write(Quillet::Profiles::Storage::StoredProfiles& v, SerialWriter& writer)
    {
        return SerialTraits<List>::Write(v.profiles, writer);
    }

    // The other entries are read as profiles: one of the wrong kind (a text that
    // is not empty) still fails a strict read.
    static void Read(const SerialValue& v, Quillet::Profiles::Storage::StoredProfiles& out, SerialReader& reader)
    {
        if (!v.IsArray()) {
            SerialTraits<List>::Read(v, out.profiles, reader);
            return;
        }
        List items;
        const SerialValue::Array& entries = v.AsArray();
        items.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (Quillet::Profiles::Storage::HoldsNothing(entries[i])) {
                Core::LogWarning("The stored profile list's entry " + std::to_string(i) +
                                 " is empty; it is left out and the other profiles are read");
                continue;
            }
            std::shared_ptr<Quillet::Profiles::Profile> profile;
            SerialTraits<std::shared_ptr<Quillet::Profiles::Profile>>::Read(entries[i], profile, reader);
            items.push_back(std::move(profile));
        }
        out.profiles = std::move(items);
    }
};

} // namespace Platform::Io

namespace Quillet::Profiles::Storage {

void ProfileManagerState::VisitFields(Platform::Io::FieldVisitor& fields)
{
    StoredProfiles stored{profiles};
    fields.Field("profiles", stored);
    fields.Field("current", current);
    fields.Field("capacity", capacity);
}

} // namespace Quillet::Profiles::Storage
