#pragma once
// The sound classes in the type registry: the clip as a member type, the audio
// source as a component whose clip can be bound by name.

namespace Platform::Audio {

// Registers the clip and source classes and the source's members once (and the
// engine's classes they build on); later calls do nothing.
void RegisterAudioTypes();

} // namespace Platform::Audio
