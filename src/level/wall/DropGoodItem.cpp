/*
 * Flies an item from node to node at a steady speed. Init resets the whole flight, and each Move
 * then steps towards the node at mMoveIndex, until a call finds the path used up and reports the
 * arrival.
 */
#include "level/wall/DropGoodItem.h"

#include "app/util/ViewHelper.h"
#include "config/LevelTables.h"
#include "engine/render/SpriteRenderer.h"

namespace keld {

REGISTER_CLASS(DropGoodItem);

void DropGoodItem::Describe(Fields& fields) { FIELD(mSpriteRender); }

void DropGoodItem::Init(DropGoodInfo info, float speed, std::vector<Ref<Node>> path, Arrival onArrival) {
    mDropGoodInfo = std::move(info);
    mMoveSpeed = speed;
    mMoveTrans = std::move(path);
    mMoveCallBack = std::move(onArrival);
    mMoveIndex = 0;
    mIsMoveFinished = false;
    if (mDropGoodInfo.propID.empty() || !mSpriteRender) return;
    if (const auto* row = StaticDataInterface::BrickProp().GetBrickPropData(mDropGoodInfo.propID)) {
        ViewHelper::UpdateSprite("Common/ImageRes/PropIcons/" + row->SmallIcon + ".png", mSpriteRender);
    }
}

void DropGoodItem::Move(float dt) {
    if (mIsMoveFinished) return;
    if (mMoveIndex >= mMoveTrans.size()) {
        mIsMoveFinished = true;
        // The flag is set first and a copy is called, so the callback may start a new flight with
        // Init.
        if (const Arrival onArrival = mMoveCallBack) onArrival(GetNode());
        return;
    }
    const Node* next = mMoveTrans[mMoveIndex];
    mIsMoveFinished = !next;
    if (!next) return;
    const float step = mMoveSpeed * dt;
    // With a step of 0.1, a node 0.08 away counts as reached.
    if (Distance(GetNode().XY(), next->XY()) <= step) ++mMoveIndex;
    GetNode().SetXY(MoveTowards(GetNode().XY(), next->XY(), step));
}

}  // namespace keld
