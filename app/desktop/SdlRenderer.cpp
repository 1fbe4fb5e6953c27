/*
 * Paints a draw list through SDL in output pixels, either whole with draw() or only where it
 * differs from the last list with redraw(). Both go through begin(), which attaches the caches to
 * the renderer, asks for the pictures the frame needs and works out one footprint per item.
 * Painting then visits the items in list order, so later ones lie over earlier ones. Afterwards
 * the list, its footprints and the viewport are kept as what is shown, and the next redraw()
 * compares against them. Cached textures carry tint and blend state from one draw to the next, so
 * the drawing code sets what it relies on.
 */
#include "app/desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "app/desktop/FillShape.h"
#include "app/desktop/ViewMapping.h"

namespace app {

namespace {

// Clamping comes first because a value outside 0 to 1 would wrap in the narrowing to a byte.
// Rounding is to nearest: 0.5 gives 127.5, which becomes 128.
Uint8 toByte(float c) {
    return Uint8(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(const eng::Color& c) {
    return SDL_Color{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

// SDL stores both modulations in the texture itself, so they outlast the draw. Items that share a
// cached texture must each set them before copying, or they would show the tint of the item
// before.
void modulate(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

// An item's box in output pixels, before rotation. A negative size mirrors like flipX does.
struct Placement {
    // The centre is the item's own x and y mapped to pixels. It stays fractional here; boxOf
    // rounds it for pictures, while fans use it as it is.
    SDL_FPoint centre;
    float width, height;
    bool flipH, flipV;
    float rotation;  // degrees, counter-clockwise on screen as in the world
};

// Sizes become positive and their sign moves into the flips. flipX and a negative width cancel
// out: with both set, flipH is false. Vertical mirroring comes from a negative height alone.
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
    // Half the sum of the sides is never less than half the diagonal, and needs no square root. A
    // 30 x 40 box gives 35 + 2 = 37, where its corners reach 25. The test may therefore keep a box
    // that just misses the viewport, but does not drop one that reaches in.
    const float reach = (p.width + p.height) / 2 + 2;  // beyond the half diagonal
    return p.centre.x + reach >= viewport.x && p.centre.x - reach <= viewport.x + viewport.w &&
           p.centre.y + reach >= viewport.y && p.centre.y - reach <= viewport.y + viewport.h;
}

// Draws a triangle fan given in texture space over the item's box; texture may be null.
void drawFan(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<UvPoint>& fan,
             const Placement& p, SDL_Color color, std::vector<SdlRenderer::Drawn>* record) {
    // Fewer than three points make no triangle, so a shape cut down to nothing draws nothing and
    // records nothing.
    if (fan.size() < 3) return;
    const float a = p.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (const UvPoint& uv : fan) {
        // Texture coordinates run from 0 to 1 over the box, so taking away a half puts the origin
        // at its centre. Mirroring is then a change of sign, and must come before the turn, since
        // it is the unturned box that is mirrored.
        float x = (uv.u - 0.5f) * p.width;
        float y = (uv.v - 0.5f) * p.height;
        if (p.flipH) x = -x;
        if (p.flipV) y = -y;
        // Screen y points down, so a counter-clockwise turn is (x cos + y sin, -x sin + y cos).
        const SDL_FPoint at{p.centre.x + x * cs + y * sn, p.centre.y - x * sn + y * cs};
        vertices.push_back(SDL_Vertex{at, color, SDL_FPoint{uv.u, uv.v}});
    }
    std::vector<int> indices;
    // Every triangle shares point 0: five points give (0,1,2), (0,2,3) and (0,3,4). This fills the
    // shape properly only if the whole outline can be seen from the first point.
    for (int i = 1; i + 1 < int(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    // Recording moves the vertex and index arrays away, so it has to come after SDL_RenderGeometry
    // has read them.
    if (record) {
        SdlRenderer::Drawn d;
        d.texture = texture;
        d.vertices = std::move(vertices);
        d.indices = std::move(indices);
        record->push_back(std::move(d));
    }
}

// The angle is in SDL's sense, clockwise in degrees, so callers pass the negated item rotation.
// The pivot is measured from dst's top left corner and may lie outside dst.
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
        // A null src means the whole texture. The record spells that out as a rectangle from 0, 0
        // with the texture's size, so a replay needs no special case.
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
    // Both sides must be within a pixel for the texture's own size to be taken. A box 100.4 wide
    // rounds to 100, and a 101 wide texture then makes it 101; a texture of 110 would be scaled
    // down to 100.
    if (std::abs(*tw - bw) <= 1 && std::abs(*th - bh) <= 1) bw = *tw, bh = *th;
    return SDL_FRect{std::round(p.centre.x - bw / 2.0f), std::round(p.centre.y - bh / 2.0f),
                     float(bw), float(bh)};
}

// Untinted, unturned, whole and opaque: drawn without blending.
bool solid(const eng::DrawItem& item, SDL_Texture* texture) {
    // Radial fills are left out because they are drawn as blended geometry, not as a copy of the
    // box. The remainder by 360 lets full turns such as 360 or -720 count as unturned.
    return PictureCache::opaque(texture) && item.fillMethod != eng::FillMethod::Radial &&
           std::fmod(item.rotation, 360.0f) == 0 && item.color.r >= 1 && item.color.g >= 1 &&
           item.color.b >= 1 && item.color.a >= 1;
}

}  // namespace

SdlRenderer::SdlRenderer(std::string dataDir, std::string artCacheFolder)
    : dataDir_(std::move(dataDir)), artCacheFolder_(std::move(artCacheFolder)) {}

void SdlRenderer::attach(SDL_Renderer* renderer) {
    // Called at the start of every frame, so an unchanged renderer must keep its caches. With
    // another renderer both caches go before the new pointer is stored, since their textures
    // belong to the old one.
    if (renderer == renderer_ && pictures_) return;
    texts_.reset();
    pictures_.reset();
    renderer_ = renderer;
    pictures_ = std::make_unique<PictureCache>(renderer, dataDir_, 256, std::size_t(24) << 20,
                                               artCacheFolder_);
    // The flag is handed over only when a cache is made, so previewFirstFrame() has to be called
    // before the first draw with a renderer to take effect there.
    pictures_->previewFirstFrame(previewFirstFrame_);
    texts_ = std::make_unique<TextCache>(renderer, TextCache::findFont(dataDir_));
}

std::string SdlRenderer::textureReport() const {
    if (!pictures_ || !texts_) return "no textures";
    // Adding half a MiB before the shift rounds to the nearest whole one: 1.5 MiB is reported as
    // 2.
    auto mib = [](std::size_t bytes) { return std::to_string((bytes + (1 << 19)) >> 20) + " MiB"; };
    return "textures: " + std::to_string(pictures_->textureCount()) + " pictures, " +
           mib(pictures_->textureBytes()) + " (at most " + mib(pictures_->peakTextureBytes()) +
           "); " + std::to_string(texts_->textureCount()) + " texts, " +
           mib(texts_->textureBytes()) + " (at most " + mib(texts_->peakTextureBytes()) + ")";
}

void SdlRenderer::begin(const eng::DrawList& list, SDL_Renderer* renderer, SDL_Rect viewport) {
    attach(renderer);
    // Art for about two screens at the view's size: the screen shown and the one before it,
    // so going back and forth costs no rasterising; more is memory kept for little.
    constexpr std::size_t kMinArtBytes = std::size_t(16) << 20;
    constexpr std::size_t kMaxArtBytes = std::size_t(48) << 20;
    // Four bytes a pixel, with negative sides counted as 0. Twice a 1920 x 1080 view is just under
    // 16 MiB and is raised to that, 2560 x 1440 gives about 28 MiB, and 3840 x 2160 would need
    // about 63 and is held to 48.
    const std::size_t screenBytes =
        std::size_t(std::max(viewport.w, 0)) * std::max(viewport.h, 0) * 4;
    pictures_->setMaxBytes(std::clamp(2 * screenBytes, kMinArtBytes, kMaxArtBytes));
    pictures_->newFrame();
    texts_->newFrame();
    const ViewMapping view(viewport);
    wanted_.clear();
    for (const eng::DrawItem& item : list.items) {
        if (item.kind != eng::DrawKind::Picture || item.color.a <= 0) continue;
        const Placement p = place(item, view);
        if (!visible(p, viewport)) continue;
        // The entries point into the list's own items, so they are good only while that list lives
        // and are gathered again each frame. The rounded sizes match those later passed to
        // pictures_->get.
        wanted_.push_back({&item.picture, int(std::lround(p.width)), int(std::lround(p.height))});
    }
    pictures_->prepare(wanted_);
    footprints_.clear();
    // One footprint per item, empty ones included, so that index i means the same item in both
    // arrays. They come after prepare() because a footprint already fetches the item's texture.
    for (const eng::DrawItem& item : list.items) footprints_.push_back(footprint(item, view));
}

void SdlRenderer::draw(const eng::DrawList& list, SDL_Renderer* renderer, SDL_Rect viewport) {
    if (!renderer) return;
    begin(list, renderer, viewport);
    drawAll(list, viewport);
    // The swap hands the old array back as scratch space for the next frame. Footprints, viewport
    // and list must change together, since redraw() compares against all three.
    std::swap(shownFootprints_, footprints_);
    shownViewport_ = viewport;
    shown_ = list;
}

namespace {

// Adds r to a list of rectangles that never overlap, merging it with those it touches.
void addChange(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    // A merged rectangle is larger and may now reach ones already passed, so the search starts
    // over after each merge. With spans 0 to 10 and 20 to 30, adding 5 to 25 ends as a single 0 to
    // 30. Each merge removes an entry, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            if (!SDL_HasIntersection(&*it, &r)) continue;
            SDL_UnionRect(&*it, &r, &r);
            rects.erase(it);
            merged = true;
            break;
        }
    }
    // Nothing left in the list overlaps r at this point. That lets redraw() add up the areas
    // without counting a pixel twice.
    rects.push_back(r);
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

const std::vector<SDL_Rect>& SdlRenderer::redraw(const eng::DrawList& list, SDL_Renderer* renderer,
                                                 SDL_Rect viewport) {
    const eng::DrawList& shown = shown_;
    changed_.clear();
    if (!renderer) return changed_;
    // This must be settled before begin(), which may switch renderer_ and rebuild the caches and
    // would make a new renderer look like the old one. On the first frame renderer_ is still null,
    // so everything is drawn.
    const bool comparable = renderer == renderer_ && pictures_ &&
                            shownFootprints_.size() == shown.items.size() &&
                            sameRect(shownViewport_, viewport) && shown.clear == list.clear;
    begin(list, renderer, viewport);
    if (comparable) {
        const size_t n = std::max(shown.items.size(), list.items.size());
        // Items are compared by position, not identity: one inserted at the front shifts the rest,
        // and they count as changed too. Past the end of the shorter list only one side exists.
        for (size_t i = 0; i < n; ++i) {
            const bool before = i < shown.items.size(), now = i < list.items.size();
            if (before && now && shown.items[i] == list.items[i] &&
                shownFootprints_[i].texture == footprints_[i].texture &&
                sameRect(shownFootprints_[i].rect, footprints_[i].rect))
                continue;
            // The old place has to be cleared and the new one drawn, so an item that moved adds
            // both. Empty footprints are ignored by addChange.
            if (before) addChange(changed_, shownFootprints_[i].rect);
            if (now) addChange(changed_, footprints_[i].rect);
        }
    }
    long long area = 0;
    for (const SDL_Rect& r : changed_) area += (long long)r.w * r.h;
    // Past about half the view, clipping and clearing piece by piece saves nothing.
    if (!comparable || area * 2 > (long long)viewport.w * viewport.h) {
        drawAll(list, viewport);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // drawAll paints the letterbox bars as well, so the area reported is the whole output
        // rather than the viewport.
        changed_.assign(1, SDL_Rect{0, 0, w, h});
    } else {
        const ViewMapping view(viewport);
        const SDL_Color clear = toSdl(list.clear);
        for (const SDL_Rect& r : changed_) {
            SDL_RenderSetViewport(renderer, nullptr);
            // Clip rectangles are relative to SDL's viewport, which is why that is reset to the
            // whole output first. The clip keeps items that reach beyond the piece from being
            // blended a second time over pixels outside it.
            SDL_RenderSetClipRect(renderer, &r);
            // Without blending the clear colour replaces the old pixels outright, even when its
            // alpha is below 1.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
            SDL_RenderFillRect(renderer, &r);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            // Unchanged items that reach into the piece are drawn too, because the fill has just
            // wiped them there. List order keeps the overlaps as in a full draw.
            for (size_t i = 0; i < list.items.size(); ++i)
                if (SDL_HasIntersection(&footprints_[i].rect, &r)) drawItem(list.items[i], view);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    std::swap(shownFootprints_, footprints_);
    shownViewport_ = viewport;
    shown_ = list;
    return changed_;
}

// The rectangle may be larger than what is painted but must not be smaller, or redraw() would
// leave stale pixels behind. An item that draws nothing gets an empty rectangle and no texture.
SdlRenderer::Footprint SdlRenderer::footprint(const eng::DrawItem& item, const ViewMapping& view) {
    Footprint f;
    if (item.color.a <= 0) return f;
    float left = 0, top = 0, right = 0, bottom = 0;
    if (item.kind == eng::DrawKind::Text) {
        const TextPlace t = placeText(item, view);
        if (!t.image) return f;
        f.texture = t.image->texture.get();
        left = t.box.x, top = t.box.y, right = t.box.x + t.box.w, bottom = t.box.y + t.box.h;
        if (std::fmod(item.rotation, 360.0f) != 0) {
            // Turned about its pivot: whatever it reaches in a full turn.
            const SDL_FPoint c{t.box.x + t.pivot.x, t.box.y + t.pivot.y};
            const float rx = std::max(c.x - left, right - c.x),
                        ry = std::max(c.y - top, bottom - c.y);
            // The farthest corner sets the radius: a 100 x 20 box turning about its middle has rx
            // 50 and ry 10, so it reaches about 51 pixels every way.
            const float reach = std::hypot(rx, ry);
            left = c.x - reach, right = c.x + reach, top = c.y - reach, bottom = c.y + reach;
        }
    } else {
        const Placement p = place(item, view);
        if (!visible(p, view.viewport())) return f;
        if (item.kind == eng::DrawKind::Picture) {
            const int pw = int(std::lround(p.width)), ph = int(std::lround(p.height));
            if (pw < 1 || ph < 1) return f;
            // The texture is part of the footprint so that redraw() notices when an unchanged item
            // gets a different one, as when a preview is replaced by the finished picture.
            f.texture = pictures_->get(item.picture, pw, ph);
            if (!f.texture) return f;
        }
        // The box, a pixel's rounding and its smoothing beyond, turned any way it may be.
        float hw = p.width / 2 + 2, hh = p.height / 2 + 2;
        if (std::fmod(item.rotation, 360.0f) != 0) hw = hh = std::hypot(hw, hh);
        left = p.centre.x - hw, right = p.centre.x + hw, top = p.centre.y - hh,
        bottom = p.centre.y + hh;
    }
    // The extra pixels make up for rounding the corner and the size separately. From 10.4 to 20.2
    // the box starts at 9 and is 13 wide, ending at 22.
    const SDL_Rect box{int(std::floor(left)) - 1, int(std::floor(top)) - 1,
                       int(std::ceil(right - left)) + 3, int(std::ceil(bottom - top)) + 3};
    const SDL_Rect viewport = view.viewport();
    // Off the viewport the rectangle is reset to zero, so it neither marks a change nor meets a
    // piece being redrawn.
    if (!SDL_IntersectRect(&box, &viewport, &f.rect)) f.rect = SDL_Rect{0, 0, 0, 0};
    return f;
}

void SdlRenderer::drawAll(const eng::DrawList& list, SDL_Rect viewport) {
    SDL_Renderer* renderer = renderer_;
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    const ViewMapping view(viewport);
    // Only the first item is asked, since it lies beneath all the others. An empty viewport is
    // never covered and takes the other branch, which blackens the output and stops.
    const bool covered = viewport.w > 0 && viewport.h > 0 && !list.items.empty() &&
                         coversView(list.items.front(), view, viewport);
    if (covered) {
        // Only the letterbox bars: the first picture hides all the rest.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        const SDL_Rect bars[] = {
            {0, 0, w, viewport.y},
            {0, viewport.y + viewport.h, w, h - viewport.y - viewport.h},
            {0, viewport.y, viewport.x, viewport.h},
            {viewport.x + viewport.w, viewport.y, w - viewport.x - viewport.w, viewport.h}};
        // A 1280 x 720 viewport at y 40 in a 1280 x 800 output leaves bars 40 high above and
        // below, while the side bars come out 0 wide and are skipped.
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
    } else {
        SDL_RenderClear(renderer);
        if (viewport.w <= 0 || viewport.h <= 0) return;
        const SDL_Color clear = toSdl(list.clear);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(renderer, &viewport);
    }

    SDL_RenderSetClipRect(renderer, &viewport);
    // Rectangles are drawn as geometry without a texture, which takes the renderer's blend mode,
    // so translucent ones depend on this line.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const eng::DrawItem& item : list.items) drawItem(item, view);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlRenderer::drawItem(const eng::DrawItem& item, const ViewMapping& view) {
    if (item.color.a <= 0) return;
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

bool SdlRenderer::coversView(const eng::DrawItem& item, const ViewMapping& view,
                             SDL_Rect viewport) {
    if (item.kind != eng::DrawKind::Picture || item.fill < 1) return false;
    const Placement p = place(item, view);
    const int pw = int(std::lround(p.width)), ph = int(std::lround(p.height));
    if (pw < 1 || ph < 1) return false;
    SDL_Texture* texture = pictures_->get(item.picture, pw, ph);
    if (!texture || !solid(item, texture)) return false;
    int tw = 0, th = 0;
    // The same texture lookup and the same rounding as in drawPicture, so the answer holds for the
    // pixels really painted. A box a pixel short would leave a strip of the previous frame
    // uncleared.
    const SDL_FRect box = boxOf(p, texture, &tw, &th);
    return box.x <= viewport.x && box.y <= viewport.y && box.x + box.w >= viewport.x + viewport.w &&
           box.y + box.h >= viewport.y + viewport.h;
}

void SdlRenderer::drawPicture(const eng::DrawItem& item, const ViewMapping& view) {
    const Placement p = place(item, view);
    // Tested before the texture is fetched, so a picture out of view is not rasterised for
    // nothing.
    if (!visible(p, view.viewport())) return;
    const int pw = int(std::lround(p.width));
    const int ph = int(std::lround(p.height));
    if (pw < 1 || ph < 1) return;
    SDL_Texture* texture = pictures_->get(item.picture, pw, ph);
    if (!texture) return;
    const SDL_Color color = toSdl(item.color);

    if (item.fillMethod == eng::FillMethod::Radial) {
        // Geometry carries the tint in its vertices; the texture's own must not add to it.
        modulate(texture, SDL_Color{255, 255, 255, 255});
        // The texture may still have blending off from an earlier solid draw, so it is switched on
        // again here.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        drawFan(renderer_, texture, FillShape::fan(item.fillMethod, item.fill), p, color, record_);
        return;
    }

    const UvRect uv = FillShape::visibleRect(item.fillMethod, item.fill);
    int tw = 0, th = 0;
    const SDL_FRect box = boxOf(p, texture, &tw, &th);
    const int sx0 = int(std::lround(uv.u0 * tw)), sx1 = int(std::lround(uv.u1 * tw));
    const int sy0 = int(std::lround(uv.v0 * th)), sy1 = int(std::lround(uv.v1 * th));
    // A fill that rounds to no whole texel draws nothing.
    if (sx1 <= sx0 || sy1 <= sy0) return;
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};

    // The cut part keeps its place in the whole box, mirrored along with the picture.
    float du0 = float(sx0) / tw, du1 = float(sx1) / tw;
    float dv0 = float(sy0) / th, dv1 = float(sy1) / th;
    // Mirroring swaps the ends as well as the side: a part from 0 to 0.25 of the width lands at
    // 0.75 to 1.
    if (p.flipH) std::tie(du0, du1) = std::pair(1 - du1, 1 - du0);
    if (p.flipV) std::tie(dv0, dv1) = std::pair(1 - dv1, 1 - dv0);
    const SDL_FRect dst{box.x + du0 * box.w, box.y + dv0 * box.h, (du1 - du0) * box.w,
                        (dv1 - dv0) * box.h};
    // The whole box's centre seen from the cut part's corner, so a partly filled picture turns as
    // the full one would. In a box 200 wide, a part starting at 150 gets a pivot x of -50.
    const SDL_FPoint pivot{box.x + box.w / 2.0f - dst.x, box.y + box.h / 2.0f - dst.y};
    const int flip = (p.flipH ? SDL_FLIP_HORIZONTAL : 0) | (p.flipV ? SDL_FLIP_VERTICAL : 0);

    modulate(texture, color);
    SDL_SetTextureBlendMode(texture,
                            solid(item, texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    copy(renderer_, texture, &src, dst, -p.rotation, pivot, SDL_RendererFlip(flip), record_);
}

void SdlRenderer::drawRect(const eng::DrawItem& item, const ViewMapping& view) {
    drawFan(renderer_, nullptr, FillShape::fan(item.fillMethod, item.fill), place(item, view),
            toSdl(item.color), record_);
}

int SdlRenderer::capHeightOf(const eng::DrawItem& item, const ViewMapping& view, int wrapPx) {
    const int cap = int(std::lround(item.fontSize * view.pixelsPerUnitY()));
    // Growing only goes upwards; a factor of 1 or less keeps the normal size without looking at
    // the box.
    if (item.grow <= 1) return cap;
    const SDL_Color colour = toSdl(item.color);
    const float roomAcross = std::abs(item.width) * view.pixelsPerUnitX();
    const float roomDown = std::abs(item.height) * view.pixelsPerUnitY();
    int most = int(std::lround(cap * item.grow));
    if (!item.wrap) {
        // One line fits its box's width, outline and all, and its capitals take at most four
        // fifths of the box's height, the rest being room for descenders like a normal line's.
        // Lettering widens with its height: the first guess comes from the normal size, and the
        // font's rounding is checked below.
        const TextImage* normal = texts_->get(item.text, cap, item.align, 0, colour);
        if (!normal || normal->width <= 0) return cap;
        const float across = roomAcross / float(normal->width);
        // With cap 20, grow 2, a normal width of 100 and a box 150 wide and 40 high, the limits
        // are 40, 30 and 32, so the search starts at 30.
        most = std::min({most, int(std::floor(cap * across)), int(std::floor(roomDown * 0.8f))});
    }
    // Counting down makes the first size that fits the largest. Arguments match those placeText
    // passes, so it then asks for the very image that was checked here. If none fits, the normal
    // size stays.
    for (int c = most; c > cap; --c) {
        const TextImage* image = texts_->get(item.text, c, item.align, wrapPx, colour);
        if (!image) return cap;
        // Wrapped lines break anew at every size: all of them must fit the box's height, as
        // must lines broken by hand, with a little to spare, since a label may sit a touch off
        // the middle of what holds it.
        const bool deep = item.wrap || image->lines > 1;
        // Measured from the middle both ways, since placeText puts middleY on the item's y. A box
        // 100 pixels high allows 46 above and 46 below.
        const float halfDown = roomDown * 0.92f / 2;
        const bool fits = (!deep || (image->middleY - image->inkTop <= halfDown &&
                                     image->inkBottom - image->middleY <= halfDown)) &&
                          (item.wrap || float(image->width) <= roomAcross);
        if (fits) return c;
    }
    return cap;
}

SdlRenderer::TextPlace SdlRenderer::placeText(const eng::DrawItem& item, const ViewMapping& view) {
    const float halfBox = std::abs(item.width) * view.pixelsPerUnitX() / 2;
    const int wrapPx = item.wrap ? int(2 * halfBox) : 0;
    const int capHeight = capHeightOf(item, view, wrapPx);
    TextPlace t;
    t.image = texts_->get(item.text, capHeight, item.align, wrapPx, toSdl(item.color));
    if (!t.image) return t;
    const SDL_FPoint at = view.toPixels(item.x, item.y);
    float left = at.x - t.image->width / 2.0f;
    // The image's padding hangs outside the box so that it does not push the lettering inwards:
    // with x at 400, half a box of 100 and padding 3, the image starts at 297. Right alignment
    // mirrors this.
    if (item.align == eng::TextAlign::Left) left = at.x - halfBox - t.image->padding;
    if (item.align == eng::TextAlign::Right)
        left = at.x + halfBox - t.image->width + t.image->padding;
    left = std::round(left);
    const float top = std::round(at.y - t.image->middleY);
    t.box = SDL_FRect{left, top, float(t.image->width), float(t.image->height)};
    // Taken from the rounded corner, so the turn is still about the item's exact point.
    t.pivot = SDL_FPoint{at.x - left, at.y - top};
    return t;
}

std::optional<SDL_FRect> SdlRenderer::textInk(const eng::DrawItem& item, SDL_Rect viewport) {
    if (!texts_ || item.kind != eng::DrawKind::Text) return std::nullopt;
    // The place is worked out afresh, not remembered, so the viewport has to be the one the text
    // was drawn with.
    const TextPlace t = placeText(item, ViewMapping(viewport));
    if (!t.image) return std::nullopt;
    return SDL_FRect{t.box.x, t.box.y + t.image->inkTop, t.box.w,
                     float(t.image->inkBottom - t.image->inkTop)};
}

void SdlRenderer::drawText(const eng::DrawItem& item, const ViewMapping& view) {
    const TextPlace t = placeText(item, view);
    if (!t.image) return;
    // The colour was already given to texts_->get, so tinting by it here would apply it twice.
    // Only the alpha is modulated.
    modulate(t.image->texture.get(), SDL_Color{255, 255, 255, toSdl(item.color).a});
    copy(renderer_, t.image->texture.get(), nullptr, t.box, -item.rotation, t.pivot, SDL_FLIP_NONE,
         record_);
}

}  // namespace app
