#pragma once

#include "combat/SkillDataObject.h"
#include "config/SkillTables.h"
#include "engine/assets/DataAsset.h"

namespace keld {

/// Whether the row's asset is one for the car or a special brick, rather than for a unit.
inline bool IsCarSkill(const Static_Skill_t& row) {
    const Data asset = ReadAssetData(SkillAssetPath(row.SkillModel));
    const Data* config = asset.Find("SkillTemplateConfig");
    const Data* className = config ? config->Find("class") : nullptr;
    return className && className->AsText().starts_with("CarConfig");
}

inline std::shared_ptr<SkillDataObject> UnitSkillAsset(const std::string& model) {
    return LoadDataAsset<SkillDataObject>(SkillAssetPath(model));
}

}  // namespace keld
