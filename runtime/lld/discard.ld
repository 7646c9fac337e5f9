/* What the link leaves out where lld links (the records that say QUORVANE_LLVM), added to the
   linker's own layout: the .comment section in which lld names itself, whatever the
   compiler was told. Nothing reads it. */
SECTIONS
{
  /DISCARD/ : { *(.comment) }
}
INSERT AFTER .text;
