// The system-call numbers this program uses, the same in the kernel's two SPARC tables.
#pragma once

namespace runtime {

inline constexpr long nr_write = 4;
inline constexpr long nr_rt_sigprocmask = 103;
inline constexpr long nr_exit = 1;
inline constexpr long nr_exit_group = 188;

}  // namespace runtime
