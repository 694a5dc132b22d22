#pragma once

#include <string_view>

#include "engine/assets/Template.h"

namespace keld {

/// Opens one of the services' own windows, which lie above all of the game's UI and outlast scene loads. Gives the
/// `T` on its root; null, with an error in the log, when the template is missing or broken.
template <class T>
T* OpenOverlay(std::string_view path) {
    Node* root = Instantiate(path);
    if (!root) return nullptr;
    root->KeepAcrossScenes();
    return root->Get<T>();
}

}  // namespace keld
