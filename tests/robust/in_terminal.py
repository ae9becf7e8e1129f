#!/usr/bin/env python3
"""Runs PROGRAM ARGS... on a pseudo-terminal, pressing Space at every pause until it ends;
copies what it wrote to the terminal to standard output and exits with its exit code. Usage: in_terminal.py
PROGRAM ARGS..."""
import os
import pty
import select
import sys

pid, master = pty.fork()
if pid == 0:
    os.execve(sys.argv[1], sys.argv[1:], dict(os.environ, TERM="xterm", LC_ALL="C.UTF-8"))
while True:
    ready, _, _ = select.select([master], [], [], 0.2)
    if ready:
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        sys.stdout.buffer.write(chunk)
        sys.stdout.flush()
    else:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            sys.exit(os.waitstatus_to_exitcode(status))
        os.write(master, b" ")
_, status = os.waitpid(pid, 0)
sys.exit(os.waitstatus_to_exitcode(status))
