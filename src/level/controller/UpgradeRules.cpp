/*
 * Finds upgrade rows by id, and the prop that belongs to the car the player has taken to war.
 */
#include "level/controller/UpgradeRules.h"

#include "config/CarTables.h"
#include "config/LevelTables.h"
#include "model/record/UserModel.h"

namespace keld {

const Static_Intensify_t* FindUpgrade(const std::string& intensifyID) {
    return StaticDataInterface::Intensify().GetIntensifyData(intensifyID);
}

Rows<Static_Intensify_t> FindUpgrades(const std::vector<std::string>& intensifyIDs) {
    // Keeps the order and the duplicates of the ids, so an upgrade picked twice yields two rows;
    // callers rely on no row being null.
    Rows<Static_Intensify_t> rows;
    for (const std::string& id : intensifyIDs) {
        if (const Static_Intensify_t* row = FindUpgrade(id)) rows.push_back(row);
    }
    return rows;
}

std::string PlayerCarPropID() {
    const Static_Car_t* car = StaticDataInterface::Car().GetCarData(UserModel::Instance().mOnWarCarID);
    return car ? car->BrickPropID : "";
}

}  // namespace keld
