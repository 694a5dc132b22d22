#pragma once

// A battle context in an empty world, units made from assets through their views, and steps of battle time.

#include <memory>
#include <string>

#include "combat/abilities/BuffAbility.h"
#include "combat/abilities/SkillAbility.h"
#include "combat/abilities/SkillActionList.h"
#include "combat/context/BattleContext.h"
#include "combat/view/UnitView.h"
#include "support/EngineTest.h"

namespace QV::Combat {

/// The view that the tests place: the model view, which answers like the base view without a model.
class TestUnitView : public GameUnitView {};

class CombatWorld : public keld::EngineTest {
public:
    CombatWorld() { Open(); }

    /// A fresh world and context, for a second run of the same fight.
    void Reopen() {
        Restart();
        Open();
    }

    static std::shared_ptr<keld::UnitDataObject> UnitAsset(const std::string& id, int maxHp = 100) {
        auto asset = std::make_shared<keld::UnitDataObject>();
        asset->Id = asset->Name = id;
        asset->mUnitAttributeList.at(0).Value = maxHp;
        return asset;
    }
    static std::shared_ptr<keld::BuffDataObject> BuffAsset(const std::string& id, float seconds = -1) {
        auto asset = std::make_shared<keld::BuffDataObject>();
        asset->Id = asset->Name = id;
        asset->DefaultContinueTime = seconds;
        return asset;
    }

    /// A unit placed by its view; it registers at the next frame.
    UnitEntity& Spawn(const std::shared_ptr<keld::UnitDataObject>& asset, GroupType group, keld::Vec3 position,
                      bool isSelf = false) {
        keld::Node& node = keld::Node::Create(asset ? asset->Id : "Unit", &*root);
        node.SetPosition(position);
        auto& view = node.Add<TestUnitView>();
        view.mUnitData = asset;
        view.mGroupType = group;
        view.mIsSelf = isSelf;
        Frames(1);
        return *view.mUnitEntity;
    }

    /// Battle time, in frames of the fixture.
    void Battle(float seconds) { RunFor(seconds); }

    keld::Ref<keld::Node> root;
    BattleContext* context = nullptr;

private:
    void Open() {
        RegisterFrameworkClasses();
        root = &keld::Node::Create("Battle");
        context = &root->Add<BattleContext>();
    }
};

}  // namespace QV::Combat
