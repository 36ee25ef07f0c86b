#pragma once
// The kinds of localised value the library's plug-ins manage, each a tag naming its
// value type and the short and full names of its localization type. Sprites are the
// engine's textures shown whole; the outline-font kind holds the font the outlined
// text renderer draws with, kept apart from plain fonts so that each kind has its
// own manager.

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Audio {
class AudioClip;
}
namespace Platform::Render {
class Font;
class Texture;
}

namespace HLDN::Zezireduzoziz::Plugin {

struct TextKind {
    using Value = std::string;
    static constexpr std::string_view ShortName = "String";
    static constexpr std::string_view FullName = "System.String";
};

struct AudioClipKind {
    using Value = std::shared_ptr<Platform::Audio::AudioClip>;
    static constexpr std::string_view ShortName = "AudioClip";
    static constexpr std::string_view FullName = "Platform.Audio.AudioClip";
};

struct SpriteKind {
    using Value = std::shared_ptr<Platform::Render::Texture>;
    static constexpr std::string_view ShortName = "Sprite";
    static constexpr std::string_view FullName = "Platform.Render.Sprite";
};

struct FontKind {
    using Value = std::shared_ptr<Platform::Render::Font>;
    static constexpr std::string_view ShortName = "Font";
    static constexpr std::string_view FullName = "Platform.Render.Font";
};

struct OutlineFontKind {
    using Value = std::shared_ptr<Platform::Render::Font>;
    static constexpr std::string_view ShortName = "OutlineFontAsset";
    static constexpr std::string_view FullName = "Platform.Render.OutlineFontAsset";
};

} // namespace HLDN::Zezireduzoziz::Plugin
