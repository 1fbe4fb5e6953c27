/*
 * Draws an engine draw list with SDL: pictures and texts as cached textures, rectangles as
 * untextured triangles. draw() binds the caches to the renderer, opens a new cache frame,
 * announces the picture sizes it will need, clears the background and then paints the items in
 * list order. Picture and rectangle boxes are turned into output pixels by place(), texts by
 * placeText(). Painting ends in copy() or drawFan(), which also append what they drew to a record
 * when one is given.
 */
#include "app/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "app/sdl/FillShape.h"
#include "app/sdl/ViewMapping.h"

namespace app {

namespace {

Uint8 toByte(float c) {
    return Uint8(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(const eng::Color& c) {
    return SDL_Color{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

// The tint stays on the texture, and a cached texture can serve several items, so each draw has to
// set it again.
void modulate(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

// An item's box in output pixels, before rotation. A negative size mirrors like flipX does.
struct Placement {
    SDL_FPoint centre;
    float width, height;
    bool flipH, flipV;
    float rotation;  // degrees, counter-clockwise on screen as in the world
};

// The signs of width and height become mirror flags and only their magnitudes are kept. Two
// mirrorings cancel out: flipX with a width of -50 gives flipH false and a size taken from 50.
Placement place(const eng::DrawItem& item, const ViewMapping& view) {
    return Placement{view.toPixels(item.x, item.y),
                     std::abs(item.width) * view.pixelsPerUnitX(),
                     std::abs(item.height) * view.pixelsPerUnitY(),
                     item.flipX != (item.width < 0),
                     item.height < 0,
                     item.rotation};
}

// Whether any of the box, turned any way, can reach into the viewport.
bool visible(const Placement& p, SDL_Rect viewport) {
    // Half of width plus height is never less than half the diagonal, so rotation needs no
    // trigonometry here. A 30 by 40 box has a half diagonal of 25 and a reach of 37. An item just
    // outside may pass, but one that reaches in is not dropped.
    const float reach = (p.width + p.height) / 2 + 2;  // beyond the half diagonal
    return p.centre.x + reach >= viewport.x && p.centre.x - reach <= viewport.x + viewport.w &&
           p.centre.y + reach >= viewport.y && p.centre.y - reach <= viewport.y + viewport.h;
}

// Draws a triangle fan given in texture space over the item's box; texture may be null.
void drawFan(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<UvPoint>& fan,
             const Placement& p, SDL_Color color, std::vector<SdlRenderer::Drawn>* record) {
    // Fewer than three points make no triangle, so there is nothing to draw or record.
    if (fan.size() < 3) return;
    const float a = p.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (const UvPoint& uv : fan) {
        // Texture space runs from 0 to 1 with the box centre at 0.5, so u = 1 on a 100 pixel wide
        // box lies 50 pixels right of the centre. Only the positions are mirrored below, while the
        // texture coordinates stay as they are; that is what mirrors the picture.
        float x = (uv.u - 0.5f) * p.width;
        float y = (uv.v - 0.5f) * p.height;
        if (p.flipH) x = -x;
        if (p.flipV) y = -y;
        // Screen y points down, so a counter-clockwise turn is (x cos + y sin, -x sin + y cos).
        const SDL_FPoint at{p.centre.x + x * cs + y * sn, p.centre.y - x * sn + y * cs};
        vertices.push_back(SDL_Vertex{at, color, SDL_FPoint{uv.u, uv.v}});
    }
    std::vector<int> indices;
    // All triangles share point 0: five points give (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < int(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    // Recording moves the vectors away, so it has to follow the draw call that reads them.
    if (record) {
        SdlRenderer::Drawn d;
        d.texture = texture;
        d.vertices = std::move(vertices);
        d.indices = std::move(indices);
        record->push_back(std::move(d));
    }
}

// SDL turns clockwise about a pivot measured from the top left corner of dst, so callers pass the
// negated engine rotation and a pivot relative to dst.
void copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
          double angle, const SDL_FPoint& pivot, SDL_RendererFlip flip,
          std::vector<SdlRenderer::Drawn>* record) {
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture, src, &dst);
    } else {
        SDL_RenderCopyExF(renderer, texture, src, &dst, angle, &pivot, flip);
    }
    if (!record) return;
    SdlRenderer::Drawn d;
    d.texture = texture;
    if (src) {
        d.src = *src;
    } else {
        // A null source means the whole texture, so the record gets the texture's real size.
        SDL_QueryTexture(texture, nullptr, nullptr, &d.src.w, &d.src.h);
    }
    d.dst = dst, d.angle = angle, d.pivot = pivot, d.flip = flip;
    record->push_back(std::move(d));
}

// The whole box of a picture in output pixels: whole pixels, since the texture was rasterised
// for that size; a texture within a pixel of it is drawn at its own size, an unscaled copy.
SDL_FRect boxOf(const Placement& p, SDL_Texture* texture, int* tw, int* th) {
    SDL_QueryTexture(texture, nullptr, nullptr, tw, th);
    int bw = int(std::lround(p.width)), bh = int(std::lround(p.height));
    // Both sides must be within a pixel. A box 100.6 wide rounds to 101, and a 100 pixel wide
    // texture then sets the width back to 100. A picture of another size, such as a PNG, keeps the
    // box size and is scaled.
    if (std::abs(*tw - bw) <= 1 && std::abs(*th - bh) <= 1) bw = *tw, bh = *th;
    return SDL_FRect{std::round(p.centre.x - bw / 2.0f), std::round(p.centre.y - bh / 2.0f),
                     float(bw), float(bh)};
}

// Untinted, unturned, whole and opaque: drawn without blending.
bool solid(const eng::DrawItem& item, SDL_Texture* texture) {
    // The remainder lets full turns such as 720 degrees count as unturned. The fill amount is not
    // tested: a straight cut leaves an opaque rectangle, and coversView() checks for a full
    // picture itself.
    return PictureCache::opaque(texture) && item.fillMethod != eng::FillMethod::Radial &&
           std::fmod(item.rotation, 360.0f) == 0 && item.color.r >= 1 && item.color.g >= 1 &&
           item.color.b >= 1 && item.color.a >= 1;
}

}  // namespace

// Only the paths are kept here; the caches need a renderer and are created in attach().
SdlRenderer::SdlRenderer(std::string dataDir, std::string artCacheFolder)
    : dataDir_(std::move(dataDir)), artCacheFolder_(std::move(artCacheFolder)) {}

void SdlRenderer::attach(SDL_Renderer* renderer) {
    // Textures belong to the renderer that created them, so a different renderer means dropping
    // both caches, while the same one keeps them filled from frame to frame.
    if (renderer == renderer_ && pictures_) return;
    texts_.reset();
    pictures_.reset();
    renderer_ = renderer;
    pictures_ = std::make_unique<PictureCache>(renderer, dataDir_, 256, std::size_t(48) << 20,
                                               artCacheFolder_);
    texts_ = std::make_unique<TextCache>(renderer, TextCache::findFont(dataDir_));
}

void SdlRenderer::draw(const eng::DrawList& list, SDL_Renderer* renderer, SDL_Rect viewport) {
    if (!renderer) return;
    attach(renderer);
    pictures_->newFrame();
    texts_->newFrame();

    // Undoes any viewport or clip left on the renderer, since the coordinates below count from the
    // corner of the whole output and the bars lie outside the view.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    const ViewMapping view(viewport);
    wanted_.clear();
    for (const eng::DrawItem& item : list.items) {
        if (item.kind != eng::DrawKind::Picture || item.color.a <= 0) continue;
        const Placement p = place(item, view);
        if (!visible(p, viewport)) continue;
        // The entries point at names inside the list, so they are good only while the list lives.
        // The sizes are rounded just as drawPicture() rounds them, so the sizes announced are the
        // ones asked for later.
        wanted_.push_back({&item.picture, int(std::lround(p.width)), int(std::lround(p.height))});
    }
    pictures_->prepare(wanted_);
    const bool covered = viewport.w > 0 && viewport.h > 0 && !list.items.empty() &&
                         coversView(list.items.front(), view, viewport);
    if (covered) {
        // Only the letterbox bars: the first picture hides all the rest.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // With a 1600x1000 output and a 1600x900 view at y = 50, the top and bottom bars are 50
        // high and the side bars have no width, so those are skipped.
        const SDL_Rect bars[] = {{0, 0, w, viewport.y},
                                 {0, viewport.y + viewport.h, w, h - viewport.y - viewport.h},
                                 {0, viewport.y, viewport.x, viewport.h},
                                 {viewport.x + viewport.w, viewport.y,
                                  w - viewport.x - viewport.w, viewport.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
    } else {
        // The clear blackens the whole output, bars included, and the list's own colour is then
        // laid over the view alone. An empty view stops at black.
        SDL_RenderClear(renderer);
        if (viewport.w <= 0 || viewport.h <= 0) return;
        const SDL_Color clear = toSdl(list.clear);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(renderer, &viewport);
    }

    // Keeps items that stick out of the view from painting over the bars.
    SDL_RenderSetClipRect(renderer, &viewport);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const eng::DrawItem& item : list.items) {
        if (item.color.a <= 0) continue;
        switch (item.kind) {
            case eng::DrawKind::Picture:
                drawPicture(item, view);
                break;
            case eng::DrawKind::Rect:
                drawRect(item, view);
                break;
            case eng::DrawKind::Text:
                drawText(item, view);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Tells whether the item alone hides the whole view, so that the background fill can be skipped.
// It uses the same texture size and boxOf() as drawPicture(), so the box tested is the box drawn.
// Any doubt, such as a missing texture, answers false and costs only a full clear.
bool SdlRenderer::coversView(const eng::DrawItem& item, const ViewMapping& view,
                             SDL_Rect viewport) {
    if (item.kind != eng::DrawKind::Picture || item.fill < 1) return false;
    const Placement p = place(item, view);
    const int pw = int(std::lround(p.width)), ph = int(std::lround(p.height));
    if (pw < 1 || ph < 1) return false;
    SDL_Texture* texture = pictures_->get(item.picture, pw, ph);
    if (!texture || !solid(item, texture)) return false;
    int tw = 0, th = 0;
    const SDL_FRect box = boxOf(p, texture, &tw, &th);
    return box.x <= viewport.x && box.y <= viewport.y &&
           box.x + box.w >= viewport.x + viewport.w && box.y + box.h >= viewport.y + viewport.h;
}

void SdlRenderer::drawPicture(const eng::DrawItem& item, const ViewMapping& view) {
    const Placement p = place(item, view);
    if (!visible(p, view.viewport())) return;
    const int pw = int(std::lround(p.width));
    const int ph = int(std::lround(p.height));
    // A picture that rounds to less than one pixel in either direction is not drawn.
    if (pw < 1 || ph < 1) return;
    SDL_Texture* texture = pictures_->get(item.picture, pw, ph);
    if (!texture) return;
    const SDL_Color color = toSdl(item.color);

    if (item.fillMethod == eng::FillMethod::Radial) {
        // Geometry carries the tint in its vertices; the texture's own must not add to it.
        modulate(texture, SDL_Color{255, 255, 255, 255});
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        drawFan(renderer_, texture, FillShape::fan(item.fillMethod, item.fill), p, color, record_);
        return;
    }

    const UvRect uv = FillShape::visibleRect(item.fillMethod, item.fill);
    int tw = 0, th = 0;
    const SDL_FRect box = boxOf(p, texture, &tw, &th);
    // The cut is snapped to whole texels so that source and destination describe the same part:
    // half of a 101 wide texture ends at 51. A cut that rounds to nothing is skipped.
    const int sx0 = int(std::lround(uv.u0 * tw)), sx1 = int(std::lround(uv.u1 * tw));
    const int sy0 = int(std::lround(uv.v0 * th)), sy1 = int(std::lround(uv.v1 * th));
    if (sx1 <= sx0 || sy1 <= sy0) return;
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};

    // The cut part keeps its place in the whole box, mirrored along with the picture.
    float du0 = float(sx0) / tw, du1 = float(sx1) / tw;
    float dv0 = float(sy0) / th, dv1 = float(sy1) / th;
    // A part from 0 to 0.25 moves to 0.75 to 1 when mirrored. The pair is built from the old
    // values before either variable is assigned.
    if (p.flipH) std::tie(du0, du1) = std::pair(1 - du1, 1 - du0);
    if (p.flipV) std::tie(dv0, dv1) = std::pair(1 - dv1, 1 - dv0);
    const SDL_FRect dst{box.x + du0 * box.w, box.y + dv0 * box.h, (du1 - du0) * box.w,
                        (dv1 - dv0) * box.h};
    // This is the centre of the whole box seen from the cut part, so a partly filled picture turns
    // about the same point as a full one. For a box at 100, 200 wide, whose right half starts at
    // 200, the pivot's x is 0.
    const SDL_FPoint pivot{box.x + box.w / 2.0f - dst.x, box.y + box.h / 2.0f - dst.y};
    const int flip = (p.flipH ? SDL_FLIP_HORIZONTAL : 0) | (p.flipV ? SDL_FLIP_VERTICAL : 0);

    modulate(texture, color);
    SDL_SetTextureBlendMode(texture, solid(item, texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    copy(renderer_, texture, &src, dst, -p.rotation, pivot, SDL_RendererFlip(flip), record_);
}

void SdlRenderer::drawRect(const eng::DrawItem& item, const ViewMapping& view) {
    // Without a texture the vertex colours are the fill, and blending follows the renderer's draw
    // blend mode, which draw() has set by then.
    drawFan(renderer_, nullptr, FillShape::fan(item.fillMethod, item.fill), place(item, view),
            toSdl(item.color), record_);
}

const TextImage* SdlRenderer::placeText(const eng::DrawItem& item, const ViewMapping& view,
                                        SDL_FRect* dst) {
    const int capHeight = int(std::lround(item.fontSize * view.pixelsPerUnitY()));
    const float halfBox = std::abs(item.width) * view.pixelsPerUnitX() / 2;
    // A wrap width of 0 turns off wrapping at the box edge.
    const int wrapPx = item.wrap ? int(2 * halfBox) : 0;
    const TextImage* image = texts_->get(item.text, capHeight, item.align, wrapPx);
    if (!image) return nullptr;
    const SDL_FPoint at = view.toPixels(item.x, item.y);
    float left = at.x - image->width / 2.0f;
    // The padding is the outline's width, and it is the letters rather than the outline that line
    // up with the box. With the centre at 300, a half box of 100 and a padding of 4, the image
    // starts at 196 and the letters at 200.
    if (item.align == eng::TextAlign::Left) left = at.x - halfBox - image->padding;
    if (item.align == eng::TextAlign::Right) left = at.x + halfBox - image->width + image->padding;
    *dst = SDL_FRect{std::round(left), std::round(at.y - image->middleY), float(image->width),
                     float(image->height)};
    return image;
}

// Returns nothing until a first draw() has created the text cache. The item's rotation is ignored,
// and only the height is narrowed to the ink; the width is that of the whole image.
std::optional<SDL_FRect> SdlRenderer::textInk(const eng::DrawItem& item, SDL_Rect viewport) {
    if (!texts_ || item.kind != eng::DrawKind::Text) return std::nullopt;
    SDL_FRect dst;
    const TextImage* image = placeText(item, ViewMapping(viewport), &dst);
    if (!image) return std::nullopt;
    return SDL_FRect{dst.x, dst.y + image->inkTop, dst.w, float(image->inkBottom - image->inkTop)};
}

void SdlRenderer::drawText(const eng::DrawItem& item, const ViewMapping& view) {
    SDL_FRect dst;
    const TextImage* image = placeText(item, view, &dst);
    if (!image) return;
    const SDL_FPoint at = view.toPixels(item.x, item.y);
    // Text turns about the item's own position, not the middle of its image, so left or right
    // aligned text stays with its box.
    const SDL_FPoint pivot{at.x - dst.x, at.y - dst.y};

    modulate(image->texture.get(), toSdl(item.color));
    copy(renderer_, image->texture.get(), nullptr, dst, -item.rotation, pivot, SDL_FLIP_NONE,
         record_);
}

}  // namespace app
