/*
 * Keeps the latest log lines and shows them as labels in a scrolling window. The listener in
 * `History` stores lines under a mutex from whichever thread logs them, and `OnUpdate` takes a
 * copy and fills the labels. Lines are collected while the window is hidden too, and the labels
 * catch up once it opens.
 */
#include "engine/ui/LogConsole.h"

#include <deque>
#include <mutex>

#include "engine/assets/Template.h"
#include "engine/core/Logging.h"
#include "engine/input/Input.h"

namespace keld {
namespace {

constexpr const char* kTemplatePath = "Common/LogConsole.prefab";
constexpr size_t kKeptLines = 200;
constexpr size_t kLongestLine = 1000;
/// Scrolled no further from the end than this, the view follows new lines.
constexpr float kAtEnd = 0.001f;

struct LogLine {
    Severity severity;
    std::string text;
};

Color ColorOf(Severity severity) {
    switch (severity) {
        case Severity::Error: return Color::Hex(0xFF9A8A);
        case Severity::Warning: return Color::Hex(0xFFE27A);
        case Severity::Debug: return Color::Hex(0xA3A8BF);
        default: return Color::White();
    }
}

}  // namespace

/// Lines arrive on any thread.
struct LogConsole::History {
    // At the limit the oldest line makes way for the new one, so memory stays bounded however much
    // is logged.
    void Add(Severity severity, std::string_view text) {
        const std::lock_guard lock(mutex);
        if (lines.size() == kKeptLines) lines.pop_front();
        lines.push_back({severity, std::string(text.substr(0, kLongestLine))});
        changed = true;
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        lines.clear();
        changed = true;
    }

    /// None when they are as they were at the last call.
    std::optional<std::deque<LogLine>> TakeChanged() {
        // Copies the lines, and only if something changed, so that the labels are filled without
        // holding the mutex. Logging from that work would otherwise lock the same mutex twice on
        // one thread.
        const std::lock_guard lock(mutex);
        return std::exchange(changed, false) ? std::optional(lines) : std::nullopt;
    }

    std::mutex mutex;
    std::deque<LogLine> lines;
    bool changed = false;
    // Must stay the last member: it is then built after the mutex and the lines that its callback
    // uses, and destroyed before them.
    LogListener listener{[this](Severity severity, std::string_view text) { Add(severity, text); }};
};

REGISTER_CLASS(LogConsole);

LogConsole::LogConsole() : mHistory(std::make_unique<History>()) {}
// Defined here because `unique_ptr` needs the complete `History` to delete it.
LogConsole::~LogConsole() = default;

void LogConsole::Start() {
    if (Instance()) return;
    if (Node* console = Instantiate(kTemplatePath)) console->KeepAcrossScenes();
}

void LogConsole::Describe(Fields& fields) {
    fields("mWindow", mWindow)("mScroll", mScroll)("mLineTemplate", mLineTemplate);
    fields.Method("Clear", [this](const Value&) { mHistory->Clear(); });
    fields.Method("Close", [this](const Value&) { mWindow->SetActive(false); });
}

void LogConsole::OnUpdate() {
    if (Input::WasKeyPressed(Key::F1) || Input::WasKeyPressed(Key::BackQuote)) {
        mWindow->SetActive(!mWindow->IsActiveSelf());
    }
    if (mWindow->IsActiveSelf()) ShowLines();
}

void LogConsole::ShowLines() {
    const auto lines = mHistory->TakeChanged();
    if (!lines) return;
    const bool fits = mScroll->Content().Height() <= mScroll->GetRect().Height();
    // Position 0 is the end of the list. This has to be read before the labels change, since new
    // lines alter the content's height and a view at the end would no longer look so.
    const bool follows = fits || mScroll->NormalizedPosition().y <= kAtEnd;

    Node& model = mLineTemplate->GetNode();
    while (mLabels.size() < lines->size()) mLabels.emplace_back(Clone(model, model.Parent()).Get<Label>());
    for (size_t i = 0; i < mLabels.size(); ++i) {
        // Labels are never removed, only hidden when there are fewer lines, as after `Clear`, and
        // used again later.
        mLabels[i]->GetNode().SetActive(i < lines->size());
        if (i >= lines->size()) continue;
        mLabels[i]->SetText((*lines)[i].text);
        mLabels[i]->SetColor(ColorOf((*lines)[i].severity));
    }
    if (follows) mScroll->SetNormalizedPosition(Axis::Y, 0);
}

}  // namespace keld
