/*
 * Draws the builder's commands with cairo into an ARGB32 image, repainting only what changed since
 * the last frame. Render gets the new list, sets the map from screen points to pixels, computes a
 * clipped pixel box per command, compares the list with the previous one and passes the changed
 * boxes to Draw. Draw blackens those boxes and replays the commands touching them. Bounds need the
 * map, and Draw reads the new list, so the lists are swapped only afterwards. Local space has y up
 * and the surface has y down, so the maps between them flip.
 */
#include "engine/draw/FrameRenderer.h"

#include "engine/draw/Font.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/TextLayout.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::draw {

namespace {

using Kind = DrawCommand::Kind;
using Method = ui::Image::FillMethod;

// Cairo takes the two columns first and the offset last, so a point goes to x' = a*x + c*y + tx
// and y' = b*x + d*y + ty.
cairo_matrix_t ToCairo(const ui::Affine2& m) {
    cairo_matrix_t out;
    cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return out;
}

// A map cairo cannot invert would put the context into an error state for good.
bool Drawable(const ui::Affine2& m) { return std::abs(m.Determinant()) > 1e-12f; }

// The map from local space to the pixels of a surface (top row first) that
// shows `source` (texture pixels, bottom row first) over `rect`.
cairo_matrix_t SourceMap(ui::Rect rect, ui::Rect source, int textureHeight) {
    // The rectangle must have a width and height other than zero. For a rect of 100 x 50 at the
    // origin showing a source of 200 x 100 at the origin of a 256 pixel high texture, both scales
    // are 2: local y 0 reads row 256, the lower edge, and local y 50 reads row 156.
    const double sx = source.width / rect.width, sy = source.height / rect.height;
    cairo_matrix_t m;
    cairo_matrix_init(&m, sx, 0, 0, -sy, source.x - rect.x * sx, textureHeight - source.y + rect.y * sy);
    return m;
}

constexpr double DEG = std::numbers::pi / 180.0;

// The part of the rectangle a filled image shows, as the current path.
void FillShapePath(cairo_t* cr, const DrawCommand& c) {
    const ui::Rect r = c.rect;
    const double amount = c.fillAmount;
    switch (c.fillMethod) {
    case Method::Horizontal: {
        // With a width of 200 and an amount of 0.25 the strip is 50 wide: it covers 0 to 50 from
        // the left, or 150 to 200 when the origin is 1. Any other origin counts as the left.
        const double w = r.width * amount;
        cairo_rectangle(cr, c.fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height);
        return;
    }
    case Method::Vertical: {
        const double h = r.height * amount;
        cairo_rectangle(cr, r.x, c.fillOrigin == 1 ? r.y + r.height - h : r.y, r.width, h);
        return;
    }
    default: break;
    }
    // Radial fills turn about a corner (90), an edge's middle (180) or the centre
    // (360); angles in local space, counter-clockwise from +x. Clockwise fills
    // start from the counter-clockwise end of the sweep.
    const int origin = ((c.fillOrigin % 4) + 4) % 4;
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2, start = 0, sweep = 360;
    if (c.fillMethod == Method::Radial90) {
        const double xs[] = {r.x, r.x, r.x + r.width, r.x + r.width};
        const double ys[] = {r.y, r.y + r.height, r.y + r.height, r.y};
        cx = xs[origin];
        cy = ys[origin];
        // Origin 0 is the bottom-left corner, where the rectangle lies between 0 and 90 degrees: a
        // clockwise fill runs from 90 down to 0. Each next origin goes one corner clockwise, so
        // its start is 90 degrees less.
        start = 90 - 90.0 * origin;
        sweep = 90;
    } else if (c.fillMethod == Method::Radial180) {
        const double xs[] = {r.x + r.width / 2, r.x, r.x + r.width / 2, r.x + r.width};
        const double ys[] = {r.y, r.y + r.height / 2, r.y + r.height, r.y + r.height / 2};
        cx = xs[origin];
        cy = ys[origin];
        // From the middle of the bottom edge (origin 0) a clockwise fill runs from 180 down to 0;
        // from the left edge (origin 1) it runs from 90 down to -90.
        start = 180 - 90.0 * origin;
        sweep = 180;
    } else {
        // Origins 0 to 3 start at the bottom, right, top and left. Origin 2, clockwise, with an
        // amount of 0.25 goes from 90 to 0 and shows the top-right quarter.
        start = -90 + 90.0 * origin;
    }
    if (!c.fillClockwise) start -= sweep;
    // The arc has to pass outside the rectangle from any of the centres above, or it would round
    // off the picture's corners. DrawPicture has already clipped to the rectangle, so what sticks
    // out is not drawn.
    const double radius = 2.0 * (std::abs(r.width) + std::abs(r.height));
    const double span = sweep * amount;
    cairo_move_to(cr, cx, cy);
    if (c.fillClockwise) cairo_arc_negative(cr, cx, cy, radius, start * DEG, (start - span) * DEG);
    else cairo_arc(cr, cx, cy, radius, start * DEG, (start + span) * DEG);
    cairo_close_path(cr);
}

void RectPath(cairo_t* cr, ui::Rect r) { cairo_rectangle(cr, r.x, r.y, r.width, r.height); }

// The rectangle with its corners rounded (no more than half its shorter side).
void ShapePath(cairo_t* cr, ui::Rect r, float radius) {
    // A radius of 15 on a 100 x 20 rectangle becomes 10, which gives fully round ends; a larger
    // one would make the corner arcs overlap. Zero or less falls back to the plain rectangle.
    const double rad = std::min<double>(radius, std::min(r.width, r.height) / 2.0);
    if (rad <= 0) return RectPath(cr, r);
    const double x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // Without a new sub-path cairo would join any earlier current point to the first arc with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - rad, y0 + rad, rad, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x1 - rad, y1 - rad, rad, 0, std::numbers::pi / 2);
    cairo_arc(cr, x0 + rad, y1 - rad, rad, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x0 + rad, y0 + rad, rad, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
}

} // namespace

FrameRenderer::FrameRenderer(SpriteLibrary& sprites, const Font& font, int width, int height)
    : sprites_(sprites), font_(font), builder_(sprites) {
    SetSize(width, height);
}

FrameRenderer::~FrameRenderer() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

void FrameRenderer::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The check for a surface lets the constructor's first call through whatever the size members
    // hold. An unchanged size keeps the picture, so calling this repeatedly costs nothing.
    if (surface_ && width == width_ && height == height_) return;
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    width_ = width;
    height_ = height;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
    // The font face is part of a context's state, so a new context needs it again. The new surface
    // holds no earlier picture either, so comparing with the last list would leave most of it
    // blank; hence the full redraw.
    cairo_set_font_face(cr_, font_.Face());
    fullRedraw_ = true;
}

