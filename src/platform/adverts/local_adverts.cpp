/*
 * Plays the part of an advertising network by switching tip screens on and off. LocalAdverts
 * decides whether a kind may be shown and passes the request to its AdvertBoard, which runs the
 * screens and the video's clock. The board reports the video's course to the listener held by the
 * Adverts service, so that service has to carry the listener before a video starts.
 */
#include "platform/adverts/local_adverts.h"

#include "platform/localisation.h"
#include "platform/ui.h"

namespace {

constexpr float kSecondsPerBannerTip = 20;

RewardedVideoListener* Listener() { return The<Adverts>().service->listener; }

}  // namespace

bool AdvertBoard::CoversTheGame() const { return interstitial.root->IsActive() || video.root->IsActive(); }

void AdvertBoard::Show(AdvertKind kind) {
    const Screen& screen = kind == AdvertKind::Banner         ? banner
                           : kind == AdvertKind::Interstitial ? interstitial
                                                              : video;
    if (screen.root->IsActive()) return;
    // A banner that comes back keeps the tip it had; the screens that cover the game turn to a new
    // one each time.
    if (kind != AdvertKind::Banner || screen.tip->Term().empty()) ShowNextTip(screen);
    screen.root->SetSwitchedOn(true);
    if (kind != AdvertKind::RewardedVideo) return;

    videoTime_ = 0;
    ShowVideoTime();
    if (auto* listener = Listener()) listener->onRewardedVideoShown();
}

void AdvertBoard::ClickVideo() {
    ShowNextTip(video);
    if (auto* listener = Listener()) listener->onRewardedVideoClicked();
}

void AdvertBoard::OnFrame() {
    // The banner's clock stands still while it is hidden and is not reset by Show, so a tip gets
    // its 20 seconds of visible time in all.
    if (banner.root->IsActive() && (bannerTime_ += FrameTime()) >= kSecondsPerBannerTip) {
        bannerTime_ = 0;
        ShowNextTip(banner);
    }
    if (video.root->IsActive()) {
        videoTime_ += FrameTime();
        ShowVideoTime();
        if (videoTime_ >= kVideoSeconds) EndVideo(true);
    }
}

// Banner, interstitial and video share one counter, so a tip moves on whichever screen asks. The
// list must not be empty, as the remainder needs a divisor above 0.
void AdvertBoard::ShowNextTip(const Screen& screen) { screen.tip->SetTerm(tips[nextTip_++ % tips.size()]); }

void AdvertBoard::ShowVideoTime() {
    videoProgress->SetValue(videoTime_ / kVideoSeconds);
    // Rounded up, so 0.2 s into the video it still reads 5, and 0 appears only at the end.
    videoCountdown->text = std::to_string(static_cast<int>(std::ceil(kVideoSeconds - videoTime_)));
}

void AdvertBoard::EndVideo(bool finished) {
    // Switched off before the listener hears of it, so the video no longer counts as covering the
    // game if a callback asks for another. The reward comes before the closing, and the news of
    // the next video last.
    video.root->SetSwitchedOn(false);
    auto* listener = Listener();
    if (!listener) return;
    if (finished) listener->onRewardedVideoFinished(1, "tip");
    listener->onRewardedVideoClosed(finished);
    listener->onRewardedVideoLoaded(/*isPrecache=*/true);
}

void LocalAdverts::Initialise(const std::string& /*appKey*/, std::initializer_list<AdvertKind> kinds,
                              bool /*consent*/) {
    kinds_ = kinds;
}

bool LocalAdverts::IsLoaded(AdvertKind kind) const {
    // A banner may appear while the game is covered, but a second covering advert may not.
    return board_ && kinds_.contains(kind) && (kind == AdvertKind::Banner || !board_->CoversTheGame());
}

void LocalAdverts::Show(AdvertKind kind) {
    if (IsLoaded(kind)) {
        board_->Show(kind);
    } else if (kind == AdvertKind::RewardedVideo && listener) {
        // Only a rewarded video has a listener to tell; a banner or interstitial that cannot be
        // shown is passed over silently.
        listener->onRewardedVideoShowFailed();
    }
}

void LocalAdverts::HideBanner() {
    if (board_) board_->banner.root->SetSwitchedOn(false);
}
