/*
 * Texts are kept in one table for each language, and a change of language makes subscribed label
 * terms rewrite their labels.
 */
#include "platform/localisation.h"

#include "platform/ui/label.h"

void Localisation::Add(Language language, std::span<const Translation> table) {
    // The first text of a term stays; adding another for it changes nothing.
    for (const Translation& entry : table) tables_[language].emplace(entry.term, entry.text);
}

void Localisation::SetLanguage(Language language) {
    // The new language is already in place when subscribers run, since they translate at once.
    if (std::exchange(language_, language) != language) languageChanged.Raise();
}

bool Localisation::Knows(Language language, std::string_view term) const {
    const auto table = tables_.find(language);
    return table != tables_.end() && table->second.contains(term);
}

std::string Localisation::Translate(std::string_view term) const {
    return Knows(language_, term) ? tables_.at(language_).find(term)->second : std::string(term);
}

void LabelTerm::SetTerm(std::string term) {
    term_ = std::move(term);
    Rewrite();
}

void LabelTerm::OnRunningBegan() {
    The<Localisation>().languageChanged.Subscribe(*this, [this] { Rewrite(); });
    Rewrite();
}

void LabelTerm::OnRunningEnded() { The<Localisation>().languageChanged.Unsubscribe(*this); }

void LabelTerm::Rewrite() {
    // An object without a Label is left alone.
    if (Label* label = Owner().Get<Label>()) label->text = Translate(term_);
}
