#pragma once
// The options scene "ScOption": the game language among 25 flags, and the music
// and sound-effect volumes stepped in whole tenths. The choice applies at once and
// reaches the app settings when the scene object goes (scene change or quit). Back
// returns to the last title, world map or tower that recorded itself.

#include "game/scenes/ScBase.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
struct Scene;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::LegacyGUIElements {
class GUITextReplacement;
}

namespace Mirabon::Zovudedu::Scenes {

class OptionsMenu : public ScBase {
public:
    static constexpr const char* SceneName = "ScOption";
    static constexpr int m_NbFlagPerLine = 6;
    static constexpr int FlagCount = 25;

    // One flag's touch cell and the smaller rect it is drawn in, in screen pixels.
    struct FlagRects {
        Platform::Core::Rect cell;
        Platform::Core::Rect flag;
    };
    // The volume buttons, in the order of their touch rects.
    enum VolumeButton { MusicMinus = 0, MusicPlus = 1, SoundMinus = 2, SoundPlus = 3 };

    OptionsMenu();
    ~OptionsMenu() override;

    // The camera and backdrop of the menus, the text objects and the controller.
    static void BuildScene(Platform::Engine::Scene& scene);

    // A volume as the screen shows it: tenths, halves to the even neighbour.
    static int VolumeTenths(float volume);
    // One whole tenth up or down from the shown value, within 0 to 1.
    static float StepTenths(float volume, int step);
    // floor(screen width x 30 / reference width).
    static int VolumeFontSize(int screenWidth);
    // The 25 cells in rows of six from (0.4 w, 0.175 h); a cell is (w div 2) div 6
    // wide and three quarters of that high; the flag is inset by a tenth.
    static std::vector<FlagRects> FlagLayout(int screenWidth, int screenHeight);

    bool BackButtonReturnsWhereItBelongs() override { return true; }

    void OnApplicationQuit() override;
    void OnDestroy() override;

    const std::vector<FlagRects>& flags() const { return m_Flags; }
    const std::array<Platform::Core::Rect, 4>& volumeTouchRects() const { return m_VolumeRects; }
    // The float colour of each resized text (the objects keep 8-bit colours).
    Platform::Core::Color VolumeButtonColor(VolumeButton button) const;

    Platform::Core::Color m_ColorAction{1.0f, 0.0f, 0.0f, 1.0f};
    Platform::Core::Color UnselectedFlagColor{0.6f, 0.6f, 0.6f, 0.9f};

protected:
    void InternalStart() override;
    void InternalUpdate() override;
    void InternalOnGUI() override;

private:
    struct ResizedText {
        std::shared_ptr<LegacyGUIElements::GUITextReplacement> text;
        Platform::Core::Color color;
    };

    void RefreshTexts();
    void RefreshFontSizes();
    void SetText(const std::shared_ptr<LegacyGUIElements::GUITextReplacement>& text, const std::string& value);
    ResizedText* Resized(const std::string& name);
    void PressVolume(VolumeButton button);
    void SavePrefs();

    std::shared_ptr<LegacyGUIElements::GUITextReplacement> m_LanguageTxt;
    std::shared_ptr<LegacyGUIElements::GUITextReplacement> m_LanguageVal;
    std::shared_ptr<LegacyGUIElements::GUITextReplacement> m_MusicTxt;
    std::shared_ptr<LegacyGUIElements::GUITextReplacement> m_SoundTxt;
    std::shared_ptr<LegacyGUIElements::GUITextReplacement> m_MusicVal;
    std::shared_ptr<LegacyGUIElements::GUITextReplacement> m_SoundVal;
    std::vector<ResizedText> m_ResizedTexts;
    std::array<std::string, 4> m_VolumeNames{"MusicMinus", "MusicPlus", "SoundMinus", "SoundPlus"};
    std::array<Platform::Core::Rect, 4> m_VolumeRects{};
    std::vector<std::shared_ptr<Platform::Render::Texture>> m_FlagTextures;
    std::vector<FlagRects> m_Flags;
    bool m_Saved = false;
};

} // namespace Mirabon::Zovudedu::Scenes
