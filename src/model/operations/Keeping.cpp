#include "model/operations/Keeping.h"

#include <string>
#include <utility>
#include <vector>

#include "app/core/MessageManager.h"
#include "app/dialog/DialogManager.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/core/MainThread.h"
#include "engine/platform/DiskWriter.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"

namespace keld::ApiHelper {

namespace {

/// How long the wait for the disk lasts before the spinner shows; until then it only holds taps back.
constexpr float kSpinnerDelay = 0.5f;

/// What the operations' keeping knows between calls.
struct Keeping {
    /// How many `KeepTogether` run now.
    int together = 0;
    /// Answers that wait for the disk. Taps are held back while there are any.
    int waiting = 0;
    /// What shows a change that is not yet on disk, refresh messages and effects, in the order in which it was asked.
    std::vector<std::function<void()>> unshown;
    /// Whether the next frame shows what no keeping has taken by then.
    bool isShowPosted = false;
};

void Show(const std::vector<std::function<void()>>& shows) {
    for (const std::function<void()>& show : shows) show();
}

/// What operations that did not keep their change asked to show goes once the writes asked for until the next frame,
/// their own saves among them, are on disk. Between frames no operation is halfway, so all that is held is theirs.
void ShowUnkeptOnceWritten() {
    Keeping& keeping = Global<Keeping>();
    keeping.isShowPosted = false;
    DiskWriter::AfterPending([shows = std::exchange(keeping.unshown, {})] { Show(shows); });
}

void HoldTaps() {
    DialogManager* dialogs = DialogManager::Instance();
    if (Global<Keeping>().waiting++ == 0 && dialogs) dialogs->AddLoadingCricle(kSpinnerDelay);
}

void ReleaseTaps() {
    DialogManager* dialogs = DialogManager::Instance();
    if (--Global<Keeping>().waiting == 0 && dialogs) dialogs->RemoveLoadingCricle();
}

}  // namespace

void KeepChange(std::function<void()> answer) {
    Keeping& keeping = Global<Keeping>();
    if (keeping.together > 0) {
        if (answer) answer();
        return;
    }
    UserModel::Instance().SaveData();
    const bool isAnswered = answer != nullptr;
    if (!isAnswered && keeping.unshown.empty()) return;
    // The screens hear of the change, and its effects start, before the answer shows it.
    auto announce = [shows = std::exchange(keeping.unshown, {}), answer = std::move(answer)] {
        Show(shows);
        if (answer) answer();
    };
    if (!DiskWriter::IsBusy()) return announce();
    if (!isAnswered) return DiskWriter::AfterPending(std::move(announce));
    HoldTaps();
    // Released first, so that an answer which starts another operation holds the taps again.
    DiskWriter::AfterPending([announce = std::move(announce)] {
        ReleaseTaps();
        announce();
    });
}

void KeepTogether(const std::function<void()>& operations, std::function<void()> then) {
    ++Global<Keeping>().together;
    Guarded("operations kept together", operations);
    --Global<Keeping>().together;
    KeepChange(std::move(then));
}

void ShowOnceKept(std::function<void()> show) {
    Keeping& keeping = Global<Keeping>();
    keeping.unshown.push_back(std::move(show));
    if (!std::exchange(keeping.isShowPosted, true)) MainThread::Post(ShowUnkeptOnceWritten);
}

void Emit(const char* route) {
    ShowOnceKept([route = std::string(route)] { MessageManager::Instance().EmitMessage(route); });
}

}  // namespace keld::ApiHelper
