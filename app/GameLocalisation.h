#pragma once
// The localisation library as the game installs it: English and French UI locales
// with their flags and "DotProperties" text bundles from the assets, and the language
// picker with the scene's localised texts on a canvas of the current scene.

#include <memory>
#include <string>

namespace Platform::Di {
class DiContainer;
}

namespace Demo {

// A container with the library and its text plug-in, initialised.
std::shared_ptr<Platform::Di::DiContainer> InstallLocalisation();

// The language picker (launcher in the top row, right of the centre, menu below it,
// hidden until the launcher is pressed) and, for a title key, the scene's title at
// the top left; their localizers and controller take the container's services.
void AddLocalePicker(Platform::Di::DiContainer& container, const std::string& titleKey = {});

} // namespace Demo
