#pragma once

#include <future>
#include <utility>

namespace zakresomat::widgets {

// How work for later (decoding the pictures that start-up shows) is started:
// on a thread of its own, so that it runs while the windows are built.
//
// Not with MinGW's GCC: as a thread that has used Qt ends, its thread_local
// objects (Qt keeps some, such as its regular expressions' JIT stacks) are
// destroyed after emulated TLS has already freed their storage, and now and
// then the program crashes there (mingw-w64's emutls; about one start in ten
// under Wine). There the work waits for its first use, on the thread that
// wants it.
#if defined(__MINGW32__) && !defined(__clang__)
inline constexpr std::launch kAheadLaunch = std::launch::deferred;
#else
inline constexpr std::launch kAheadLaunch = std::launch::async;
#endif

// Starts `work` as kAheadLaunch says; its result is there at get().
template <typename Work>
auto ahead(Work&& work) {
  return std::async(kAheadLaunch, std::forward<Work>(work)).share();
}

}  // namespace zakresomat::widgets
