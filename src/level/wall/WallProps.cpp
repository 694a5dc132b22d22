// The props that a wall puts on its bricks.

#include <algorithm>

#include "app/core/ConstantProps.h"
#include "app/util/RandomHelper.h"
#include "config/LevelTables.h"
#include "engine/core/Logging.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"

namespace keld {
namespace {

/// A prop that upgrades can put on the wall. For a robot: how long it comes after the robot before, when an upgrade
/// lets it join without a brick.
struct UpgradeProp {
    const char* id;
    std::optional<float> robotStagger;
};

/// In the order in which they get the bricks.
constexpr UpgradeProp kUpgradeProps[] = {{Constant::FireProp_ID},
                                         {Constant::IceProp_ID},
                                         {Constant::Lightning_ID},
                                         {Constant::Luker_ID},
                                         {Constant::CarProp_ID},
                                         {Constant::RobatProp_ID, 0.01f},
                                         {Constant::FireRobatProp_ID, 0.02f},
                                         {Constant::LightRobatProp_ID, 0.03f},
                                         {Constant::SlideProp_ID},
                                         {Constant::IceXueProp_ID},
                                         {Constant::NoPeopelFlyProp_ID},
                                         {Constant::RanShaoPing_ID},
                                         {Constant::ChiLun_ID},
                                         {Constant::IceUAV_ID},
                                         {Constant::SphereLight_ID},
                                         {Constant::DianCiHuZaoBrick},
                                         {Constant::YiLiaoBao},
                                         {Constant::PingGai},
                                         {Constant::FanTanDuZen},
                                         {Constant::FangWeiCar},
                                         {Constant::XingFenJi},
                                         {Constant::DuYeFire_ID, 0.03f}};

/// Robots of later walls wait until the camera has arrived, which would dismiss them. So they wait in battle time.
constexpr float kFirstRobotDelay = 0.2f, kLaterRobotDelay = 1.5f;
constexpr float kFirstStagger = 0.01f;

/// The skill of a robot's prop; empty when it has none.
std::string RobotSkill(const std::string& propId) {
    // An unknown prop is logged and gives an empty skill, on which RandomBrick skips the robot
    // altogether.
    const auto* row = StaticDataInterface::BrickProp().GetBrickPropData(propId);
    if (!row) LogError("The robot prop \"{}\" has no row", propId);
    return row ? row->Parameter : "";
}

}  // namespace

// Lets up to PropCount bricks roll for a random prop. Bricks that already have a prop, or are to
// get a set one, do not take part.
void AllBrickCtr::RandomSpecialBrick(const std::string& brickGroupID) {
    const auto* group = StaticDataInterface::BrickGroup().GetBrickGroupData(brickGroupID);
    if (!group) return;
    std::vector<BrickCtr*> candidates = Bricks();
    std::erase_if(candidates, [](const BrickCtr* brick) {
        return !brick->mIsChangeSpecialBrick || brick->IsProp() || !brick->mTargetPropID.empty();
    });
    // PropCount limits the tries and not the props: a brick whose roll fails in GenerateProp still
    // uses one up.
    for (int i = 0; i < group->PropCount && !candidates.empty(); ++i) {
        BrickCtr* brick = RandomHelper::RandomItem(candidates);
        brick->GenerateProp();
        // Removed by hand, since GenerateProp sets the prop only after a delay and IsProp could
        // not yet tell that the brick has had its turn.
        std::erase(candidates, brick);
    }
}

// Puts the picked upgrades on the wall in the order of kUpgradeProps. When bricks run short, the
// later entries go without.
void AllBrickCtr::RandomBrick() {
    LevelScene* scene = ActiveLevelScene();
    if (!scene) return;
    LevelController& level = *ActiveLevelController();
    auto counts = level.GetIntensifyDataByEffectArea("Brick");
    // Changes the local copy of the counts alone, so the level's own sums stay as they were. The
    // role object adds one brick to those from upgrades.
    if (level.mDianCiHuZhaoRoleObj) ++counts[Constant::DianCiHuZaoBrick];
    // A running total that each joining robot raises by its stagger. On the first wall it starts
    // at 0.21; if the first three robots all join, they come at 0.22, 0.24 and 0.27 seconds.
    float robotDelay = (level.TakeFirstEntryScene() ? kFirstRobotDelay : kLaterRobotDelay) + kFirstStagger;

    for (const auto& [id, robotStagger] : kUpgradeProps) {
        const int count = counts.Get(id);
        if (count == 0) continue;
        // A robot has two ways in. With a bonus that is not 0 it joins by itself, once whatever
        // the count, and takes no brick. Otherwise it is put on bricks like the other props.
        if (robotStagger) {
            const std::string skill = RobotSkill(id);
            if (skill.empty()) continue;
            if (level.GetIntensifyDataBySkillID(skill, "Prop", true)
                    .Get(AttributeType::BrickTransformationEffectBase) != 0) {
                robotDelay += *robotStagger;
                // The id is a pointer into the constant table, so it is still valid when the
                // delayed action runs.
                scene->DelayActionInBattle([scene, robot = id] { scene->CreateRobotUnit(robot); }, robotDelay);
                continue;
            }
        }
        RandomBrickCount(count, id);
    }
}

// Places up to `count` props and records only those placed. The row is checked first because
// SetPropID refuses an unknown id without telling its caller, and the counters would rise all the
// same.
void AllBrickCtr::RandomBrickCount(int count, const std::string& propId) {
    if (!StaticDataInterface::BrickProp().GetBrickPropData(propId)) return;
    for (int i = 0; i < count; ++i) {
        // Drawn afresh each time: SetPropID has just made the last brick unfit for
        // TakesUpgradeProp, so none is picked twice. Null means that no fitting brick is left.
        BrickCtr* brick = GetRandomNoPropBrickCtr();
        if (!brick) return;
        brick->SetPropID(propId, false);
        ++mSkillBrickCount;
        ++mBrickSkillCountDic[propId];
        mHavePropIdBrickCtrList.emplace_back(brick);
    }
}

BrickCtr* AllBrickCtr::GetRandomNoPropBrickCtr() {
    std::vector<BrickCtr*> bricks = Bricks();
    std::erase_if(bricks, [](const BrickCtr* brick) { return !brick->TakesUpgradeProp(); });
    return RandomHelper::RandomItem(bricks);
}

BrickCtr* AllBrickCtr::GetRandomBrickPropCtr() {
    // Bricks destroyed since they got their prop leave empty references, which are dropped before
    // the draw.
    std::erase_if(mHavePropIdBrickCtrList, [](const Ref<BrickCtr>& brick) { return !brick; });
    return RandomHelper::RandomItem(mHavePropIdBrickCtrList);
}

int AllBrickCtr::GetCurSkillBrickCount(const std::string& propId) const {
    // Counts the bricks as they are now, whereas RandomBrickCount only ever adds to
    // mBrickSkillCountDic.
    return static_cast<int>(std::ranges::count(Bricks(), propId, &BrickCtr::mPropID));
}

bool AllBrickCtr::IsRandomPropId(const std::string& propId) const {
    // Asked by GenerateProp, so that a random prop already drawn for this wall is not drawn again.
    return std::ranges::count(mRandomPropIds, propId) > 0;
}

}  // namespace keld
