/*
 * Ties each record type to the execution class that runs it, with unit skills in one registry and
 * car skills in another.
 */
#include "battle/execution/RegisterExecutions.h"

#include "battle/car/AreaExecutions.h"
#include "battle/car/DropExecutions.h"
#include "battle/car/ShellExecutions.h"
#include "battle/execution/BattleCommonActionExecution.h"
#include "battle/execution/BattleCommonBuffExecution.h"
#include "battle/execution/BattleCommonSummonExecution.h"
#include "battle/execution/BattleCopyBrickExectuion.h"
#include "battle/execution/BattleSkillExecution.h"
#include "battle/execution/BrickExecutions.h"

namespace keld {

void RegisterExecutions() {
    // The two types of a line must belong together. An execution gets its record as a
    // `SkillConfigBase` pointer and reads it as its own record type; `BattleSkillExecution`, for
    // one, casts it without a check. This is separate from `REGISTER_CLASS`, which the record
    // types have beside their `Describe`.
    SkillRegistry& skills = SkillRegistry::Instance();
    skills.Register<SkillConfig_BrickCount, BattleBrickCountExecution>("更改初始获取的砖块");
    skills.Register<SkillConfig_BrickCreateUnit, BattleBrickCreateUnitExectuion>("砖块创建预制体");
    skills.Register<SkillConfig_NormalAttack, BattleCommonActionExecution>("通用普通攻击配置");
    skills.Register<SkillConfig_CommonBuff, BattleCommonBuffExecution>("通用属性技能配置");
    skills.Register<SkillConfig_CommonSummon, BattleCommonSummonExecution>("通用召唤配置");
    skills.Register<SkillConfig_CopyBrick, BattleCopyBrickExectuion>("道具砖块复制配置");
    skills.Register<SkillConfig_Common, BattleSkillExecution>("通用技能配置");

    // These run on the scene and have no caster, and their records derive from `CarConfigBase`, so
    // they cannot share the registry above.
    CarRegistry& cars = CarRegistry::Instance();
    cars.Register<CarConfig_Attribute, BattleAttributeExecution>("汽车属性技能配置");
    cars.Register<CarConfig_BlcakHole, BattleBlackHoleExecution>("黑洞道具技能配置");
    cars.Register<CarConfig_BoLi, BattleBoLiExecution>("汽车玻璃技能配置");
    cars.Register<CarConfig_BoLiProp, BattleBoliPropExecution>("道具玻璃砖配置");
    cars.Register<CarConfig_DaoDan, BattleDaoDanExecution>("汽车导弹技能配置");
    cars.Register<CarConfig_JiGuanQiang, BattleJiGuanQiangExecution>("汽车机关枪技能配置");
    cars.Register<CarConfig_PaoDan, BattlePaoDanExecution>("汽车炮弹技能配置");
    cars.Register<CarConfig_TNT, BattleTNTExecution>("道具TNT技能配置");
    cars.Register<CarConfig_YanHua, BattleYanHuaExecution>("烟花道具技能配置");
    cars.Register<CarConfig_YunShi, BattleYunShiExecution>("汽车陨石技能配置");
}

}  // namespace keld
