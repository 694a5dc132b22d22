/*
 * Checks the shipped tables against the pictures, battle templates and skill assets that their
 * cells name. FOR_ROWS walks a table with `row` as the current line, and CELL wraps a value of it,
 * which the helpers pass on to Require together with the complaint. One test reduces each row to
 * the name of the thing it shows and lets a single IconOwners compare them; the others build a
 * path from a folder and a cell and ask whether it exists.
 */
#include <map>

#include "engine/render/Picture.h"
#include "support/TableChecks.h"
#include "support/TablesTest.h"

namespace keld {
namespace {

using namespace checks;
using ShippedAssets = TablesTest;

/// Each name in the cell is a picture in `folder`. An empty one passes where no screen shows it.
template <class T>
void Pictures(const Cell<T>& cell, const std::string& folder) {
    // An empty name is let through here, while Templates makes no such exception.
    Each(cell, [&](const auto& name) {
        Require(name, name.value.empty() || Picture::Find(folder + name.value), "is no picture in " + folder);
    });
}

template <class T>
void Templates(const Cell<T>& cell) {
    // A name is given without folder or ending, and both are added here. An empty name would look
    // for ".prefab".
    Each(cell, [](const auto& name) {
        Require(name, AssetFiles::Exists("Common/Battle/Prefab/" + name.value + ".prefab"), "is no battle template");
    });
}

/// Remembers the thing that each icon stands for, and fails when a second thing takes it.
class IconOwners {
public:
    void Claim(const Cell<std::string>& icon, const std::string& thing) {
        // Rows without an icon claim nothing, otherwise the empty name would itself be fought
        // over.
        if (icon.value.empty()) return;
        // emplace leaves an existing entry as it is and returns it, so the first claimant stays
        // the owner. The same thing may claim its icon many times, and a later stranger is
        // measured against the first owner, not against the previous claimant.
        const std::string& owner = mOwners.emplace(icon.value, thing).first->second;
        Require(icon, owner == thing, fmt::format("stands for both {} and {}", owner, thing));
    }

private:
    std::map<std::string, std::string> mOwners;
};

/// The last two digits of an attribute id only tell its flat part from its percentage.
std::string AttributeThing(int id) { return fmt::format("attribute {}", id / 100); }

/// A list of attribute ids is known by its first.
std::string AttributeThing(const std::string& ids) { return AttributeThing(std::stoi(ids)); }

/// A skill's cards are that skill, and the qualities of random equipment are one thing.
std::string ItemThing(const Static_Prop_t& item) {
    const PropType type{item.Type};
    if (type == PropType::RandomEquip || type == PropType::TargetEquipQuality) return "random equipment";
    // Only a skill item is looked up by its Parameter. When no skill is found, the item goes by
    // its own name.
    const auto* skill = type == PropType::Skill ? Tables::Skill().Find(item.Parameter) : nullptr;
    return skill ? skill->SkillName : item.Name;
}

/// An upgrade may bear the emblem of its own skill; otherwise it shows the prop or the attribute that it gives.
std::string UpgradeThing(const Static_Intensify_t& upgrade) {
    const auto* skill = Tables::Skill().Find(upgrade.FactorIds);
    // A skill inside a group is replaced by the one that its GroupID names, so the emblem compared
    // next is the group's.
    if (skill && !skill->GroupID.empty()) skill = Tables::Skill().Find(skill->GroupID);
    if (skill && skill->SkillIcon == upgrade.Icon) return skill->SkillName;
    const auto* prop = Tables::BrickProp().Find(upgrade.EffectIds);
    // When the id is no prop it is read as attribute ids. std::stoi stops at the first character
    // that is no digit, so "10103;611703" counts as 10103 and becomes attribute 101; text that
    // does not begin with a number throws.
    return prop ? prop->Name : AttributeThing(upgrade.EffectIds);
}

TEST_F(ShippedAssets, NoTwoThingsShareAnIcon) {
    // One set of owners serves all the tables below, so a skill and a prop that share a picture
    // clash too. Things are compared by their text, which means that rows with the same name count
    // as one thing.
    IconOwners icons;
    FOR_ROWS(Skill) { icons.Claim(CELL(SkillIcon), row->SkillName); }
    FOR_ROWS(BrickProp) {
        // Both sizes claim for the same name, so a prop may use one picture for both.
        for (const auto& icon : {CELL(SmallIcon), CELL(BigIcon)}) icons.Claim(icon, row->Name);
    }
    FOR_ROWS(Props) {
        for (const auto& icon : {CELL(SmallIcon), CELL(BigIcon)}) icons.Claim(icon, ItemThing(*row));
    }
    FOR_ROWS(Intensify) { icons.Claim(CELL(Icon), UpgradeThing(*row)); }
    FOR_ROWS(CarEntry) {
        // The EffectID may name a skill or an attribute. The skill is tried first, and what is no
        // skill has to begin with a number.
        const auto* skill = Tables::Skill().Find(row->EffectID);
        icons.Claim(CELL(Icon), skill ? skill->SkillName : AttributeThing(row->EffectID));
    }
    FOR_ROWS(Drill) { icons.Claim(CELL(Icon), AttributeThing(row->EffectIds)); }
    FOR_ROWS(ManorAttribute) { icons.Claim(CELL(Icon), AttributeThing(row->EffectId.at(0))); }
    // Keyed by BuildID, so several rows of one building may share its picture.
    FOR_ROWS(ManorBuild) { icons.Claim(CELL(Icon), fmt::format("building {}", row->BuildID)); }
    FOR_ROWS(Equip) { icons.Claim(CELL(Icon), row->Name); }
    FOR_ROWS(Car) { icons.Claim(CELL(Res), row->Name); }
    FOR_ROWS(Shop) { icons.Claim(CELL(GoodsIcon), row->GoodsName); }
    FOR_ROWS(ShopGift) { icons.Claim(CELL(Icon), row->Name); }
}

TEST_F(ShippedAssets, EveryQualityHasItsFrame) {
    const auto frame = [](const Cell<int>& quality) {
        // As puts the built picture name in place of the number: quality 3 looks for
        // img_ty_daojukuang3.
        Pictures(quality.As(fmt::format("img_ty_daojukuang{}", quality.value)), "Common/ImageRes/Quality/");
    };
    FOR_ROWS(Props) { frame(CELL(Quality)); }
    FOR_ROWS(Skill) { frame(CELL(Quality)); }
    FOR_ROWS(Intensify) { frame(CELL(Quality)); }
    // The frame follows EquipQuality, not EquipQualityID, so several steps of the ladder can share
    // one frame.
    FOR_ROWS(EquipSynthesis) { frame(CELL(EquipQuality)); }
}

TEST_F(ShippedAssets, RowsNameExistingPictures) {
    const std::string props = "Common/ImageRes/PropIcons/";
    const std::string talents = "Common/ImageRes/TalentTree/";
    const std::string shop = "Dialog/ShopDialog/Res/";
    FOR_ROWS(Props) {
        for (const auto& icon : {CELL(SmallIcon), CELL(BigIcon)}) Pictures(icon, props);
    }
    FOR_ROWS(BrickProp) {
        for (const auto& icon : {CELL(SmallIcon), CELL(BigIcon)}) Pictures(icon, props);
    }
    // The folder depends on the row: skills of Type 1 and P111 have their pictures among the
    // talents, the others among the props. A skill whose Type changes needs its picture in the
    // other folder.
    FOR_ROWS(Skill) { Pictures(CELL(SkillIcon), row->Type == 1 || row->SkillID == "P111" ? talents : props); }
    FOR_ROWS(CarEntry) { Pictures(CELL(Icon), props); }
    FOR_ROWS(Intensify) { Pictures(CELL(Icon), talents); }
    FOR_ROWS(Drill) { Pictures(CELL(Icon), talents); }
    FOR_ROWS(ManorAttribute) { Pictures(CELL(Icon), talents); }
    FOR_ROWS(ManorBuild) { Pictures(CELL(Icon), "Dialog/ManorDialog/Res/"); }
    FOR_ROWS(Unlock) { Pictures(CELL(Icon), "Common/ImageRes/UnlockIcons/"); }
    FOR_ROWS(Equip) { Pictures(CELL(Icon), "Common/ImageRes/Equip/"); }
    FOR_ROWS(Brick) { Pictures(CELL(Icon), "Common/ImageRes/Wall/"); }
    FOR_ROWS(Car) { Pictures(CELL(Res), "Dialog/CarListDialog/Res/"); }
    FOR_ROWS(Shop) { Pictures(CELL(GoodsIcon), shop); }
    FOR_ROWS(ShopBox) { Pictures(CELL(BgIcon), shop); }
    FOR_ROWS(ShopGift) { Pictures(CELL(Icon), shop); }
}

TEST_F(ShippedAssets, RowsNameExistingTemplates) {
    FOR_ROWS(Hero) { Templates(CELL(TemplateName)); }
    FOR_ROWS(Car) { Templates(CELL(TemplateName)); }
    FOR_ROWS(BrickGroup) { Templates(CELL(TemplateName)); }
    FOR_ROWS(Enemy) { Templates(CELL(Mod)); }
    // A theme can swap an enemy's template for one of these, so the replacements must exist as
    // well as the enemies' own.
    FOR_ROWS(EnemyCompare) { Templates(CELL(ChangeMods)); }
    FOR_ROWS(BrickProp) { Templates(Items(CELL(Model))); }
}

TEST_F(ShippedAssets, EverySkillHasItsDataAsset) {
    FOR_ROWS(Skill) {
        // The asset is found by SkillModel and not by SkillID, so renaming the asset means
        // changing this cell.
        Require(CELL(SkillModel), AssetFiles::Exists("Common/Data/Skill/" + row->SkillModel + ".asset"),
                "is no skill asset");
    }
}

}  // namespace
}  // namespace keld
