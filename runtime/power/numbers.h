// The system-call numbers this program uses, from the kernel's PowerPC table, which 32- and
// 64-bit PowerPC share (powerpc, ppc64, ppc64el, ppc64elfv2).
#pragma once

namespace runtime {

inline constexpr long nr_write = 4;
inline constexpr long nr_rt_sigprocmask = 174;
inline constexpr long nr_exit = 1;
inline constexpr long nr_exit_group = 234;

}  // namespace runtime
