// The system-call numbers this program uses, from the kernel's MIPS n32 table (6000 on).
#pragma once

namespace runtime {

inline constexpr long nr_write = 6001;
inline constexpr long nr_rt_sigprocmask = 6014;
inline constexpr long nr_exit = 6058;
inline constexpr long nr_exit_group = 6205;

}  // namespace runtime
