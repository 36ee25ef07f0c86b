#pragma once
// The user-interface components in the type registry, with the members that scene
// data and localisation bind by name (a label's text and font, an image's sprite).

namespace Platform::Ui {

// Registers the components and their members once (and the engine and drawing
// classes they build on); later calls do nothing.
void RegisterUiTypes();

} // namespace Platform::Ui
