#include "scenes/displays/file_notice.h"

#include <cerrno>

#include "platform/files.h"
#include "platform/localisation.h"
#include "platform/preferences.h"
#include "scenes/displays/pieces.h"

using namespace Theme;

namespace {

constexpr TextStyle kHeadline{20, kText, true, Align::Left, false, false};
constexpr TextStyle kDetail{16, kMutedText, false, Align::Left, false, false};

struct Told {
    std::string headline, detail;
};

/// In the current language.
Told TellOf(const FileTrouble& trouble) {
    const bool preferences = trouble.file.filename() == Preferences::kFileName;
    const auto with = [](std::string_view term, const std::filesystem::path& path) {
        return fmt::format(fmt::runtime(Translate(term)), path.string());
    };
    if (trouble.kind == FileTrouble::Kind::SetAside) {
        return {Translate(preferences ? "Settings and money could not be read, so they start afresh"
                                      : "The save could not be read, so the car starts afresh"),
                trouble.keptAs.empty() ? with("It was left as it is: {}", trouble.file)
                                       : with("It was kept as {}", trouble.keptAs)};
    }
    const std::string headline =
        Translate(preferences ? "Settings and money could not be saved" : "The game could not be saved");
    switch (trouble.reason) {
        case 0:
            return {headline, with("A damaged file is in the way: {}", trouble.file)};
        case ENOSPC:
        case EDQUOT:
            return {headline, Translate("The disk is full.")};
        case EROFS:
        case EACCES:
        case EPERM:
            return {headline, Translate("The folder is read-only.")};
        default:
            return {headline, Translate("The file could not be written.")};
    }
}

}  // namespace

Object& AddFileNotice(Object& parent, Anchoring place) {
    constexpr float kIconRoom = 58, kEndRoom = 20;
    place.size.y = 66;
    Object& pill = Panel(parent, place, kGlass, kRound);
    pill.name = "File notice";
    Picture(pill, CentredOn(Anchor::kLeft, {30, 0}, {30, 30}), Icon::Warning, kDanger);
    const Ref<Label> headline = Readout(pill, Filling(kIconRoom, 8, kEndRoom, 32), "", kHeadline);
    const Ref<Label> detail = Readout(pill, Filling(kIconRoom, 36, kEndRoom, 8), "", kDetail);
    ShowWhile(pill, [headline, detail, widget = Ref(pill.Get<Widget>())] {
        const FileTrouble* trouble = The<FileTroubles>().Current();
        if (!trouble) return false;
        // Made afresh each frame, so that it follows a change of language.
        Told told = TellOf(*trouble);
        if (told.headline != headline->text || told.detail != detail->text) {
            const float width = std::max(MeasureText(told.headline, kHeadline).x, MeasureText(told.detail, kDetail).x);
            widget->place.size.x = kIconRoom + width + kEndRoom;
            headline->text = std::move(told.headline);
            detail->text = std::move(told.detail);
        }
        return true;
    });
    return pill;
}
