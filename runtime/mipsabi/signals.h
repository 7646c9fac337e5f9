// MIPS's signal numbers and set size, which all its ABIs (o32, n32, n64) keep.
#pragma once

namespace runtime {

inline constexpr long sig_block = 1;
inline constexpr unsigned long sigpipe = 13;
inline constexpr unsigned long sigxfsz = 31;
inline constexpr unsigned long nsig = 128;  // bits in the kernel's signal set: 16 bytes

}  // namespace runtime
