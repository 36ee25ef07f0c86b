/*
 * Keeps the current theme as a set of prototype skins and hands out clones of them. A static table
 * gives each theme name four factories, for the background, point, line and length skins; the
 * angle skin stands outside it. Setting a theme calls the factories of the matching row and
 * replaces the prototypes, while clones already handed out are not touched. The backdrop's
 * pictures load apart from the skin object: backgroundPending marks a load still owed, and asking
 * for the backdrop pays it. Instance has to come first, since it applies the Night theme that
 * fills the prototypes.
 */
#include "game/elements/skins/SkinManager.h"

#include "game/editor/DebugConsoleManager.h"
#include "game/elements/skins/day/SkinDayBackGround.h"
#include "game/elements/skins/day/SkinDayLength.h"
#include "game/elements/skins/day/SkinDayLine.h"
#include "game/elements/skins/day/SkinDayPnt.h"
#include "game/elements/skins/night/SkinNightBackGround.h"
#include "game/elements/skins/night/SkinNightLength.h"
#include "game/elements/skins/night/SkinNightLine.h"
#include "game/elements/skins/night/SkinNightPnt.h"
#include "game/elements/skins/porte/SkinPorteBackGround.h"
#include "game/elements/skins/rastell/SkinRastellBackGround.h"
#include "game/elements/skins/rastell/SkinRastellLine.h"
#include "game/elements/skins/rastell/SkinRastellPnt.h"
#include "game/elements/skins/tobrin/SkinTobrinBackGround.h"
#include "game/elements/skins/tobrin/SkinTobrinLine.h"
#include "game/elements/skins/tobrin/SkinTobrinPnt.h"
#include "game/elements/skins/vorrel/SkinVorrelBackGround.h"
#include "game/elements/skins/vorrel/SkinVorrelLength.h"
#include "game/elements/skins/vorrel/SkinVorrelLine.h"
#include "game/elements/skins/vorrel/SkinVorrelPnt.h"
#include "game/levels/play/LevelController.h"
#include "game/scenes/ScBase.h"

#include "platform/core/StateReset.h"
#include "platform/engine/World.h"
#include "platform/render/RenderPipeline.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace Mirabon::Zovudedu::Skins {

namespace {

// The skins of one row of the theme table.
struct Theme {
    // Compared by its text but kept as a bare pointer, so the text must outlive the table, as
    // string literals do.
    const char* name;
    std::function<std::shared_ptr<SkinBackGroundBase>()> background;
    std::function<std::shared_ptr<SkinPntBase>()> point;
    std::function<std::shared_ptr<SkinLineBase>()> line;
    std::function<std::shared_ptr<SkinLengthBase>()> length;
};

// Wraps the default construction of T, widened to Base. Nothing is built until the factory is
// called, and each call gives a separate object.
template <class T, class Base>
std::function<std::shared_ptr<Base>()> Make()
{
    return [] { return std::make_shared<T>(); };
}

// Until a theme's own skins exist, its row shows the base look.
const std::vector<Theme>& Themes()
{
    // Built once, on the first call, then shared read-only. The order of the steps counts: rows
    // start with base factories and later assignments overwrite them.
    static const std::vector<Theme> themes = [] {
        std::vector<Theme> t;
        for (const char* name : {"Night", "Day", "Porte", "Tobrin", "Vorrel", "Rastell", "Default"}) {
            t.push_back({name, Make<SkinBackGroundBase, SkinBackGroundBase>(), Make<SkinPntBase, SkinPntBase>(),
                         Make<SkinLineBase, SkinLineBase>(), Make<SkinLengthBase, SkinLengthBase>()});
        }
        // Dereferences the search result without a test, so the name must be one of those listed
        // above.
        auto row = [&t](std::string_view name) -> Theme& {
            return *std::find_if(t.begin(), t.end(), [name](const Theme& th) { return name == th.name; });
        };
        // Night and Day get length skins of their own below, and Default keeps the base one.
        for (const char* name : {"Porte", "Tobrin", "Vorrel", "Rastell"}) {
            row(name).length = Make<Vorrel::SkinVorrelLength, SkinLengthBase>();
        }
        row("Porte").background = Make<Porte::SkinPorteBackGround, SkinBackGroundBase>();
        // Porte has only its background to itself; a change to Tobrin's point or line skin shows
        // in both themes.
        row("Porte").point = Make<Tobrin::SkinTobrinPnt, SkinPntBase>();
        row("Porte").line = Make<Tobrin::SkinTobrinLine, SkinLineBase>();
        row("Tobrin").background = Make<Tobrin::SkinTobrinBackGround, SkinBackGroundBase>();
        row("Tobrin").point = Make<Tobrin::SkinTobrinPnt, SkinPntBase>();
        row("Tobrin").line = Make<Tobrin::SkinTobrinLine, SkinLineBase>();
        row("Vorrel").background = Make<Vorrel::SkinVorrelBackGround, SkinBackGroundBase>();
        row("Vorrel").point = Make<Vorrel::SkinVorrelPnt, SkinPntBase>();
        row("Vorrel").line = Make<Vorrel::SkinVorrelLine, SkinLineBase>();
        row("Rastell").background = Make<Rastell::SkinRastellBackGround, SkinBackGroundBase>();
        row("Rastell").point = Make<Rastell::SkinRastellPnt, SkinPntBase>();
        row("Rastell").line = Make<Rastell::SkinRastellLine, SkinLineBase>();
        // Whole rows are replaced by index, so Night and Day must stay the first two names in the
        // list above.
        t[0] = {"Night", Make<Nigth::SkinNightBackGround, SkinBackGroundBase>(),
                Make<Nigth::SkinNightPnt, SkinPntBase>(), Make<Nigth::SkinNightLine, SkinLineBase>(),
                Make<Nigth::SkinNightLength, SkinLengthBase>()};
        t[1] = {"Day", Make<Day::SkinDayBackGround, SkinBackGroundBase>(), Make<Day::SkinDayPnt, SkinPntBase>(),
                Make<Day::SkinDayLine, SkinLineBase>(), Make<Day::SkinDayLength, SkinLengthBase>()};
        return t;
    }();
    return themes;
}

} // namespace

