/*
 * Paints the items that Gui kept from its last paint pass, in the order they were drawn. Each is
 * scaled from GUI units to pixels, and the brush it clips or turns is put back before the next.
 */
#include "platform/gui/gui_painting.h"

#include "platform/gui.h"

namespace {

constexpr float kTintShare = 0.42f;
constexpr float kPictureMargin = 4;

/// Pure colours would glare, so a tint only shades the background toward a softer tone of itself.
Colour Tinted(Colour background, Colour tint) {
    // The tint at the start of every pass; blending it in would still change the background.
    if (tint == Colour{}) return background;
    // Restores the background's own opacity, whatever the blends made of it.
    return Blend(background, Blend(tint, Colour::Hex(0x8090a0), 0.35f), kTintShare).WithOpacity(background.a);
}

Rect Inset(Rect area, Vec2 margin) {
    return {area.x + margin.x, area.y + margin.y, area.width - 2 * margin.x, area.height - 2 * margin.y};
}

void PaintItem(Painter& painter, const GuiItem& item, float scale) {
    const Rect area = item.area.Scaled(scale);
    const GuiStyle& style = item.style;
    painter.brush.ClipTo(item.clip.Scaled(scale));
    if (item.kind == GuiItem::Kind::Picture) {
        painter.brush.TurnAbout(area.Centre(), item.degrees);
        return painter.Picture(area, item.face.picture);
    }

    // A style without a background gets no panel and so no border either.
    if (style.background.a > 0) {
        painter.Panel(area, Tinted(style.background, item.tint),
                      {style.cornerRadius * scale, style.border.a > 0 ? 1.f : 0.f, style.border});
    }
    if (item.face.picture) painter.FittedPicture(Inset(area, Vec2(kPictureMargin * scale)), item.face.picture);

    TextStyle type = style.text;
    type.size *= scale;
    const TextLayout layout = LayOutText(item.face.text, type, Inset(area, style.padding * scale));
    // Text with no panel behind it gets a dark copy first, which sets it off from the scene.
    if (style.background.a <= 0) painter.Glyphs(layout, {0, 0, 0, 0.7f}, {1, 1});
    painter.Glyphs(layout, type.colour);
}

}  // namespace

void PaintGui(Painter& painter) {
    const Gui& gui = The<Gui>();
    const Painter::Brush plain = painter.brush;
    for (const GuiItem& item : gui.Shown()) {
        PaintItem(painter, item, gui.Scale());
        painter.brush = plain;
    }
}
