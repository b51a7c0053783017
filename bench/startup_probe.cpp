// kvg_startup_probe: starts a program on the X display of $DISPLAY and
// prints, on one line, the milliseconds from exec until its top-level window
// titled TITLE is mapped, until that window's whole area has been drawn into
// (seen through the X DAMAGE extension), and the program's peak resident
// memory (VmHWM, kB) read just before it is terminated.
//
//   kvg_startup_probe [--trace] [--settle MS] [--timeout MS] [--grab FILE.ppm] TITLE PROGRAM [ARG...]
//   -> "map_ms painted_ms vmhwm_kb"
//
// --grab writes the window's pixels as the X server holds them after the
// settling time, as a binary PPM, so two runs can be compared byte for byte.
//
// The probe watches the root window itself rather than polling, so it adds
// no load to the X server while the program starts. Each new top-level
// window is watched itself as well, so its map is seen even inside a window
// manager's frame (weston's, with Xwayland).
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Die(const std::string& message) {
  std::fprintf(stderr, "kvg_startup_probe: %s\n", message.c_str());
  std::exit(2);
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

std::string WindowName(xcb_connection_t* c, xcb_window_t window, xcb_atom_t utf8, xcb_atom_t netWmName) {
  for (const xcb_atom_t property : {netWmName, xcb_atom_t{XCB_ATOM_WM_NAME}}) {
    const auto reply = Owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (reply && reply->type != XCB_NONE && (reply->type == utf8 || reply->type == XCB_ATOM_STRING))
      return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  }
  return {};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const auto reply = Owned(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_NONE};
}

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// The window's pixels as a binary PPM; a 24- or 32-bit TrueColor window only.
void Grab(xcb_connection_t* c, xcb_window_t window, const std::string& file) {
  // The size now, which a late resize may have changed since the map.
  const auto geometry = Owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (!geometry) Die("the window vanished before its pixels were read");
  const int width = geometry->width, height = geometry->height;
  const auto image = Owned(xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<uint16_t>(width),
                    static_cast<uint16_t>(height), ~0u),
      nullptr));
  if (!image || (image->depth != 24 && image->depth != 32)) Die("cannot read the window's pixels");
  const auto* bgrx = xcb_get_image_data(image.get());
  if (xcb_get_image_data_length(image.get()) < width * height * 4) Die("the window's pixels are not 32 bits each");
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) Die("cannot write " + file);
  std::fprintf(out, "P6\n%d %d\n255\n", width, height);
  for (int i = 0; i < width * height; ++i) {
    const unsigned char rgb[3] = {bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]};
    std::fwrite(rgb, 1, 3, out);
  }
  if (std::fclose(out) != 0) Die("cannot write " + file);
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// The part of a window drawn into since it was mapped, as a bounding box.
struct Painted {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  void Add(int x, int y, int w, int h) {
    if (!any) {
      left = x, top = y, right = x + w, bottom = y + h, any = true;
      return;
    }
    left = std::min(left, x), top = std::min(top, y);
    right = std::max(right, x + w), bottom = std::max(bottom, y + h);
  }
  bool Covers(int w, int h) const { return any && left <= 0 && top <= 0 && right >= w && bottom >= h; }
};

}  // namespace

int main(int argc, char* argv[]) {
  int settleMs = 200;
  int timeoutMs = 30000;
  bool trace = false;
  std::string grab;
  int arg = 1;
  for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
    const bool hasValue = arg + 1 < argc;
    if (std::strcmp(argv[arg], "--trace") == 0)
      trace = true;
    else if (std::strcmp(argv[arg], "--settle") == 0 && hasValue)
      settleMs = std::atoi(argv[++arg]);
    else if (std::strcmp(argv[arg], "--timeout") == 0 && hasValue)
      timeoutMs = std::atoi(argv[++arg]);
    else if (std::strcmp(argv[arg], "--grab") == 0 && hasValue)
      grab = argv[++arg];
    else
      Die(std::string("unknown option ") + argv[arg]);
  }
  if (argc - arg < 2) Die("usage: kvg_startup_probe [--trace] [--settle MS] [--timeout MS] [--grab FILE.ppm] TITLE PROGRAM [ARG...]");
  const std::string title = argv[arg];
  char** program = argv + arg + 1;

  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) Die("cannot open the display named by DISPLAY");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

  const auto damageExt = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damageExt || !damageExt->present) Die("the X server has no DAMAGE extension");
  // DAMAGE needs both versions announced before its first request.
  Owned(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
  Owned(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
  const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");

  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &events);
  xcb_flush(c);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) Die("fork failed");
  if (pid == 0) {
    execv(program[0], program);
    std::perror(program[0]);
    _exit(127);
  }

  xcb_window_t target = XCB_NONE;
  int width = 0, height = 0;
  Painted painted;
  std::optional<double> mapMs, paintedMs;

  const int fd = xcb_get_file_descriptor(c);
  while (!paintedMs) {
    if (MillisecondsSince(start) > timeoutMs) {
      Stop(pid);
      Die("no painted window titled \"" + title + "\" within the timeout");
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) Die("the program ended before its window was painted");
    xcb_generic_event_t* raw = xcb_poll_for_event(c);
    if (!raw) {
      if (xcb_connection_has_error(c)) Die("lost the display");
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 20);
      continue;
    }
    const auto event = Owned(raw);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
      if (e->parent != root) continue;
      // Watched from its creation, before it can be mapped, so no drawing is missed.
      xcb_damage_create(c, xcb_generate_id(c), e->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      // Its own map, wherever a window manager has put it by then (inside
      // a frame of its own, as weston's does).
      const uint32_t own = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(c, e->window, XCB_CW_EVENT_MASK, &own);
      xcb_flush(c);
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
      if (target != XCB_NONE || WindowName(c, e->window, utf8, netWmName) != title) continue;
      target = e->window;
      mapMs = MillisecondsSince(start);
      if (trace) std::fprintf(stderr, "%.1f ms: mapped\n", *mapMs);
      const auto geometry = Owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, target), nullptr));
      if (!geometry) Die("the window vanished while it was mapped");
      width = geometry->width;
      height = geometry->height;
    } else if (type == damageExt->first_event + XCB_DAMAGE_NOTIFY) {
      const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
      if (target == XCB_NONE || e->drawable != target) continue;
      painted.Add(e->area.x, e->area.y, e->area.width, e->area.height);
      if (trace)
        std::fprintf(stderr, "%.1f ms: drawn %dx%d at %d,%d of %dx%d\n", MillisecondsSince(start), e->area.width,
                     e->area.height, e->area.x, e->area.y, width, height);
      if (painted.Covers(width, height)) paintedMs = MillisecondsSince(start);
    }
  }

  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long peakKb = PeakResidentKb(pid);
  if (!grab.empty()) Grab(c, target, grab);
  Stop(pid);
  xcb_disconnect(c);
  std::printf("%.1f %.1f %ld\n", *mapMs, *paintedMs, peakKb);
  return 0;
}
