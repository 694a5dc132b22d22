#pragma once

#include "engine/physics/Collider2D.h"

namespace keld {

/// A trigger that collects every brick that falls into it.
class BrickDropCheck : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider2D& other) override;
};

/// A trigger that turns the bricks which stray into it red, and collects them a moment later.
class EmptyTigggerCollider : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider2D& other) override;
};

/// Switches its node off once the camera has moved on past it.
class BrickDropCheck2 : public Component {
private:
    void OnFixedUpdate() override;
};

}  // namespace keld