const std::uint8_t* FrameRenderer::Data() const { return cairo_image_surface_get_data(surface_); }
int FrameRenderer::Stride() const { return cairo_image_surface_get_stride(surface_); }

std::shared_ptr<gfx::Image> FrameRenderer::ReadPixels() const {
    auto image = std::make_shared<gfx::Image>(width_, height_);
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface_);
    const std::uint8_t* data = Data();
    for (int y = 0; y < height_; ++y) {
        // Rows are found by the stride, which cairo may make longer than the width. They are
        // written in reverse order, because cairo's first row is the top one and goes to the
        // image's last row.
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * Stride());
        gfx::Pixel* dst = image->Row(height_ - 1 - y);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = src[x];
            const std::uint32_t a = p >> 24;
            std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Cairo stores colours multiplied by alpha, and this divides it out with rounding: red
            // 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 255 needs no change, and
            // alpha 0 would divide by zero.
            if (a != 0 && a != 255) {
                r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
            }
            dst[x] = gfx::PackPixel(r, g, b, a);
        }
    }
    image->Apply();
    return image;
}

// Gives the pixel box around a rectangle placed by the command's transform, limited to the frame.
// It uses device_, so Render must have set that for this frame. All four corners are mapped, since
// under a rotation any of them can be the outermost.
FrameRenderer::Box FrameRenderer::DeviceBox(const DrawCommand& command, ui::Rect rect) const {
    if (!Drawable(command.transform)) return {};
    const ui::Affine2& t = command.transform;
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (const Vec2 corner : {rect.Min(), Vec2{rect.x, rect.y + rect.height}, rect.Max(), Vec2{rect.x + rect.width, rect.y}}) {
        double x = t.Apply(corner).x, y = t.Apply(corner).y;
        cairo_matrix_transform_point(&device_, &x, &y);
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // One pixel more on each side for the antialiased edge.
    Box box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, static_cast<int>(std::ceil(x1)) + 1,
            static_cast<int>(std::ceil(y1)) + 1};
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, width_);
    box.y1 = std::min(box.y1, height_);
    return box;
}

