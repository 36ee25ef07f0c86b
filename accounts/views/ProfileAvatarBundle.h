#pragma once
// The avatar pictures, in order; a profile stores its avatar as the picture's name.
// The set is a fixed asset holding at least one picture.

#include "platform/engine/ScriptableObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileAvatarBundle : public Platform::Engine::ScriptableObject {
public:
    using Picture = std::shared_ptr<Platform::Render::Texture>;

    std::vector<Picture> avatarSprites;

    // The pictures under the resource folder, in name order, each named after its file.
    static std::shared_ptr<ProfileAvatarBundle> Load(const std::string& folder);

    const std::vector<Picture>& Avatars() const { return avatarSprites; }
    Picture AvatarDefault() const { return avatarSprites.empty() ? nullptr : avatarSprites.front(); }
    Picture GetAvatarAt(int index) const;
    // The first entry that is the picture, else 0.
    int GetAvatarIndex(const Picture& picture) const;
    // The first picture named exactly the key, else 0.
    int GetAvatarIndex(const std::string& key) const;
    // The first picture named exactly the key; none for no match (and an empty key).
    Picture GetAvatar(const std::string& key) const;
    // Uniform over all but the last picture; the one picture of a set of one.
    Picture GetRandomAvatar() const;
};

} // namespace Mirabon::AccountServices::Profiles
