/*
 * Checks that the shipped tables agree with one another and with the ids that the code spells out.
 * Each test takes one area and walks its tables: Names asks for a matching row elsewhere,
 * NamesIfSet lets an empty cell pass, and SameLength guards lists that are read side by side. The
 * game's own lookups are called as well, so a row can fail because of what a lookup makes of it. A
 * cell's meaning often depends on a type column in the same row, and then that column chooses the
 * check.
 */
#include <map>

#include "app/core/Constant.h"
#include "support/TableChecks.h"
#include "support/TablesTest.h"

namespace keld {
namespace {

using namespace checks;
using ShippedLevelData = TablesTest;

// The WaveType of a wave with enemies. A wave of another type is treated as a station.
constexpr int kFightWave = 1;
// The Type of a skill that the player holds as a card, which brings the extra demands in the
// Skills test.
constexpr int kSkillCard = 1;

bool HasBoss(const std::string& groupID) {
    for (const auto* wave : Tables::EnemyGroup().GetEnemyGroup_Ts(groupID)) {
        for (const std::string& id : wave->EnemyIDs) {
            const auto* enemy = Tables::Enemy().Find(id);
            // An id without a row is skipped here, because EnemiesAndWaves already reports it. One
            // boss in one wave of the group is enough.
            if (enemy && EnemyBaseType{enemy->Type} == EnemyBaseType::Boss) return true;
        }
    }
    return false;
}

TEST_F(ShippedLevelData, EveryTableLoadsAndExplainsItself) {
    // The count is pinned, so a new table needs this number raised.
    ASSERT_EQ(Tables::AllTables().size(), 53u);
    for (const Table* table : Tables::AllTables()) {
        const auto lines = ShippedLines(table->Name());
        ASSERT_GT(table->GetCount(), 0) << table->Name();
        EXPECT_FALSE(lines[0].empty()) << table->Name();
        const auto meanings = SplitText(lines[2], '|');
        EXPECT_EQ(SplitText(lines[1], '|').size(), meanings.size()) << table->Name() << ", line 3";
        EXPECT_EQ(std::ranges::count(meanings, ""), 0) << table->Name() << ", line 3 leaves a column unexplained";
    }
}

TEST_F(ShippedLevelData, HoldsTheRowsThatTheCodeNames) {
    namespace C = Constant;
    // The list is kept by hand: a constant added to the code is not checked until it is named here
    // too.
    HasRows(Tables::BrickProp(),
            {C::HpProp_ID,           C::NormalProp_ID,      C::IceProp_ID,       C::FireProp_ID,
             C::OilProp_ID,          C::ForceProp_ID,       C::StarProp_ID,      C::StarPropSkill_ID,
             C::PaoDanPropSkill_ID,  C::DaoDanPropSkill_ID, C::BoLiPropSkill_ID, C::ForcePropSkill_ID,
             C::JiGuanQiangSkill_ID, C::TntProp_ID,         C::RobatProp_ID,     C::FireRobatProp_ID,
             C::LightRobatProp_ID,   C::Lightning_ID,       C::Luker_ID,         C::CarProp_ID,
             C::ThreeProp_ID,        C::SlideProp_ID,       C::OilPropSkill_ID,  C::IceZhenProp_ID,
             C::IceXueProp_ID,       C::NoPeopelFlyProp_ID, C::RanShaoPing_ID,   C::ChiLun_ID,
             C::IceUAV_ID,           C::DuYeFire_ID,        C::DuZhen_ID,        C::SphereLight_ID,
             C::DianCiHuZao_1,       C::DianCiHuZaoBrick,   C::YiLiaoBao,        C::PingGai,
             C::BlackTail,           C::FanTanDuZen,        C::FanTanDuZen_1,    C::FangWeiCar,
             C::FangWeiCar_1,        C::XingFenJi});
    // The ids written as text have no constant to refer to, and the last one is read from the
    // Config table, so changing that setting changes which row must exist.
    HasRows(Tables::Skill(), {"P111", "EquipEntry_5", "DianCiHuZao_1", "DianCiHuZao_2", "DianCiHuZao_3", "XingFenJi_1",
                              "XingFenJi_2", "XingFenJi_3", "XingFenJi_4", "YiLiaoBao_1", "YiLiaoBao_2",
                              Tables::Configs().GetDataById("RebirdHitFlySkillID")});
    HasRows(Tables::Intensify(), {"20021", "10011", "20011"});
    HasRows(Tables::Hero(), {Tables::Configs().GetDataById("StartHeroID")});
    HasRows(Tables::Car(), {"1001", Tables::Configs().GetDataById("StartCarID")});
    // This lookup goes from the skill back to its prop, so another prop that carries P111 could
    // change the answer.
    EXPECT_EQ(Tables::BrickProp().GetBrickPropIDBySkillID("P111"), C::NormalProp_ID);
    EXPECT_EQ(Tables::Guide().GetStartGuideGroupID(), C::FirstGUID_ID);
}

TEST_F(ShippedLevelData, Chapters) {
    // The counter expects 1, 2, 3 and so on, so chapter ids may neither skip a number nor stand
    // out of order.
    Counter chapters(1);
    FOR_ROWS(Chapter) {
        chapters.Expect(CELL(ID));
        // The reward row is found by the chapter's own id, so a new chapter needs a row in both
        // tables.
        Names(CELL(ID), Tables::ChapterReward());
        Names(CELL(Theme), Tables::EnemyCompare());
        Positive(CELL(ForceBaseValue));
        InRange(CELL(OnWarSkillCount), 1, 4);
        Names(CELL(CarLvLimit), Tables::CarUpLv());
        // Asked separately, since an empty list gives Names nothing to object to.
        Require(CELL(BuildGroupIDs), !row->BuildGroupIDs.empty(), "names no wall");
        Names(CELL(BuildGroupIDs), Tables::BrickGroup());
        Names(CELL(PropIds), Tables::BrickProp());
        SameLength(CELL(PropIds), CELL(PropWeights));

        // A new counter for each chapter, as the levels start again at 1.
        Counter levels(1);
        Each(CELL(LevelIds), [&](const auto& level) { levels.Expect(level); });
        Require(CELL(LevelIds), row->LevelIds.size() >= 5, "has fewer levels than the strip shows");
        // These lists are read by level position, so a list that is one short would leave the last
        // level without its value.
        SameLength(CELL(LevelIds), CELL(levelScoreCounts), CELL(EnemyWaveHpAddPct), CELL(EnemyWaveAttackAddPct),
                   CELL(levelEnemyGroupIds));
        Each(CELL(levelEnemyGroupIds), [](const auto& group) {
            Require(group, !Tables::EnemyGroup().GetEnemyGroup_Ts(group.value).empty(), "has no waves");
        });
        // front and back below are undefined on an empty list. The ASSERT leaves the whole test,
        // so later chapters are not looked at after such a failure.
        ASSERT_FALSE(row->levelEnemyGroupIds.empty());
        const auto opening = Tables::EnemyGroup().GetEnemyGroup_Ts(row->levelEnemyGroupIds.front());
        // A group without waves passes here, because the check above has already named it; this
        // only keeps opening[0] from being read.
        Require(CELL(levelEnemyGroupIds), opening.empty() || opening[0]->WaveType == kFightWave,
                "starts at a gas station");
        Require(CELL(levelEnemyGroupIds), HasBoss(row->levelEnemyGroupIds.back()), "does not end with a boss");
    }
}

TEST_F(ShippedLevelData, EnemiesAndWaves) {
    FOR_ROWS(EnemyGroup) {
        Names(CELL(EnemyIDs), Tables::Enemy());
        SameLength(CELL(EnemyIDs), CELL(EnemyCounts), CELL(EnemyLevels));
        Positive(CELL(EnemyCounts));
        // Each row is compared with the first row of its group. Element 0 exists, since the group
        // holds at least this row.
        Require(CELL(WaveType), row->WaveType == table.GetEnemyGroup_Ts(row->EnemyID)[0]->WaveType,
                "differs within the group");
        // Exactly one of the two must be true: a fight without enemies gives true != true and
        // fails, and a station with enemies gives false != false and fails.
        Require(CELL(EnemyIDs), row->EnemyIDs.empty() != (row->WaveType == kFightWave),
                "must be empty at stations only");
    }
    FOR_ROWS(Enemy) {
        Names(CELL(BaseAttack), Tables::Skill());
        Names(Items(CELL(SkillList)), Tables::Skill());
        InRange(CELL(Type), 1, 3);
        InRange(CELL(Resistance), 0.0f, 1.0f);
        for (const auto& cell : {CELL(HP), CELL(Speed), CELL(Atk), CELL(Shape)}) Positive(cell);
    }
    FOR_ROWS(EnemyCompare) {
        SameLength(CELL(CurEnemyMods), CELL(ChangeMods));
        SameLength(CELL(CurBrickIDs), CELL(ChangeBrickIconIndexs));
        Names(CELL(CurBrickIDs), Tables::Brick());
        Each(CELL(CurBrickIDs), [&](const auto& id) {
            const auto* brick = Tables::Brick().Find(id.value);
            // The index counts from 1: a brick with three icons accepts 1 to 3, and the -1 of an
            // unpaired brick fails. A brick without a row is skipped, as Names has reported it.
            if (brick)
                InRange(id.As(table.GetBrickIconChangeIndex(row->ThemeID, id.value)), 1, int(brick->Icon.size()));
        });
    }
}

TEST_F(ShippedLevelData, HeroCarsAndForce) {
    FOR_ROWS(Hero) {
        Names(Items(CELL(DefaultSkillID)), Tables::Skill());
        // The value works as a factor, so 1 would leave a critical hit at its normal strength.
        Require(CELL(CritDamageAddition), row->CritDamageAddition > 1, "makes critical hits no stronger");
        Positive(CELL(OnceAttackInterval));
    }
    FOR_ROWS(Car) {
        Names(CELL(BrickPropID), Tables::BrickProp());
        Names(CELL(UnlockPropID), Tables::Props());
        Positive(CELL(MaxForceTime));
        Positive(CELL(ChainCount));
        // When a car has no skill entry open at level 1, the lookup falls back to the skill of its
        // brick prop, and that is normally no main entry. The round trip therefore shows that the
        // first entry is there.
        Require(CELL(ID), Tables::CarEntry().JudgeIsCarMainSkill(Tables::CarEntry().GetUnlockSkillID(row->ID, 1)),
                "has no main entry");
    }
    FOR_ROWS(CarEntry) {
        Names(CELL(CarID), Tables::Car());
        Names(CELL(UnlockCarLv), Tables::CarUpLv());
        // EntryType 1 names a skill; otherwise the EffectID is the number of an attribute.
        row->EntryType == 1 ? Names(CELL(EffectID), Tables::Skill()) : Attributes(NumberIn<int>(CELL(EffectID)));
    }
    // Starts below the lowest value allowed, -5, so the first row has something to exceed.
    float threshold = -6;
    FOR_ROWS(ForceLimit) {
        InRange(CELL(ForcID), -5.0f, 5.0f);
        // exchange stores this row's value for the next round and hands back the previous one.
        // Equal neighbours fail too: after 1.6 a second 1.6 is not greater.
        Require(CELL(ForcID), row->ForcID > std::exchange(threshold, row->ForcID), "does not ascend");
        Positive(CELL(ForceValue));
    }
}

TEST_F(ShippedLevelData, BrickProps) {
    FOR_ROWS(BrickProp) {
        InRange(CELL(ReleaseType), 1, 4);
        NamesIfSet(CELL(VariantID), table);
        // What Parameter holds depends on the prop: a positive whole number, any number for the
        // force prop, or a skill id that may be missing. A new kind of prop falls into the last
        // case unless it gets a branch.
        if (row->Type == 1 || row->Id == Constant::OilProp_ID) {
            Positive(NumberIn<int>(CELL(Parameter)));
        } else if (row->Id == Constant::ForceProp_ID) {
            NumberIn<float>(CELL(Parameter));
        } else {
            NamesIfSet(CELL(Parameter), Tables::Skill());
        }
        if (!row->VariantID.empty()) Require(CELL(Parameter), row->Parameter == row->Id, "is not the summon's own id");
    }
}

TEST_F(ShippedLevelData, Skills) {
    FOR_ROWS(Skill) {
        NamesIfSet(CELL(GroupID), table);
        InRange(CELL(DemageType), 0, 5);
        // The search gives the first row with this asset. If that is another row, the asset is
        // already taken, so of two sharers the later one fails.
        const auto* sharer = table.FirstWhere([&](const auto& other) { return other.SkillModel == row->SkillModel; });
        Require(CELL(SkillModel), !row->SkillModel.empty() && sharer == row, "is not an asset of its own");
        // What follows concerns cards alone; the checks above hold for the other skills as well.
        if (row->Type != kSkillCard) continue;

        const auto* card = Tables::Props().Find(row->SkillID);
        // `card` is tested before its Type is read. P111 is ruled out by name, even if an item
        // with that id exists.
        Require(CELL(SkillID), card && PropType{card->Type} == PropType::Skill && row->SkillID != "P111",
                "is no card item");
        Require(CELL(ConsumingPropID), row->ConsumingPropID == row->SkillID, "is not the skill's own card");
        // A variant, and the dome that the level builds by its id, stand beside the card's own prop.
        const auto carries = [&](const auto& prop) {
            return prop.Parameter == row->SkillID && prop.VariantID.empty() && prop.Id != Constant::DianCiHuZaoBrick;
        };
        Require(CELL(SkillID), Tables::BrickProp().Where(carries).size() == 1, "has not exactly one brick prop");
        // A skill that no chapter should open carries a number beyond the last chapter. Adding
        // chapters can reach that number, and then it has to be raised.
        if (row->UnlockType != 1) {
            Require(CELL(UnlockChapterID), row->UnlockChapterID > Tables::Chapter().GetLastChapterID(),
                    "would open a card that is only sold");
        }
        // Only an upgrade without preconditions can come first. One that waits for another upgrade
        // would not bring the skill in.
        const auto opens = [&](const auto& upgrade) {
            return upgrade.FactorIds == row->SkillID && upgrade.Preconditions.empty();
        };
        Require(CELL(SkillID), Tables::Intensify().FirstWhere(opens), "has no upgrade that brings it into a run");
    }
    FOR_ROWS(SkillEntry) {
        Names(CELL(SkillID), Tables::Skill());
        Names(CELL(SkillLv), Tables::SkillUpLv());
        // Type 1 pairs attribute ids with values, type 3 needs a number above 0, and the rest name
        // an upgrade. A new type would be held to the last rule.
        switch (row->EntryType) {
            case 1: Bonuses(CELL(EffectID), CELL(EffectValue)); break;
            case 3: Positive(NumberIn<float>(CELL(EffectValue))); break;
            default: Names(CELL(EffectID), Tables::Intensify());
        }
    }
    const auto isFirstCard = [](const auto& skill) { return skill.Type == kSkillCard && skill.UnlockChapterID <= 1; };
    EXPECT_TRUE(Tables::Skill().FirstWhere(isFirstCard)) << "random cards come only from owned skills";
}

TEST_F(ShippedLevelData, Upgrades) {
    FOR_ROWS(Intensify) {
        InRange(CELL(IntensifyType), 1, 3);
        InRange(CELL(Quality), 1, 5);
        Positive(CELL(RandomWeight));
        Names(CELL(Preconditions), table);
        NamesIfSet(CELL(FactorIds), Tables::Skill());
        // Types 3 and 4 hand out brick props, so the count must be a positive whole number; for
        // the others the ids are attributes paired with their values.
        if (row->EffectTypes == "3" || row->EffectTypes == "4") {
            Names(CELL(EffectIds), Tables::BrickProp());
            Positive(NumberIn<int>(CELL(EffectCounts)));
        } else {
            Bonuses(CELL(EffectIds), CELL(EffectCounts));
        }
        if (row->EffectAreas == "Prop")
            Require(CELL(EffectTypes), row->EffectTypes == "2" && !row->FactorIds.empty(), "reaches no skill");
        if (row->EffectIds == Constant::ThreeProp_ID)
            Require(CELL(IntensifyType), row->IntensifyType == 2, "is not shop-only");
        // Such an upgrade waits for a skill entry, so one has to carry its id as EffectID. A
        // negative UnlockFactor is exempt.
        if (row->UnlockType == 2 && row->UnlockFactor >= 0) {
            const auto unlocks = [&](const auto& entry) { return entry.EffectID == row->ID; };
            Require(CELL(ID), Tables::SkillEntry().FirstWhere(unlocks), "is unlocked by no skill entry");
        }
    }
    EXPECT_TRUE(Tables::Intensify().FirstWhere([](const auto& upgrade) { return upgrade.IsCanMultAdd != 0; }))
        << "no upgrade can be taken twice, so late draws run dry";
    FOR_ROWS(Investment) {
        Require(CELL(InvestmentTypes), row->InvestmentTypes.size() == 3, "does not fill three slots");
        InRange(CELL(InvestmentTypes), 1, 4);
        for (size_t slot = 0; slot < row->InvestmentTypes.size(); ++slot) {
            // Only a slot that asks for one particular upgrade reads the id at its position; the
            // other kinds leave it unread.
            if (InvestmentType{row->InvestmentTypes[slot]} != InvestmentType::TargetOne) continue;
            // A list that is too short gives an empty id, so the lack is reported as a wrong name
            // and nothing is read past the end.
            Names(CELL(IntensifyIDs).As(slot < row->IntensifyIDs.size() ? row->IntensifyIDs[slot] : ""),
                  Tables::Intensify());
        }
        // The lookup does not fall back from one kind of draw to the other, so a chapter with only
        // a shop plan would get null outside the shop.
        for (bool isShop : {true, false})
            Require(CELL(ID), table.GetInvestmentData(row->ID, 0, isShop), "lacks a kind of draw");
    }
}

TEST_F(ShippedLevelData, GuideGroupsRunFromTheirFirstStep) {
    // One counter for each group, so the rows of different groups may stand mixed in the table.
    std::map<int, Counter> steps;
    FOR_ROWS(Guide) {
        // try_emplace starts a counter at 1 when the group is first seen and otherwise returns the
        // running one. The steps of a group must therefore read 1, 2, 3 in table order.
        steps.try_emplace(row->ID, 1).first->second.Expect(CELL(Index));
        // A step waits until the player's chapter is past this one.
        InRange(CELL(RequireStage), 0, Tables::Chapter().GetLastChapterID() - 1);
        for (const auto& group : {CELL(RequireGuideGroupID), CELL(SkipGuideGroupID)}) {
            // 0 means that no group is required or skipped, and another number must have at least
            // one step.
            Require(group, group.value == 0 || !table.GetGuideGroup(group.value).empty(), "is no group");
        }
    }
}

}  // namespace
}  // namespace keld
