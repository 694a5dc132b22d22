#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace keld {

/// The latest lines of the log, over the game. F1 or the back-quote key shows and hides it.
class LogConsole : public SceneSingleton<LogConsole> {
public:
    /// Starts to collect lines, for the rest of the run. Does nothing the second time.
    static void Start();

    LogConsole();
    ~LogConsole() override;

    void Describe(Fields& fields) override;

private:
    struct History;

    void OnUpdate() override;
    void ShowLines();

    std::unique_ptr<History> mHistory;
    Ref<Node> mWindow;
    Ref<ScrollView> mScroll;
    /// A hidden label, copied for each line.
    Ref<Label> mLineTemplate;
    std::vector<Ref<Label>> mLabels;
};

}  // namespace keld