// Text may reach a little beyond its rectangle (accents, descenders), as far as this margin.
static ui::Rect TextArea(const DrawCommand& c) {
    // ComputeBounds and DrawText both take this area, so the glyphs are clipped to the same region
    // that gets repainted. A size of 20 gives 6 units on each side.
    const float m = c.fontSize * 0.3f;
    return {c.rect.x - m, c.rect.y - m, c.rect.width + 2 * m, c.rect.height + 2 * m};
}

// Mirrors the clip nesting of Draw with a stack of boxes, so that each command's box covers only
// what its clips let through. The frame itself is at the bottom of the stack and is never popped,
// so a PopClip too many does no harm.
void FrameRenderer::ComputeBounds(const std::vector<DrawCommand>& commands, std::vector<Box>& bounds) const {
    bounds.resize(commands.size());
    std::vector<Box> clips{{0, 0, width_, height_}};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        Box box;
        switch (c.kind) {
        case Kind::PopClip:
            if (clips.size() > 1) clips.pop_back();
            bounds[i] = {};
            continue;
        case Kind::Text: box = DeviceBox(c, TextArea(c)); break;
        default: box = DeviceBox(c, c.rect); break;
        }
        const Box& clip = clips.back();
        box = {std::max(box.x0, clip.x0), std::max(box.y0, clip.y0), std::min(box.x1, clip.x1), std::min(box.y1, clip.y1)};
        if (box.Empty()) box = {};
        bounds[i] = box;
        // The pushed box is already cut by the clip around it, so the top of the stack alone
        // stands for all the clips in force.
        if (c.kind == Kind::PushClip) clips.push_back(box);
    }
}

gfx::RectInt FrameRenderer::Render() {
    builder_.Build(next_);
    const Vec2 screen = Input::ScreenSize();
    // A new screen size changes the map for all commands, although the commands themselves may
    // compare equal.
    if (screen != screen_) {
        screen_ = screen;
        fullRedraw_ = true;
    }
    const double sx = width_ / static_cast<double>(screen_.x), sy = height_ / static_cast<double>(screen_.y);
    // Screen points have their origin at the bottom-left, frame pixels at the top-left.
    cairo_matrix_init(&device_, sx, 0, 0, -sy, 0, height_);
    ComputeBounds(next_, nextBounds_);

    std::vector<Box> dirty;
    if (fullRedraw_) {
        dirty.push_back({0, 0, width_, height_});
    } else {
        // Only the stretch between the common start and the common end counts as changed. Going
        // from A, B to A, X, B gives a prefix of 1 and a suffix of 1, so just X's box is
        // repainted.
        const std::size_t n = current_.size(), m = next_.size();
        std::size_t prefix = 0;
        while (prefix < n && prefix < m && current_[prefix] == next_[prefix]) ++prefix;
        std::size_t suffix = 0;
        while (suffix < n - prefix && suffix < m - prefix && current_[n - 1 - suffix] == next_[m - 1 - suffix]) ++suffix;
        // The old boxes are needed as well as the new ones: a command that moved or vanished has
        // to be erased where it was.
        for (std::size_t i = prefix; i < n - suffix; ++i) {
            if (!currentBounds_[i].Empty()) dirty.push_back(currentBounds_[i]);
        }
        for (std::size_t i = prefix; i < m - suffix; ++i) {
            if (!nextBounds_[i].Empty()) dirty.push_back(nextBounds_[i]);
        }
    }
    drawn_ = 0;
    gfx::RectInt area;
    if (!dirty.empty()) {
        // Many small changes are drawn as the one area around them.
        Box all = dirty.front();
        long long sum = 0;
        for (const Box& b : dirty) {
            all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
            // Areas are summed in 64 bits, since a product of two pixel sizes can outgrow an int.
            sum += static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0);
        }
        const long long allArea = static_cast<long long>(all.x1 - all.x0) * (all.y1 - all.y0);
        // Two 100 x 100 boxes in opposite corners of a 1000 x 1000 area stay apart (40,000 against
        // 1,000,000); the same two side by side fill their common box and become one.
        if (dirty.size() > 16 || sum * 2 > allArea) dirty = {all};
        Draw(dirty);
        area = {all.x0, all.y0, all.x1 - all.x0, all.y1 - all.y0};
    }
    fullRedraw_ = false;
    // After the swap current_ describes what is on the surface, and the old list becomes the
    // buffer for the next Build. Lists and bounds must be swapped together, as they share their
    // indices.
    std::swap(current_, next_);
    std::swap(currentBounds_, nextBounds_);
    surfaces_.EndFrame();
    return area;
}

