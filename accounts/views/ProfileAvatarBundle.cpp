/*
 * Loads the pictures of a folder and finds them by position, by object or by name. Load shortens
 * the names first, because the lookups by key compare the whole name.
 */
#include "accounts/views/ProfileAvatarBundle.h"

#include "platform/core/Random.h"
#include "platform/render/Texture.h"

namespace Mirabon::AccountServices::Profiles {

std::shared_ptr<ProfileAvatarBundle> ProfileAvatarBundle::Load(const std::string& folder)
{
    return ScriptableObject::Create<ProfileAvatarBundle>("ProfileAvatarBundle", [&](ProfileAvatarBundle& b) {
        b.avatarSprites = Platform::Render::Texture::LoadAll(folder);
        // A picture's key is its file name, not its whole resource path.
        for (const auto& picture : b.avatarSprites) {
            const std::string& path = picture->name();
            // "avatars/cat" becomes "cat"; with no slash, npos + 1 wraps to 0 and the whole name
            // stays.
            picture->SetName(path.substr(path.find_last_of('/') + 1));
        }
    });
}

ProfileAvatarBundle::Picture ProfileAvatarBundle::GetAvatarAt(int index) const
{
    // An index outside the list throws std::out_of_range, a negative one too, since the cast makes
    // it huge.
    return avatarSprites.at(static_cast<std::size_t>(index));
}

int ProfileAvatarBundle::GetAvatarIndex(const Picture& picture) const
{
    for (std::size_t i = 0; i < avatarSprites.size(); ++i) {
        if (avatarSprites[i] == picture) {
            return static_cast<int>(i);
        }
    }
    // A miss looks the same as a match on the first picture.
    return 0;
}

int ProfileAvatarBundle::GetAvatarIndex(const std::string& key) const
{
    for (std::size_t i = 0; i < avatarSprites.size(); ++i) {
        if (avatarSprites[i] && avatarSprites[i]->name() == key) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

ProfileAvatarBundle::Picture ProfileAvatarBundle::GetAvatar(const std::string& key) const
{
    if (key.empty()) {
        return nullptr;
    }
    for (const auto& p : avatarSprites) {
        if (p && p->name() == key) {
            return p;
        }
    }
    return nullptr;
}

ProfileAvatarBundle::Picture ProfileAvatarBundle::GetRandomAvatar() const
{
    // Handled apart because the range below would be empty for one picture; an empty set gives
    // null.
    if (avatarSprites.size() <= 1) {
        return AvatarDefault();
    }
    // With four pictures last is 2, so the draw covers indexes 0 to 2 and never 3.
    const int last = static_cast<int>(avatarSprites.size()) - 2;
    return avatarSprites[static_cast<std::size_t>(Platform::Core::Random::Range(0, last + 1))];
}

} // namespace Mirabon::AccountServices::Profiles
