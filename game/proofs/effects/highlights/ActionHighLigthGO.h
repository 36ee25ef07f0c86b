#pragma once
// Blinks the colour alpha of a scene object's material, five blinks every 3.5 s,
// for as long as the object exists.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSerie;

class ActionHighLigthGO : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHighLigthGO"; }

    explicit ActionHighLigthGO(std::shared_ptr<Platform::Engine::GameObject> go) : m_GO(std::move(go)) {}

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    std::shared_ptr<ActionSerie> m_ActS;
    bool m_DoAction = false;
    std::shared_ptr<Platform::Engine::GameObject> m_GO;

private:
    bool Exists() const;
    void NewSerie();
};

} // namespace Mirabon::Zovudedu::Actions
