#include "ScreensCovered.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace keld {

double ScreensCovered(const DrawList& list) {
    double area = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const DrawList::Vertex &a = batch.vertices[batch.indices[i]], &b = batch.vertices[batch.indices[i + 1]],
                                   &c = batch.vertices[batch.indices[i + 2]];
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area / (Screen::kWidth * Screen::kHeight);
}

}  // namespace keld
