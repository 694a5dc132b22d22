#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Global.h"

namespace keld {

enum class ABTestGroup { Default, Test_1, Test_2, Test_3, Test_4, Test_5, Test_6, Test_7, Test_8, Test_9, Test_10 };
DESCRIBE_ENUM(ABTestGroup, Default, Test_1, Test_2, Test_3, Test_4, Test_5, Test_6, Test_7, Test_8, Test_9, Test_10)

/// Holds the player's A/B test group, which picks the folder of the configuration tables.
class ABTestManager : public Singleton<ABTestManager> {
public:
    void Init(ABTestGroup group);
    void SetTestGroup(ABTestGroup group);
    /// "CSV", or "CSV_Test_N" for a test group.
    std::string GetStaticDataPath() const;

    ABTestGroup mABTestConfig = ABTestGroup::Default;
};

}  // namespace keld
