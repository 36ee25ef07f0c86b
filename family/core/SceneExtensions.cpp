/*
 * Decides whether a scene belongs to the shell by looking its name up in a fixed list; the Scene
 * overload passes its name to the string one.
 */
#include "family/core/SceneExtensions.h"

#include "platform/engine/Scene.h"

#include <algorithm>
#include <array>

namespace Quillet::Family {

namespace {

constexpr std::array<std::string_view, 9> ShellScenes{
    "QuilletFamilyIntro",     "QuilletFamilyGameMenu",        "QuilletFamilyQuickGameMenu",
    "QuilletFamilyLaunchpad", "QuilletFamilyIslandsOverview", "QuilletFamilyAppsHub",
    "QuilletFamilyLoginMenu", "QuilletSettingsPage",          "CreateProfileScene"};

} // namespace

bool SceneExtensions::IsQuilletFamilyScene(const Platform::Engine::Scene& scene)
{
    return IsQuilletFamilyScene(scene.name);
}

bool SceneExtensions::IsQuilletFamilyScene(std::string_view sceneName)
{
    // Whole names are compared, case included: "CreateProfileScene" matches, "createprofilescene"
    // doesn't.
    return std::find(ShellScenes.begin(), ShellScenes.end(), sceneName) != ShellScenes.end();
}

} // namespace Quillet::Family
