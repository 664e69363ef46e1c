#pragma once
// The one place that picks the coroutine header: g++ and libc++ 14+ have <coroutine>, the
// browser toolchain's libc++ 13 only has <experimental/coroutine>.

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
// clang warns at every co_await and co_return that this header is on its way out; it is the one
// there is in libc++ 13. Left on (no pop) on purpose: the warning fires in the files that use
// coroutines, after this include, and only those files include this header.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::coro
#endif
