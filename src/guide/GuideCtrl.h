#pragma once

#include "app/core/CustomBehaviour.h"
#include "guide/GuideItem.h"

namespace keld {

/// Holds the tutorial steps of a scene, and in every frame starts the first one that is due.
class GuideCtrl : public CustomBehaviour {
public:
    void Describe(Fields& fields) override { FIELD(mGuideList); }

    std::vector<GuideItem> mGuideList;

private:
    void OnUpdate() override;
    void CheckGuide(const GuideItem& step);
};

}  // namespace keld
