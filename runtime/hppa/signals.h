// PA-RISC's signal numbers and set size.
#pragma once

namespace runtime {

inline constexpr long sig_block = 0;
inline constexpr unsigned long sigpipe = 13;
inline constexpr unsigned long sigxfsz = 30;
inline constexpr unsigned long nsig = 64;  // bits in the kernel's signal set: two 32-bit words

}  // namespace runtime
