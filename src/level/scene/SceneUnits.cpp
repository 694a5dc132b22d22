// LevelScene: making the units, the walls and the car.

#include "app/core/ConstantProps.h"
#include "app/util/RandomHelper.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "engine/core/Logging.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

// Puts the hero, the enemies, the helpers, the wall and the car on the battlefield. Units share
// one path: find the table row, let the controller create the data, initialise it, then have
// ShowUnit place it and add its view. A missing row stops this before any data is made. Robots and
// slot-bound flyers are entered in their maps once the view exists, while the wall and the car are
// built straight from templates.
constexpr Vec2 kIceDroneAboveHero{0, 2};

// Logs the missing row itself, so callers can simply return on null.
const Static_BrickProp_t* UnitProp(const std::string& propID) {
    const Static_BrickProp_t* row = StaticDataInterface::BrickProp().GetBrickPropData(propID);
    if (!row) LogError("The BrickProp table has no row {} to make a unit from", propID);
    return row;
}

/// The lowest or the highest slot whose flyer is gone; -1 when all are taken.
int FreeSlot(const OrderedMap<int, UnitPtr>& flyers, int slotCount, bool lowest) {
    for (int i = 0; i < slotCount; ++i) {
        // With three slots the order is 0, 1, 2 from the low end and 2, 1, 0 from the high end.
        const int slot = lowest ? i : slotCount - 1 - i;
        const UnitPtr flyer = flyers.Get(slot);
        // A flyer that is no longer active still sits in the map, but its slot counts as free and
        // the caller overwrites the entry.
        if (!flyer || !flyer->mIsActive) return slot;
    }
    return -1;
}

/// The `T` of a new node of the battle template, which wakes at `place`; null when it cannot be built.
template <class T>
T* Build(const std::string& templateName, Node* parent, Vec3 place) {
    const Template look = Template::Load(BattleTemplatePath(templateName));
    Node* node = look ? look.Instantiate(parent, [&](Node& root) { root.SetPosition(place); }) : nullptr;
    return node ? node->Get<T>() : nullptr;
}

}  // namespace

// Rolls x and y separately, so the point falls inside the rectangle that has the two nodes as
// opposite corners, not on the line between them. Corners at (0, 0) and (4, 2) can give (3, 0.5).
Vec2 RandomPointBetween(const Node& corner, const Node& otherCorner) {
    const float x = RandomHelper::RandomRange(corner.XY().x, otherCorner.XY().x);
    return {x, RandomHelper::RandomRange(corner.XY().y, otherCorner.XY().y)};
}

// The data gets its place before the view is made, so the view starts from a unit that already
// stands there. False means that no view was added, and callers then leave the unit out of their
// own records.
bool LevelScene::ShowUnit(const UnitPtr& unit, const std::string& model, Vec2 place) {
    unit->SetPosWithOutZ(place);
    return AddUnitView(unit, Template::Load(BattleTemplatePath(model))) != nullptr;
}

void LevelScene::InitHero(BattleUnitObjectData& hero) { hero.InitPlayerHero(); }

void LevelScene::CreatePlayerUnit() {
    const std::string& heroID = UserModel::Instance().mOnWarHeroID;
    const Static_Hero_t* row = StaticDataInterface::Hero().GetHeroData(heroID);
    if (!row) return LogError("The Hero table has no row {}", heroID);
    const UnitPtr hero = Controller().CreatePlayerData();
    InitHero(*hero);
    // Relies on the view just added being the last in mBattleUnitList. If ShowUnit ever stopped
    // appending at the end, mPlayerUnit would point to another unit.
    if (ShowUnit(hero, row->TemplateName, mPeopleHeroTran->XY())) mPlayerUnit = mBattleUnitList.back();
}

void LevelScene::CreateEnemyUnit(const std::string& enemyID, int lv) {
    const Static_Enemy_t* row = StaticDataInterface::Enemy().GetEnemyData(enemyID);
    if (!row) return LogError("The Enemy table has no row {}", enemyID);
    const int theme = Controller().mCurStaticChapterData->Theme;
    const UnitPtr enemy = Controller().CreateEnemyData();
    enemy->InitByEnemyId(enemyID, lv);
    // The model is looked up by the chapter's theme together with the row's Mod, so one enemy can
    // look different from chapter to chapter.
    ShowUnit(enemy, StaticDataInterface::EnemyCompare().GetEnemyChangeMode(theme, row->Mod),
             RandomPointBetween(*mEnemyTran1, *mEnemyTran2));
}

