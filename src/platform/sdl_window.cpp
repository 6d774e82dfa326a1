// Shows the visual page in an SDL window, enlarged by whole pixels, and reads the window's keys.
#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyboard.h"

namespace mirvo::platform {
namespace {

// Changes that come sooner than this after a painting wait and are shown together by the next one.
constexpr Uint64 frame_ms = 17;
// An upper limit for the first size only; `paint_row` works out its own scale from the surface.
constexpr int preferred_scale = 2;

struct KeyRow {
    SDL_Keycode symbol;
    Key key;
};

// Searched before any modifier is looked at, so Ctrl and Alt make no difference to these keys.
constexpr auto special_keys = std::to_array<KeyRow>({
    {SDLK_RETURN, {ascii::enter}},
    {SDLK_KP_ENTER, {ascii::enter}},
    {SDLK_BACKSPACE, {ascii::backspace}},
    {SDLK_ESCAPE, {ascii::esc}},
    {SDLK_TAB, character_key('\t')},
    {SDLK_HOME, {scan::home, true}},
    {SDLK_END, {scan::end, true}},
    {SDLK_UP, {scan::up, true}},
    {SDLK_DOWN, {scan::down, true}},
    {SDLK_LEFT, {scan::left, true}},
    {SDLK_RIGHT, {scan::right, true}},
    {SDLK_INSERT, {scan::ins, true}},
    {SDLK_DELETE, {scan::del, true}},
});

// Keys that make text come as text events instead. True when the text that follows is not to be
// typed: the left Alt and a letter or a digit are one extended key. The right one may be AltGr,
// which types.
bool press(const SDL_Keysym& pressed) {
    const SDL_Keycode symbol = pressed.sym;
    const bool letter = symbol >= SDLK_a && symbol <= SDLK_z;
    // SDL's codes for keys without a character have bit 30 set, and the cast would cut them down
    // to an unrelated character: F1, 0x4000003A, would become ':'.
    const auto alt = symbol < 0x80 ? alt_key(static_cast<char>(symbol)) : std::nullopt;
    const auto* row = std::ranges::find(special_keys, symbol, &KeyRow::symbol);
    if (row != special_keys.end()) {
        press_key(row->key);
    } else if (symbol >= SDLK_F1 && symbol <= SDLK_F10) {
        press_key({static_cast<std::uint8_t>(scan::f1 + (symbol - SDLK_F1)), true});
    } else if ((pressed.mod & KMOD_CTRL) != 0 && (letter || symbol == SDLK_BACKSLASH)) {
        // Keeps the low five bits: Ctrl-C turns 0x63 into 3. Tested before Alt, so Ctrl, Alt and a
        // letter together give the control character.
        press_key({static_cast<std::uint8_t>(symbol & 0x1F)});
    } else if ((pressed.mod & KMOD_LALT) != 0 && alt) {
        press_key(*alt);
        return true;
    }
    return false;
}

// Stretches 6 bits to 8: 21 becomes 85, 42 becomes 170 and 63 becomes 255. Red lies lowest in the
// value, hence the shifts 0, 8 and 16.
SDL_Color to_sdl(ColourValue value) {
    const auto part = [value](int shift) {
        return static_cast<Uint8>((value >> shift & 63) * 255 / 63);
    };
    return {part(0), part(8), part(16), SDL_ALPHA_OPAQUE};
}

// SDL falls back on drivers that show nothing, which would leave the operator blind.
bool start_video() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    if (!x11 && std::getenv("WAYLAND_DISPLAY") == nullptr) return false;
    // This priority wins over SDL_VIDEODRIVER in the environment, so SDL must use the driver whose
    // display was found or fail. X11 is taken when both are there.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland", SDL_HINT_OVERRIDE);
    if (x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL could otherwise catch SIGINT and SIGTERM itself and turn them into quit events, which
    // `handle` passes over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// The SDL window is made by the first `open` that succeeds, then only hidden and shown again until
// the object dies. Everything else happens inside `service`, which has to be called regularly: it
// turns events into keys, hides the window in text mode and paints what has changed.
class SdlWindow : public Window {
public:
    // The window must go before the library that owns it. SDL_Quit may be called even if video
    // never started.
    ~SdlWindow() override {
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // A failure leaves `window_` null, so the next call tries again from the start.
    bool open() override {
        if (window_ == nullptr && start_video()) create();
        if (window_ == nullptr) return false;
        if (!open_) SDL_ShowWindow(window_);
        open_ = true;
        return true;
    }

    bool is_open() const override { return open_; }

    void service(const Screen& shown) override {
        if (!open_) return;
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, shown);
        // Hidden only now, so that a brief visit to the text mode does not make it flicker.
        if (!shown.graphics()) hide();
        const bool changed = damaged_ || shown.revision() != revision_;
        // A change that comes too early is not lost: only `paint` updates `damaged_` and
        // `revision_`, so the test holds again on a later call. `open_` is asked once more because
        // an event or the text mode may just have hidden the window.
        if (open_ && changed && SDL_GetTicks64() - painted_at_ >= frame_ms) paint(shown);
    }

private:
    void create() {
        // Stays zero if SDL cannot tell the size, which leads to scale 1. A desktop of 1920 x 1080
        // would allow 3, is held to 2 and gets a window of 1280 x 700.
        SDL_Rect desktop{};
        SDL_GetDisplayUsableBounds(0, &desktop);
        const int scale = std::min(preferred_scale, scale_for(desktop.w, desktop.h));
        window_ = SDL_CreateWindow("MIRVO", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   Screen::width * scale, Screen::height * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (window_ != nullptr) SDL_SetWindowMinimumSize(window_, Screen::width, Screen::height);
    }

    // The largest whole factor that fits both ways: 1920 x 1000 allows 3 across but 2 down, so 2.
    // Never below 1, whatever the size.
    static int scale_for(int width, int height) {
        return std::max(1, std::min(width / Screen::width, height / Screen::height));
    }

    void hide() {
        SDL_HideWindow(window_);
        open_ = false;
        // Makes the first painting after the next `open` a complete one.
        damaged_ = true;
    }

    void handle(const SDL_Event& event, const Screen& shown) {
        if (event.type == SDL_KEYDOWN) {
            // Set afresh by each key press, so a mark whose text never came cannot swallow the
            // text of a later key.
            untyped_ = press(event.key.keysym);
        } else if (event.type == SDL_TEXTINPUT) {
            if (std::exchange(untyped_, false)) return;
            for (const char byte : std::string_view(event.text.text))
                press_key(character_key(byte));
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
            // A picture that nobody can see any more must not hold the program.
            if (shown.visual_page() != 0) press_key({ascii::esc});
            hide();
        } else if (event.type == SDL_WINDOWEVENT) {
            const Uint8 what = event.window.event;
            damaged_ |= what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED;
        }
    }

    void paint(const Screen& shown) {
        // Fetched for each painting, since resizing the window makes the old surface invalid.
        // Without one, nothing is marked as painted and `service` tries again.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) return;
        // `painted_` holds colour numbers, not colours, so comparing rows would miss a new
        // background. The margins show it too.
        const bool whole = damaged_ || shown.background() != background_;
        background_ = shown.background();
        for (std::size_t i = 0; i < colours_.size(); ++i) {
            const SDL_Color colour = to_sdl(i == 0 ? background_ : default_palette[i]);
            colours_[i] = SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
        }
        if (whole) SDL_FillRect(surface, nullptr, colours_[0]);

        std::vector<SDL_Rect> changes;
        const auto& pixels = shown.page(shown.visual_page()).pixels;
        for (int y = 0; y < Screen::height; ++y) {
            if (!whole && pixels[y] == painted_[y]) continue;
            // Copied first, because `paint_row` draws from `painted_`.
            painted_[y] = pixels[y];
            add_change(changes, paint_row(surface, y));
        }
        // The margins were filled as well, and no row's rectangle covers them.
        if (whole) changes = {{0, 0, surface->w, surface->h}};
        SDL_UpdateWindowSurfaceRects(window_, changes.data(), static_cast<int>(changes.size()));
        damaged_ = false;
        revision_ = shown.revision();
        painted_at_ = SDL_GetTicks64();
    }

    // Returns the part of the window that the row covers.
    SDL_Rect paint_row(SDL_Surface* surface, int y) const {
        const int scale = scale_for(surface->w, surface->h);
        // Centres the picture. On a surface of 1300 x 720 the scale is 2 and the margins are 10,
        // so row 5 starts at y = 20 and is 2 high.
        const SDL_Rect row{(surface->w - Screen::width * scale) / 2,
                           (surface->h - Screen::height * scale) / 2 + y * scale,
                           Screen::width * scale, scale};
        const auto& line = painted_[y];
        for (int x = 0; x < Screen::width;) {
            const int start = x;
            while (x < Screen::width && line[x] == line[start]) ++x;
            // Neighbours of one colour are filled in one go: with that margin and scale, pixels 3
            // to 7 start at x = 16 and are 10 wide.
            const SDL_Rect run{row.x + start * scale, row.y, (x - start) * scale, scale};
            SDL_FillRect(surface, &run, colours_[line[start]]);
        }
        return row;
    }

    // Rows arrive from top to bottom, so only the last rectangle can touch the new one. Changed
    // rows 3, 4, 5 and 9 give two rectangles.
    static void add_change(std::vector<SDL_Rect>& changes, const SDL_Rect& row) {
        if (!changes.empty() && changes.back().y + changes.back().h == row.y) {
            changes.back().h += row.h;
        } else {
            changes.push_back(row);
        }
    }

    SDL_Window* window_ = nullptr;
    bool open_ = false;
    bool damaged_ = true;   // the desktop has lost what was painted
    bool untyped_ = false;  // the text of the last key is not to be typed
    std::uint64_t revision_ = 0;
    Uint64 painted_at_ = 0;
    ColourValue background_ = 0;
    std::array<Uint32, default_palette.size()> colours_{};
    // The colour numbers last painted, against which `paint` finds the rows that differ, also
    // after a change of page.
    decltype(Screen::Page::pixels) painted_{};
};

}  // namespace

std::unique_ptr<Window> make_sdl_window() { return std::make_unique<SdlWindow>(); }

}  // namespace mirvo::platform