SkinManager& SkinManager::Instance()
{
    if (!instance) {
        // Published before the first theme is built, so that anything the theme
        // asks of the manager finds it.
        instance.reset(new SkinManager());
        instance->ApplyStyle("Night", false);
        // The console is looked for only while the manager is being made; one that appears later
        // does not get the command from this manager.
        if (auto console = Editor::DebugConsoleManager::Instance()) {
            SkinManager* self = instance.get();
            console->AddConsoleCallback(
                "skin", [self](const std::vector<std::string>& args) { self->ConsoleToggleStyle(args); }, "");
        }
    }
    return *instance;
}

void SkinManager::ResetInstance()
{
    // References returned by Instance end here, while skins held elsewhere through shared_ptr live
    // on.
    instance.reset();
}

SkinManager::SkinManager() = default;

void SkinManager::SetStyle(const std::string& name)
{
    // The prototypes stay the same objects, so values set on them are kept.
    if (name == style) {
        // Asked for by name: its backdrop is wanted now.
        LoadPendingBackground();
        return;
    }
    ApplyStyle(name, true);
}

void SkinManager::ApplyStyle(const std::string& name, bool loadBackground)
{
    style = name;
    // Not part of the table, so it is remade for any name, even one without a row.
    angleSkin = std::make_shared<Nigth::SkinNightAngle>();
    // When no row matches, the loop changes nothing and the four skins of the previous theme stay.
    for (const Theme& theme : Themes()) {
        if (name == theme.name) {
            backgroundSkin = theme.background();
            pointSkin = theme.point();
            lineSkin = theme.line();
            lengthSkin = theme.length();
            break;
        }
    }
    // Replaces what the previous theme still owed: with Night pending, setting Day makes this
    // false and the manager does not load Night's pictures.
    backgroundPending = !loadBackground;
    if (backgroundSkin && loadBackground) {
        backgroundSkin->LoadBackGround();
    }
}

void SkinManager::LoadPendingBackground() const
{
    if (!backgroundPending) {
        return;
    }
    // Cleared before the load, so that a call back into the manager from LoadBackGround does not
    // start a second one.
    backgroundPending = false;
    if (backgroundSkin) {
        backgroundSkin->LoadBackGround();
    }
}

std::shared_ptr<SkinBackGroundBase> SkinManager::GetSkinBackGround() const
{
    LoadPendingBackground();
    return backgroundSkin;
}

void SkinManager::CoverScreenWithBackGround() const
{
    // The getter pays an owed load first; without its texture the backdrop would not count as
    // covering.
    if (const auto background = GetSkinBackGround(); background && background->CoversScreen()) {
        Platform::Render::RenderPipeline::CoverScreenThisFrame();
    }
}

void SkinManager::UpdateBackground()
{
    // The load below is unconditional, so it settles an owed one too and the next
    // GetSkinBackGround does not repeat it.
    backgroundPending = false;
    if (backgroundSkin) {
        backgroundSkin->LoadBackGround();
    }
}

void SkinManager::SetEditorDisplayMode(EditorDisplayMode mode)
{
    // Only the field is written, so a pending backdrop stays unloaded.
    if (Core::Levels::LevelController::IsInEditorMode() && backgroundSkin) {
        backgroundSkin->m_DisplayMode = mode;
    }
}

std::shared_ptr<SkinPntBase> SkinManager::GetNewSkinPnt() const
{
    // The cast is unchecked: a point skin's Clone must return a SkinPntBase, as the base version
    // does. The same holds for the three getters below with their own types.
    return std::static_pointer_cast<SkinPntBase>(pointSkin->Clone());
}

std::shared_ptr<SkinLineBase> SkinManager::GetNewSkinLine() const
{
    return std::static_pointer_cast<SkinLineBase>(lineSkin->Clone());
}

std::shared_ptr<SkinLengthBase> SkinManager::GetNewSkinLength() const
{
    return std::static_pointer_cast<SkinLengthBase>(lengthSkin->Clone());
}

std::shared_ptr<Nigth::SkinNightAngle> SkinManager::GetNewSkinAngle() const
{
    return std::static_pointer_cast<Nigth::SkinNightAngle>(angleSkin->Clone());
}

void SkinManager::ConsoleToggleStyle(const std::vector<std::string>&)
{
    // Night goes to Day and any other theme, such as Rastell, goes to Night. The theme changes
    // before the scene is asked, so that its check sees the new one.
    SetStyle(style == "Night" ? "Day" : "Night");
    if (auto scene = Platform::Engine::World::FindObjectOfType<Scenes::ScBase>()) {
        scene->CheckGodRaysFx();
    }
}

} // namespace Mirabon::Zovudedu::Skins

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Mirabon::Zovudedu::Skins::SkinManager", Platform::Core::StateReset::Stage::Game,
                                       [] { Mirabon::Zovudedu::Skins::SkinManager::ResetInstance(); });
} // namespace