// Repaints the given pixel boxes from next_ and nextBounds_, in list order, so later commands
// cover earlier ones. The outer save and restore drop the clip to the boxes, which would otherwise
// limit the next frame too.
void FrameRenderer::Draw(const std::vector<Box>& dirty) {
    cairo_t* cr = cr_;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    // The boxes are in whole pixels and drawn under the identity map, so the clip has hard edges.
    // All run the same way round, so overlapping boxes add up under the winding rule.
    for (const Box& b : dirty) cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    cairo_clip(cr);
    // Outside the screen (a frame of another shape) stays black.
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The old pixels are replaced before anything is blended; translucent commands would otherwise
    // add up frame after frame.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_matrix(cr, &device_);
    int depth = 0;
    for (std::size_t i = 0; i < next_.size(); ++i) {
        const DrawCommand& c = next_[i];
        if (c.kind == Kind::PushClip) {
            // Clips are applied even when they touch no dirty box, because the commands that
            // follow and the matching PopClip depend on the nesting.
            cairo_save(cr);
            ++depth;
            cairo_new_path(cr);
            // With a transform that cannot be inverted the path stays empty, and clipping to an
            // empty path hides everything up to the matching pop.
            if (Drawable(c.transform)) {
                const cairo_matrix_t m = ToCairo(c.transform);
                cairo_transform(cr, &m);
                RectPath(cr, c.rect);
            }
            cairo_clip(cr);
            // The clip stays; the commands inside bring their own placement.
            cairo_set_matrix(cr, &device_);
            continue;
        }
        if (c.kind == Kind::PopClip) {
            if (depth > 0) {
                cairo_restore(cr);
                --depth;
            }
            continue;
        }
        const Box& b = nextBounds_[i];
        bool touches = false;
        for (const Box& d : dirty) touches = touches || (b.x0 < d.x1 && d.x0 < b.x1 && b.y0 < d.y1 && d.y0 < b.y1);
        if (!touches) continue;
        ++drawn_;
        DrawCommandNow(c);
    }
    while (depth-- > 0) cairo_restore(cr);
    cairo_restore(cr);
    cairo_surface_flush(surface_);
}

void FrameRenderer::DrawCommandNow(const DrawCommand& c) {
    if (!Drawable(c.transform)) return;
    cairo_t* cr = cr_;
    // The drawing methods below change the clip, matrix, fill rule and font size freely and may
    // return early; this pair of calls undoes it all.
    cairo_save(cr);
    const cairo_matrix_t m = ToCairo(c.transform);
    cairo_transform(cr, &m);
    switch (c.kind) {
    case Kind::Fill:
    case Kind::Picture: DrawPicture(c); break;
    case Kind::Placeholder: DrawPlaceholder(c); break;
    case Kind::Text: DrawText(c, c.text, c.fontSize, c.color); break;
    default: break;
    }
    cairo_restore(cr);
}

