#pragma once

#include <cstddef>

namespace keld::ObjectStore {

/// Memory for scene objects, kept apart from the rest of the heap in blocks of objects of about one size. The nodes
/// and components of a crowd's bullets and hits then lie close together instead of among the short-lived memory of
/// each frame, so that a frame that visits them all touches fewer cache lines. A freed place is the next one given
/// out for its size, while it is still warm. Only for the main thread, like the objects themselves.
void* Take(std::size_t size);
void Give(void* memory, std::size_t size);

}  // namespace keld::ObjectStore
