/* What linux-source-6.1's nolibc lacks for SuperH (sh4 and sh4eb): its system call, its entry
 * point and its struct stat, given here before nolibc.h is read (its arch.h adds none for sh).
 *
 * A system call: the number in r3, the arguments in r4 to r7 then r0, `trapa #0x1f`, the
 * result in r0; the kernel keeps every other register. SH-3 and SH-4 want five `or r0, r0`
 * after the `trapa` (a hardware erratum the C libraries pad for). Every call passes five
 * arguments, those it does not have as 0. */
#ifndef QUORVANE_KERNEL_SH_H
#define QUORVANE_KERNEL_SH_H

#include <asm/fcntl.h>

static inline long sh_syscall(long number, long a, long b, long c, long d, long e) {
  register long r3 __asm__("r3") = number;
  register long r4 __asm__("r4") = a;
  register long r5 __asm__("r5") = b;
  register long r6 __asm__("r6") = c;
  register long r7 __asm__("r7") = d;
  register long r0 __asm__("r0") = e;
  __asm__ volatile("trapa #0x1f\n\tor r0, r0\n\tor r0, r0\n\tor r0, r0\n\tor r0, r0\n\tor r0, r0"
                   : "+r"(r0)
                   : "r"(r3), "r"(r4), "r"(r5), "r"(r6), "r"(r7)
                   : "memory");
  return r0;
}

#define my_syscall0(n) sh_syscall((n), 0, 0, 0, 0, 0)
#define my_syscall1(n, a) sh_syscall((n), (long)(a), 0, 0, 0, 0)
#define my_syscall2(n, a, b) sh_syscall((n), (long)(a), (long)(b), 0, 0, 0)
#define my_syscall3(n, a, b, c) sh_syscall((n), (long)(a), (long)(b), (long)(c), 0, 0)
#define my_syscall4(n, a, b, c, d) sh_syscall((n), (long)(a), (long)(b), (long)(c), (long)(d), 0)
#define my_syscall5(n, a, b, c, d, e) \
  sh_syscall((n), (long)(a), (long)(b), (long)(c), (long)(d), (long)(e))

/* What the stat system call fills on 32-bit sh (its asm/stat.h's struct stat). */
struct sys_stat_struct {
  unsigned long st_dev;
  unsigned long st_ino;
  unsigned short st_mode;
  unsigned short st_nlink;
  unsigned short st_uid;
  unsigned short st_gid;
  unsigned long st_rdev;
  unsigned long st_size;
  unsigned long st_blksize;
  unsigned long st_blocks;
  unsigned long st_atime;
  unsigned long st_atime_nsec;
  unsigned long st_mtime;
  unsigned long st_mtime_nsec;
  unsigned long st_ctime;
  unsigned long st_ctime_nsec;
  unsigned long __unused[2];
};

/* The kernel enters with r15 at argc, then argv's pointers, a null, the environment's. main
 * gets them in r4, r5 and r6; what it returns is exit's status. The executable is static, not
 * position-independent: main's address is a constant. */
__asm__(
    ".section .text\n"
    ".weak _start\n"
    "_start:\n"
    "	mov.l @r15+, r4\n" /* argc, and r15 at argv */
    "	mov r15, r5\n"     /* argv */
    "	mov r4, r6\n"
    "	shll2 r6\n"
    "	add r5, r6\n"
    "	add #4, r6\n" /* the environment: past argv's pointers and its null */
    "	mov.l 1f, r0\n"
    "	jsr @r0\n" /* main */
    "	nop\n"
    "	mov r0, r4\n"
    "	mov #1, r3\n" /* exit */
    "	trapa #0x1f\n"
    "	or r0, r0\n"
    "	or r0, r0\n"
    "	or r0, r0\n"
    "	or r0, r0\n"
    "	or r0, r0\n"
    "	.align 2\n"
    "1:	.long main\n");

#endif
