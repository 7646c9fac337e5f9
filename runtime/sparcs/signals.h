// SPARC's signal numbers and set size, which its 32-bit and 64-bit ABIs keep alike.
#pragma once

namespace runtime {

inline constexpr long sig_block = 1;
inline constexpr unsigned long sigpipe = 13;
inline constexpr unsigned long sigxfsz = 25;
inline constexpr unsigned long nsig = 64;  // bits in the kernel's signal set: 8 bytes

}  // namespace runtime
