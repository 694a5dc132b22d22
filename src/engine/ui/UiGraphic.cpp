/*
 * Enters a graphic in its node's rectangle when attached, and checks that slot once the fields are
 * read.
 */
#include "engine/ui/UiGraphic.h"

namespace keld {

void UiGraphic::OnAttach() {
    WithRect::OnAttach();
    GetRect().mParts.graphic = this;
    GetRect().OnContentChanged();
}

// A second graphic overwrites the slot, so the first one fails here.
void UiGraphic::OnFieldsRead() {
    if (GetRect().mParts.graphic != this) throw DataError({}, "a node holds one image or label at most");
}

void UiGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("blocks", mBlocks);
}

}  // namespace keld
