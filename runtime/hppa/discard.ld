/* What the link leaves out on hppa, added to the linker's own script: the .note section that
   g++ for hppa has the assembler write (a .version directive) whenever it writes debug
   information. It says nothing, and a strip would keep it. */
SECTIONS
{
  /DISCARD/ : { *(.note) }
}
INSERT AFTER .comment;
