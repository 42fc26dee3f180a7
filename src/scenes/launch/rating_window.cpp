/*
 * Builds the rating window, hidden at first, and ties its stars and buttons to a RatingPopup. The
 * component sits on the root, outside the canvas that is switched off.
 */
#include "scenes/displays/theme.h"
#include "scenes/launch/launch.h"
#include "services/rating_popup.h"

using namespace Theme;

void BuildRatingPopup() {
    Object& root = NewObject("Rating");
    const Ref<RatingPopup> popup = root.Add<RatingPopup>();
    Canvas& canvas = NewCanvas("Rating cover", kLoadingOrder + 10, &root);
    canvas.modal = true;
    canvas.Owner().SetSwitchedOn(false);
    popup->window = canvas.Owner();

    const Window window = NewWindow(canvas.Owner(), "How do you like the game?", {640, 380});
    window.root.SetSwitchedOn(true);
    window.close.onClick = [popup] { popup->Close(); };

    for (int stars = 1; stars <= 5; ++stars) {
        // Star 3 is in the middle: the offsets run from -200 for star 1 to 200 for star 5.
        Object& star = NewWidget(fmt::format("Star {}", stars), window.body,
                                 Pinned(Anchor::kTop, {(stars - 3) * 100, -36}, {96, 96}));
        star.Add<Button>([popup, stars] { popup->Choose(stars); });
        Picture(star, Filling(), Icon::StarOutline, kMutedText);
        // Lies over the outline. The list is filled from the left, so litStars[0] belongs to star
        // 1.
        popup->litStars.emplace_back(Picture(star, Filling(), Icon::Star, kAccent).Owner());
    }
    const Handler send = [popup] { popup->Send(); };
    popup->sendButton =
        TextButton(window.body, Pinned(Anchor::kBottom, {0, 0}, {300, 72}), "Send", send, Tone::Primary).Owner();
}
