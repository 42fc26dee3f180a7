/*
 * Builds camera-specific surfaces from the running lines, particles and texts, all on one shared
 * unit square that a matrix stretches into place. Append may run for several cameras in a frame;
 * DropUnused then has to follow the last of them, because it clears the marks that AppendText
 * leaves on the pictures in use. Pictures of texts are made on demand and kept between frames.
 */
#include "platform/drawing/cards.h"

#include "platform/localisation.h"
#include "platform/text.h"

namespace Drawing {

namespace {

constexpr TextStyle kLetteringStyle{.size = 64, .bold = true};
// 64 * 1.2 = 76.8 pixels stand for one line of a text's height.
constexpr float kLetteringLinePixels = kLetteringStyle.size * 1.2f;
constexpr float kLeastTextShare = 0.003f;  // of the height of the picture
constexpr int kPuffSize = 32;

MeshPtr Square() {
    Mesh mesh{.sections = {{0, 1, 2, 0, 2, 3}}};
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // The square is centred on the origin with sides of 1. The picture's v runs downwards, so
        // v = 0 is the upper edge, y = 0.5.
        mesh.vertices.push_back({.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .uv = uv});
    }
    return Finish(std::move(mesh));
}

TexturePtr SoftDisc() {
    Texture disc(kPuffSize, kPuffSize, {});
    for (int y = 0; y < kPuffSize; ++y) {
        for (int x = 0; x < kPuffSize; ++x) {
            const float radius = glm::length(Vec2(x, y) / (kPuffSize - 1.f) * 2.f - 1.f);
            // Full in the middle up to a radius of 0.15, and clear from 1 on. The corners lie
            // beyond 1, so the square's outline never shows.
            disc.At(x, y) = ToPixel(Colour{}.WithOpacity(1 - glm::smoothstep(0.15f, 1.f, radius)));
        }
    }
    return Finish(std::move(disc));
}

/// White even where it is clear, so that filtering leaves no dark fringe.
TexturePtr WhiteLetters(const std::string& text) {
    Texture letters = RasteriseText(text, kLetteringStyle);
    // The colour is left to the card's material, so one picture serves views of different colours.
    for (Pixel& pixel : letters.pixels) pixel = {255, 255, 255, pixel.a};
    return Finish(std::move(letters));
}

}  // namespace

Cards::Cards() : square_(Square()), puff_(SoftDisc()) {}

void Cards::Append(std::vector<Surface>& surfaces, const Camera& camera) {
    for (const Ref<LineView>& line : LineView::Running()) {
        if (camera.Shows(line->Owner())) AppendLine(surfaces, *line, camera.Owner().Position());
    }
    for (const Ref<Particles>& particles : Particles::Running()) {
        if (camera.Shows(particles->Owner())) AppendPuffs(surfaces, *particles, camera.Owner());
    }
    for (const Ref<TextView>& text : TextView::Running()) {
        if (camera.Shows(text->Owner()) && !text->text.empty()) AppendText(surfaces, *text, camera);
    }
}

void Cards::DropUnused() {
    for (auto entry = letterings_.begin(); entry != letterings_.end();) {
        // Reads the mark and clears it in one step: a picture drawn on since the last call stays,
        // and one that no view has asked for since then goes.
        entry = std::exchange(entry->second.used, false) ? std::next(entry) : letterings_.erase(entry);
    }
}

Surface Cards::Card(Vec3 centre, Vec3 across, Vec3 up, Colour colour, TexturePtr picture, Vec3 eye) const {
    return {.mesh = square_,
            .material = NewMaterial({.shading = Shading::Flat, .colour = colour, .texture = std::move(picture)}),
            .matrix = Mat4(Vec4(across, 0), Vec4(up, 0), Vec4(glm::cross(across, up), 0), Vec4(centre, 1)),
            .distance = glm::distance(centre, eye)};
}

void Cards::AppendLine(std::vector<Surface>& surfaces, const LineView& line, Vec3 eye) const {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Vec3 along = line.points[i] - line.points[i - 1], middle = line.points[i] - along / 2.f;
        // At right angles to both the segment and the line of sight, so the ribbon turns its flat
        // side to the viewer about its own axis.
        const Vec3 across = DirectionOf(glm::cross(along, middle - eye)) * line.width;
        surfaces.push_back(Card(middle, across, along, line.colour, nullptr, eye));
    }
}

void Cards::AppendPuffs(std::vector<Surface>& surfaces, const Particles& particles, const Object& eye) const {
    for (const Particles::Puff& puff : particles.Puffs()) {
        const float size = Blend(particles.startSize, particles.endSize, puff.age);
        // Fades evenly with age: an opacity of 0.8 is down to 0.6 at age 0.25.
        const Colour colour = particles.colour.WithOpacity(particles.colour.a * (1 - puff.age));
        // The camera's own right and up keep every puff parallel to the screen.
        surfaces.push_back(Card(puff.position, eye.Right() * size, eye.Up() * size, colour, puff_, eye.Position()));
    }
}

void Cards::AppendText(std::vector<Surface>& surfaces, const TextView& view, const Camera& camera) {
    const std::string text = view.localised ? Translate(view.text) : view.text;
    // Keyed by the words after translation, so equal texts share a picture and a change of
    // language leads to a new one.
    Lettering& lettering = letterings_[text];
    // Marked before the test of size, so a text that is briefly too far away to draw keeps its
    // picture.
    lettering.used = true;

    const Object& object = view.Owner();
    const Vec3 eye = camera.Owner().Position();
    // Too small to read. Leaving here also puts off the work of rasterising until the text is
    // first large enough.
    if (camera.ShareOfView(view.height * object.Scale().y, glm::distance(object.Position(), eye)) < kLeastTextShare) {
        return;
    }
    if (!lettering.picture) lettering.picture = WhiteLetters(text);
    const Vec2 pixels(lettering.picture->width, lettering.picture->height);
    // One scale for both sides keeps the letters' shape. At height 1, a picture 768 pixels wide
    // would be 10 wide; a maxWidth of 5 halves both its width and its height.
    const Vec2 size = pixels * std::min(view.height / kLetteringLinePixels, view.maxWidth / pixels.x);
    const Mat4& pose = object.Matrix();
    // Texts keep their object's pose and scale instead of turning to the camera. The negated x
    // axis makes them readable from in front, where the object's right is on the viewer's left.
    surfaces.push_back(Card(pose[3], -pose[0] * size.x, pose[1] * size.y, view.colour, lettering.picture, eye));
}

}  // namespace Drawing
