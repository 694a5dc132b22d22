#pragma once

#include "app/core/CustomBehaviour.h"
#include "app/core/MessageManager.h"
#include "engine/assets/Template.h"

namespace keld {

class Image;

/// One building of the manor, drawn at its level. When a stage rise lifts it, it is rebuilt under scaffolding: the
/// build effect plays "jianzao", then "wancheng", and the new picture appears part way through.
class BuildItem : public CustomBehaviour, public IMessageHandler {
public:
    /// Draws the building at its level as the record has it.
    void Refresh();
    void Describe(Fields& fields) override;

    /// The level last drawn.
    int OldLevel() const { return mOldLevel; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const Value& payload) override;
    int Level() const;
    void PlayBuildUp();

    int mManorBuildType = 0;
    Ref<Image> mBuildImg;
    Template mBuildSkeletonG;
    int mOldLevel = 1;
};

}  // namespace keld
