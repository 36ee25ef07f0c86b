/*
 * Lets the player choose the language by flag and step the music and sound volumes, and saves the
 * preferences on leaving. BuildScene creates the text objects under fixed names, and the rest of
 * the code finds them again by those names, so a name must be changed everywhere at once.
 * InternalStart sizes the texts, then derives the touch areas; InternalUpdate tests these areas
 * every frame and fades the colours. Changes go straight to the audio and app status managers, and
 * RefreshTexts shows the result.
 */
#include "game/scenes/options/OptionsMenu.h"

#include "game/editor/DebugManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/input/MouseFingerAdv.h"
#include "game/foundation/legacygui/GUITextReplacement.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ScIntro.h"
#include "game/scenes/menus/MenuScene.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using LegacyGUIElements::GUITextReplacement;
using Localization::TextManager;
using Platform::Core::Color;
using Platform::Core::Rect;
using Platform::Screen::Screen;
using Audio = Mirabon::Zovudedu::Audio::AudioManager;

// Where each text object stands, in viewport units (y up), and what it starts with.
struct TextPlace {
    const char* name;
    float x;
    float y;
    // Empty texts are filled by RefreshTexts; the plus and minus signs are never rewritten.
    const char* text;
};
constexpr TextPlace kTexts[] = {
    {"LanguageTxt", 0.06f, 0.84f, ""}, {"LanguageVal", 0.06f, 0.76f, ""}, {"MusicTxt", 0.06f, 0.30f, ""},
    {"SoundTxt", 0.06f, 0.18f, ""},    {"MusicMinus", 0.45f, 0.30f, "-"}, {"MusicVal", 0.53f, 0.30f, ""},
    {"MusicPlus", 0.61f, 0.30f, "+"},  {"SoundMinus", 0.45f, 0.18f, "-"}, {"SoundVal", 0.53f, 0.18f, ""},
    {"SoundPlus", 0.61f, 0.18f, "+"},
};

std::shared_ptr<GUITextReplacement> TextOf(const std::string& name)
{
    auto object = Platform::Engine::World::Find(name);
    // Null stands for a missing object as well as for an object without the component, so callers
    // test only once.
    return object ? object->GetComponent<GUITextReplacement>() : nullptr;
}

Color TowardsWhite(Color c, float dt)
{
    // Each channel covers the share dt of its remaining way to 1, and alpha is kept: 0.5 with dt
    // 0.02 becomes 0.51.
    return {c.r + (1.0f - c.r) * dt, c.g + (1.0f - c.g) * dt, c.b + (1.0f - c.b) * dt, c.a};
}

} // namespace

OptionsMenu::OptionsMenu() : ScBase("OptionsMenu") {}

OptionsMenu::~OptionsMenu() = default;

void OptionsMenu::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    auto root = BuildMenuScene("ScOption", "Images/Options/Fond");
    for (const auto& place : kTexts) {
        auto object = Platform::Engine::GameObject::Create(place.name);
        object->transform().SetPosition({place.x, place.y, 0.0f});
        auto text = object->AddComponent<GUITextReplacement>();
        text->text = place.text;
    }
    // The controller is added last, when all the texts that InternalStart looks up exist.
    root->AddComponent<OptionsMenu>();
}

int OptionsMenu::VolumeTenths(float volume)
{
    // Single precision, as the volume is kept: 0.35f x 10 is 3.5 and shows 4.
    const float tenths = volume * 10.0f;
    // In the default rounding mode a tie goes to the even number: 0.25f gives 2.5 and shows 2.
    return static_cast<int>(std::nearbyint(tenths));
}

float OptionsMenu::StepTenths(float volume, int step)
{
    // The volume is rounded to a whole tenth before the step, so steps do not pile up float
    // errors: 0.35f counts as 4 and goes to 0.5 or 0.3. At 0 and 10 the clamp holds it.
    const int tenths = std::clamp(VolumeTenths(volume) + step, 0, 10);
    return static_cast<float>(tenths) / 10.0f;
}

