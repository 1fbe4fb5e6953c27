#pragma once
// Draws a frame's draw list with an SDL renderer, into a viewport of its output.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/PictureCache.h"
#include "app/desktop/TextCache.h"
#include "engine/DrawList.h"

namespace app {

class ViewMapping;

class SdlRenderer {
  public:
    // Art and font are looked up under dataDir (see PictureCache, TextCache::findFont);
    // rasterised art is kept in artCacheFolder between runs when one is given.
    explicit SdlRenderer(std::string dataDir, std::string artCacheFolder = "");

    // Clears the whole output to black (the letterbox bars), the viewport to list.clear, then
    // draws the items in order, clipped to the viewport; pictures wholly outside it are not
    // drawn (nor rasterised). The viewport shows the world's
    // kViewWidth x kViewHeight units. Textures belong to one renderer: passing another one
    // starts the caches afresh. The renderer must outlive this object or the next draw.
    // A text's lines are centred vertically on (x, y); Center centres them on x too, while
    // Left and Right put them against the edges of the item's width, as a text box would.
    void draw(const eng::DrawList& list, SDL_Renderer* renderer, SDL_Rect viewport);
    // The same picture as draw(), drawn only where it differs from shown(), the list the last
    // draw() or redraw() drew into this renderer's output, whose pixels must still be there:
    // the items that changed, and the pictures whose texture did, mark where; each place is
    // cleared and drawn again with everything that reaches into it, clipped to it. Returns the
    // rectangles drawn, none when nothing visible changed, or the whole output when so much
    // changed that it drew everything.
    const std::vector<SDL_Rect>& redraw(const eng::DrawList& list, SDL_Renderer* renderer,
                                        SDL_Rect viewport);
    // The list drawn last.
    const eng::DrawList& shown() const { return shown_; }
    // A window's first frame draws large art from a preview while it is finished
    // (PictureCache::previewFirstFrame); until then the picture changes with no change in the list.
    void previewFirstFrame() { previewFirstFrame_ = true; }
    bool finishingPictures() const { return pictures_ && pictures_->finishing(); }
    // Waits for pictures still being finished: the next draw shows them whole.
    void finishPictures() {
        if (pictures_) pictures_->finish();
    }

    // For tests and diagnostics.
    const PictureCache* pictures() const { return pictures_.get(); }
    // Where the last draw put a text item's lettering, in output pixels: the rows from its
    // capitals' top to its descenders' foot, outline included, across its whole drawn width
    // (rotation left out). Nothing before the first draw or for an item that draws no text.
    std::optional<SDL_FRect> textInk(const eng::DrawItem& item, SDL_Rect viewport);
    // The textures kept now and at most, pictures and texts, in a line of words.
    std::string textureReport() const;

    // What one draw handed to SDL, so a benchmark can replay the same textures and rectangles
    // with nothing of ours in between. A copy when vertices is empty, else geometry.
    struct Drawn {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        SDL_FPoint pivot{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // While set, every draw also appends what it did here; nullptr stops.
    void recordInto(std::vector<Drawn>* out) { record_ = out; }

  private:
    // Where an item lands in output pixels (within the viewport; empty when it draws nothing)
    // and the texture it is drawn from.
    struct Footprint {
        SDL_Rect rect{0, 0, 0, 0};
        const void* texture = nullptr;
    };
    // Where a text goes: its image, its box in output pixels and the point it turns about.
    struct TextPlace {
        const TextImage* image = nullptr;
        SDL_FRect box{};
        SDL_FPoint pivot{};
    };
    void attach(SDL_Renderer* renderer);
    // Starts a frame: fresh caches, the art it needs on its way, every item's footprint.
    void begin(const eng::DrawList& list, SDL_Renderer* renderer, SDL_Rect viewport);
    Footprint footprint(const eng::DrawItem& item, const ViewMapping& view);
    TextPlace placeText(const eng::DrawItem& item, const ViewMapping& view);
    // The capital height a text is drawn at: its own, or up to `grow` times that as its box
    // has room.
    int capHeightOf(const eng::DrawItem& item, const ViewMapping& view, int wrapPx);
    void drawAll(const eng::DrawList& list, SDL_Rect viewport);
    void drawItem(const eng::DrawItem& item, const ViewMapping& view);
    // Whether the item is an opaque picture hiding the whole viewport.
    bool coversView(const eng::DrawItem& item, const ViewMapping& view, SDL_Rect viewport);
    void drawPicture(const eng::DrawItem& item, const ViewMapping& view);
    void drawRect(const eng::DrawItem& item, const ViewMapping& view);
    void drawText(const eng::DrawItem& item, const ViewMapping& view);
    // The text's image and where it goes, unturned.
    const TextImage* placeText(const eng::DrawItem& item, const ViewMapping& view, SDL_FRect* dst);

    std::string dataDir_;
    std::string artCacheFolder_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<PictureCache::Wanted> wanted_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<TextCache> texts_;
    std::vector<Drawn>* record_ = nullptr;
    bool previewFirstFrame_ = false;
    // Footprints of the items drawn last, in the viewport it had, and of the items being drawn.
    eng::DrawList shown_;
    std::vector<Footprint> shownFootprints_, footprints_;
    SDL_Rect shownViewport_{0, 0, 0, 0};
    std::vector<SDL_Rect> changed_;
};

}  // namespace app
