/*
 * Fills the platform's type registry with the library's classes, each under a fixed full name and,
 * where it has them, with its base class and interfaces. The public entry at the end runs the list
 * through a function-local static, so it completes once, and the results live in the shared
 * registry. Order matters: a class follows the base and interfaces its line names, so the list
 * goes from plain interfaces to managers, kinds, records, bundles, the parser and the plug-ins.
 * FullTypeName and ShortTypeName read the names back for messages, and the JSON reader creates
 * records and bundles by class.
 */
#include "libs/localisation/TypeNames.h"

#include "libs/localisation/core/LocalizationManager.h"
#include "libs/localisation/core/LocalizationModuleManager.h"
#include "libs/localisation/fields/ILocalizable.h"
#include "libs/localisation/fields/LocalizedComponentField.h"
#include "libs/localisation/fields/LocalizedField.h"
#include "libs/localisation/installers/ZezireduzozizMonoInstaller.h"
#include "libs/localisation/installers/ZezireduzozizScriptableInstaller.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/localisation/localizers/AudioSourceClipLocalizer.h"
#include "libs/localisation/localizers/Localizer.h"
#include "libs/localisation/localizers/LocalizerManager.h"
#include "libs/localisation/menu/LocaleSelectionMenuController.h"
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
#include "libs/localisation/utils/ZezireduzozizUtils.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTypes.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiTypes.h"

