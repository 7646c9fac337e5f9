// The system-call numbers this program uses, from the kernel's MIPS o32 table (4000 on).
#pragma once

namespace runtime {

inline constexpr long nr_write = 4004;
inline constexpr long nr_rt_sigprocmask = 4195;
inline constexpr long nr_exit = 4001;
inline constexpr long nr_exit_group = 4246;

}  // namespace runtime
