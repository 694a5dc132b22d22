/*
 * Converts anchor spots and edge distances between template text and values. A spot goes through
 * one table of names in both directions; insets are read from one, two or four numbers and are
 * written back as all four.
 */
#include "engine/ui/Attributes.h"

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace keld {
namespace {

struct NamedSpot {
    std::string_view name;
    Spot spot;
};

constexpr Spot At(float x, float y) { return {{x, y}, {x, y}}; }

// Y grows upwards, so the top edge is at 1. Names that begin with stretch span at least one axis,
// while the others have equal corners.
constexpr NamedSpot kSpots[] = {
    {"center", At(0.5f, 0.5f)},
    {"left", At(0, 0.5f)},
    {"right", At(1, 0.5f)},
    {"top", At(0.5f, 1)},
    {"bottom", At(0.5f, 0)},
    {"top-left", At(0, 1)},
    {"top-right", At(1, 1)},
    {"bottom-left", At(0, 0)},
    {"bottom-right", At(1, 0)},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

}  // namespace

void Codec<Spot>::Read(Spot& value, const Data& data, ReadContext&) {
    const std::string text = data.AsText();
    for (const NamedSpot& named : kSpots) {
        if (named.name != text) continue;
        value = named.spot;
        return;
    }
    data.Fail(fmt::format("\"{}\" is not a place such as center, left, top-right, stretch or stretch-top", text));
}

Data Codec<Spot>::Write(const Spot& value) {
    for (const NamedSpot& named : kSpots) {
        if (named.spot == value) return Data::OfText(std::string(named.name));
    }
    return Data::OfText("center");
}

void Codec<Insets>::Read(Insets& value, const Data& data, ReadContext&) {
    std::vector<float> n;
    for (const std::string& piece : SplitText(data.AsText(), ',')) {
        // Each piece carries the place of the whole text, so that a bad number can be traced to
        // its attribute.
        n.push_back(Data::OfText(std::string(TrimSpace(piece)), data.place).AsFloat());
    }
    switch (n.size()) {
        case 1: value = {n[0], n[0], n[0], n[0]}; break;
        // Horizontal comes first: "10,4" gives 10 at the left and right, and 4 at the top and
        // bottom.
        case 2: value = {n[0], n[1], n[0], n[1]}; break;
        case 4: value = {n[0], n[1], n[2], n[3]}; break;
        default: data.Fail("one, two or four numbers are needed here");
    }
}

Data Codec<Insets>::Write(const Insets& value) {
    return Data::OfText(fmt::format("{},{},{},{}", value.left, value.top, value.right, value.bottom));
}

}  // namespace keld
