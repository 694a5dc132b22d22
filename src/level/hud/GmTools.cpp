/*
 * Runs the tester's panel in a level: button actions, two force keys, a table of damage statistics
 * and the switches for the battle UI. GMInit sets up what is visible, GM_CLICK sends each named
 * action to the scene, the level or a helper here, and GMUPdate polls the keys. The vibration
 * value and the UI switches live in RunningManager, not in the panel.
 */
#include "level/hud/GmTools.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/GameSettings.h"
#include "app/dialog/DialogManager.h"
#include "config/CarTables.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/DialogKeys.h"
#include "level/scene/LevelScene.h"
#include "model/rules/rewards/Popups.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

using GameFunction::ShowTip;

constexpr float kForceStep = 10;
constexpr float kScoreGift = 100;
constexpr float kVibrationStep = 0.1f;
constexpr float kPassCameraSpeed = 15;
constexpr float kCarTurnTime = 0.2f;

void AddChain(LevelScene& scene) {
    if (CarCtr* car = scene.Car()) car->ChangeCarAttribute(AttributeType::ChainCount, 1);
    ShowTip(fmt::format("GM—ChainCount-{0}", 1));
}

void OpenShop(LevelScene& scene) {
    Bag parameters = scene.ShopParameters();
    // The flag goes in before the bag is moved into the dialog; the rest are the parameters the
    // scene gives for its shop.
    DialogParam::IsGM.Put(parameters, true);
    DialogManager::Instance()->CreateDialog(Constant::BattleShopDialog, std::move(parameters));
}

// Second half of the car change: makes the unit for the row and grows it from nothing to its own
// scale.
void GrowCar(LevelScene& scene, const Static_Car_t& row) {
    scene.CreateCarUnit(row.TemplateName);
    // Read after CreateCarUnit, so that the steps below work on the new car and not on the one it
    // took over from.
    CarCtr* car = scene.Car();
    if (!car) return;
    // Kept before the scale is set to 0, as it is the size that the tween has to reach.
    const Vec2 scale = car->GetNode().LocalScale();
    car->GetNode().SetLocalScale(0);
    Tweens::Scale(car->GetNode(), scale, kCarTurnTime);
    car->ResetCarID(row.ID);
}

}  // namespace

REGISTER_CLASS(DspItem);
REGISTER_CLASS(GmTools);

void DspItem::Describe(Fields& fields) {
    FIELD(mNameTxt);
    FIELD(mAttackTxt);
    FIELD(mUseCountTxt);
}

void DspItem::Init(const std::string& name, int attack, int useCount) {
    mNameTxt->SetKey(name);
    mAttackTxt->SetText(std::to_string(attack));
    mUseCountTxt->SetText(std::to_string(useCount));
}

void GmTools::Describe(Fields& fields) {
    FIELD(mGMBtnObjs);
    FIELD(mZhenDongTxt);
    FIELD(mBattleUICanvasGs);
    FIELD(mGreenBgObj);
    FIELD(mDspObj);
    FIELD(mDspItemParent);
    FIELD(mDspItem);
    fields.Method("GM_CLICK", [this](const Value& action) { GM_CLICK(action.ToString()); });
}

bool GmTools::IsOpen() const {
    // Either the setting or the switch of the running game is enough to open the tools.
    return GameSettings::Instance()->GM_TOOL_ENBALE || RunningManager::Instance()->mIsOpenBattleGM;
}

void GmTools::GMInit() {
    const RunningManager& running = *RunningManager::Instance();
    for (Node* button : mGMBtnObjs) button->SetActive(IsOpen());
    // Hides the battle UI by its alpha alone, so its nodes stay active.
    if (AppliesSwitches()) {
        for (CanvasGroup* group : mBattleUICanvasGs) group->SetAlpha(running.mIsOpenBattleUI ? 1 : 0);
        mGreenBgObj->SetActive(running.mIsOpenBattleGreenBg);
    }
    ShowVibration();
}