int OptionsMenu::VolumeFontSize(int screenWidth)
{
    // The size grows with the width: 30 at the reference width, 60 at twice that.
    return static_cast<int>(std::floor(static_cast<float>(screenWidth) * 30.0f / Utilities::GUIUtility::RefScreen.x));
}

std::vector<OptionsMenu::FlagRects> OptionsMenu::FlagLayout(int screenWidth, int screenHeight)
{
    // The flags share half the screen's width, in whole pixels. If five stood on a line, a width
    // of 1000 would give cells of 100 x 75.
    const int cellWidth = (screenWidth / 2) / m_NbFlagPerLine;
    const float w = static_cast<float>(cellWidth);
    const float h = w * 0.75f;
    const float x0 = 0.4f * static_cast<float>(screenWidth);
    const float y0 = 0.175f * static_cast<float>(screenHeight);
    std::vector<FlagRects> rects;
    rects.reserve(FlagCount);
    for (int i = 0; i < FlagCount; ++i) {
        const Rect cell{x0 + w * static_cast<float>(i % m_NbFlagPerLine),
                        y0 + h * static_cast<float>(i / m_NbFlagPerLine), w, h};
        // The cell takes the touch and the flag is drawn inside it with a tenth left free on each
        // side: a 100 x 75 cell holds an 80 x 60 flag. Flags look separate while their touch areas
        // meet without gaps.
        rects.push_back({cell, {cell.x + w * 0.1f, cell.y + h * 0.1f, w * 0.8f, h * 0.8f}});
    }
    return rects;
}

void OptionsMenu::InternalStart()
{
    ScBase::InternalStart();
    if (!ScIntro::wasAwaken) {
        Input::MouseFingerAdv::m_EventRectForced = false;
    }
    StretchBackdropOverScreen();
    FindAndAdaptToScreenR("Background");
    FindAndAdaptToScreenR("Background2");
    // The return scene when none recorded itself.
    CreateScBackButton(ScIntro::SceneName);

    m_LanguageTxt = TextOf("LanguageTxt");
    m_LanguageVal = TextOf("LanguageVal");
    m_MusicTxt = TextOf("MusicTxt");
    m_SoundTxt = TextOf("SoundTxt");
    m_MusicVal = TextOf("MusicVal");
    m_SoundVal = TextOf("SoundVal");
    m_ResizedTexts.clear();
    // These six texts have a colour that InternalUpdate animates; it starts from the colour the
    // text already has.
    for (const char* name : {"MusicVal", "SoundVal", "MusicMinus", "MusicPlus", "SoundPlus", "SoundMinus"}) {
        if (auto text = TextOf(name)) {
            m_ResizedTexts.push_back({text, text->color.ToColor()});
        }
    }
    // The texts are in the menus' rounded style.
    decltype(Platform::Gui::GUIStyle::font) font;
    if (auto* fonts = Utilities::FontManager::Instance()) {
        if (const auto it = fonts->styleMap.find("Slappy"); it != fonts->styleMap.end() && it->second) {
            font = it->second->font;
        }
    }
    for (const auto& place : kTexts) {
        // If the style or its font is missing, the texts keep the font they have.
        if (auto text = TextOf(place.name); text && font) {
            text->font = font;
        }
    }
    // Must come before the touch rects below, which are read from the text sizes set here.
    RefreshFontSizes();

    // Touch rects of the volume buttons, widened away from the value between them.
    for (int i = 0; i < 4; ++i) {
        const auto text = TextOf(m_VolumeNames[static_cast<size_t>(i)]);
        if (!text) {
            continue;
        }
        const Rect r = text->GetScreenRect();
        const bool minus = i == MusicMinus || i == SoundMinus;
        // With x 100 and width 40, a minus button reaches from 80 to 140 and a plus button from
        // 100 to 160.
        m_VolumeRects[static_cast<size_t>(i)] = minus ? Rect{r.x - r.width / 2.0f, r.y, r.width * 1.5f, r.height}
                                                      : Rect{r.x, r.y, r.width * 1.5f, r.height};
    }

    m_Flags = FlagLayout(Screen::width(), Screen::height());
    m_FlagTextures.clear();
    for (int i = 0; i < FlagCount; ++i) {
        // The index is the language's enum value and also the flag's place in m_Flags. A texture
        // that is null is still added, so the later ones keep their index; InternalOnGUI skips it.
        m_FlagTextures.push_back(Platform::Render::Texture::Load(
            "Std/Tex/Flag/Flag_" + TextManager::GetExtension(static_cast<TextManager::Language>(i))));
    }
    RefreshTexts();
}

