#pragma once

#include "cells/EqItemCtrl.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "support/Found.h"
#include "ui/HubTest.h"

namespace keld {

/// A player on the equipment tab, with a bag of pieces that the test owns: none worn unless the test wears them.
class EquipmentTest : public HubTest {
public:
    EquipmentTest() {
        User().mChapterID = 9;
        User().mEquipInfoDic.Clear();
        for (auto& [type, slot] : User().mEquipSlotInfoDic) slot.equipUid = kNoEquipUid;
    }

    /// A new piece in the bag; S pieces may take any quality here.
    static int64_t Own(const std::string& equipID, const std::string& quality = "1") {
        const EquipRef piece = User().GetEquip(equipID, quality);
        piece->quality = quality;
        return piece->equipUid;
    }
    static EquipInfo& Piece(int64_t uid) { return Found(User().FindEquip(uid)); }
    static void Wear(int64_t uid) { ApiHelper::OnWarEquip(uid); }
    static EquipSlotInfo& Slot(int slotType) {
        return Found(User().mEquipSlotInfoDic.Find(static_cast<EquipSlotType>(slotType)));
    }

    static void Send(const char* route, Value payload = {}) { MessageManager::Instance().EmitMessage(route, payload); }

    void OpenPage() {
        EnterHub();
        Press("EquipTab");
    }

    /// The uids of the cells shown in order, by their names "Piece1", "Piece2"...
    static std::vector<int64_t> Shown(std::string_view grid = "") {
        std::vector<int64_t> uids;
        for (int place = 1;; ++place) {
            const std::string path = fmt::format("{}Piece{}", grid, place);
            if (!IsShown(path)) return uids;
            uids.push_back(Found(Found(World::Find(path)).Get<EqItemCtrl>()).Uid());
        }
    }
};

}  // namespace keld
