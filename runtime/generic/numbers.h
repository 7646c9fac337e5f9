// The system-call numbers this program uses, from the kernel's generic table (arm64, RISC-V,
// loong64, hexagon).
#pragma once

namespace runtime {

inline constexpr long nr_write = 64;
inline constexpr long nr_rt_sigprocmask = 135;
inline constexpr long nr_exit = 93;
inline constexpr long nr_exit_group = 94;

}  // namespace runtime
