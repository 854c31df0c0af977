#include "runtime/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "runtime/sdl/render_call.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sdl/sprite_textures.h"
#include "runtime/sdl/text_cache.h"
#include "runtime/sdl/turned_part.h"

namespace rt::sdl {

namespace {

struct OpenFont {
    FontSpec spec;
    FontPtr font;
    int pixels = 0;
};

Uint8 alphaByte(double alpha) { return Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0)); }

// Below a tenth of its opacity a sprite hardly shows: it need not wait to be rasterised.
constexpr Uint8 kFaint = 26;

float snap(double v) { return float(std::floor(v + 0.5)); }

}  // namespace

struct SdlCanvas::State {
    SDL_Renderer* renderer;
    double scale = 1;
    int offsetX = 0, offsetY = 0;
    SpriteTextures textures;
    std::map<std::string, OpenFont, std::less<>> fonts;
    TextCache texts{kTextCacheSize};
    std::vector<RenderCall>* log = nullptr;

    State(SDL_Renderer* r, const SpriteSet& s) : renderer(r), textures(r, s) {}

    SDL_Rect field() const {
        return {offsetX, offsetY, int(std::lround(kFieldWidth * scale)),
                int(std::lround(kFieldHeight * scale))};
    }

    OpenFont& fontFor(std::string_view name) {
        auto it = fonts.find(name);
        if (it == fonts.end()) throw std::runtime_error("unknown font '" + std::string(name) + "'");
        OpenFont& f = it->second;
        const int pixels = std::max(1, int(std::lround(f.spec.size * scale)));
        if (!f.font) {
            f.font.reset(TTF_OpenFont(f.spec.path.c_str(), pixels));
            if (!f.font)
                throw std::runtime_error("cannot open font " + f.spec.path + " (" + f.spec.name +
                                         "): " + TTF_GetError());
            f.pixels = pixels;
        } else if (f.pixels != pixels) {
            if (TTF_SetFontSize(f.font.get(), pixels) != 0)
                throw std::runtime_error("cannot resize font " + f.spec.path + ": " + TTF_GetError());
            f.pixels = pixels;
        }
        return f;
    }

    // Whether the copy is drawn at its texture's own size, once it takes the texture stretched
    // once to the drawn size where there is one (and the part of it that shows turned, where
    // that is worked out by hand). The renderer drops the fractions of a size.
    bool stretchedOnce(RenderCall& c, bool turned) {
        const int w = int(c.dst.w), h = int(c.dst.h);
        if (w == c.src.w && h == c.src.h) return true;
        if (!turned && stretchesClipped({int(c.dst.x), int(c.dst.y), w, h})) return false;
        ScaledCopy* copy = textures.scaledCopy(c.texture, c.src, w, h, turned);
        if (!copy) return false;
        c.texture = copy->texture.get();
        c.src = {0, 0, w, h};
        c.dst.w = float(w);
        c.dst.h = float(h);
        if (turned) turnShownPart(renderer, *copy, c, field());
        return true;
    }

    // Whether the renderer would stretch only the part of a plain copy to `r` that lies in the
    // field, sampling it otherwise than when it stretches the whole: when `r` crosses the
    // field's edge but not the target's (past which it stretches the whole first).
    bool stretchesClipped(const SDL_Rect& r) const {
        const SDL_Rect f = field();
        if (r.x >= f.x && r.y >= f.y && r.x + r.w <= f.x + f.w && r.y + r.h <= f.y + f.h) return false;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h;
    }

    void issue(const RenderCall& c) {
        if (log) log->push_back(c);
        perform(renderer, c);
    }

