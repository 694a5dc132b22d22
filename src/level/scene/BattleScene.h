#pragma once

#include "level/scene/LevelScene.h"

namespace keld {

/// The scene of the main mode, the hero's fight. It adds the saved run, the ad for more pulls and the tutorial's
/// hooks.
class BattleScene : public LevelScene {
public:
    void Describe(Fields& fields) override;
    LevelController& Controller() const override;
    void OnClick(const std::string& action) override;

    /// Tutorial steps call these; "10102" makes the next tap hook the wall's guide brick.
    void StartGuideEvent(const std::string& guideID);
    void EndGuideEvent(const std::string& guideID);

private:
    void InitBattle() override;
    void RestoreRun() override;
    void GrantEquipment() override;

    Ref<Node> mGetPullAdBtnObj;
};

}  // namespace keld
