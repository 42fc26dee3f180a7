#pragma once

#include <string>

#include "platform/scene.h"

class Label;
class LabelTerm;

/// Shows the name of the thing aimed at in the player's language.
class LocalizeDetailNameCrutch : public Component {
public:
    Ref<Label> titleText;
    Ref<LabelTerm> _localize;

    /// An empty name empties the label and leaves its term.
    void SetText(const std::string& name);

private:
    void OnRunningBegan() override { Run(TranslateStaleText()); }
    Routine TranslateStaleText();
};
