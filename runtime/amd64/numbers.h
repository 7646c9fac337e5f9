// The system-call numbers this program uses, from the kernel's x86-64 table, which x32
// shares: its calls are told from x86-64's by the x32 bit in the number.
#pragma once

namespace runtime {

inline constexpr long x32_bit = sizeof(void*) == 4 ? 0x40000000 : 0;

inline constexpr long nr_write = x32_bit + 1;
inline constexpr long nr_rt_sigprocmask = x32_bit + 14;
inline constexpr long nr_exit = x32_bit + 60;
inline constexpr long nr_exit_group = x32_bit + 231;

}  // namespace runtime
