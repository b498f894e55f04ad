/*
 * Puts a frame's pixels into an X11 window from a System V shared memory segment that the X server
 * maps too. Open checks the display and the window and tries a tiny segment; after that a frame
 * goes through Acquire, drawing, then Show. Show marks a put as pending, and the next Acquire
 * reads events until its completion arrives before handing memory out again. A failure while
 * frames run goes through Break, after which Acquire gives null pixels and Show does nothing.
 */
#include "engine/platform/ShmPresenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace eng::platform {

namespace {

template <typename T>
struct Freed {
    T* p;
    explicit Freed(T* value) : p(value) {}
    ~Freed() { std::free(p); }
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

// The window's visual: Cairo's words (0x00RRGGBB) at 32 bits a pixel, least significant byte
// first as this machine's words are.
bool DrawsLikeCairo(const xcb_setup_t* setup, std::uint8_t depth, xcb_visualid_t visual) {
    if (depth != 24 || std::endian::native != std::endian::little ||
        setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    // Depth 24 does not settle the storage size: a server may pack such pixels in 24 bits, so the
    // format list has to say 32.
    bool words = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) words = f.data->bits_per_pixel == 32;
    if (!words) return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->red_mask == 0xff0000u && v.data->green_mask == 0x00ff00u &&
                           v.data->blue_mask == 0x0000ffu;
    return false;
}

}  // namespace

std::unique_ptr<ShmPresenter> ShmPresenter::Open(const char* display, std::uint32_t window,
                                                 std::string* why) {
    const auto fail = [&](const std::string& reason) -> std::unique_ptr<ShmPresenter> {
        if (why) *why = reason;
        return nullptr;
    };
    // Each failing return below destroys p, and the destructor releases whatever had been set up
    // by then.
    std::unique_ptr<ShmPresenter> p(new ShmPresenter());
    p->connection_ = xcb_connect(display && *display ? display : nullptr, nullptr);
    if (xcb_connection_has_error(p->connection_)) return fail("cannot connect to the display");
    xcb_connection_t* c = p->connection_;
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (!shm || !shm->present) return fail("the display has no MIT-SHM extension");
    p->completionEvent_ = static_cast<std::uint8_t>(shm->first_event + XCB_SHM_COMPLETION);

    // Both requests go out before either reply is read, which costs one round trip instead of two.
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    Freed geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    Freed attributes(xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
    if (!geometry || !attributes) return fail("the window is not on the display");
    if (!DrawsLikeCairo(xcb_get_setup(c), geometry->depth, attributes->visual))
        return fail("the window's pixels are not laid out as 32-bit RGB words");
    p->window_ = window;
    p->depth_ = geometry->depth;

    // A first small segment: the server attaches it only where it shares the game's memory (not
    // on a remote display, nor from another machine's namespace).
    if (!p->MakeSegment(1, 1))
        return fail(p->brokenReason_.empty() ? "no shared memory" : p->brokenReason_);
    p->gc_ = xcb_generate_id(c);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, p->gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return p;
}

ShmPresenter::~ShmPresenter() {
    if (!connection_) return;
    if (!broken_) {
        WaitForPut();
        DropSegment();
        if (gc_ != 0) xcb_free_gc(connection_, gc_);
        xcb_flush(connection_);
    } else {
        DropSegment();
    }
    xcb_disconnect(connection_);
}

// On failure nothing stays mapped and brokenReason_ holds the reason, but broken_ is left for the
// caller to set.
bool ShmPresenter::MakeSegment(int width, int height) {
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    shmId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId_ < 0) {
        brokenReason_ = "no shared memory segment of " + std::to_string(bytes) + " bytes";
        return false;
    }
    void* at = shmat(shmId_, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        shmctl(shmId_, IPC_RMID, nullptr);
        shmId_ = -1;
        brokenReason_ = "cannot map a shared memory segment";
        return false;
    }
    memory_ = static_cast<std::uint8_t*>(at);
    segment_ = xcb_generate_id(connection_);
    // The check waits for the server's answer, so the attach is settled before the id is marked
    // for removal. The final 1 asks for a read-only mapping on the server's side.
    xcb_generic_error_t* error = xcb_request_check(
        connection_,
        xcb_shm_attach_checked(connection_, segment_, static_cast<std::uint32_t>(shmId_), 1));
    // Once the server holds it (or refused it), the segment goes when the last user lets go:
    // nothing is left behind if the game ends abruptly.
    shmctl(shmId_, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        // The server refused this name, so it is cleared to keep DropSegment from detaching it.
        segment_ = 0;
        DropSegment();
        brokenReason_ = "the display does not share the game's memory (a remote display?)";
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

// While the connection works, a pending put must be finished first, as the server may still be
// reading these pixels. A broken connection gets no detach request, only the local unmapping.
void ShmPresenter::DropSegment() {
    if (segment_ != 0 && !broken_) xcb_shm_detach(connection_, segment_);
    segment_ = 0;
    if (memory_) shmdt(memory_);
    memory_ = nullptr;
    shmId_ = -1;
    width_ = height_ = 0;
}

// Leaves the segment mapped for the destructor to release, so pixels already handed out stay valid
// until then. Clearing putPending_ means nothing waits for a completion that may never come.
void ShmPresenter::Break(const std::string& reason) {
    broken_ = true;
    brokenReason_ = reason;
    putPending_ = false;
}

// Reads the connection's events until the last put's completion (or an error, which ends that
// put too). A frame after the put the event is already there, so this does not sleep.
void ShmPresenter::WaitForPut() {
    while (putPending_) {
        // Reading what is there first, without the wait's poll of the connection.
        xcb_generic_event_t* ready = xcb_poll_for_event(connection_);
        Freed event(ready ? ready : xcb_wait_for_event(connection_));
        if (!event) return Break("the display closed the connection");
        // The top bit only marks events sent by another client. Type 0 is an error from an earlier
        // unchecked request; whichever request it was, it breaks the presenter.
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == 0) return Break("the display refused to show a frame");
        if (type == completionEvent_ &&
            reinterpret_cast<const xcb_shm_completion_event_t*>(event.p)->shmseg == segment_)
            putPending_ = false;
    }
}

ShmPresenter::Pixels ShmPresenter::Acquire(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Has to come before the size check: the server may still be reading the old segment that a
    // resize drops.
    WaitForPut();
    if (broken_) return {};
    bool fresh = false;
    if (width != width_ || height != height_) {
        DropSegment();
        if (!MakeSegment(width, height)) {
            Break(brokenReason_);
            return {};
        }
        fresh = true;
    }
    return {memory_, width_, height_, width_ * 4, fresh};
}

void ShmPresenter::Show(std::span<const PixelRect> rects) {
    if (broken_ || !memory_) return;
    shown_.clear();
    for (const PixelRect& r : rects) {
        // Clamping the far edge to no less than the near one turns negative or outside sizes into
        // empty rectangles, which are skipped. On 640x480 pixels, x -10, y 5, w 50, h 20 becomes x
        // 0, y 5, w 40, h 20.
        const int x0 = std::clamp(r.x, 0, width_), y0 = std::clamp(r.y, 0, height_);
        const int x1 = std::clamp(r.x + r.w, x0, width_), y1 = std::clamp(r.y + r.h, y0, height_);
        if (x1 > x0 && y1 > y0) shown_.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    // With nothing sent no completion would come, so putPending_ must not be set.
    if (shown_.empty()) return;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const PixelRect& r = shown_[i];
        // Only the last put asks for its completion: the server does them in order.
        const bool last = i + 1 == shown_.size();
        xcb_shm_put_image(connection_, window_, gc_, static_cast<std::uint16_t>(width_),
                          static_cast<std::uint16_t>(height_), static_cast<std::uint16_t>(r.x),
                          static_cast<std::uint16_t>(r.y), static_cast<std::uint16_t>(r.w),
                          static_cast<std::uint16_t>(r.h), static_cast<std::int16_t>(r.x),
                          static_cast<std::int16_t>(r.y), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP,
                          last ? 1 : 0, segment_, 0);
    }
    putPending_ = true;
    ++puts_;
    if (xcb_flush(connection_) <= 0) Break("the display closed the connection");
}

}  // namespace eng::platform
