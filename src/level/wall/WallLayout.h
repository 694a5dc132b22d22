#pragma once

#include "engine/assets/Template.h"

namespace keld {

/// Builds a wall from a drawing in text. docs/content.md gives the form.
///
/// A wall that is not yet awake can have its bricks made ahead, a block at a time, asleep; waking it wakes them in the
/// order in which they would have been made, so that the wall stands and falls as one built all at once.
class WallLayout : public Component {
public:
    /// The size of one character of the drawing.
    static constexpr Vec2 kCell{0.2f, 0.5f};

    /// Makes the bricks as children of the node, from the bottom row up, waking those made ahead in their turn. Gives
    /// the guide brick, if there is one.
    Node* Build();
    /// Makes the next block's brick, and its nail, asleep under the wall that is not yet awake. False once every
    /// block is made, or once the wall is awake.
    bool BuildAhead();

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
    /// A block's brick and its nail, if it has one.
    struct Made {
        Ref<Node> brick, nail;
    };

    /// The brick and its nail, awake unless `asleep`.
    Made BuildBlock(const Block& block, bool asleep) const;

    Data mDrawing;
    OrderedMap<std::string, Sign> mLegend;
    /// The height of the ground above the node.
    float mBase = 0;

    std::vector<Block> mBlocks;
    int mColumns = 0, mRows = 0;
    /// The blocks made ahead, in the order of building: the last of the drawing first.
    std::vector<Made> mMadeAhead;
};

}  // namespace keld