void OptionsMenu::RefreshFontSizes()
{
    const int size = VolumeFontSize(Screen::width());
    for (auto& resized : m_ResizedTexts) {
        resized.text->fontSize = size;
        // The text's rect is its touch area too: a square of one and a half sizes.
        resized.text->rect.width = static_cast<float>(size) * 1.5f;
        resized.text->rect.height = static_cast<float>(size) * 1.5f;
        // The style is updated only once the size and rect are set.
        resized.text->UpdateStyle();
    }
    for (const auto& label : {m_LanguageTxt, m_LanguageVal, m_MusicTxt, m_SoundTxt}) {
        if (label) {
            label->fontSize = size;
            // The labels get a wide area, 320 pixels on a screen of 1000, to hold words and not
            // just a sign or a number.
            label->rect.width = static_cast<float>(Screen::width()) * 0.32f;
            label->rect.height = static_cast<float>(size) * 1.5f;
            label->UpdateStyle();
        }
    }
}

void OptionsMenu::SetText(const std::shared_ptr<GUITextReplacement>& text, const std::string& value)
{
    if (text) {
        text->text = value;
    }
}

void OptionsMenu::RefreshTexts()
{
    SetText(m_LanguageTxt, TextManager::Get("Language"));
    SetText(m_LanguageVal, TextManager::Get("LanguageName"));
    SetText(m_MusicTxt, TextManager::Get("Music"));
    SetText(m_SoundTxt, TextManager::Get("Sound"));
    // Read back from the audio manager, so the number shown is the volume in force, on a scale
    // from 0 to 10.
    SetText(m_MusicVal, std::to_string(VolumeTenths(Audio::m_MusicVol())));
    SetText(m_SoundVal, std::to_string(VolumeTenths(Audio::m_SoundEffectVol())));
}

OptionsMenu::ResizedText* OptionsMenu::Resized(const std::string& name)
{
    const auto text = TextOf(name);
    for (auto& resized : m_ResizedTexts) {
        if (resized.text == text) {
            // The pointer leads into m_ResizedTexts and holds only until that list changes. A
            // missing text gives null, which matches nothing, as the list holds no null texts.
            return &resized;
        }
    }
    return nullptr;
}

Color OptionsMenu::VolumeButtonColor(VolumeButton button) const
{
    const auto text = TextOf(m_VolumeNames[static_cast<size_t>(button)]);
    for (const auto& resized : m_ResizedTexts) {
        if (resized.text == text) {
            return resized.color;
        }
    }
    return Color::clear();
}

void OptionsMenu::PressVolume(VolumeButton button)
{
    PlayClickButtonSound();
    if (auto* resized = Resized(m_VolumeNames[static_cast<size_t>(button)])) {
        // Only the stored colour changes here; InternalUpdate copies it to the text and fades it.
        resized->color = m_ColorAction;
    }
    switch (button) {
    case MusicMinus:
        // The step starts from the manager's current volume and applies at once, while the
        // preferences are written only by SavePrefs.
        Audio::SetMusicVol(StepTenths(Audio::m_MusicVol(), -1));
        break;
    case MusicPlus:
        Audio::SetMusicVol(StepTenths(Audio::m_MusicVol(), +1));
        break;
    case SoundMinus:
        Audio::SetSoundEffectVol(StepTenths(Audio::m_SoundEffectVol(), -1));
        break;
    case SoundPlus:
        Audio::SetSoundEffectVol(StepTenths(Audio::m_SoundEffectVol(), +1));
        break;
    }
    RefreshTexts();
}

