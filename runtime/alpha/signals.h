// alpha's signal numbers and set size, its own since the kernel's first port there.
#pragma once

namespace runtime {

inline constexpr long sig_block = 1;
inline constexpr unsigned long sigpipe = 13;
inline constexpr unsigned long sigxfsz = 25;
// Bits in the kernel's signal set: one 64-bit word. The header's NSIG of 32 is the size of
// the set the old calls take, kept for C libraries; the rt_ calls take this one.
inline constexpr unsigned long nsig = 64;

}  // namespace runtime
