/*
 * Keeps the chosen number of stars and redraws the window from it. The sent mark lives in memory,
 * so it blocks Show for this run only.
 */
#include "services/rating_popup.h"

#include "services/analytics_manager.h"

void RatingPopup::OnCreated() {
    Instance = this;
    Owner().KeepAcrossScenes();
}

void RatingPopup::Show() {
    if (sent_) return;
    Choose(0);
    window->SetSwitchedOn(true);
}

void RatingPopup::Choose(int stars) {
    stars_ = stars;
    // With 3 stars, items 0 to 2 light up and the rest go out.
    for (int i = 0; i < std::ssize(litStars); ++i) litStars[i]->SetSwitchedOn(i < stars);
    sendButton->SetSwitchedOn(stars > 0);
}

void RatingPopup::Send() {
    Close();
    sent_ = true;
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ReportEvent(fmt::format("Submit a rating: {}", stars_));
}
