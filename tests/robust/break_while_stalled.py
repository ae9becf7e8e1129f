#!/usr/bin/env python3
"""Ctrl-C acts while the terminal does not read: the program runs on a pseudo-terminal whose
output is no longer read, is made to draw until its writes stall (it waits in poll for the
terminal with three descriptors), and then gets Ctrl-C as a key and, in a second run, SIGINT.
It must end with 255 long before a stalled frame would be given up (5 s), without a byte of
its output being read. Usage: break_while_stalled.py PROGRAM"""
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import tempfile
import termios
import time

PROGRAM = os.path.abspath(sys.argv[1])
FRAME_STALL = 5.0


def set_size(fd, columns, rows):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


def stalled_writer(pid):
    """Whether the program waits for the terminal to take output: in a write, or in poll or
    ppoll with three descriptors (the terminal, its input, the signal pipe)."""
    try:
        fields = open("/proc/%d/syscall" % pid).read().split()
    except OSError:
        return False
    if len(fields) > 2 and fields[0] == "1":  # a write that blocks
        return True
    return len(fields) > 2 and fields[0] in ("7", "271") and int(fields[2], 16) == 3


def run(break_by):
    folder = tempfile.mkdtemp(prefix="stall-")
    problem = os.path.join(folder, "p.txt")
    with open(problem, "w") as f:
        f.write("3 4\n120 80 100\n70 90 60 80\n4 6 9 5\n7 3 8 6\n5 9 2 7\n")
    pid, master = pty.fork()
    if pid == 0:
        set_size(0, 80, 25)
        os.execve(PROGRAM, [PROGRAM, problem], dict(os.environ, TERM="xterm", LC_ALL="C.UTF-8"))
    seen = b""
    while "Таблица".encode() not in seen:
        ready, _, _ = select.select([master], [], [], 10)
        if not ready:
            sys.exit("FAIL: no first table")
        seen += os.read(master, 65536)
    # From here on nothing is read: each new size makes the program draw the whole screen.
    toggles = 0
    while not stalled_writer(pid):
        toggles += 1
        if toggles > 20000:
            sys.exit("FAIL: the writes never stalled")
        set_size(master, 80 + toggles % 2, 25)
        end = time.monotonic() + 0.002
        while time.monotonic() < end and not stalled_writer(pid):
            pass
    started = time.monotonic()
    if break_by == "key":
        os.write(master, b"\x03")
    else:
        os.kill(pid, signal.SIGINT)
    while True:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        if time.monotonic() - started > FRAME_STALL * 2:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            sys.exit("FAIL: Ctrl-C (%s) did not end the program while the terminal did not read" % break_by)
    took = time.monotonic() - started
    os.close(master)
    code = os.waitstatus_to_exitcode(status)
    if code != 255:
        sys.exit("FAIL: exit code %d after Ctrl-C (%s)" % (code, break_by))
    if took >= FRAME_STALL * 0.8:
        sys.exit("FAIL: Ctrl-C (%s) took %.1f s, as long as a stalled frame is waited for" % (break_by, took))
    print("Ctrl-C (%s) ended the stalled program in %.2f s after %d redraws" % (break_by, took, toggles))


run("key")
run("signal")
print("ok")
