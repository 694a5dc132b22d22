#pragma once

#include <vector>

namespace keld {

/// Random numbers, list items and weighted picks, all from the game's one random source.
struct RandomHelper {
    /// From `min` (included) to `max` (excluded); equal bounds give `min`.
    static int RandomRange(int min, int max);
    /// Between the bounds, both included, in either order.
    static float RandomRange(float min, float max);

    /// An item at an index from `min` up to `max` (-1: the list's length); `T{}` for an empty list.
    template <class T>
    static T RandomItem(const std::vector<T>& list, int min = 0, int max = -1) {
        if (list.empty()) {
            return T{};
        }
        return list.at(RandomRange(min, max == -1 ? static_cast<int>(list.size()) : max));
    }

    /// A weighted pick with one outcome more than the weights add up to; the first item gets the extra one,
    /// even at weight 0. `T{}` when the lists are empty or differ in length.
    template <class T>
    static T RandomItemByWeights(const std::vector<T>& list, const std::vector<int>& weightsList) {
        if (list.size() != weightsList.size()) {
            return T{};
        }
        const int index = Draw(weightsList, ZeroWeight::CanWin);
        return index < 0 ? T{} : list[index];
    }

    /// The same draw, except that a zero weight never wins; 0 when nothing is drawn.
    static int RandomWeightsIndex(const std::vector<int>& weightsList);

    /// A shuffled copy.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& listT) {
        std::vector<T> shuffled;
        shuffled.reserve(listT.size());
        for (const T& item : listT) {
            shuffled.insert(shuffled.begin() + RandomRange(0, static_cast<int>(shuffled.size()) + 1), item);
        }
        return shuffled;
    }

private:
    enum class ZeroWeight { CanWin, Skipped };

    /// The winning index, or -1.
    static int Draw(const std::vector<int>& weights, ZeroWeight zeroWeight);
};

}  // namespace keld
