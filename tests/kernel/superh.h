/*
 * What linux-source-6.1's nolibc lacks for SuperH, so that init.c builds for sh4 and sh4eb
 * against it (-include superh.h before nolibc.h): the open flags, the kernel's struct stat,
 * the system call and the process entry.
 */
#ifndef QUORVANE_SUPERH_H
#define QUORVANE_SUPERH_H

#define O_RDONLY 0
#define O_WRONLY 1
#define O_RDWR 2
#define O_CREAT 0x40
#define O_EXCL 0x80
#define O_NOCTTY 0x100
#define O_TRUNC 0x200
#define O_APPEND 0x400
#define O_NONBLOCK 0x800
#define O_DIRECTORY 0x10000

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
  unsigned long unused4;
  unsigned long unused5;
};

/*
 * The call number goes in r3, the arguments in r4 to r7, then r0 and r1; `trapa` returns in
 * r0 and keeps every other register. The kernel takes any trap from 0x10 to 0x1f as a system
 * call on the SH-3 and SH-4; five instructions that do nothing follow it, for the erratum of
 * those processors that touches the instructions after a `trapa`.
 */
#define SUPERH_TRAP "trapa #0x1f\n\tor r0, r0\n\tor r0, r0\n\tor r0, r0\n\tor r0, r0\n\tor r0, r0"

#define my_syscall6(num, a1, a2, a3, a4, a5, a6)                                   \
  ({                                                                               \
    register long _num __asm__("r3") = (long)(num);                                \
    register long _a1 __asm__("r4") = (long)(a1);                                  \
    register long _a2 __asm__("r5") = (long)(a2);                                  \
    register long _a3 __asm__("r6") = (long)(a3);                                  \
    register long _a4 __asm__("r7") = (long)(a4);                                  \
    register long _r0 __asm__("r0") = (long)(a5);                                  \
    register long _a6 __asm__("r1") = (long)(a6);                                  \
    __asm__ volatile(SUPERH_TRAP                                                   \
                     : "+r"(_r0)                                                   \
                     : "r"(_num), "r"(_a1), "r"(_a2), "r"(_a3), "r"(_a4), "r"(_a6) \
                     : "memory");                                                  \
    _r0;                                                                           \
  })
#define my_syscall5(num, a1, a2, a3, a4, a5) my_syscall6(num, a1, a2, a3, a4, a5, 0)
#define my_syscall4(num, a1, a2, a3, a4) my_syscall6(num, a1, a2, a3, a4, 0, 0)
#define my_syscall3(num, a1, a2, a3) my_syscall6(num, a1, a2, a3, 0, 0, 0)
#define my_syscall2(num, a1, a2) my_syscall6(num, a1, a2, 0, 0, 0, 0)
#define my_syscall1(num, a1) my_syscall6(num, a1, 0, 0, 0, 0, 0)
#define my_syscall0(num) my_syscall6(num, 0, 0, 0, 0, 0, 0)

/*
 * The entry: r15 at argc, argv after it, the environment after argv's null; main is called
 * with those in r4, r5 and r6 (jsr, its delay slot a nop), and its result is the status of
 * exit (1).
 */
__asm__(
    ".section .text\n"
    ".weak _start\n"
    "_start:\n"
    "mov.l @r15, r4\n"
    "mov r15, r5\n"
    "add #4, r5\n"
    "mov r4, r6\n"
    "shll2 r6\n"
    "add r5, r6\n"
    "add #4, r6\n"
    "mov.l 1f, r1\n"
    "jsr @r1\n"
    "nop\n"
    "mov r0, r4\n"
    "mov #1, r3\n" SUPERH_TRAP
    "\n"
    ".balign 4\n"
    "1: .long main\n");

#endif
