#pragma once

#include "engine/assets/Template.h"

namespace keld {

/// Builds a wall from a drawing in text. docs/content.md gives the form.
class WallLayout : public Component {
public:
    /// The size of one character of the drawing.
    static constexpr Vec2 kCell{0.2f, 0.5f};

    /// Makes the bricks as children of the node, from the bottom row up. Gives the guide brick, if there is one.
    Node* Build() const;

    void Describe(Fields& fields) override;
    void OnFieldsRead() override;

private:
    /// What a sign of the drawing stands for.
    struct Sign {
        /// One of these, scattered over the wall.
        std::vector<Template> bricks;
        std::string prop;
        Template nail;
        bool guide = false;

        void Describe(Fields& fields) { fields("bricks", bricks)("prop", prop)("nail", nail)("guide", guide); }
    };
    /// In characters, from the top left.
    struct Block {
        const Sign* sign = nullptr;
        int column = 0, row = 0, width = 0, height = 1;
    };

    void ReadRow(std::string_view text, int row);
    Block ReadBlock(std::string_view text, int column, int row) const;
    [[noreturn]] void Fail(int row, std::string_view message) const;
    Node* BuildBlock(const Block& block) const;

    Data mDrawing;
    OrderedMap<std::string, Sign> mLegend;
    /// The height of the ground above the node.
    float mBase = 0;

    std::vector<Block> mBlocks;
    int mColumns = 0, mRows = 0;
};

}  // namespace keld
