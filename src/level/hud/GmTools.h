#pragma once

#include "engine/assets/Template.h"

namespace keld {

class CanvasGroup;
class Label;

/// A row of the developer's damage table.
class DspItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& name, int attack, int useCount);

private:
    Ref<Label> mNameTxt, mAttackTxt, mUseCountTxt;
};

/// The developer's tools in a level: a row of buttons, the keys W and S for the pull force, the damage table, and the
/// switches that hide the HUD or put a green screen behind the action.
class GmTools : public Component {
public:
    void Describe(Fields& fields) override;
    void GM_CLICK(const std::string& action);

protected:
    /// Whether the buttons show and work.
    virtual bool IsOpen() const;
    /// Whether the switches that hide the HUD and show the green screen apply.
    virtual bool AppliesSwitches() const { return true; }

private:
    void OnStart() override { GMInit(); }
    void OnUpdate() override { GMUPdate(); }
    void GMInit();
    void GMUPdate();

    void OpenDsp();
    /// A hidden row, or a new one; null when that cannot be made.
    DspItem* GetDspItem();
    void ChangeVibration(float step, const char* tip);
    void ShowVibration();
    void ChangeCar();

    std::vector<Ref<Node>> mGMBtnObjs;
    Ref<Label> mZhenDongTxt;
    std::vector<Ref<CanvasGroup>> mBattleUICanvasGs;
    Ref<Node> mGreenBgObj;
    Ref<Node> mDspObj, mDspItemParent;
    Template mDspItem;
    std::vector<Ref<DspItem>> mDspItems;
};

}  // namespace keld
