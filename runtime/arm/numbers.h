// The system-call numbers this program uses, from the kernel's arm EABI table (armel, armhf,
// armeb).
#pragma once

namespace runtime {

inline constexpr long nr_write = 4;
inline constexpr long nr_rt_sigprocmask = 175;
inline constexpr long nr_exit = 1;
inline constexpr long nr_exit_group = 248;

}  // namespace runtime
