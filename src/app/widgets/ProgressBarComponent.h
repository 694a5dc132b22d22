#pragma once

#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// A bar that grows in width, with an optional percentage.
class ProgressBarComponent : public Component {
public:
    void SetProgress(float progress);
    void Describe(Fields& fields) override;

private:
    Ref<Image> progressBar;
    /// The bar's width when full.
    float progressBarWidth = 0;
    Ref<Label> percentText;
};

}  // namespace keld
