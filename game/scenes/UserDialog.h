#pragma once
// The immediate-mode yes/no confirmation: a translated question over a box with
// a No and a Yes picture. It ignores taps and keys for its first 0.2 s and fades
// in over 0.5 s. The owner calls Update once per frame and OnGUI once per GUI
// pass while it shows it, and reads the answer flags.

#include "platform/core/Rect.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Scenes {

class UserDialog {
public:
    static constexpr float InputDelay = 0.2f;
    static constexpr float FadeInDuration = 0.5f;

    explicit UserDialog(Utilities::FontManager* fontManager) : fontManager(fontManager) {}

    // Shows the dialog for a text key.
    void Start(const std::string& textKey);
    // Shows the dialog with a text already translated.
    void StartWithText(std::string shownText);
    void Update();
    void OnGUI();
    void ClearAnswers() { answered = answeredYes = answeredNo = false; }
    // The dialog's opacity at a time after its start.
    static float Alpha(float sinceStart) { return sinceStart < FadeInDuration ? sinceStart * 2.0f : 1.0f; }

    std::shared_ptr<Platform::Render::Texture> backgroundTexture;
    std::shared_ptr<Platform::Render::Texture> noTexture;
    std::shared_ptr<Platform::Render::Texture> yesTexture;
    // Screen pixels once started.
    Platform::Core::Rect backgroundRect;
    Platform::Core::Rect textRect;
    Platform::Core::Rect noRect;
    Platform::Core::Rect yesRect;
    std::string text;
    float startTime = 0.0f;
    bool answered = false;
    bool answeredYes = false;
    bool answeredNo = false;

private:
    Utilities::FontManager* fontManager;
};

} // namespace Mirabon::Zovudedu::Scenes
