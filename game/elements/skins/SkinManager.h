#pragma once
// The single theme manager: the current theme's name, its background skin and
// the prototypes that every element clones its skin from.

#include "game/elements/skins/SkinBackGroundBase.h"
#include "game/elements/skins/SkinLengthBase.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/elements/skins/SkinStyleName.h"
#include "game/elements/skins/night/SkinNightAngle.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Skins {

class SkinManager {
public:
    using EditorDisplayMode = SkinBackGroundBase::EditorDisplayMode;

    // Made on first use, in the night theme; the night backdrop's pictures wait
    // until the backdrop is asked for or the night theme is set, so that a start
    // in another theme never decodes them.
    static SkinManager& Instance();
    // For tests: the next Instance makes a new manager.
    static void ResetInstance();

    // Switches the theme by name; the current name changes nothing, an unknown
    // one keeps the skins and only renames the theme.
    void SetStyle(const std::string& name);
    const std::string& GetStyle() const { return style.Text(); }
    // The same name as a point keeps it: copied, it is one pointer, where a
    // point given the text would look its shared copy up (every crossing point
    // is given it).
    const SkinStyleName& GetStyleName() const { return style; }
    bool IsRastellStyle() const { return style == "Rastell"; }
    std::shared_ptr<SkinBackGroundBase> GetSkinBackGround() const;
    void UpdateBackground();
    // For the owner of the board's GUI pass, at the end of its frame update:
    // when the backdrop it draws first in that pass now covers the screen, the
    // cameras' pass before it is skipped for this frame (it could not show).
    void CoverScreenWithBackGround() const;
    // Tints the background in the level editor only.
    void SetEditorDisplayMode(EditorDisplayMode mode);

    std::shared_ptr<SkinPntBase> GetNewSkinPnt() const;
    std::shared_ptr<SkinLineBase> GetNewSkinLine() const;
    std::shared_ptr<SkinLengthBase> GetNewSkinLength() const;
    std::shared_ptr<Nigth::SkinNightAngle> GetNewSkinAngle() const;

    // The "skin" console command: night and day in turn.
    void ConsoleToggleStyle(const std::vector<std::string>& args);

    std::vector<std::string> styles{"Rastell", "Vorrel", "Tobrin", "Porte", "Day", "Night"};
    SkinStyleName style;
    std::shared_ptr<SkinBackGroundBase> backgroundSkin;
    std::shared_ptr<SkinPntBase> pointSkin;
    std::shared_ptr<SkinLineBase> lineSkin;
    std::shared_ptr<SkinLengthBase> lengthSkin;
    std::shared_ptr<Nigth::SkinNightAngle> angleSkin;

private:
    SkinManager();
    // The theme's skins, and its backdrop's pictures unless they may wait.
    void ApplyStyle(const std::string& name, bool loadBackground);
    void LoadPendingBackground() const;
    mutable bool backgroundPending = false;
    static inline std::unique_ptr<SkinManager> instance;
};

} // namespace Mirabon::Zovudedu::Skins
