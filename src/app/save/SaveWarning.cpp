/*
 * Compares the current save problem with the one on show at every update and touches the banner
 * only when they differ. A change of the folder alone counts too, because problems are compared by
 * kind and folder.
 */
#include "app/save/SaveWarning.h"

#include "app/save/PlayerPrefsEx.h"
#include "app/text/Translation.h"
#include "engine/ui/Label.h"

namespace keld {

REGISTER_CLASS(SaveWarning);

void SaveWarning::Describe(Fields& fields) {
    FIELD(mBanner);
    FIELD(mText);
    FIELD(mFolder);
}

void SaveWarning::OnUpdate() {
    const std::optional<SaveProblem>& problem = PlayerPrefsEx::Problem();
    if (problem != mShown) Show(problem);
}

void SaveWarning::Show(const std::optional<SaveProblem>& problem) {
    mShown = problem;
    mBanner->SetActive(problem.has_value());
    // Once the problem is gone the labels keep their old words, unseen in the inactive banner.
    if (!problem) return;
    TextExtensions::SetTextValue(mText, problem->Sentence());
    mFolder->SetText(problem->folder);
}

}  // namespace keld
