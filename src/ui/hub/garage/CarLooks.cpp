/*
 * Fills the widgets of a garage screen from one car row, taking numbers from the static tables,
 * the player's record and GameFunction. The functions keep no state of their own and do not call
 * for a fixed order, so a screen picks those it needs. Labels and the main cell passed as pointers
 * may be null and are then skipped; what is passed by reference must exist.
 */
#include "ui/hub/garage/CarLooks.h"

#include <fmt/format.h>

#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "engine/animation/RigView.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "publisher/localization/Figures.h"
#include "ui/hub/garage/CarSkillItem.h"

namespace keld::CarLooks {
namespace {

/// The clip that cars play on the hub's screens.
constexpr const char* kShowClip = "1";
// The `EntryType` that marks an entry as the car's skill; ShowEntries gives the first such entry
// the main cell.
constexpr int kSkillEntry = 1;
/// Table values such as 1500 arrive as 1499.9999: a small lift keeps truncation from losing one.
constexpr float kChainLift = 0.0000001f, kPullLift = 0.000001f, kPercentLift = 0.00001f;

}  // namespace

int ShownLevel(const std::string& carID) {
    const CarInfo* owned = UserModel::Instance().mCarInfoDic.Find(carID);
    return owned ? owned->level : 1;
}

bool IsOwned(const std::string& carID) { return GameFunction::IsUnlockCarFunction(carID); }

void ShowStats(const Static_Car_t& car, Label* name, Label* chains, Label* startPull) {
    if (name) name->SetKey(car.Name);
    const AttributeMap stats = GameFunction::GetCarAttr(car.ID, false);
    const auto stat = [&](AttributeType type, float lift) {
        return std::to_string(TruncToInt(GameFunction::GetFinalAttribute(type, stats) + lift));
    };
    if (chains) chains->SetText(stat(AttributeType::ChainCount, kChainLift));
    if (startPull) startPull->SetText(stat(AttributeType::PullForce, kPullLift));
}

void ShowBonus(const Static_Car_t& car, Label& label) {
    const bool owned = IsOwned(car.ID);
    // Bonuses are fractions: 0.05 becomes 5 after the multiplication by 100. The lift covers a
    // product that lands just under a whole number, such as 4.999999, which truncation would turn
    // into 4.
    const float bonus = owned ? car.GlobalForceBonusUp : car.GlobalForceBonus;
    // What the next level adds, or what unlocking adds: told apart from the sum over all trucks.
    SetNumberText(label, owned ? "Next level: <number> pull power" : "When unlocked: <number> pull power",
                  [percent = TruncToInt(bonus * 100 + kPercentLift)] {
                      return Figures::Current().Percent(percent, 0, Figures::Sign::Always);
                  });
}

// Only the first skill entry is taken out of the list, by its position. With entry types 2, 1, 3
// the second goes to `main`, and the first and third fill `cells` in table order. Without a skill,
// `cells` gets them all; with a null `main`, the skill appears nowhere.
void ShowEntries(const std::string& carID, int level, CarSkillItem* main, const std::vector<Ref<CarSkillItem>>& cells) {
    const auto entries = StaticDataInterface::CarEntry().GetAllCarEntryList(carID);
    const auto skill = std::ranges::find(entries, kSkillEntry, &Static_CarEntry_t::EntryType);
    std::vector<const Static_CarEntry_t*> others;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it != skill) others.push_back(*it);
    }
    if (main) {
        SetShown(main, skill != entries.end());
        if (skill != entries.end()) main->Init(carID, level, (*skill)->EntryID, true);
    }
    FillFromFront(cells, others.size(),
                  [&](CarSkillItem& cell, size_t i) { cell.Init(carID, level, others[i]->EntryID, false); });
}

// Clearing comes first, so an index without a template leaves the view empty instead of showing
// the previous car.
void ShowLook(const Static_Car_t& car, RigView& view, const std::vector<Template>& looks) {
    view.Clear();
    if (const Template* look = EntryAt(looks, car.SkeletonIndex, "mSkeletonDataAsset")) view.Show(*look, kShowClip);
}

// Holding exactly the price is enough: 50 held of 50 gives "50/50", kEnoughColor and true, while
// 30 gives "30/50", kShortColor and false. Nothing is spent here; the caller acts on the result.
bool ShowPrice(Label& label, const std::string& propID, int64_t price) {
    const int64_t held = UserModel::Instance().PropCount(propID);
    label.SetText(fmt::format("{0}/{1}", held, price));
    const bool enough = held >= price;
    label.SetColor(enough ? kEnoughColor : kShortColor);
    return enough;
}

}  // namespace keld::CarLooks
