#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace keld {

class Image;

/// A line of the talent tree from a node up to one that needs it. Its overlay fills from the node's end when lit,
/// and once lit it stays lit.
class TreeLine : public CustomBehaviour {
public:
    /// Lays the line from `parent` to `child`, both in its parent node's space.
    void Init(Vec2 child, Vec2 parent);
    /// With `time` 0 the overlay is full at once, otherwise it fills over about a hundred frames.
    void Light(bool light, float time);

    void Describe(Fields& fields) override;

private:
    Routine MakeLight();

    Ref<Image> mLight;
    bool mIsLight = false;
};

}  // namespace keld
