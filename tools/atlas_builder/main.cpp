// Packs the SVG sprites of one atlas folder into one PNG texture and writes the atlas's sheet beside it: its name,
// its sprite names, and each sprite's rectangle and nine-slice border.
//
//     korvane-atlas-builder <sprite folder> <output folder> <atlas name>
//
// A sprite draws at the width and height of its root element. A frame that stretches names the pixels kept at its
// edges in the root attribute data-slice="left bottom right top".
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

constexpr int PADDING = 4;  // pixels between sprites, so that filtering and the first mipmaps never mix neighbours
constexpr int MAX_SIZE = 4096;

// The surface is made by Load and freed by main once it is copied to the sheet. Pack fills in x
// and y. The border stays empty for a sprite that does not stretch.
struct Sprite {
    std::string name;
    SDL_Surface* surface = nullptr;
    std::vector<float> border;
    int x = 0;
    int y = 0;
};

// A file that cannot be opened gives an empty string, which Load then rejects for having no width
// or height.
std::string ReadFile(const fs::path& zFile) {
    std::ifstream stream(zFile, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The value of an attribute of the root <svg> element, or empty.
std::string RootAttribute(const std::string& zSvg, const std::string& zName) {
    const size_t start = zSvg.find("<svg");
    const size_t end = zSvg.find('>', start);
    if (start == std::string::npos || end == std::string::npos) return {};
    // Cuts the text at the end of the opening tag, so attributes of the shapes inside are never
    // matched.
    const std::string root = zSvg.substr(start, end - start);
    std::smatch match;
    // The leading white space keeps "width" from matching the end of "stroke-width".
    if (std::regex_search(root, match, std::regex("\\s" + zName + "=\"([^\"]*)\""))) return match[1];
    return {};
}

bool Load(const fs::path& zFile, Sprite& oSprite) {
    const std::string svg = ReadFile(zFile);
    // Reads the leading digits only: "64px" gives 64, while a missing attribute gives 0 and is
    // refused below.
    const int width = std::atoi(RootAttribute(svg, "width").c_str());
    const int height = std::atoi(RootAttribute(svg, "height").c_str());
    if (width <= 0 || height <= 0) {
        std::cerr << zFile << ": the root element needs a width and a height in pixels\n";
        return false;
    }
    // The stream reads the string's own memory, so the string has to live until the drawing is
    // done.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    if (!drawn) {
        std::cerr << zFile << ": " << IMG_GetError() << "\n";
        return false;
    }
    // Gives every sprite the pixel format of the sheet, so the later copy needs no conversion.
    oSprite.surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    oSprite.name = zFile.stem().string();
    std::istringstream slice(RootAttribute(svg, "data-slice"));
    // Stops at the first thing that is not a number, so a missing attribute adds nothing.
    for (float edge = 0; slice >> edge;) oSprite.border.push_back(edge);
    return oSprite.surface != nullptr;
}

// Shelf packing, tallest first, into the narrowest power-of-two width whose height stays within it.
bool Pack(std::vector<Sprite*>& zSprites, int& oWidth, int& oHeight) {
    // Equal heights are ordered by name, which makes the layout repeatable. Only the pointers
    // move; the sprites themselves stay in file order.
    std::ranges::sort(zSprites, [](const Sprite* a, const Sprite* b) {
        return a->surface->h != b->surface->h ? a->surface->h > b->surface->h : a->name < b->name;
    });
    // Three sprites of 100 x 100 at width 256 land at x 4 and 108; the third would end at 316 with
    // its padding, so it starts a shelf at y 108. The height is 108 + 100 + 4 = 212, which is
    // within 256, so the sheet is 256 x 212.
    for (int width = 256; width <= MAX_SIZE; width *= 2) {
        int x = PADDING, y = PADDING, shelf = 0;
        bool fits = true;
        for (Sprite* sprite : zSprites) {
            // Too wide even on a shelf of its own, so no arrangement at this width can help; 256
            // takes sprites up to 248.
            if (sprite->surface->w + 2 * PADDING > width) {
                fits = false;
                break;
            }
            if (x + sprite->surface->w + PADDING > width) {
                x = PADDING;
                y += shelf + PADDING;
                shelf = 0;
            }
            // Every width tried overwrites the positions, so those left at the end belong to the
            // width that fitted.
            sprite->x = x;
            sprite->y = y;
            x += sprite->surface->w + PADDING;
            shelf = std::max(shelf, sprite->surface->h);
        }
        const int height = y + shelf + PADDING;
        if (fits && height <= width) {
            oWidth = width;
            oHeight = height;
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int zArgc, char** zArgv) {
    if (zArgc != 4) {
        std::cerr << "usage: korvane-atlas-builder <sprite folder> <output folder> <atlas name>\n";
        return 2;
    }
    const fs::path source = zArgv[1];
    const fs::path output = zArgv[2];
    const std::string atlasName = zArgv[3];

    std::vector<fs::path> files;
    // A path that is not a folder leaves the list empty and ends in the same message as a folder
    // without sprites.
    if (fs::is_directory(source)) {
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.path().extension() == ".svg") files.push_back(entry.path());
        }
    }
    // A directory is listed in no particular order; sorting keeps the sheet's entries the same
    // from run to run.
    std::ranges::sort(files);
    if (files.empty()) {
        std::cerr << source << ": no sprites\n";
        return 1;
    }

    // Sized once and never grown, since the packing order holds pointers into it.
    std::vector<Sprite> sprites(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (!Load(files[i], sprites[i])) return 1;
    }
    std::vector<Sprite*> order;
    for (Sprite& sprite : sprites) order.push_back(&sprite);
    int width = 0, height = 0;
    if (!Pack(order, width, height)) {
        std::cerr << atlasName << ": the sprites do not fit in " << MAX_SIZE << " x " << MAX_SIZE << "\n";
        return 1;
    }

    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(sheet, nullptr, 0);
    nlohmann::json entries = nlohmann::json::array();
    nlohmann::json names = nlohmann::json::array();
    for (Sprite& sprite : sprites) {
        // Copies colour and alpha unchanged. Blending onto the empty sheet would darken every
        // half-transparent pixel.
        SDL_SetSurfaceBlendMode(sprite.surface, SDL_BLENDMODE_NONE);
        SDL_Rect place{sprite.x, sprite.y, sprite.surface->w, sprite.surface->h};
        SDL_BlitSurface(sprite.surface, nullptr, sheet, &place);
        names.push_back(sprite.name);
        entries.push_back({{"name", sprite.name},
                           {"rect", {sprite.x, sprite.y, sprite.surface->w, sprite.surface->h}},
                           {"border", sprite.border}});
        SDL_FreeSurface(sprite.surface);
    }

    fs::create_directories(output);
    // A path for the game to look up, not the place on disk: it has no extension and does not
    // depend on the output folder.
    const std::string texturePath = "Atlas/" + atlasName + "Texture";
    if (IMG_SavePNG(sheet, (output / (atlasName + "Texture.png")).c_str()) != 0) {
        std::cerr << atlasName << ": " << IMG_GetError() << "\n";
        return 1;
    }
    SDL_FreeSurface(sheet);
    const nlohmann::json document = {
        {"m_atlasName", atlasName}, {"m_spritesNames", names}, {"texture", texturePath}, {"sprites", entries}};
    std::ofstream(output / (atlasName + ".json")) << document.dump(1) << "\n";
    return 0;
}