void OptionsMenu::InternalUpdate()
{
    const float dt = Platform::Core::Time::deltaTime();
    for (auto& resized : m_ResizedTexts) {
        // Fades all six texts towards white; the four buttons are then drawn to their own resting
        // colour further down, so only the two values end up white.
        resized.color = TowardsWhite(resized.color, dt);
    }
    for (int i = 0; i < FlagCount && i < static_cast<int>(m_Flags.size()); ++i) {
        if (Input::MouseFinger::TestButtonDown(m_Flags[static_cast<size_t>(i)].cell)) {
            PlayClickButtonSound();
            // The language changes before the texts are fetched again, or they would stay in the
            // old one. The loop then stops, so one press picks one language.
            AppStatusManager::SetCurrentLanguage(static_cast<AppStatusManager::Language>(i));
            RefreshFontSizes();
            RefreshTexts();
            break;
        }
    }
    for (int i = 0; i < 4; ++i) {
        // A button without its text never had its touch rect computed, so the text is tested
        // first.
        if (TextOf(m_VolumeNames[static_cast<size_t>(i)]) &&
            Input::MouseFinger::TestButtonDown(m_VolumeRects[static_cast<size_t>(i)])) {
            PressVolume(static_cast<VolumeButton>(i));
        }
    }
    // The volume buttons fade back from the press colour to the resting one.
    for (const auto& name : m_VolumeNames) {
        if (auto* resized = Resized(name)) {
            // Each frame closes a seventh of the gap: a channel at 1.0 with a target of 0.3 goes
            // to 6.3 / 7 = 0.9. The pace follows the frame count, not the elapsed time.
            resized->color = (resized->color * 6.0f + UnselectedFlagColor) * (1.0f / 7.0f);
        }
    }
    for (auto& resized : m_ResizedTexts) {
        // The fade runs on the float colour and is converted only here; kept in 8 bits, small
        // steps would be lost to rounding.
        resized.text->color = Platform::Core::Color32::FromColor(resized.color);
        resized.text->UpdateStyle();
    }
    // Outside production builds, a 30 x 30 corner at the right edge switches the debug display.
    if (!AppStatusManager::m_ProdVersion) {
        const Rect corner{static_cast<float>(Screen::width()) - 30.0f, 0.0f, 30.0f, 30.0f};
        if (Input::MouseFinger::TestButtonDown(corner)) {
            PlayClickButtonSound();
            Editor::DebugManager::ToggleDebug();
        }
    }
}

void OptionsMenu::InternalOnGUI()
{
    using Platform::Gui::GUI;
    // The GUI colour is global state, so it is kept here and restored after the flags; otherwise
    // it would tint whatever is drawn next.
    const Color before = GUI::color();
    const int current = static_cast<int>(AppStatusManager::GetCurrentLanguage());
    for (size_t i = 0; i < m_Flags.size() && i < m_FlagTextures.size(); ++i) {
        if (!m_FlagTextures[i]) {
            continue;
        }
        GUI::SetColor(static_cast<int>(i) == current ? Color::white() : UnselectedFlagColor);
        GUI::DrawTexture(m_Flags[i].flag, m_FlagTextures[i]);
    }
    GUI::SetColor(before);
    using Editor::DebugManager;
    if (DebugManager::m_ShowDebug != DebugManager::ShowDebugStatus::Nothing) {
        GUI::Label({static_cast<float>(Screen::width()) - 100.0f, 10.0f, 100.0f, 25.0f},
                   std::string("Debug ") + DebugManager::ModeName(DebugManager::m_ShowDebug));
    }
}

void OptionsMenu::SavePrefs()
{
    if (m_Saved || appStatusManager == nullptr || !appStatusManager->Status) {
        return;
    }
    // Quitting and destruction both lead here, and the flag lets only the first write. It is set
    // after the test above, so a call that found no status does not use up the save.
    m_Saved = true;
    appStatusManager->SavePrefs();
}

void OptionsMenu::OnApplicationQuit()
{
    SavePrefs();
}

void OptionsMenu::OnDestroy()
{
    SavePrefs();
}

} // namespace Mirabon::Zovudedu::Scenes
