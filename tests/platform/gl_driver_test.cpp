/*
 * Checks how the way of waiting for a GL driver is chosen and what the driver is then asked to do,
 * without a GL context. A table first ties renderer, version and extensions to a GlWait. A fake
 * driver that counts its calls then goes through three batches with a GlDriver, to show when that
 * falls back from fences to finishing or to no wait. Last, fake GL functions write their names to
 * one shared string, which shows that each GlCalls member reaches its own function.
 */
#include "platform/gl_driver.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace zorvel {
namespace {

// Desktop GL has fences from 3.2 on, or earlier with GL_ARB_sync; GL ES has them from 3.0. The
// version counts as numbers, so 10.0 is above 3.2, and one that cannot be read, such as "3.",
// falls back to finishing. An extension must match as a whole word: GL_ARB_syncs does not count.
TEST(Canvas, WaitsForAGlDriverByFencesOnlyWhereTheContextTellsOfThem) {
  const struct {
    const char* renderer;
    const char* version;
    const char* extensions;
    GlWait wait;
  } cases[] = {
      {"opengl", "4.5 (Compatibility Profile) Mesa 22.3.6", "", GlWait::fences},
      {"opengl", "3.2.0 NVIDIA 535.0", "", GlWait::fences},
      {"opengl", "10.0", "", GlWait::fences},
      {"opengl", "3.1 Mesa 22.3.6", "GL_ARB_syncs GL_ARB_sync_x", GlWait::finish},
      {"opengl", "2.1 Mesa 22.3.6", "GL_ARB_texture_float GL_ARB_sync", GlWait::fences},
      {"opengl", "2.1", "GL_ARB_sync", GlWait::fences},
      {"opengl", "", "", GlWait::finish},
      {"opengl", "three", "", GlWait::finish},
      {"opengl", "3.", "", GlWait::finish},
      {"opengles2", "OpenGL ES 3.0 Mesa 22.3.6", "", GlWait::fences},
      {"opengles2", "OpenGL ES 3.2", "", GlWait::fences},
      {"opengles2", "OpenGL ES 2.0 Mesa 22.3.6", "GL_ARB_sync", GlWait::finish},
      {"opengles", "OpenGL ES-CM 1.1 Mesa 22.3.6", "", GlWait::finish},
      // Another renderer's context may be current, but what draws is not GL.
      {"software", "4.6 (Core Profile) Mesa 22.3.6", "GL_ARB_sync", GlWait::none},
      {"direct3d11", "4.6", "", GlWait::none},
      {"", "4.6", "", GlWait::none},
  };
  for (const auto& [renderer, version, extensions, wait] : cases) {
    EXPECT_EQ(gl_wait_of(renderer, version, extensions), wait) << renderer << ", " << version;
  }
}

/// Counts what it is asked, and answers every wait alike.
struct CountingDriver {
  GLenum answer = GL_ALREADY_SIGNALED;
  bool makes_fences = true;
  int fences = 0;
  int waits = 0;
  int removed = 0;
  int finishes = 0;
  int fence{};  ///< Its address stands for every fence.