void FrameRenderer::DrawPicture(const DrawCommand& c) {
    cairo_t* cr = cr_;
    if (c.rect.width <= 0 || c.rect.height <= 0) return;
    if (c.cutThreshold >= 1) return; // everything is cut away
    cairo_new_path(cr);
    if (c.type == ui::Image::Type::Filled) {
        RectPath(cr, c.rect);
        cairo_clip(cr);
        // The second clip intersects the first, which trims a radial wedge to the rectangle.
        FillShapePath(cr, c);
        cairo_clip(cr);
    }
    cairo_surface_t* cutMask = nullptr;
    if (c.cutThreshold != DrawCommand::NO_CUT) {
        if (c.keepCutTexture) {
            // The mask is not destroyed in this method; surfaces_ keeps it, like the surface from
            // Get below.
            cutMask = surfaces_.Cut(c.keepCutTexture, c.cutThreshold);
        } else if (c.cutThreshold > 0) {
            // A round hole in the middle, growing with the threshold.
            const double radius = c.cutThreshold * 0.5 * std::hypot(c.rect.width, c.rect.height);
            // Under the even-odd rule the circle inside the rectangle counts twice and drops out.
            // The radius is a share of half the diagonal, so it reaches the corners as the
            // threshold nears 1: a 60 x 80 rectangle at 0.5 gets a hole of radius 25.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            RectPath(cr, c.rect);
            cairo_new_sub_path(cr);
            cairo_arc(cr, c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2, radius, 0, 2 * std::numbers::pi);
            cairo_clip(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
    }

    cairo_pattern_t* pattern = nullptr;
    if (c.kind == Kind::Fill) {
        // The colour is made opaque here because its alpha is applied when the pattern is painted;
        // using it in both places would count it twice.
        pattern = cairo_pattern_create_rgba(c.color.r, c.color.g, c.color.b, 1);
    } else {
        cairo_surface_t* surface = surfaces_.Get(c.keepTexture, c.color);
        const int textureHeight = c.keepTexture->Height();
        if (c.type == ui::Image::Type::Sliced && (c.border.x > 0 || c.border.y > 0 || c.border.z > 0 || c.border.w > 0)) {
            // Nine parts: corners unscaled, edges stretched along one axis, the middle along both.
            const ui::Rect s = c.source, r = c.rect;
            // Borders shrink together when the rectangle is too small for them: 20 + 20 in a width
            // of 30 gives 0.75, so the corners are 15 wide and the middle has no width and is
            // skipped. They are never enlarged.
            const float scale = std::min({1.0f, r.width / std::max(c.border.x + c.border.z, 1e-3f), r.height / std::max(c.border.y + c.border.w, 1e-3f)});
            const float sxs[4] = {s.x, s.x + c.border.x, s.x + s.width - c.border.z, s.x + s.width};
            const float sys[4] = {s.y, s.y + c.border.y, s.y + s.height - c.border.w, s.y + s.height};
            const float dxs[4] = {r.x, r.x + c.border.x * scale, r.x + r.width - c.border.z * scale, r.x + r.width};
            const float dys[4] = {r.y, r.y + c.border.y * scale, r.y + r.height - c.border.w * scale, r.y + r.height};
            cairo_push_group(cr);
            // Parts meet on shared edges: without antialiasing no seam shows between them.
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    const ui::Rect dst{dxs[i], dys[j], dxs[i + 1] - dxs[i], dys[j + 1] - dys[j]};
                    const ui::Rect src{sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]};
                    if (dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) continue;
                    // Each part samples only its own pixels, so the middle does not bleed the edges' colour.
                    cairo_surface_t* piece = cairo_surface_create_for_rectangle(surface, src.x, textureHeight - src.y - src.height, src.width, src.height);
                    cairo_pattern_t* part = cairo_pattern_create_for_surface(piece);
                    // The pattern holds its own reference to the piece.
                    cairo_surface_destroy(piece);
                    const cairo_matrix_t map = SourceMap(dst, {0, 0, src.width, src.height}, static_cast<int>(src.height));
                    cairo_pattern_set_matrix(part, &map);
                    cairo_pattern_set_filter(part, CAIRO_FILTER_BILINEAR);
                    cairo_pattern_set_extend(part, CAIRO_EXTEND_PAD);
                    cairo_set_source(cr, part);
                    cairo_new_path(cr);
                    RectPath(cr, dst);
                    cairo_fill(cr);
                    cairo_pattern_destroy(part);
                }
            }
            // Popping the group also brings back the state from before the push, including
            // antialiasing. The resulting pattern already lies where it was drawn, so it needs no
            // map of its own.
            pattern = cairo_pop_group(cr);
        } else if (c.type == ui::Image::Type::Tiled) {
            cairo_surface_t* tile = surface;
            const bool whole = c.source.x == 0 && c.source.y == 0 && c.source.width == c.keepTexture->Width() &&
                               c.source.height == c.keepTexture->Height();
            // Repeating works on a whole surface, so a part of a texture needs a surface of its
            // own, or its neighbours would show up in the tiles.
            if (!whole) {
                tile = cairo_surface_create_for_rectangle(surface, c.source.x, textureHeight - c.source.y - c.source.height,
                                                          c.source.width, c.source.height);
            }
            pattern = cairo_pattern_create_for_surface(tile);
            if (!whole) cairo_surface_destroy(tile);
            // One picture pixel to a unit, repeated from the lower-left corner.
            cairo_matrix_t map;
            // With a source height of 32 and the rectangle at y 10, local y 10 reads row 32, the
            // tile's lower edge, and y 42 reads row 0, where the next tile begins.
            cairo_matrix_init(&map, 1, 0, 0, -1, -c.rect.x, c.source.height + c.rect.y);
            cairo_pattern_set_matrix(pattern, &map);
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
            cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        } else {
            pattern = cairo_pattern_create_for_surface(surface);
            const cairo_matrix_t map = SourceMap(c.rect, c.source, textureHeight);
            cairo_pattern_set_matrix(pattern, &map);
            cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        }
    }
    const bool sliced = c.type == ui::Image::Type::Sliced && c.kind == Kind::Picture;
    cairo_set_source(cr, pattern);
    cairo_new_path(cr);
    if (cutMask) {
        // The mask is spread over the rectangle; drawing goes through it.
        RectPath(cr, c.rect);
        cairo_clip(cr);
        // The picture is first drawn into a group with its alpha, because cairo takes only one
        // mask at a time; the group is then painted through the cut mask.
        cairo_push_group(cr);
        cairo_set_source(cr, pattern);
        cairo_paint_with_alpha(cr, c.color.a);
        cairo_pattern_t* group = cairo_pop_group(cr);
        cairo_set_source(cr, group);
        cairo_pattern_t* maskPattern = cairo_pattern_create_for_surface(cutMask);
        const int mh = cairo_image_surface_get_height(cutMask), mw = cairo_image_surface_get_width(cutMask);
        const cairo_matrix_t map = SourceMap(c.rect, {0, 0, static_cast<float>(mw), static_cast<float>(mh)}, mh);
        cairo_pattern_set_matrix(maskPattern, &map);
        cairo_pattern_set_filter(maskPattern, CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(maskPattern, CAIRO_EXTEND_PAD);
        cairo_mask(cr, maskPattern);
        cairo_pattern_destroy(maskPattern);
        cairo_pattern_destroy(group);
    } else if (c.color.a >= 1 && !sliced) {
        ShapePath(cr, c.rect, c.cornerRadius);
        cairo_fill(cr);
    } else {
        // Filling has no alpha of its own, so a translucent picture is painted through a clip of
        // its shape instead.
        if (!sliced) {
            ShapePath(cr, c.rect, c.cornerRadius);
            cairo_clip(cr);
        }
        cairo_paint_with_alpha(cr, c.color.a);
    }
    cairo_pattern_destroy(pattern);
}

