#pragma once

#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// A strip of chapter markers, dimmed for the chapters that the player has yet to reach.
class BuildShowItem : public Component {
public:
    /// Starts the strip at a chapter; before the first one it leaves the leading marker out.
    void Init(int startChapterID);
    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Image>> mImages;
    std::vector<Ref<Label>> mMarkerLabels;
};

}  // namespace keld