namespace HLDN::Zezireduzoziz {

namespace {

using Platform::Core::TypeRegistry;

// The names are literals, so renaming a C++ class leaves its registered name as it was until the
// string is edited too. The compiler checks the template arguments but not the strings: a mistyped
// name still builds and shows up only at run time.
bool RegisterAll()
{
    using namespace Plugin;
    using Platform::Engine::Component;
    using Platform::Engine::ScriptableObject;
    // The platform's own UI and audio classes go in before any class of this library, in keeping
    // with the base-first order of the list.
    Platform::Ui::RegisterUiTypes();
    Platform::Audio::RegisterAudioTypes();

    // One line per class, each after its base and its interfaces.
    TypeRegistry::RegisterInterface<ILocaleHandler>("HLDN.Zezireduzoziz.ILocaleHandler");
    TypeRegistry::RegisterInterface<IPrioritizable>("HLDN.Zezireduzoziz.IPrioritizable");
    TypeRegistry::RegisterInterface<ILocalizable>("HLDN.Zezireduzoziz.ILocalizable");
    TypeRegistry::RegisterInterface<ILocalizer>("HLDN.Zezireduzoziz.ILocalizer");
    TypeRegistry::RegisterInterface<ILocalizerCallbackReceiver>("HLDN.Zezireduzoziz.ILocalizerCallbackReceiver");
    // For an interface, the arguments after the type are the interfaces it extends. ILocaleHandler
    // therefore stands directly in second place, and its own line has to come earlier.
    TypeRegistry::RegisterInterface<ILocalizationTypeManager, ILocaleHandler>(
        "HLDN.Zezireduzoziz.ILocalizationTypeManager");
    TypeRegistry::RegisterInterface<ILocalizationBundleParser>("HLDN.Zezireduzoziz.ILocalizationBundleParser");
    TypeRegistry::RegisterInterface<ILocalizationPlugin>("HLDN.Zezireduzoziz.Plugin.ILocalizationPlugin");

    // With neither base nor interface to name, the type stands alone.
    TypeRegistry::Register<LocaleManager>("HLDN.Zezireduzoziz.LocaleManager");
    // For a class, the second argument is the base class and the interfaces follow it. A class
    // with interfaces but no registered base passes void to hold that place; without it
    // ILocaleHandler would be taken for the base.
    TypeRegistry::Register<LocalizationManager, void, ILocaleHandler>("HLDN.Zezireduzoziz.LocalizationManager");
    TypeRegistry::Register<LocalizationModuleManager>("HLDN.Zezireduzoziz.LocalizationModuleManager");
    TypeRegistry::Register<LocalizerManager, void, ILocaleHandler, IPrioritizable>(
        "HLDN.Zezireduzoziz.LocalizerManager");
    TypeRegistry::Register<LocalizedField>("HLDN.Zezireduzoziz.LocalizedField");
    // The abstract form is for classes that cannot be instantiated themselves; the concrete
    // classes get Register instead.
    TypeRegistry::RegisterAbstract<LocalizedComponentField>("HLDN.Zezireduzoziz.LocalizedComponentField");
    TypeRegistry::Register<Localizer, Component, ILocalizer>("HLDN.Zezireduzoziz.Localizer");
    TypeRegistry::Register<AudioSourceClipLocalizer, Component, ILocalizerCallbackReceiver>(
        "HLDN.Zezireduzoziz.AudioSourceClipLocalizer");
    // The menu controllers form a chain: this interface extends ILocaleHandler, the abstract base
    // implements it as a Component, and the concrete controller names only that base. An interface
    // is listed where it enters the chain and is not repeated further down.
    TypeRegistry::RegisterInterface<ILocaleSelectionMenuController, ILocaleHandler>(
        "HLDN.Zezireduzoziz.ILocaleSelectionMenuController");
    TypeRegistry::RegisterAbstract<LocaleSelectionMenuControllerBase, Component, ILocaleSelectionMenuController>(
        "HLDN.Zezireduzoziz.LocaleSelectionMenuControllerBase");
    TypeRegistry::Register<LocaleSelectionMenuController, LocaleSelectionMenuControllerBase>(
        "HLDN.Zezireduzoziz.LocaleSelectionMenuController");
    TypeRegistry::Register<LocaleSelectionMenu, Component>("HLDN.Zezireduzoziz.LocaleSelectionMenu");
    TypeRegistry::Register<LocaleSelectionMenuButton, Component>("HLDN.Zezireduzoziz.LocaleSelectionMenuButton");
    // The property is reached through a getter and setter pair, not a field, so writing it by name
    // goes through SetTitle. It comes after the line that registers LocaleSelectionMenu, the class
    // it belongs to.
    TypeRegistry::RegisterProperty<LocaleSelectionMenu>("title", &LocaleSelectionMenu::Title,
                                                        &LocaleSelectionMenu::SetTitle);
    TypeRegistry::Register<ZezireduzozizMonoInstaller, Component>("HLDN.Zezireduzoziz.ZezireduzozizMonoInstaller");
    TypeRegistry::Register<ZezireduzozizScriptableInstaller, ScriptableObject>(
        "HLDN.Zezireduzoziz.ZezireduzozizScriptableInstaller");

    // The kinds, under their short names, each linked to its value type.
    ZezireduzozizUtils::RegisterKind<TextKind>();
    ZezireduzozizUtils::RegisterKind<AudioClipKind>();
    ZezireduzozizUtils::RegisterKind<SpriteKind>();
    ZezireduzozizUtils::RegisterKind<FontKind>();
    // A kind takes twelve lines in this function: this one, its typed manager interface, two for
    // the manager, one for the record, three for the bundle, and two for each of the two installer
    // families. Text has two more, for its parser interface and its parser. A new kind needs the
    // same set, each line placed in its group.
    ZezireduzozizUtils::RegisterKind<OutlineFontKind>();

    // The C++ argument is the kind tag, but the name in angle brackets is that of the value:
    // TextKind appears as String and OutlineFontKind as OutlineFontAsset. The T at the end of the
    // C++ name is left out of the string, because C++ does not let a template share its name with
    // a plain class in one namespace, while the registered names can.
    TypeRegistry::RegisterInterface<ILocalizationTypeManagerT<TextKind>, ILocalizationTypeManager>(
        "HLDN.Zezireduzoziz.ILocalizationTypeManager<String>");
    TypeRegistry::RegisterInterface<ILocalizationTypeManagerT<AudioClipKind>, ILocalizationTypeManager>(
        "HLDN.Zezireduzoziz.ILocalizationTypeManager<AudioClip>");
    TypeRegistry::RegisterInterface<ILocalizationTypeManagerT<SpriteKind>, ILocalizationTypeManager>(
        "HLDN.Zezireduzoziz.ILocalizationTypeManager<Sprite>");
    TypeRegistry::RegisterInterface<ILocalizationTypeManagerT<FontKind>, ILocalizationTypeManager>(
        "HLDN.Zezireduzoziz.ILocalizationTypeManager<Font>");
    TypeRegistry::RegisterInterface<ILocalizationTypeManagerT<OutlineFontKind>, ILocalizationTypeManager>(
        "HLDN.Zezireduzoziz.ILocalizationTypeManager<OutlineFontAsset>");
    // Registers the template itself, without arguments, ahead of its five instantiations. The
    // ending of the name is the .NET notation for a generic type with one parameter, which keeps
    // it distinct from names such as LocalizationTypeManager<String>.
    TypeRegistry::RegisterGenericDefinition<LocalizationTypeManager>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTypeManager`1");
    // Each instantiation is a separate C++ type, so each needs its own line. Only the typed
    // interface is named, since the untyped one and ILocaleHandler are reached through the
    // interface lines above.
    TypeRegistry::RegisterAbstract<LocalizationTypeManager<TextKind>, void, ILocalizationTypeManagerT<TextKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTypeManager<String>");
    TypeRegistry::RegisterAbstract<LocalizationTypeManager<AudioClipKind>, void,
                                   ILocalizationTypeManagerT<AudioClipKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTypeManager<AudioClip>");
    TypeRegistry::RegisterAbstract<LocalizationTypeManager<SpriteKind>, void, ILocalizationTypeManagerT<SpriteKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTypeManager<Sprite>");
    TypeRegistry::RegisterAbstract<LocalizationTypeManager<FontKind>, void, ILocalizationTypeManagerT<FontKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTypeManager<Font>");
    TypeRegistry::RegisterAbstract<LocalizationTypeManager<OutlineFontKind>, void,
                                   ILocalizationTypeManagerT<OutlineFontKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTypeManager<OutlineFontAsset>");
    // The full chain for text runs from LocalizationTextManager to
    // LocalizationTypeManager<TextKind>, then to ILocalizationTypeManagerT<TextKind>,
    // ILocalizationTypeManager and ILocaleHandler. Each link was registered before the one that
    // uses it, and the other four managers follow the same pattern.
    TypeRegistry::Register<LocalizationTextManager, LocalizationTypeManager<TextKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTextManager");
    TypeRegistry::Register<LocalizationAudioClipManager, LocalizationTypeManager<AudioClipKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationAudioClipManager");
    TypeRegistry::Register<LocalizationSpriteManager, LocalizationTypeManager<SpriteKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationSpriteManager");
    TypeRegistry::Register<LocalizationFontManager, LocalizationTypeManager<FontKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationFontManager");
    TypeRegistry::Register<LocalizationOutlineFontManager, LocalizationTypeManager<OutlineFontKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFontManager");

    // Bundles and their records are read by the engine's plain-object JSON, which
    // creates them by class under the serialisable root.
    const auto& serializable = Platform::Io::Serializable::RootType();
    (void)serializable;
    // The records use Register, not RegisterAbstract, because the reader has to create them. The
    // RootType call just above discards its result and stands ahead of this first line that names
    // Serializable as a base.
    TypeRegistry::Register<LocalizationText, Platform::Io::Serializable>("HLDN.Zezireduzoziz.Plugin.LocalizationText");
    TypeRegistry::Register<LocalizationAudioClip, Platform::Io::Serializable>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationAudioClip");
    TypeRegistry::Register<LocalizationSprite, Platform::Io::Serializable>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationSprite");
    TypeRegistry::Register<LocalizationFont, Platform::Io::Serializable>("HLDN.Zezireduzoziz.Plugin.LocalizationFont");
    TypeRegistry::Register<LocalizationOutlineFont, Platform::Io::Serializable>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFont");
    // The untyped root of all the bundle classes below. It alone names Serializable, and the typed
    // bundles inherit it from here.
    TypeRegistry::RegisterAbstract<LocalizationBundle, Platform::Io::Serializable>(
        "HLDN.Zezireduzoziz.LocalizationBundle");
    // The C++ name LocalizationBundleT loses its T here too, so only the parameter count at the
    // end separates this name from that of the untyped LocalizationBundle above.
    TypeRegistry::RegisterGenericDefinition<LocalizationBundleT>("HLDN.Zezireduzoziz.LocalizationBundle`1");
    TypeRegistry::RegisterAbstract<LocalizationBundleT<TextKind>, LocalizationBundle>(
        "HLDN.Zezireduzoziz.LocalizationBundle<String>");
    TypeRegistry::RegisterAbstract<LocalizationBundleT<AudioClipKind>, LocalizationBundle>(
        "HLDN.Zezireduzoziz.LocalizationBundle<AudioClip>");
    TypeRegistry::RegisterAbstract<LocalizationBundleT<SpriteKind>, LocalizationBundle>(
        "HLDN.Zezireduzoziz.LocalizationBundle<Sprite>");
    TypeRegistry::RegisterAbstract<LocalizationBundleT<FontKind>, LocalizationBundle>(
        "HLDN.Zezireduzoziz.LocalizationBundle<Font>");
    TypeRegistry::RegisterAbstract<LocalizationBundleT<OutlineFontKind>, LocalizationBundle>(
        "HLDN.Zezireduzoziz.LocalizationBundle<OutlineFontAsset>");
    // This template takes two parameters, the kind and its record class, hence the 2 at the end of
    // the name.
    TypeRegistry::RegisterGenericDefinition<LocalizationAssetBundle>("HLDN.Zezireduzoziz.LocalizationAssetBundle`2");
    // The string shows only the value type, although the C++ type is fixed by both the kind and
    // the record. The record argument therefore appears in no registered name of these five lines.
    TypeRegistry::RegisterAbstract<LocalizationAssetBundle<TextKind, LocalizationText>, LocalizationBundleT<TextKind>>(
        "HLDN.Zezireduzoziz.LocalizationAssetBundle<String>");
    TypeRegistry::RegisterAbstract<LocalizationAssetBundle<AudioClipKind, LocalizationAudioClip>,
                                   LocalizationBundleT<AudioClipKind>>(
        "HLDN.Zezireduzoziz.LocalizationAssetBundle<AudioClip>");
    TypeRegistry::RegisterAbstract<LocalizationAssetBundle<SpriteKind, LocalizationSprite>,
                                   LocalizationBundleT<SpriteKind>>(
        "HLDN.Zezireduzoziz.LocalizationAssetBundle<Sprite>");
    TypeRegistry::RegisterAbstract<LocalizationAssetBundle<FontKind, LocalizationFont>, LocalizationBundleT<FontKind>>(
        "HLDN.Zezireduzoziz.LocalizationAssetBundle<Font>");
    TypeRegistry::RegisterAbstract<LocalizationAssetBundle<OutlineFontKind, LocalizationOutlineFont>,
                                   LocalizationBundleT<OutlineFontKind>>(
        "HLDN.Zezireduzoziz.LocalizationAssetBundle<OutlineFontAsset>");
    // The concrete bundles close the chain: LocalizationTextBundle,
    // LocalizationAssetBundle<TextKind, LocalizationText>, LocalizationBundleT<TextKind>,
    // LocalizationBundle, Serializable. The base must repeat both arguments exactly as in its own
    // line above, since a different pair would be a different type with no entry from this list.
    TypeRegistry::Register<LocalizationTextBundle, LocalizationAssetBundle<TextKind, LocalizationText>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTextBundle");
    TypeRegistry::Register<LocalizationAudioClipBundle, LocalizationAssetBundle<AudioClipKind, LocalizationAudioClip>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationAudioClipBundle");
    TypeRegistry::Register<LocalizationSpriteBundle, LocalizationAssetBundle<SpriteKind, LocalizationSprite>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationSpriteBundle");
    TypeRegistry::Register<LocalizationFontBundle, LocalizationAssetBundle<FontKind, LocalizationFont>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationFontBundle");
    TypeRegistry::Register<LocalizationOutlineFontBundle,
                           LocalizationAssetBundle<OutlineFontKind, LocalizationOutlineFont>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFontBundle");

    // Text is the one kind with a parser here. A parser for another kind would first need a line
    // like this for its own ILocalizationBundleParserT instantiation, then one for the class with
    // void as its base.
    TypeRegistry::RegisterInterface<ILocalizationBundleParserT<TextKind>, ILocalizationBundleParser>(
        "HLDN.Zezireduzoziz.ILocalizationBundleParser<String>");
    TypeRegistry::Register<LocalizationTextBundleDotPropertiesParser, void, ILocalizationBundleParserT<TextKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTextBundleDotPropertiesParser");

    // The plug-ins, named in their installation errors.
    TypeRegistry::RegisterGenericDefinition<LocalizationPluginMonoInstaller>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginMonoInstaller`1");
    // In this family ILocalizationPlugin enters at the generic level, so each of the five
    // instantiations has to name it next to Component.
    TypeRegistry::RegisterAbstract<LocalizationPluginMonoInstaller<TextKind>, Component, ILocalizationPlugin>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginMonoInstaller<String>");
    TypeRegistry::RegisterAbstract<LocalizationPluginMonoInstaller<AudioClipKind>, Component, ILocalizationPlugin>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginMonoInstaller<AudioClip>");
    TypeRegistry::RegisterAbstract<LocalizationPluginMonoInstaller<SpriteKind>, Component, ILocalizationPlugin>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginMonoInstaller<Sprite>");
    TypeRegistry::RegisterAbstract<LocalizationPluginMonoInstaller<FontKind>, Component, ILocalizationPlugin>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginMonoInstaller<Font>");
    TypeRegistry::RegisterAbstract<LocalizationPluginMonoInstaller<OutlineFontKind>, Component, ILocalizationPlugin>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginMonoInstaller<OutlineFontAsset>");
    // The concrete installers name only the instantiation for their kind and get Component and
    // ILocalizationPlugin through it.
    TypeRegistry::Register<LocalizationAudioPluginMonoInstaller, LocalizationPluginMonoInstaller<AudioClipKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationAudioPluginMonoInstaller");
    TypeRegistry::Register<LocalizationFontPluginMonoInstaller, LocalizationPluginMonoInstaller<FontKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationFontPluginMonoInstaller");
    TypeRegistry::Register<LocalizationOutlineFontPluginMonoInstaller,
                           LocalizationPluginMonoInstaller<OutlineFontKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFontPluginMonoInstaller");
    TypeRegistry::Register<LocalizationSpritePluginMonoInstaller, LocalizationPluginMonoInstaller<SpriteKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationSpritePluginMonoInstaller");
    TypeRegistry::Register<LocalizationTextPluginMonoInstaller, LocalizationPluginMonoInstaller<TextKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTextPluginMonoInstaller");
    // The scriptable family has one more level than the component family: a base that is not
    // generic and carries both ScriptableObject and ILocalizationPlugin. The instantiations below
    // therefore list no interface. Its string has no Plugin part, unlike those of the classes
    // derived from it, so the full names differ in more than the ending.
    TypeRegistry::RegisterAbstract<LocalizationPluginScriptableInstaller, ScriptableObject, ILocalizationPlugin>(
        "HLDN.Zezireduzoziz.LocalizationPluginScriptableInstaller");
    TypeRegistry::RegisterGenericDefinition<LocalizationPluginScriptableInstallerT>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginScriptableInstaller`1");
    TypeRegistry::RegisterAbstract<LocalizationPluginScriptableInstallerT<TextKind>,
                                   LocalizationPluginScriptableInstaller>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginScriptableInstaller<String>");
    TypeRegistry::RegisterAbstract<LocalizationPluginScriptableInstallerT<AudioClipKind>,
                                   LocalizationPluginScriptableInstaller>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginScriptableInstaller<AudioClip>");
    TypeRegistry::RegisterAbstract<LocalizationPluginScriptableInstallerT<SpriteKind>,
                                   LocalizationPluginScriptableInstaller>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginScriptableInstaller<Sprite>");
    TypeRegistry::RegisterAbstract<LocalizationPluginScriptableInstallerT<FontKind>,
                                   LocalizationPluginScriptableInstaller>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginScriptableInstaller<Font>");
    TypeRegistry::RegisterAbstract<LocalizationPluginScriptableInstallerT<OutlineFontKind>,
                                   LocalizationPluginScriptableInstaller>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationPluginScriptableInstaller<OutlineFontAsset>");
    // As with the component installers, the kind in the base argument ties the installer to its
    // value type: AudioClipKind here leads to the instantiation named with AudioClip.
    TypeRegistry::Register<LocalizationAudioPluginScriptableInstaller,
                           LocalizationPluginScriptableInstallerT<AudioClipKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationAudioPluginScriptableInstaller");
    TypeRegistry::Register<LocalizationFontPluginScriptableInstaller, LocalizationPluginScriptableInstallerT<FontKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationFontPluginScriptableInstaller");
    TypeRegistry::Register<LocalizationOutlineFontPluginScriptableInstaller,
                           LocalizationPluginScriptableInstallerT<OutlineFontKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationOutlineFontPluginScriptableInstaller");
    TypeRegistry::Register<LocalizationSpritePluginScriptableInstaller,
                           LocalizationPluginScriptableInstallerT<SpriteKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationSpritePluginScriptableInstaller");
    TypeRegistry::Register<LocalizationTextPluginScriptableInstaller, LocalizationPluginScriptableInstallerT<TextKind>>(
        "HLDN.Zezireduzoziz.Plugin.LocalizationTextPluginScriptableInstaller");
    // The value is constant and reports nothing about the registrations; it exists so that the
    // call can initialise a static variable.
    return true;
}

} // namespace

// Call this before a class name is asked for: FullTypeName and ShortTypeName answer "(unregistered
// type)" for an object whose class the registry does not know.
void RegisterLocalizationTypes()
{
    // C++ initialises a local static once, on the first pass, and makes other threads wait until
    // it is done, so concurrent first calls do not run the list twice. If RegisterAll throws, the
    // static stays uninitialised and the next call starts again from the first line. RegisterAll
    // must not call back into this function, as re-entering the initialisation is undefined
    // behaviour.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace HLDN::Zezireduzoziz
