#pragma once

#include <gtest/gtest.h>

#include "engine/animation/Rig.h"
#include "engine/assets/Template.h"

namespace keld {

/// Checks that the first rig of a template has these clips.
inline void ExpectClips(const Template& look, std::initializer_list<std::string> clips) {
    const Ref<Node> node = look.Instantiate(nullptr, [](Node& root) { root.SetActive(false); });
    const Rig* rig = node->GetInChildren<Rig>();
    for (const std::string& clip : clips) EXPECT_TRUE(rig && rig->HasClip(clip)) << look.Path() << " lacks " << clip;
}

}  // namespace keld
