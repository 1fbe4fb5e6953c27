/* Rasterises SVG files with SDL2_image (the same nanosvg reader the game uses), so the
 * contact sheets show exactly what the game will draw.
 * usage: svg_render in.svg w_px h_px out.png [in.svg w_px h_px out.png ...]
 * build: gcc -O2 -o /tmp/svg_render tools/art/svg_render.c $(pkg-config --cflags --libs sdl2 SDL2_image) */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
    if (argc < 5 || (argc - 1) % 4 != 0) {
        fprintf(stderr, "usage: svg_render in.svg w h out.png [in.svg w h out.png ...]\n");
        return 2;
    }
    if (SDL_Init(0) != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    int failures = 0;
    for (int i = 1; i + 3 < argc; i += 4) {
        SDL_RWops *rw = SDL_RWFromFile(argv[i], "rb");
        SDL_Surface *s = rw ? IMG_LoadSizedSVG_RW(rw, atoi(argv[i + 1]), atoi(argv[i + 2])) : NULL;
        if (rw) SDL_RWclose(rw);
        if (!s || IMG_SavePNG(s, argv[i + 3]) != 0) {
            fprintf(stderr, "%s: %s\n", argv[i], IMG_GetError());
            failures++;
        }
        if (s) SDL_FreeSurface(s);
    }
    IMG_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
