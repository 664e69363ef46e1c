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
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::coro
#endif