void FrameRenderer::DrawText(const DrawCommand& c, const std::string& text, float fontSize, Color color) {
    cairo_t* cr = cr_;
    if (fontSize <= 0 || c.rect.width <= 0) return;
    const ui::Rect area = TextArea(c);
    cairo_new_path(cr);
    RectPath(cr, area);
    cairo_clip(cr);
    cairo_set_font_face(cr, font_.Face());
    cairo_set_font_size(cr, fontSize);
    // A text too large for its rectangle is drawn smaller, as far as its label allows.
    if (c.minFontSize < fontSize) fontSize = static_cast<float>(TextLayout::FitSize(cr, text, c.rect.width, c.rect.height, fontSize, c.minFontSize).size);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const auto lines = TextLayout::Lines(cr, text, c.rect.width);
    // Lines sit one em and a fifth apart; the block is placed by the vertical alignment.
    const double step = fontSize * TextLayout::LINE_STEP;
    const double block = step * static_cast<double>(lines.size());
    using A = ui::Label::Alignment;
    const A a = c.alignment;
    const bool top = a == A::TopLeft || a == A::Top || a == A::TopRight;
    const bool bottom = a == A::BottomLeft || a == A::Bottom || a == A::BottomRight;
    const bool left = a == A::TopLeft || a == A::Left || a == A::BottomLeft;
    const bool right = a == A::TopRight || a == A::Right || a == A::BottomRight;
    // For a centred text of two lines with a step of 24 in a rectangle from 0 to 100, the block is
    // 48 high and its top is at 50 + 24 = 74.
    const double blockTop = top ? c.rect.y + c.rect.height : bottom ? c.rect.y + block : c.rect.y + c.rect.height / 2 + block / 2;
    // The glyphs' own height (ascent over descent) is centred in each line's step.
    const double inset = (step - (font.ascent + font.descent)) / 2 + font.ascent;
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        // An empty line draws nothing but keeps its index, so the lines after it stay in place.
        if (line.text.empty()) continue;
        const double x = left ? c.rect.x : right ? c.rect.x + c.rect.width - line.width : c.rect.x + (c.rect.width - line.width) / 2;
        const double baseline = blockTop - static_cast<double>(i) * step - inset;
        cairo_save(cr);
        cairo_translate(cr, x, baseline);
        // Local space has y up; glyphs are drawn in a space with y down.
        cairo_scale(cr, 1, -1);
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, line.text.c_str());
        cairo_restore(cr);
    }
}

