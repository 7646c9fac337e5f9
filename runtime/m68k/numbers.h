// The system-call numbers this program uses, from the kernel's m68k table.
#pragma once

namespace runtime {

inline constexpr long nr_write = 4;
inline constexpr long nr_rt_sigprocmask = 175;
inline constexpr long nr_exit = 1;
inline constexpr long nr_exit_group = 247;

}  // namespace runtime
