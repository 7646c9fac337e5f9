// The system-call numbers this program uses, from the kernel's 64-bit PowerPC table.
#pragma once

namespace runtime {

inline constexpr long nr_write = 4;
inline constexpr long nr_rt_sigprocmask = 174;
inline constexpr long nr_exit_group = 234;

}  // namespace runtime