void GmTools::GM_CLICK(const std::string& action) {
    LevelScene* scene = ActiveLevelScene();
    // Checked on each click as well, so an action does nothing once the tools are closed or no
    // level scene is active.
    if (!scene || !IsOpen()) return;
    LevelController& level = scene->Controller();
    if (action == "AddOil") {
        AddChain(*scene);
    } else if (action == "OpenDsp") {
        OpenDsp();
    } else if (action == "CloseDsp") {
        mDspObj->SetActive(false);
    } else if (action == "PassLevel") {
        scene->SetCameraSpeed(kPassCameraSpeed);
        level.GM_PassLv();
        ShowTip("GM_PASS");
    } else if (action == "Win") {
        level.GM_PassChapter();
        ShowTip("GM_PASSChapter");
    } else if (action == "OpenShop") {
        // The names of these two actions are crossed on purpose: the panel's data names its buttons so, and their
        // captions ("Cards", "Shop") tell the tester what each one opens.
        level.OpenExtraThreeChoose();
    } else if (action == "OpenThree") {
        OpenShop(*scene);
    } else if (action == "AddScore") {
        ShowTip(fmt::format("GM_Add Score {0}", kScoreGift));
        level.ChangeScore(kScoreGift);
    } else if (action == "UpZen") {
        ChangeVibration(kVibrationStep, "GM zhendong +0.1f");
    } else if (action == "DownZen") {
        ChangeVibration(-kVibrationStep, "GM zhendong -1f");
    } else if (action == "ChangeCar") {
        ChangeCar();
    }
}

void GmTools::GMUPdate() {
    CarCtr* car = ActiveLevelScene() ? ActiveLevelScene()->Car() : nullptr;
    // Asks for the setting alone: the running game's switch opens the buttons but not these keys.
    if (!car || !GameSettings::Instance()->GM_TOOL_ENBALE) return;
    if (Input::WasKeyPressed(Key::W)) {
        car->SetGMForce(kForceStep);
        // Read after the step is applied, so the tip shows the new extra force, the car's own
        // maximum and their sum.
        const float extra = car->AddForceGM(), own = car->GetMaxForce();
        ShowTip(fmt::format("GM-Add Force {0}---{1}---{2}", extra, own, extra + own));
    }
    if (Input::WasKeyPressed(Key::S)) {
        car->SetGMForce(-kForceStep);
        ShowTip(fmt::format("GM-Add Force {0}", -kForceStep));
    }
}

void GmTools::OpenDsp() {
    mDspObj->SetActive(true);
    // Hides the rows of the last opening first, because GetDspItem takes a hidden row as free.
    for (DspItem* row : mDspItems) row->GetNode().SetActive(false);
    for (const auto& [name, statistics] : ActiveLevelController()->mDpsParameters) {
        DspItem* row = GetDspItem();
        // No row could be made, so the rest of the statistics are left out.
        if (!row) return;
        // Has to come before the next GetDspItem, which would otherwise hand out this same row
        // again.
        row->GetNode().SetActive(true);
        row->Init(name, TruncToInt(statistics.mNum), TruncToInt(statistics.mUseNum));
    }
}

// Reuses the first hidden row and makes a new one only when all are in use. With 4 rows made
// earlier and 6 names now, the first 4 are filled again and 2 are added.
DspItem* GmTools::GetDspItem() {
    for (DspItem* row : mDspItems) {
        if (!row->GetNode().IsActiveSelf()) return row;
    }
    Node* node = mDspItem.Instantiate(mDspItemParent);
    // A new row joins the list, so that later openings can hide and reuse it.
    return node ? mDspItems.emplace_back(node->Get<DspItem>()).Get() : nullptr;
}

void GmTools::ChangeVibration(float step, const char* tip) {
    RunningManager::Instance()->mZhendongCount += step;
    ShowTip(tip);
    // The text doesn't follow the value by itself and has to be written again after each change.
    ShowVibration();
}

void GmTools::ShowVibration() {
    mZhenDongTxt->SetText(fmt::format("{:.1f}", RunningManager::Instance()->mZhendongCount));
}

void GmTools::ChangeCar() {
    // Held by a Ref because the callback below uses the scene after this method has returned.
    const Ref<LevelScene> scene = ActiveLevelScene();
    const auto& cars = StaticDataInterface::Car().GetAllCarData();
    if (cars.empty() || !scene->Car()) return;
    // The index is raised before use and wraps by the remainder: from 0 with 3 cars, the clicks
    // give rows 1, 2, 0 and 1 again.
    const Static_Car_t* row = cars[static_cast<size_t>(++scene->Controller().mChangeCarIndex) % cars.size()];
    Node& old = scene->Car()->GetNode();
    // Turns the old car over to its mirror image in 0.2 seconds, and only then makes the next one,
    // which takes another 0.2 to grow.
    Sequence(*scene)
        .Append(Tweens::Scale(old, old.LocalScale() * Vec2(-1, 1), kCarTurnTime))
        .AppendCallback([scene, row] { GrowCar(*scene, *row); });
}

}  // namespace keld
