"""Runs a container detached and waits for its own process: reap.py STATE NAME CRUN-ARGS...

Its status is the container process's (128 + N for signal N). Run in the foreground, crun
returns only once no child of its own is left, so a child it did not start (one its caller
left it, or one it inherited) holds it until a bound ends it: here only the container's
process is waited for. As a subreaper this process adopts the container when crun's
detached monitor exits; the container's state is deleted before the status is given.
"""
import ctypes
import os
import signal
import subprocess
import sys

PR_SET_CHILD_SUBREAPER = 36

state, name, args = sys.argv[1], sys.argv[2], sys.argv[3:]
# An ignored SIGCHLD would have the kernel reap the container before it is waited for.
signal.signal(signal.SIGCHLD, signal.SIG_DFL)
libc = ctypes.CDLL(None, use_errno=True)
if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit(f"reap.py: prctl(PR_SET_CHILD_SUBREAPER): {os.strerror(ctypes.get_errno())}")
os.makedirs(state, exist_ok=True)
pid_file = os.path.join(state, name + ".pid")
crun = ["crun", "--root", state, "--cgroup-manager=disabled"]
started = subprocess.run(crun + ["run", "--detach", "--pid-file", pid_file] + args + [name])
if started.returncode != 0:
    sys.exit(f"reap.py: crun run --detach: status {started.returncode}")
with open(pid_file) as f:
    pid = int(f.read())
# crun's detached monitor, the container's parent, may outlive the crun that started it: the
# container becomes a child here only when the monitor ends, so every adopted child is taken
# until it is the container.
while True:
    try:
        reaped, status = os.waitpid(-1, 0)
    except ChildProcessError:
        sys.exit(f"reap.py: the container's process {pid} ended as no child of this one")
    if reaped == pid:
        break
deleted = subprocess.run(crun + ["delete", name])
if deleted.returncode != 0:
    sys.exit(f"reap.py: crun delete: status {deleted.returncode}")
sys.exit(os.WEXITSTATUS(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))