void LevelScene::CreateRobotUnit(const std::string& brickPropID) {
    auto& robots = Controller().mBattleRobatObjectDatas;
    const Static_BrickProp_t* prop = UnitProp(brickPropID);
    // The number of robots present serves as the index of the next place: with two in the map, the
    // newcomer takes index 2. The check below refuses it once the index passes the last place.
    const int slot = robots.Size();
    if (!prop || robots.Contains(brickPropID)) return;
    if (slot >= std::ssize(mRobatStartTrans)) return LogWarn("No slot is free for the robot {}", brickPropID);
    const UnitPtr robot = Controller().CreateBattleRobotData();
    robot->InitRobatData(slot, brickPropID);
    if (ShowUnit(robot, prop->Model, mRobatStartTrans[slot]->XY())) robots[brickPropID] = robot;
}

// Drones and the other flyers have separate maps and places, so neither takes the other's slots.
// isZheng matters for drones alone: true searches from the lowest slot, false from the highest,
// while other flyers search from the lowest.
void LevelScene::CreateNoPeopleFly(const std::string& brickPropID, bool isZheng) {
    const bool isDrone = brickPropID == Constant::NoPeopelFlyProp_ID;
    SlotMap& flyers = isDrone ? mNoPeopleBattleBaseObjectDataDic : mSphereLightBattleBaseObjectDataDic;
    const std::vector<Ref<Node>>& places = isDrone ? mNoPeopleFlyTrans : mSphereLightTrans;
    const Static_BrickProp_t* prop = UnitProp(brickPropID);
    const int slot = FreeSlot(flyers, static_cast<int>(places.size()), isZheng || !isDrone);
    // With all slots taken, the request is dropped before any data is created.
    if (!prop || slot < 0) return;
    const UnitPtr flyer = Controller().CreateBattleRobotData();
    flyer->InitNoPeopleFlyData(brickPropID);
    if (ShowUnit(flyer, prop->Model, places[slot]->XY())) flyers[slot] = flyer;
}

// Takes no slot and enters no map here. The drone is placed 2 units above the hero's position at
// the moment of the call, so a hero is required.
void LevelScene::CreateIceUAV(const std::string& brickPropID) {
    const UnitPtr hero = Controller().mBattlePlayerObjectData;
    const Static_BrickProp_t* prop = UnitProp(brickPropID);
    if (!prop || !hero) return;
    const UnitPtr drone = Controller().CreateBattleRobotData();
    drone->InitIceUAVData(brickPropID);
    ShowUnit(drone, prop->Model, hero->mPos.XY() + kIceDroneAboveHero);
}

void LevelScene::CreateBrickUnit(const std::string& brickGroupID) {
    if (AllBrickCtr* old = CurAllBrickCtr()) old->GetNode().SetActive(false);
    const Static_BrickGroup_t* row = StaticDataInterface::BrickGroup().GetBrickGroupData(brickGroupID);
    if (!row) return LogError("The BrickGroup table has no row {}", brickGroupID);
    // The position index counts from one: index 1 stands at the start node, and index 3 with an
    // interval of 20 stands 40 further right.
    const float distance = mEnmeyWallInterval * static_cast<float>(Controller().mBrickModPosIndex - 1);
    const Vec3 place = mBrickStartTran->Position() + Vec3(distance, 0, 0);
    // A wall taken ahead of time is used if there is one, otherwise it is built now. Both then run
    // through the same setup below, in the same order, and the wall joins mAllBrickCtrs only when
    // that is done.
    AllBrickCtr* wall = TakeWallAhead(row->TemplateName, place);
    if (!wall) wall = Build<AllBrickCtr>(row->TemplateName, mBattleRootObject, place);
    if (!wall) return;
    wall->RefreshBrick(brickGroupID);
    wall->RandomSpecialBrick(brickGroupID);
    wall->RandomBrick();
    wall->ResetMass(Controller().mCurChapterID);
    wall->ExcuteRigidJoint();
    mAllBrickCtrs.emplace_back(wall);
}

void LevelScene::CreateCarUnit(const std::string& templateName) {
    if (mCarCtr) {
        mCarCtr->LimitStatic();
        // The old car is destroyed at once, before the new one is built, so two cars never stand
        // at the start together.
        mCarCtr->GetNode().DestroyNow();
    }
    // Build gives null when the template cannot be made, which is one reason why the scene's other
    // methods test mCarCtr before using it.
    mCarCtr = Build<CarCtr>(templateName, mBattleRootObject, mCarStartTran->Position());
}

}  // namespace keld
