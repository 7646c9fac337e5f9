// No unwind table on alpha, where the assembler would write one for every function.
#pragma once

// Alpha's assembler writes an unwind table (.eh_frame) from the .ent, .frame and .prologue
// directives g++ puts around every function, whatever -fno-asynchronous-unwind-tables says,
// unless the file already has an .eh_frame section and holds no call-frame directives (which
// is why the toolchain file has g++ write debug information's call-frame records itself).
// Every file that includes this one has an empty .eh_frame section.
asm(".pushsection .eh_frame, \"a\", @progbits\n\t.popsection");
