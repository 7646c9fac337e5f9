// The kernel's generic signal numbers and set size, kept by all here but alpha, hppa, MIPS and
// SPARC, which have their own.
#pragma once

namespace runtime {

inline constexpr long sig_block = 0;
inline constexpr unsigned long sigpipe = 13;
inline constexpr unsigned long sigxfsz = 25;
inline constexpr unsigned long nsig = 64;  // bits in the kernel's signal set

}  // namespace runtime
