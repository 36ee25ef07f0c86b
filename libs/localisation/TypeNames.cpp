#include "libs/localisation/TypeNames.h"

#include "libs/localisation/core/LocalizationManager.h"
#include "libs/localisation/core/LocalizationModuleManager.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioClipManager.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioPluginMonoInstaller.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioPluginScriptableInstaller.h"
#include "libs/localisation/plugin/font/LocalizationFontManager.h"
#include "libs/localisation/plugin/font/LocalizationFontPluginMonoInstaller.h"
#include "libs/localisation/plugin/font/LocalizationFontPluginScriptableInstaller.h"
#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFontManager.h"
#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFontPluginMonoInstaller.h"
#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFontPluginScriptableInstaller.h"
#include "libs/localisation/plugin/sprite/LocalizationSpriteManager.h"
#include "libs/localisation/plugin/sprite/LocalizationSpritePluginMonoInstaller.h"
#include "libs/localisation/plugin/sprite/LocalizationSpritePluginScriptableInstaller.h"
#include "libs/localisation/plugin/text/LocalizationTextBundleDotPropertiesParser.h"
#include "libs/localisation/plugin/text/LocalizationTextManager.h"
#include "libs/localisation/plugin/text/LocalizationTextPluginMonoInstaller.h"
#include "libs/localisation/plugin/text/LocalizationTextPluginScriptableInstaller.h"

namespace HLDN::Zezireduzoziz {

namespace {

using Platform::Core::TypeRegistry;

bool RegisterAll()
{
    // One line per class, each after its base.
    TypeRegistry::Register<LocaleManager>("HLDN.Zezireduzoziz.LocaleManager");
    TypeRegistry::Register<LocalizationManager>("HLDN.Zezireduzoziz.LocalizationManager");
    TypeRegistry::Register<LocalizationModuleManager>("HLDN.Zezireduzoziz.LocalizationModuleManager");

    // Bundles and their records are read by the engine's plain-object JSON, which
    // creates them by class under the serialisable root.
    const auto& serializable = Platform::Io::Serializable::RootType();
    (void)serializable;
    TypeRegistry::Register<Plugin::LocalizationText, Platform::Io::Serializable>("HLDN.Zezireduzoziz.Plugin.LocalizationText");
    TypeRegistry::Register<Plugin::LocalizationAudioClip, Platform::Io::Serializable>("HLDN.Zezireduzoziz.Plugin.LocalizationAudioClip");
    TypeRegistry::Register<Plugin::LocalizationSprite, Platform::Io::Serializable>("HLDN.Zezireduzoziz.Plugin.LocalizationSprite");
    TypeRegistry::Register<Plugin::LocalizationFont, Platform::Io::Serializable>("HLDN.Zezireduzoziz.Plugin.LocalizationFont");
    TypeRegistry::Register<Plugin::LocalizationOutlineFont, Platform::Io::Serializable>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFont");
    TypeRegistry::RegisterAbstract<LocalizationBundle, Platform::Io::Serializable>("HLDN.Zezireduzoziz.LocalizationBundle");
    TypeRegistry::Register<Plugin::LocalizationTextBundle, LocalizationBundle>("HLDN.Zezireduzoziz.Plugin.LocalizationTextBundle");
    TypeRegistry::Register<Plugin::LocalizationAudioClipBundle, LocalizationBundle>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationAudioClipBundle");
    TypeRegistry::Register<Plugin::LocalizationSpriteBundle, LocalizationBundle>("HLDN.Zezireduzoziz.Plugin.LocalizationSpriteBundle");
    TypeRegistry::Register<Plugin::LocalizationFontBundle, LocalizationBundle>("HLDN.Zezireduzoziz.Plugin.LocalizationFontBundle");
    TypeRegistry::Register<Plugin::LocalizationOutlineFontBundle, LocalizationBundle>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFontBundle");

    TypeRegistry::Register<Plugin::LocalizationTextManager>("HLDN.Zezireduzoziz.Plugin.LocalizationTextManager");
    TypeRegistry::Register<Plugin::LocalizationAudioClipManager>("HLDN.Zezireduzoziz.Plugin.LocalizationAudioClipManager");
    TypeRegistry::Register<Plugin::LocalizationSpriteManager>("HLDN.Zezireduzoziz.Plugin.LocalizationSpriteManager");
    TypeRegistry::Register<Plugin::LocalizationFontManager>("HLDN.Zezireduzoziz.Plugin.LocalizationFontManager");
    TypeRegistry::Register<Plugin::LocalizationOutlineFontManager>("HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFontManager");

    TypeRegistry::Register<Plugin::LocalizationTextBundleDotPropertiesParser>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTextBundleDotPropertiesParser");

    // The plug-ins, named in their installation errors.
    TypeRegistry::Register<Plugin::LocalizationAudioPluginMonoInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationAudioPluginMonoInstaller");
    TypeRegistry::Register<Plugin::LocalizationAudioPluginScriptableInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationAudioPluginScriptableInstaller");
    TypeRegistry::Register<Plugin::LocalizationFontPluginMonoInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationFontPluginMonoInstaller");
    TypeRegistry::Register<Plugin::LocalizationFontPluginScriptableInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationFontPluginScriptableInstaller");
    TypeRegistry::Register<Plugin::LocalizationOutlineFontPluginMonoInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFontPluginMonoInstaller");
    TypeRegistry::Register<Plugin::LocalizationOutlineFontPluginScriptableInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFontPluginScriptableInstaller");
    TypeRegistry::Register<Plugin::LocalizationSpritePluginMonoInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationSpritePluginMonoInstaller");
    TypeRegistry::Register<Plugin::LocalizationSpritePluginScriptableInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationSpritePluginScriptableInstaller");
    TypeRegistry::Register<Plugin::LocalizationTextPluginMonoInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationTextPluginMonoInstaller");
    TypeRegistry::Register<Plugin::LocalizationTextPluginScriptableInstaller>("HLDN.Zezireduzoziz.Plugin.LocalizationTextPluginScriptableInstaller");
    return true;
}

} // namespace

void RegisterLocalizationTypes()
{
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace HLDN::Zezireduzoziz
