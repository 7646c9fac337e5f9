// The system-call numbers this program uses, from the kernel's MIPS n64 table (5000 on).
#pragma once

namespace runtime {

inline constexpr long nr_write = 5001;
inline constexpr long nr_rt_sigprocmask = 5014;
inline constexpr long nr_exit = 5058;
inline constexpr long nr_exit_group = 5205;

}  // namespace runtime
