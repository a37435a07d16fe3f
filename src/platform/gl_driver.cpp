#include "platform/gl_driver.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <utility>

namespace zorvel {
namespace {

/// A GL driver is waited for in slices this long, with a look between them for a request to give up.
constexpr GLuint64 wait_slice_nanoseconds = 10'000'000;
/// Far longer than any batch takes to fill. A fence that has not signalled by then is given up: only the
/// batch after it waits for it.
constexpr std::chrono::seconds longest_wait{4};

/// "3.2" at the start of the text, which may go on with a release number or a space and the vendor's words.
std::pair<int, int> version_at(std::string_view text) {
  std::pair<int, int> version{0, 0};
  const char* const end = text.data() + text.size();
  const auto major = std::from_chars(text.data(), end, version.first);
  if (major.ec != std::errc() || major.ptr == end || *major.ptr != '.') return {0, 0};
  const auto minor = std::from_chars(major.ptr + 1, end, version.second);
  if (minor.ec != std::errc() || (minor.ptr != end && *minor.ptr != ' ' && *minor.ptr != '.')) return {0, 0};
  return version;
}

/// Whether the list, separated by spaces, holds the name whole.
bool lists(std::string_view names, std::string_view name) {
  for (std::size_t at = names.find(name); at != std::string_view::npos; at = names.find(name, at + 1)) {
    const std::size_t after = at + name.size();
    if ((at == 0 || names[at - 1] == ' ') && (after == names.size() || names[after] == ' ')) return true;
  }
  return false;
}

template <typename Function>
Function named(GlLookUp look_up, const char* name) {
  return reinterpret_cast<Function>(look_up(name));
}

}  // namespace

// An empty function stands for a null pointer.
GlCalls gl_calls_of(GlLookUp look_up) {
  return {.fence = named<PFNGLFENCESYNCPROC>(look_up, "glFenceSync"),
          .client_wait = named<PFNGLCLIENTWAITSYNCPROC>(look_up, "glClientWaitSync"),
          .remove = named<PFNGLDELETESYNCPROC>(look_up, "glDeleteSync"),
          .finish = named<void(APIENTRY*)()>(look_up, "glFinish")};
}

GlWait gl_wait_of(std::string_view renderer, std::string_view version, std::string_view extensions) {
  constexpr std::string_view with_gl[] = {"opengl", "opengles2", "opengles"};
  if (std::ranges::find(with_gl, renderer) == std::end(with_gl)) return GlWait::none;
  // GLES says "OpenGL ES 3.2 ...", and before 2.0 "OpenGL ES-CM 1.1 ...".
  constexpr std::string_view es = "OpenGL ES ";
  if (version.starts_with(es)) {
    return version_at(version.substr(es.size())) >= std::pair{3, 0} ? GlWait::fences : GlWait::finish;
  }
  if (version.starts_with("OpenGL ES")) return GlWait::finish;
  return version_at(version) >= std::pair{3, 2} || lists(extensions, "GL_ARB_sync") ? GlWait::fences
                                                                                    : GlWait::finish;
}

std::unique_ptr<GlDriver> GlDriver::of(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || !info.name || !SDL_GL_GetCurrentContext()) return nullptr;
  const auto get_string = named<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress, "glGetString");
  const auto text = [&](GLenum name) {
    const GLubyte* got = get_string ? get_string(name) : nullptr;
    return got ? std::string_view(reinterpret_cast<const char*>(got)) : std::string_view();
  };
  const std::string_view version = text(GL_VERSION);
  GlWait wanted = gl_wait_of(info.name, version, {});
  // A core profile has no list of extensions to tell, but its version has told enough already.
  if (wanted == GlWait::finish && !version.starts_with("OpenGL ES")) {
    wanted = gl_wait_of(info.name, version, text(GL_EXTENSIONS));
  }
  auto driver = std::make_unique<GlDriver>(wanted, gl_calls_of(SDL_GL_GetProcAddress));
  return driver->wait() == GlWait::none ? nullptr : std::move(driver);
}

GlDriver::GlDriver(GlWait wanted, GlCalls calls) : calls_(std::move(calls)), wait_(usable(wanted)) {}

GlDriver::~GlDriver() {
  if (before_last_) calls_.remove(before_last_);
}

/// A driver that cannot wait for a fence, or make one, is not asked to again. It is waited for as one
/// without fences would be, this batch too.
void GlDriver::take_batch(const std::function<bool()>& stops) {
  if (wait_ == GlWait::fences && before_last_) {
    const bool waited = wait_for(before_last_, stops);
    calls_.remove(std::exchange(before_last_, nullptr));
    if (!waited) wait_ = usable(GlWait::finish);
  }
  if (wait_ == GlWait::fences) {
    before_last_ = calls_.fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!before_last_) wait_ = usable(GlWait::finish);
  }
  if (wait_ == GlWait::finish) calls_.finish();
}

GlWait GlDriver::usable(GlWait wanted) const {
  if (wanted == GlWait::fences && !(calls_.fence && calls_.client_wait && calls_.remove))
    wanted = GlWait::finish;
  if (wanted == GlWait::finish && !calls_.finish) wanted = GlWait::none;
  return wanted;
}

bool GlDriver::wait_for(GLsync fence, const std::function<bool()>& stops) {
  const auto limit = std::chrono::steady_clock::now() + longest_wait;
  for (GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;; flags = 0) {
    const GLenum got = calls_.client_wait(fence, flags, wait_slice_nanoseconds);
    if (got == GL_ALREADY_SIGNALED || got == GL_CONDITION_SATISFIED) return true;
    if (got != GL_TIMEOUT_EXPIRED) return false;
    if ((stops && stops()) || std::chrono::steady_clock::now() >= limit) return true;
  }
}

}  // namespace zorvel
