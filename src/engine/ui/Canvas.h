#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"

namespace keld {

/// Covers the screen, over the world, and draws the UI below it in tree order. Its world positions are screen
/// positions. Among canvases, a higher `order` is drawn later and gets the pointer first.
class Canvas : public WithRect<Renderer> {
public:
    /// The canvas is scaled so that a rectangle of this size just fits on the screen.
    Vec2 ReferenceResolution() const { return mReference; }
    void SetReferenceResolution(Vec2 size);

    /// Between the canvas's own space, whose origin is its centre, and the screen.
    Vec2 ScreenToCanvas(Vec2 screenPoint) const { return ToScreen().Inverse().Apply(screenPoint); }
    Vec2 CanvasToScreen(Vec2 canvasPoint) const { return ToScreen().Apply(canvasPoint); }
    /// Where the main camera shows a point of the world, in the canvas's own space.
    Vec2 WorldToCanvas(Vec2 worldPoint) const;

    /// The running canvases other than world canvases, back to front.
    static std::vector<Canvas*> Stacked();

    void Draw(DrawList& list, const Affine& worldToScreen, float alpha) override;
    bool DrawsChildren() const override { return true; }
    bool IsOverlay() const override { return true; }
    std::vector<Renderer*> Branches() const override;
    /// Whether it is sorted by its own order even when it lies inside another canvas.
    virtual bool SortsApart() const { return true; }

    void OnAttach() override;
    void OnFieldsRead() override { Fit(); }
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool) override { Fit(); }
    /// Lays the canvas over the screen.
    virtual void Fit();

private:
    Affine ToScreen() const;

    Vec2 mReference{Screen::kWidth, Screen::kHeight};
};

/// A branch of a canvas with an order of its own. It escapes the clips above it, but not the groups.
class SubCanvas : public Canvas {
public:
    bool IsOverlay() const override;

protected:
    void Fit() override {}
};

/// UI that stands in the world and is sorted among its sprites. It starts at the scale at which its units are
/// screen units for the usual camera. It takes no pointer.
class WorldCanvas : public Canvas {
public:
    bool IsOverlay() const override { return false; }
    bool SortsApart() const override { return false; }
    void OnAttach() override;

protected:
    void Fit() override {}
};

}  // namespace keld
