/*
 * Passes a name on as the label's term; at the end of the frame in which it starts running, the
 * label's own text becomes the term.
 */
#include "interface/localize_detail_name_crutch.h"

#include "platform/localisation.h"
#include "platform/ui/label.h"

void LocalizeDetailNameCrutch::SetText(const std::string& name) {
    if (name.empty()) {
        titleText->text.clear();
    } else {
        _localize->SetTerm(name);
    }
}

Routine LocalizeDetailNameCrutch::TranslateStaleText() {
    co_await EndOfFrame();
    _localize->SetTerm(titleText->text);
}
