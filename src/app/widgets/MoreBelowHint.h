#pragma once

#include "engine/scene/Component.h"

namespace keld {

class ScrollView;

/// Shows its hint, an arrow over a fade at the bottom of a list, while the list holds more below what is in view,
/// so that a row cut by the edge reads as the start of more.
class MoreBelowHint : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    Ref<ScrollView> mScroll;
    Ref<Node> mHint;
};

}  // namespace keld