    // One line of text as a texture, with an outline `rim` pixels wide round it when rim > 0.
    const TextCache::Entry* line(OpenFont& f, std::string_view text, Color c, int rim, Color rimColor) {
        std::string key = f.spec.name;
        key += '\x1f';
        key += std::to_string(f.pixels) + '\x1f' + toHex(c) + '\x1f';
        if (rim > 0) key += std::to_string(rim) + toHex(rimColor) + '\x1f';
        key += text;
        if (const TextCache::Entry* e = texts.find(key)) return e;
        const std::string utf8(text);
        SurfacePtr surface(rim > 0 ? outlined(f, utf8, c, rim, rimColor) : render(f, utf8, c));
        if (!surface) return nullptr;  // nothing drawable, such as a line of zero width
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
        if (!texture) throw std::runtime_error(std::string("cannot make a text texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        return &texts.insert(key, {std::move(texture), surface->w, surface->h, rim});
    }

    static SDL_Surface* render(OpenFont& f, const std::string& utf8, Color c) {
        return TTF_RenderUTF8_Blended(f.font.get(), utf8.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    }

    // The glyphs grown by the font's outline in the rim's colour, the fill blended over them
    // `rim` pixels in from the top left, where it lies in the grown glyphs.
    static SDL_Surface* outlined(OpenFont& f, const std::string& utf8, Color c, int rim, Color rimColor) {
        TTF_SetFontOutline(f.font.get(), rim);
        SurfacePtr back(render(f, utf8, rimColor));
        TTF_SetFontOutline(f.font.get(), 0);
        SurfacePtr fill(render(f, utf8, c));
        if (!back || !fill) return nullptr;
        SDL_Rect at{rim, rim, fill->w, fill->h};
        SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
        if (SDL_BlitSurface(fill.get(), nullptr, back.get(), &at) != 0)
            throw std::runtime_error(std::string("cannot draw a text's outline: ") + SDL_GetError());
        return back.release();
    }
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const SpriteSet& sprites, std::vector<FontSpec> fonts)
    : state_(std::make_unique<State>(renderer, sprites)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    for (FontSpec& f : fonts) {
        std::string name = f.name;
        state_->fonts[name] = OpenFont{std::move(f), nullptr, 0};
    }
    setView(1, 0, 0);
}

SdlCanvas::~SdlCanvas() {
    // Fonts and textures go before SDL_ttf does.
    state_.reset();
    TTF_Quit();
}

void SdlCanvas::setView(double scale, int offsetX, int offsetY) {
    State& s = *state_;
    s.scale = scale > 0 ? scale : 1;
    s.offsetX = offsetX;
    s.offsetY = offsetY;
    s.textures.setScale(s.scale);
    const SDL_Rect field = s.field();
    SDL_RenderSetClipRect(s.renderer, &field);
}

double SdlCanvas::scale() const { return state_->scale; }

void SdlCanvas::preload() { state_->textures.preload(); }

void SdlCanvas::finishBackgroundWork() { state_->textures.finishBackgroundWork(); }

void SdlCanvas::forgetTextures() {
    state_->textures.forget();
    state_->texts.clear();
}

std::size_t SdlCanvas::cachedTexts() const { return state_->texts.size(); }

void SdlCanvas::logCalls(std::vector<RenderCall>* log) { state_->log = log; }

std::size_t SdlCanvas::scaledCopies() const { return state_->textures.scaledCopies(); }

void SdlCanvas::clear(Color background) {
    State& s = *state_;
    s.textures.nextFrame();
    const SDL_Rect field = s.field();
    RenderCall c;
    c.op = RenderCall::Op::Clear;
    c.dst = {float(field.x), float(field.y), float(field.w), float(field.h)};
    c.color = {background.r, background.g, background.b, 255};
    s.issue(c);
}

void SdlCanvas::sprite(const Sprite& spr, int image, double x, double y, double xscale, double yscale,
                       double angle, Color color, double alpha, Blend blend) {
    if (spr.width <= 0 || spr.height <= 0 || spr.frames < 1 || xscale == 0 || yscale == 0) return;
    const Uint8 a = alphaByte(alpha);
    if (a == 0) return;
    State& s = *state_;
    if (offField(spr, x, y, xscale, yscale)) return;  // nothing to rasterise for what cannot be seen
    const SpriteTextures::Texture t = s.textures.get(spr, xscale, yscale, a < kFaint);
    if (!t.texture) return;  // faint, and not made yet
    int frame = image % spr.frames;
    if (frame < 0) frame += spr.frames;
    const SDL_Rect src{frame * t.frameW, 0, t.frameW, t.frameH};

    // Screen pixels per sprite pixel along each axis; the origin is where it lands after mirroring.
    const double kx = std::abs(xscale) * (s.scale / t.scaleX) * t.frameW / spr.width;
    const double ky = std::abs(yscale) * (s.scale / t.scaleY) * t.frameH / spr.height;
    const double w = spr.width * kx, h = spr.height * ky;
    const double ox = (xscale < 0 ? spr.width - spr.originX : spr.originX) * kx;
    const double oy = (yscale < 0 ? spr.height - spr.originY : spr.originY) * ky;
    const double px = s.offsetX + x * s.scale, py = s.offsetY + y * s.scale;
    const double turn = std::fmod(angle, 360.0);
    SDL_FRect dst{float(px - ox), float(py - oy), float(w), float(h)};
    if (turn == 0) {
        // Unturned sprites sit on whole pixels, so at their own size they stay sharp.
        dst.x = snap(dst.x);
        dst.y = snap(dst.y);
    }
    const SDL_FPoint centre{float(px - dst.x), float(py - dst.y)};
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);

    RenderCall c;
    c.texture = t.texture;
    c.src = src;
    c.dst = dst;
    c.angle = -turn;  // SDL turns clockwise; the game's angles turn counterclockwise.
    c.centre = centre;
    c.flip = SDL_RendererFlip(flip);
    c.color = {color.r, color.g, color.b, a};
    c.blend = blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    c.op = RenderCall::Op::CopyEx;
    if (s.log) s.log->push_back(c);
    // The renderer copies what is neither turned nor mirrored plainly; the rest it stretches
    // into a texture of its own kind before it turns it.
    const bool plain = turn == 0 && flip == 0;
    if (s.stretchedOnce(c, !plain) && plain) c.op = RenderCall::Op::Copy;
    perform(s.renderer, c);
}

// Whether a sprite drawn there lies wholly outside the field, whatever its angle: the circle
// round its image about its origin misses the field.
bool SdlCanvas::offField(const Sprite& spr, double x, double y, double xscale, double yscale) const {
    const double ax = std::abs(xscale), ay = std::abs(yscale);
    const double dx = std::max(spr.originX, spr.width - spr.originX) * ax;
    const double dy = std::max(spr.originY, spr.height - spr.originY) * ay;
    const double reach = std::hypot(dx, dy) + 1;
    return x + reach < 0 || y + reach < 0 || x - reach > kFieldWidth || y - reach > kFieldHeight;
}

void SdlCanvas::text(std::string_view font, std::string_view text, double x, double y, Color color,
                     double alpha, HAlign align) {
    this->text(font, text, x, y, color, alpha, align, TextOutline{});
}

void SdlCanvas::text(std::string_view font, std::string_view text, double x, double y, Color color,
                     double alpha, HAlign align, const TextOutline& outline) {
    State& s = *state_;
    OpenFont& f = s.fontFor(font);
    const Uint8 a = alphaByte(alpha);
    if (a == 0 || text.empty()) return;
    const int rim = outline.width > 0 ? std::max(1, int(std::lround(outline.width * s.scale))) : 0;
    const int skip = TTF_FontLineSkip(f.font.get());
    const double px = s.offsetX + x * s.scale, py = s.offsetY + y * s.scale;
    std::size_t from = 0;
    for (int row = 0; from <= text.size(); ++row) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view one = text.substr(from, end - from);
        from = end + 1;
        if (one.empty()) continue;
        const TextCache::Entry* e = s.line(f, one, color, rim, outline.color);
        if (!e) continue;
        // Placed by the text's own box, so an outline grows round it and moves nothing.
        const int ownWidth = e->width - 2 * e->inset;
        double left = px;
        if (align == HAlign::Center) left -= ownWidth / 2.0;
        if (align == HAlign::Right) left -= ownWidth;
        RenderCall c;
        c.op = RenderCall::Op::Copy;
        c.texture = e->texture.get();
        c.src = {0, 0, e->width, e->height};
        c.dst = {snap(left) - float(e->inset), snap(py + double(row) * skip) - float(e->inset), float(e->width),
                 float(e->height)};
        c.color.a = a;
        s.issue(c);
    }
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, Color color, double alpha) {
    const Uint8 a = alphaByte(alpha);
    if (a == 0) return;
    State& s = *state_;
    const double l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    const SDL_FRect box{float(s.offsetX + l * s.scale), float(s.offsetY + t * s.scale),
                        float((r - l) * s.scale), float((b - t) * s.scale)};
    RenderCall c;
    c.op = RenderCall::Op::Fill;
    c.dst = box;
    c.color = {color.r, color.g, color.b, a};
    s.issue(c);
}

}  // namespace rt::sdl