void FrameRenderer::DrawPlaceholder(const DrawCommand& c) {
    cairo_t* cr = cr_;
    const ui::Rect r = c.rect;
    if (r.width <= 0 || r.height <= 0) return;
    // Only the alpha is taken from the command's colour, so the box fades with its surroundings
    // while its greys stay fixed.
    const double a = c.color.a;
    cairo_new_path(cr);
    RectPath(cr, r);
    cairo_set_source_rgba(cr, 0.80, 0.81, 0.84, 0.9 * a);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::min(r.width, r.height) * 0.04);
    cairo_set_source_rgba(cr, 0.45, 0.47, 0.52, a);
    cairo_stroke(cr);
    // The name, small in the top-left corner, so that a caption over the box stays legible.
    DrawCommand label = c;
    const float inset = std::min(r.width, r.height) * 0.08f;
    label.rect = {r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
    // A 200 x 200 box leaves 168 x 168 for the label; the limits are about 37, 21 and 26, so the
    // text size is 21.
    const float size = std::min({label.rect.height * 0.22f, label.rect.width / 8.0f, 26.0f * std::max(r.height / 200.0f, 0.05f)});
    label.fontSize = size;
    label.minFontSize = size; // a long name wraps in its box as it is
    label.alignment = ui::Label::Alignment::TopLeft;
    cairo_save(cr);
    cairo_new_path(cr);
    RectPath(cr, r);
    cairo_clip(cr);
    std::string name = c.text;
    std::replace(name.begin(), name.end(), '_', ' ');
    DrawText(label, name, size, {0.2f, 0.22f, 0.26f, c.color.a});
    cairo_restore(cr);
}

} // namespace engine::draw
