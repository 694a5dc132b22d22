#pragma once

#include <string>
#include <utility>

namespace keld {

struct Static_EnemyGroup_t;

/// One spawn row of the current level and how far it has got.
class MyWaveData {
public:
    explicit MyWaveData(const Static_EnemyGroup_t& row);

    /// Whether it has waited out its delay and sent every enemy, `fightTime` seconds into the fight.
    bool IsFinished(float fightTime) const;
    /// Counts the time between two enemies; true when the next one is due.
    bool Advance(float fightTime, float dt);
    /// The id and level of the next enemy; an empty id past the end.
    std::pair<std::string, int> GetEnemyData() const;

    /// How many enemies it has sent.
    int enemyIndex = 0;

private:
    const Static_EnemyGroup_t* mRow;
    float curIntervalCD = 0;
    int allEnemyCount = 0;
};

}  // namespace keld
