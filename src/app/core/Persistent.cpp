#include "engine/scene/Node.h"

namespace keld {

/// Put on a root node of a scene, it lets that node and all below it outlive the scene.
class Persistent : public Component {
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

REGISTER_CLASS(Persistent);

}  // namespace keld
