#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene.h"

enum class Language { English, Russian };

/// A term is an English text.
struct Translation {
    std::string_view term, text;
};

class Localisation : public System {
public:
    /// Raised after the language has changed.
    Event languageChanged;

    void Add(Language language, std::span<const Translation> table);
    void SetLanguage(Language language);
    bool Knows(Language language, std::string_view term) const;
    /// The term itself if the current language has no text for it.
    std::string Translate(std::string_view term) const;

private:
    Language language_ = Language::English;
    std::map<Language, std::map<std::string, std::string, std::less<>>> tables_;
};

inline std::string Translate(std::string_view term) { return The<Localisation>().Translate(term); }

/// Keeps the Label of its object showing a term in the current language.
class LabelTerm : public Component {
public:
    explicit LabelTerm(std::string term = "") : term_(std::move(term)) {}

    const std::string& Term() const { return term_; }
    /// Rewrites the label at once.
    void SetTerm(std::string term);

private:
    void OnRunningBegan() override;
    void OnRunningEnded() override;
    void Rewrite();

    std::string term_;
};
