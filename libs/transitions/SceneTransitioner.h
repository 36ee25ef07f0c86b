#pragma once
// A transitioner that makes its transition object for one transition: the intro
// copies the template (or the object template at the resource path), keeps the
// copy across scene loads and plays its intro; the outro plays the copy's outro,
// releases unreferenced assets when asked, and destroys the copy.

#include "libs/transitions/ITransitioner.h"
#include "libs/transitions/MonoTransitioner.h"
#include "platform/engine/SceneManager.h"

#include <memory>
#include <string>

namespace Mirabon::Transitions {

class SceneTransitioner : public ITransitioner {
public:
    struct Settings {
        std::string resourcePath;
        // The object to copy, as the engine copies objects: a builder that makes
        // the copy on a new object. None: the object template at resourcePath.
        Platform::Engine::ObjectTemplates::Builder _template;
        bool unloadAssets = false;
    };

    explicit SceneTransitioner(Settings settings);

    Platform::Async::Task<> Intro(Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<> Outro(Platform::Async::CancellationToken cancellationToken) override;
    void Dispose() override;

    // The copy made by the intro, or none.
    const std::shared_ptr<MonoTransitioner>& Transitioner() const { return transitioner; }

    // A copy of the settings' source, kept across scene loads: its transitioner,
    // or an error naming what failed. Shared with the settings-asset transitioner.
    static std::shared_ptr<MonoTransitioner> MakeCopy(const Settings& settings);

private:
    Settings settings;
    std::shared_ptr<MonoTransitioner> transitioner;
};

} // namespace Mirabon::Transitions
