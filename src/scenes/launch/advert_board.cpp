/*
 * Makes the banner and two modal cards once, at launch, and installs the local advert service over
 * them. All hang under one object that is kept across scenes, and each canvas starts switched off.
 * AdvertBoard holds references to the screens, and the buttons call back into it through a
 * captured Ref.
 */
#include "platform/adverts/local_adverts.h"
#include "platform/localisation.h"
#include "scenes/displays/theme.h"
#include "scenes/launch/launch.h"
#include "scenes/texts/texts.h"

using namespace Theme;

namespace {

// The banner sorts just under the windows. The covers sort above the loading order and also above
// the rating cover, which is at kLoadingOrder + 10.
constexpr int kBannerOrder = kWindowOrder - 1, kCoverOrder = kLoadingOrder + 20;

LabelTerm& TipLabel(Object& parent, Anchoring place, TextStyle style) {
    return Readout(parent, place, "", style).Owner().Add<LabelTerm>();
}

AdvertBoard::Screen BuildBanner(Object& board) {
    Object& root = NewCanvas("Banner", kBannerOrder, &board).Owner();
    root.SetSwitchedOn(false);
    Object& strip = Panel(root, Pinned(Anchor::kTop, {0, -6}, {500, 32}), kGlass, kRound);
    Picture(strip, Pinned(Anchor::kLeft, {10, 0}, {20, 20}), Icon::Bulb, kAccent);
    return {root, TipLabel(strip, Filling(34, 2, 14, 2), {16, kText})};
}

// `body` comes along with the screen so that the caller can put its own button or progress bar
// under the tip.
struct Card {
    AdvertBoard::Screen screen;
    Object& body;
};

/// A window that keeps all input from the game, with a tip in it.
Card BuildCard(Object& board, const std::string& title, Icon icon, Handler close) {
    Canvas& canvas = NewCanvas(title + " cover", kCoverOrder, &board);
    canvas.modal = true;
    canvas.Owner().SetSwitchedOn(false);
    const Window window = NewWindow(canvas.Owner(), title, {760, 470});
    // The window's root stays on for good, so that switching the canvas alone shows or hides cover
    // and window together.
    window.root.SetSwitchedOn(true);
    window.close.onClick = std::move(close);

    Image& disc = Patch(window.body, Pinned(Anchor::kTop, {0, -8}, {112, 112}), kAccent);
    Picture(disc.Owner(), Filling(24), icon, kDarkText);
    const TextStyle style{.size = 30, .colour = kText, .wrap = true};
    return {{canvas.Owner(), TipLabel(window.body, Across(136, 130, 24), style)}, window.body};
}

}  // namespace

void BuildAdvertBoard() {
    Object& root = NewObject("Advert board");
    root.KeepAcrossScenes();
    const Ref<AdvertBoard> board = root.Add<AdvertBoard>();
    for (const Translation& tip : TipTexts()) board->tips.emplace_back(tip.term);
    board->banner = BuildBanner(root);

    const Handler dismiss = [board] { board->CloseInterstitial(); };
    const Card card = BuildCard(root, "Workshop tip", Icon::Bulb, dismiss);
    TextButton(card.body, Pinned(Anchor::kBottom, {0, 0}, {300, 72}), "Back to work", dismiss, Tone::Primary);
    board->interstitial = card.screen;

    const Card video =
        BuildCard(root, "Watch to the end for your reward", Icon::Video, [board] { board->CloseVideo(); });
    // The tip's own label is the button here, so a press on the text counts as a click on the
    // video.
    video.screen.tip->Owner().Add<Button>([board] { board->ClickVideo(); });
    board->videoProgress = Bar(video.body, Pinned(Anchor::kBottom, {-28, 28}, {600, 16}), kAccent);
    board->videoCountdown =
        Readout(video.body, Pinned(Anchor::kBottomRight, {-16, 12}, {48, 48}), "", {kTitleSize, kAccent, true});
    board->video = video.screen;

    // Comes last, when the board has its tips and all three screens.
    The<Adverts>().service = std::make_unique<LocalAdverts>(*board);
}
