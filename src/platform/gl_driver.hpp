#pragma once

#include <SDL_opengl.h>

#include <functional>
#include <memory>
#include <string_view>

#include "platform/sdl.hpp"

namespace zorvel {

/// How the canvas keeps a GL driver from falling far behind its draws.
enum class GlWait {
  fences,  ///< Waits, for a while at most, until the batch before last is done.
  finish,  ///< Waits until all is done.
  none,
};

/// For the renderer of this name (as SDL_GetRendererInfo tells it), whose context tells this version and
/// these extensions. Only desktop GL from 3.2 or with GL_ARB_sync, and GLES from 3.0, have fences.
GlWait gl_wait_of(std::string_view renderer, std::string_view version, std::string_view extensions);

/// The calls that a GL driver is waited with. Those that it does not hand out are empty.
struct GlCalls {
  std::function<GLsync(GLenum, GLbitfield)> fence;
  std::function<GLenum(GLsync, GLbitfield, GLuint64)> client_wait;
  std::function<void(GLsync)> remove;
  std::function<void()> finish;
};

/// Finds a GL driver's function by its name, as SDL_GL_GetProcAddress does: null for one it lacks.
using GlLookUp = void* (*)(const char* name);
/// The calls of the driver that `look_up` finds the functions of.
GlCalls gl_calls_of(GlLookUp look_up);

/// A GL driver that fills pixels in software keeps every triangle until its threads have filled it, and it
/// is handed them far faster than it fills them. Waiting for the batch before last leaves it one to fill
/// while the next is laid, and no more. A driver hands out functions that its context may not have, so the
/// context's own version and extensions decide.
class GlDriver {
 public:
  /// Of the renderer, if it draws with GL and there is a way to wait for it. Its context is current.
  static std::unique_ptr<GlDriver> of(SDL_Renderer& renderer);
  /// Waits as `wanted`, or as near to it as the calls allow.
  GlDriver(GlWait wanted, GlCalls calls);
  GlDriver(const GlDriver&) = delete;
  GlDriver& operator=(const GlDriver&) = delete;
  ~GlDriver();

  GlWait wait() const { return wait_; }
  /// After a batch has been handed to the driver. Stops waiting once `stops` says so.
  void take_batch(const std::function<bool()>& stops);

 private:
  /// The first of `wanted` and those after it that the calls allow.
  GlWait usable(GlWait wanted) const;
  /// False if the driver cannot wait for it.
  bool wait_for(GLsync fence, const std::function<bool()>& stops);

  GlCalls calls_;
  GlWait wait_;
  GLsync before_last_ = nullptr;
};

}  // namespace zorvel
