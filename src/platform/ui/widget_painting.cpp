/*
 * Walks each canvas's tree from parent to child, handing down the rectangle in canvas units and
 * the projection to pixels. Opacity, light, turn and clip travel in the painter's brush instead:
 * each object changes it for itself and its children, then puts back what it found. An object's
 * image is painted first, then its label, then its children, so later ones lie on top.
 */
#include "platform/ui/widget_painting.h"

#include <limits>

#include "platform/ui.h"
#include "platform/ui/widget_router.h"

namespace {

constexpr float kHoverLight = 0.1f, kPressedLight = -0.25f, kLockedOpacity = 0.4f;
constexpr float kTextShadowOpacity = 0.6f;
/// Of the plate under text on the 3D picture, which keeps it readable over anything light or busy.
constexpr float kTextPlateOpacity = 0.5f;

/// Around the glyphs' ink, from a little above the capitals to a little below the baseline, in pixels.
Rect PlateUnder(const TextLayout& layout) {
    // Without glyphs the limits below would never be narrowed and would give a senseless
    // rectangle.
    if (layout.glyphs.empty()) return {};
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Y points down here, so the top is found by subtracting. At size 20 one line reaches 14.8
        // above the pen and 4 below it; with margins of 4 the plate is 26.8 high.
        least = glm::min(least, glyph.pen - Vec2(0, 0.74f * layout.size));
        most = glm::max(most, glyph.pen + Vec2(layout.font->Advance(glyph.code) * layout.size, 0.2f * layout.size));
    }
    const Vec2 margin = Vec2(0.45f, 0.2f) * layout.size;
    least -= margin;
    most += margin;
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

/// From canvas units to pixels from the top left.
struct Projection {
    float scale;
    Vec2 origin;

    // Canvas Y points up and pixel Y down: at scale 2 with the origin at (0, 1080), the point (10,
    // 20) lands on (20, 1040).
    Vec2 operator()(Vec2 point) const { return origin + Vec2(point.x, -point.y) * scale; }
    Rect operator()(Rect rect) const {
        // The flip makes the upper edge, y + height, the corner that a pixel rectangle starts
        // from.
        const Vec2 corner = (*this)(Vec2(rect.x, rect.y + rect.height));
        return {corner.x, corner.y, rect.width * scale, rect.height * scale};
    }
    Projection ScaledAbout(Vec2 pivot, float factor) const {
        // Moves the origin so that the pivot keeps its pixel: with scale 1, origin 0 and the pivot
        // at 100, a factor of 2 gives the origin -100, and 100 still lands on 100.
        return {scale * factor, Vec2((*this)(pivot) + (origin - (*this)(pivot)) * factor)};
    }
};

class WidgetPainter {
public:
    explicit WidgetPainter(Painter& painter) : painter_(painter), hovered_(The<WidgetRouter>().Hovered()) {}

    void Paint(const Object& object, Rect rect, Projection toPixels) {
        const auto* group = object.Get<WidgetGroup>();
        if (group && group->opacity <= 0) return;
        // Kept until the children are painted, then restored, so that siblings do not inherit
        // these changes. Nested groups multiply: 0.5 within 0.5 paints at 0.25.
        const Painter::Brush outer = painter_.brush;
        if (group) painter_.brush.opacity *= group->opacity;
        if (const auto* widget = object.Get<Widget>()) {
            rect = widget->place.Within(rect);
            const Vec2 pivot = Vec2(rect.x, rect.y) + Vec2(rect.width, rect.height) * widget->place.pivot;
            if (object.LocalScale().x != 1) toPixels = toPixels.ScaledAbout(pivot, object.LocalScale().x);
            if (object.LocalRotation() != kNoRotation) {
                // The object's angle runs anticlockwise and the brush's clockwise, hence the
                // minus.
                painter_.brush.TurnAbout(toPixels(pivot), -object.LocalAngles().z);
            }
        }
        const auto* control = object.Get<Control>();
        if (control && control->ShowsState()) ShowState(*control);

        const Rect area = toPixels(rect);
        if (const auto* image = object.Get<Image>(); image && image->IsRunning()) Paint(*image, area, toPixels.scale);
        if (const auto* label = object.Get<Label>(); label && label->IsRunning()) Paint(*label, area, toPixels.scale);
        // Set after the list's own image and label, so only the children are cut to its area.
        if (dynamic_cast<const ScrollList*>(control)) painter_.brush.ClipTo(area);
        for (const Object* child : object.Children()) {
            // A canvas further down is left out, as PaintWidgets paints every running canvas from
            // its own list, in its own order.
            if (child->IsActive() && !child->IsDoomed() && !child->Get<Canvas>()) Paint(*child, rect, toPixels);
        }
        painter_.brush = outer;
    }

private:
    void ShowState(const Control& control) {
        // Being locked outranks being pressed or hovered. The children inherit the look through
        // the brush.
        if (!control.interactable) {
            painter_.brush.opacity *= kLockedOpacity;
        } else if (control.IsPressed()) {
            painter_.brush.light = kPressedLight;
        } else if (&control == hovered_) {
            painter_.brush.light = kHoverLight;
        }
    }

    void Paint(const Image& image, Rect area, float scale) {
        const PanelShape& shape = image.shape;
        // A clear image with a border is still painted, as the border has its own colour.
        if (image.colour.a <= 0 && shape.borderWidth <= 0) return;
        painter_.brush.sweep = image.fill;
        painter_.brush.hub = area.Centre();
        if (image.sprite.texture) {
            painter_.FittedPicture(area, image.sprite.texture, image.colour);
        } else if (image.sprite.icon != Icon::None) {
            painter_.Glyphs(LayOutIcon(image.sprite.icon, area), image.colour);
        } else {
            painter_.Panel(
                area, image.colour,
                {shape.cornerRadius * scale, shape.borderWidth * scale, shape.borderColour, shape.shadow * scale});
        }
        // The label and children use the same brush and would be cut by the sweep too.
        painter_.brush.sweep = 1;
    }

    void Paint(const Label& label, Rect area, float scale) {
        TextStyle style = label.style;
        // Layout is done in pixels, so a size of 20 at scale 1.5 becomes 30.
        style.size *= scale;
        const TextLayout layout = LayOutText(label.text, style, area);
        if (label.shadowed) {
            const Rect plate = PlateUnder(layout);
            // The text's own alpha is multiplied in, so plate and shadow fade along with it.
            painter_.Panel(plate, {0, 0, 0, kTextPlateOpacity * style.colour.a}, {.cornerRadius = plate.height / 2});
            // Whole pixels, and at least one: scale 2.4 gives 2, scale 0.3 gives 1.
            const float reach = std::max(1.f, std::round(scale));
            for (const Vec2 way : {Vec2{0, 2}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, -1}}) {
                painter_.Glyphs(layout, {0, 0, 0, kTextShadowOpacity * style.colour.a}, way * reach);
            }
        }
        painter_.Glyphs(layout, style.colour);
    }

    Painter& painter_;
    const Control* hovered_;
};

}  // namespace

void PaintWidgets(Painter& painter) {
    WidgetPainter widgets(painter);
    for (const Canvas* canvas : The<WidgetRouter>().Canvases()) {
        widgets.Paint(canvas->Owner(), WholeCanvas(), {CanvasScale(), {0, ScreenSize().y}});
    }
}
