/*
 * Keeps the test group in memory and works out the table folder afresh at each call, so a changed
 * group shows in the next path.
 */
#include "app/core/ABTestManager.h"

#include "engine/core/Logging.h"

namespace keld {

void ABTestManager::Init(ABTestGroup group) {
    LogInfo("【ABTestManager】初始化：{}", EnumName(group));
    mABTestConfig = group;
}

void ABTestManager::SetTestGroup(ABTestGroup group) {
    mABTestConfig = group;
    LogInfo("【ABTestManager】设置测试组：{}", EnumName(group));
}

std::string ABTestManager::GetStaticDataPath() const {
    // Relies on Test_1 to Test_10 standing together in the enum.
    const bool inTestGroup = mABTestConfig >= ABTestGroup::Test_1 && mABTestConfig <= ABTestGroup::Test_10;
    return inTestGroup ? "CSV_" + std::string(EnumName(mABTestConfig)) : "CSV";
}

}  // namespace keld
