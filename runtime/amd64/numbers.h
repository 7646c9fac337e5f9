// The system-call numbers this program uses, from the kernel's x86-64 table.
#pragma once

namespace runtime {

inline constexpr long nr_write = 1;
inline constexpr long nr_rt_sigprocmask = 14;
inline constexpr long nr_exit = 60;
inline constexpr long nr_exit_group = 231;

}  // namespace runtime
