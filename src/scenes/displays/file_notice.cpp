#include "scenes/displays/file_notice.h"

#include <cerrno>

#include "platform/files.h"
#include "platform/localisation.h"
#include "platform/preferences.h"
#include "scenes/displays/pieces.h"

using namespace Theme;

namespace {

constexpr TextStyle kHeadline{20, kText, true, Align::Left, false, true};
constexpr TextStyle kDetail{16, kMutedText, false, Align::Left, false, false};
constexpr float kIconRoom = 58, kEndRoom = 20;
// However long the path, the pill stays clear of the buttons in the top corners on the narrowest canvas.
constexpr float kTextRoom = 700 - kIconRoom - kEndRoom;

/// What to tell, in the current language: the detail is `detail` with `path` put in, if it names one.
struct Told {
    std::string headline, detail, path;
    bool operator==(const Told&) const = default;
};

/// As the player finds the file: by its place in the data folder, where the game's files are.
std::string Named(const std::filesystem::path& file) {
    const std::filesystem::path inside =
        file.lexically_normal().lexically_relative(World::Current().DataFolder().lexically_normal());
    return inside.empty() || *inside.begin() == ".." ? file.string() : inside.string();
}

Told TellOf(const FileTrouble& trouble) {
    const bool preferences = trouble.file.filename() == Preferences::kFileName;
    const auto with = [](std::string_view term, const std::filesystem::path& path) {
        return std::pair{Translate(term), Named(path)};
    };
    if (trouble.kind == FileTrouble::Kind::SetAside) {
        const bool tooLarge = trouble.reason == EFBIG;
        auto [detail, path] =
            trouble.keptAs.empty()
                ? with(tooLarge ? "It is too large to read, and was left as it is: {}" : "It was left as it is: {}",
                       trouble.file)
                : with(tooLarge ? "It is too large to read, and was kept as {}" : "It was kept as {}", trouble.keptAs);
        return {Translate(preferences ? "Settings and money could not be read, so they start afresh"
                                      : "The save could not be read, so the car starts afresh"),
                std::move(detail), std::move(path)};
    }
    std::string headline =
        Translate(preferences ? "Settings and money could not be saved" : "The game could not be saved");
    switch (trouble.reason) {
        case 0: {
            auto [detail, path] = with("A damaged file is in the way: {}", trouble.file);
            return {std::move(headline), std::move(detail), std::move(path)};
        }
        case EFBIG:
            return {std::move(headline), Translate("The file would grow too large to be read back.")};
        case ENOSPC:
        case EDQUOT:
            return {std::move(headline), Translate("The disk is full.")};
        case EROFS:
        case EACCES:
        case EPERM:
            return {std::move(headline), Translate("The folder is read-only.")};
        default:
            return {std::move(headline), Translate("The file could not be written.")};
    }
}

/// The detail with its path put in, losing letters from the path's front while it is wider than `room`.
std::string Fitted(const Told& told, float room) {
    if (told.path.empty()) return told.detail;
    const auto with = [&](std::string_view path) { return fmt::format(fmt::runtime(told.detail), path); };
    std::string text = with(told.path);
    for (std::size_t cut = 1; cut < told.path.size() && MeasureText(text, kDetail).x > room; ++cut) {
        if ((told.path[cut] & 0xC0) == 0x80) continue;  // Within a letter.
        text = with("…" + told.path.substr(cut));
    }
    return text;
}

}  // namespace

Object& AddFileNotice(Object& parent, Anchoring place) {
    place.size.y = 66;
    Object& pill = Panel(parent, place, kGlass, kRound);
    pill.name = "File notice";
    Picture(pill, CentredOn(Anchor::kLeft, {30, 0}, {30, 30}), Icon::Warning, kDanger);
    const Ref<Label> headline = Readout(pill, Filling(kIconRoom, 8, kEndRoom, 32), "", kHeadline);
    const Ref<Label> detail = Readout(pill, Filling(kIconRoom, 36, kEndRoom, 8), "", kDetail);
    ShowWhile(pill, [headline, detail, widget = Ref(pill.Get<Widget>()), shown = Told()]() mutable {
        const FileTrouble* trouble = The<FileTroubles>().Current();
        if (!trouble) return false;
        // Made afresh each frame, so that it follows a change of language.
        Told told = TellOf(*trouble);
        if (told != shown) {
            detail->text = Fitted(told, kTextRoom);
            headline->text = told.headline;
            const float width = std::max(MeasureText(told.headline, kHeadline).x, MeasureText(detail->text, kDetail).x);
            widget->place.size.x = kIconRoom + std::min(width, kTextRoom) + kEndRoom;
            shown = std::move(told);
        }
        return true;
    });
    return pill;
}
