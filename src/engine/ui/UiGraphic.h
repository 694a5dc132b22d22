#pragma once

#include "engine/render/Graphic.h"
#include "engine/ui/UiRect.h"

namespace keld {

class DrawList;

/// What the groups and buttons above a graphic do to its look.
struct UiShade {
    float alpha = 1;
    bool grey = false;
};

/// Something that a canvas draws in the rectangle of its node. A node has at most one.
class UiGraphic : public WithRect<Graphic> {
public:
    virtual void Draw(DrawList& list, const Affine& toScreen, const UiShade& shade) const = 0;
    /// The size that it would like along an axis.
    virtual float Measure(Axis axis) const = 0;

    /// Whether it makes do with less width than it would like, as a text does.
    virtual bool Yields() const { return false; }

    void OnAttach() override;
    void OnFieldsRead() override;
    void Describe(Fields& fields) override;

    /// Whether it takes the pointer, which then reaches nothing behind it.
    bool mBlocks = true;
};

}  // namespace keld