  // The functions hold this object's address, so it must stay in place and outlive whatever uses
  // them. Without `finishes_too` the finish function is empty, as for a driver that lacks one.
  GlCalls calls(bool finishes_too) {
    return {.fence = [this](GLenum, GLbitfield) -> GLsync {
              // A fence that is not made is not counted either, so the check that removals equal
              // fences still holds, at 0 each.
              if (!makes_fences) return nullptr;
              ++fences;
              return reinterpret_cast<GLsync>(&fence);
            },
            .client_wait =
                [this](GLsync, GLbitfield, GLuint64) {
                  ++waits;
                  return answer;
                },
            .remove = [this](GLsync) { ++removed; },
            .finish = finishes_too ? std::function<void()>([this] { ++finishes; }) : nullptr};
  }
};

// Three batches need just two waits while fences work. A failed wait is not tried again: one wait,
// then two finishes. Where no fence is made, each of the three batches finishes instead. A timeout
// is no failure, so the driver keeps to its fences.
TEST(GlDriver, WaitsByFinishingOnceItsFencesFail) {
  const struct {
    const char* driver;
    GLenum answer;
    bool makes_fences;
    bool finishes;
    GlWait then;
    int waits;
    int finished;
  } cases[] = {
      {"whose fences signal", GL_ALREADY_SIGNALED, true, true, GlWait::fences, 2, 0},
      {"whose fences are still pending when it is given up", GL_TIMEOUT_EXPIRED, true, true, GlWait::fences,
       2, 0},
      {"that cannot wait", GL_WAIT_FAILED, true, true, GlWait::finish, 1, 2},
      {"that can neither wait nor finish", GL_WAIT_FAILED, true, false, GlWait::none, 1, 0},
      {"that makes no fence", GL_ALREADY_SIGNALED, false, true, GlWait::finish, 0, 3},
  };
  for (const auto& [driver, answer, makes_fences, finishes, then, waits, finished] : cases) {
    CountingDriver counts{.answer = answer, .makes_fences = makes_fences};
    {
      // The inner block ends the GlDriver before the counts are read, so that a fence it still
      // holds at its end must be removed too.
      GlDriver waiting(GlWait::fences, counts.calls(finishes));
      for (int batch = 0; batch < 3; ++batch) waiting.take_batch([] { return true; });
      EXPECT_EQ(waiting.wait(), then) << driver;
    }
    EXPECT_EQ(counts.waits, waits) << driver;
    EXPECT_EQ(counts.finishes, finished) << driver;
    EXPECT_EQ(counts.removed, counts.fences) << driver;
  }
}

/// A driver each of whose functions leaves its own name when it is called.
namespace named_driver {

// Shared by the functions below, and holds just the latest name.
std::string called;
GLsync APIENTRY fence_sync(GLenum, GLbitfield) {
  called = "glFenceSync";
  return nullptr;
}
GLenum APIENTRY client_wait_sync(GLsync, GLbitfield, GLuint64) {
  called = "glClientWaitSync";
  return GL_ALREADY_SIGNALED;
}
void APIENTRY delete_sync(GLsync) { called = "glDeleteSync"; }
void APIENTRY finish() { called = "glFinish"; }
void APIENTRY flush() { called = "glFlush"; }

void* look_up(const char* name) {
  const std::pair<std::string_view, void*> functions[] = {
      {"glFenceSync", reinterpret_cast<void*>(&fence_sync)},
      {"glClientWaitSync", reinterpret_cast<void*>(&client_wait_sync)},
      {"glDeleteSync", reinterpret_cast<void*>(&delete_sync)},
      {"glFinish", reinterpret_cast<void*>(&finish)},
      {"glFlush", reinterpret_cast<void*>(&flush)},
  };
  for (const auto& [function_name, function] : functions) {
    if (function_name == name) return function;
  }
  // An unknown name gets null, so a misspelt look-up cannot pass for a found function.
  return nullptr;
}

}  // namespace named_driver

TEST(GlDriver, CallsTheDriversFunctionOfEachName) {
  const GlCalls calls = gl_calls_of(named_driver::look_up);
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"glFenceSync", [&] { calls.fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0); }},
      {"glClientWaitSync", [&] { calls.client_wait(nullptr, 0, 0); }},
      {"glDeleteSync", [&] { calls.remove(nullptr); }},
      {"glFinish", [&] { calls.finish(); }},
  };
  for (const auto& [name, call] : cases) {
    // Emptied first, or a call that reaches no function could pass on the name left by the case
    // before.
    named_driver::called.clear();
    // An empty std::function throws when called; caught here, it fails its own case and the others
    // still run.
    EXPECT_NO_THROW(call()) << name;
    EXPECT_EQ(named_driver::called, name);
  }
}

}  // namespace
}  // namespace zorvel
