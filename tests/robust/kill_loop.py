#!/usr/bin/env python3
"""Kills --save and --generate at random moments (SIGKILL, SIGTERM, SIGINT) and checks after
every kill that each file is whole or absent, that no temporary name is left beside it (or,
for the moment a set is renamed into place, only a hidden folder that the next run removes),
and that a re-run with the same arguments then succeeds. Usage: kill_loop.py PROGRAM [SAVES
GENERATES]."""
import os
import pty
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1])
SAVES = int(sys.argv[2]) if len(sys.argv) > 2 else 200
GENERATES = int(sys.argv[3]) if len(sys.argv) > 3 else 150
PROBLEM = "2 3\n30 25\n15 10 20\n4 2 4\n3 5 1\n"
ENV = dict(os.environ, LC_ALL="C.UTF-8", TERM="xterm")
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def spawn_in_terminal(args, cwd):
    """The program on a new pseudo-terminal, once it runs (a signal sent to the child before its
    exec would be taken by Python's own handler and lost); returns (pid, master fd)."""
    pid, master = pty.fork()
    if pid == 0:
        os.chdir(cwd)
        os.execve(PROGRAM, [PROGRAM] + args, ENV)
    program = os.path.realpath(PROGRAM)
    end = time.monotonic() + 20
    while time.monotonic() < end:
        try:
            if os.readlink("/proc/%d/exe" % pid) == program:
                break
        except OSError:
            pass
        select.select([], [], [], 0.0005)
    return pid, master


def drain(master, until=None, timeout=20.0):
    """Reads the terminal's output (so that it never stalls); with until, stops once it has
    been seen. Returns what was read."""
    seen = b""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        ready, _, _ = select.select([master], [], [], 0.05)
        if ready:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                break
            if not chunk:
                break
            seen += chunk
            if until is not None and until in seen:
                break
    return seen


reaped = set()


def alive(pid):
    if pid in reaped:
        return False
    if os.waitpid(pid, os.WNOHANG) == (0, 0):
        return True
    reaped.add(pid)
    return False


def reap(pid, master):
    """Waits for the killed program's end (the terminal read meanwhile); a program that has not
    ended 30 s after its signal is a failure, and is killed."""
    end = time.monotonic() + 30
    while alive(pid):
        if time.monotonic() > end:
            fail("the program (pid %d) did not end after its signal" % pid)
            os.kill(pid, signal.SIGKILL)
            end = float("inf")
        drain(master, timeout=0.01)
    os.close(master)


def expected_save(folder):
    """The file a whole save writes, from a run that is not killed."""
    with open(os.path.join(folder, "p.txt"), "w") as f:
        f.write(PROBLEM)
    pid, master = spawn_in_terminal(["p.txt", "--save", "reference.txt"], folder)
    started = time.monotonic()
    drain(master, until="Таблица".encode(), timeout=20)
    took = time.monotonic() - started
    os.write(master, b"\x03")
    reap(pid, master)
    with open(os.path.join(folder, "reference.txt")) as f:
        text = f.read()
    os.unlink(os.path.join(folder, "reference.txt"))
    return text, took


def check_save_trials(rng):
    folder = tempfile.mkdtemp(prefix="kill-save-")
    try:
        whole, took = expected_save(folder)
        if "2 3" not in whole:
            fail("the reference save is not the problem: %r" % whole)
            return
        old = "# the old file\n" + PROBLEM
        hidden_left = [0]
        target = os.path.join(folder, "q.txt")
        for trial in range(SAVES):
            replacing = trial % 2 == 1
            if replacing:
                with open(target, "w") as f:
                    f.write(old)
                os.chmod(target, 0o600)
            pid, master = spawn_in_terminal(["p.txt", "--save", "q.txt"], folder)
            moment = rng.uniform(0, took * 1.3)
            end = time.monotonic() + moment
            while time.monotonic() < end:  # keeps the terminal read while the moment comes
                drain(master, timeout=max(0.0, min(0.01, end - time.monotonic())))
            how = rng.choice([signal.SIGKILL, signal.SIGKILL, signal.SIGTERM, signal.SIGINT])
            if alive(pid):
                os.kill(pid, how)
            reap(pid, master)
            names = sorted(set(os.listdir(folder)) - {"p.txt"})
            if os.path.exists(target):
                with open(target) as f:
                    text = f.read()
                if text != whole and not (replacing and text == old):
                    fail("save %d (%s after %.4f s): q.txt is neither whole nor the old file: %r"
                         % (trial, how.name, moment, text[:80]))
                if replacing and (os.stat(target).st_mode & 0o777) != 0o600:
                    fail("save %d: the replaced file lost its permission bits" % trial)
            hidden = [name for name in names if name != "q.txt"]
            if hidden and replacing and how == signal.SIGKILL and all(n.startswith(".q.txt.transport-") for n in hidden):
                # kill -9 between the link to the hidden name and the rename over q.txt: the
                # next save beside q.txt removes it.
                hidden_left[0] += 1
                pid, master = spawn_in_terminal(["p.txt", "--save", "q.txt"], folder)
                drain(master, until="Таблица".encode(), timeout=20)
                os.write(master, b"\x03")
                reap(pid, master)
                names = sorted(set(os.listdir(folder)) - {"p.txt"})
                if names != ["q.txt"]:
                    fail("save %d: the next save left %s" % (trial, names))
            elif names not in ([], ["q.txt"]):
                fail("save %d (%s after %.4f s): left %s" % (trial, how.name, moment, names))
            for name in names:
                if name != "q.txt":
                    os.unlink(os.path.join(folder, name))
            if os.path.exists(target):
                os.unlink(target)
        print("save: %d kills, %d left a hidden file that the next save removed" % (SAVES, hidden_left[0]))
    finally:
        shutil.rmtree(folder)


def check_generate_trials(rng):
    folder = tempfile.mkdtemp(prefix="kill-generate-")
    args = ["--generate", "40", "--size", "4x5", "--kind", "surplus", "--seed", "99", "--out", "set"]
    try:
        started = time.monotonic()
        subprocess.run([PROGRAM] + args[:-1] + ["reference"], cwd=folder, env=ENV, check=True,
                       stdout=subprocess.DEVNULL)
        took = time.monotonic() - started
        reference = {name: open(os.path.join(folder, "reference", name)).read()
                     for name in os.listdir(os.path.join(folder, "reference"))}
        hidden_left = 0
        for trial in range(GENERATES):
            child = subprocess.Popen([PROGRAM] + args, cwd=folder, env=ENV, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            moment = rng.uniform(0, took * 1.3)
            try:
                child.wait(timeout=moment)
            except subprocess.TimeoutExpired:
                pass
            how = rng.choice([signal.SIGKILL, signal.SIGKILL, signal.SIGTERM, signal.SIGINT])
            if child.poll() is None:
                child.send_signal(how)
            child.wait()
            out = os.path.join(folder, "set")
            if os.path.exists(out):
                got = {name: open(os.path.join(out, name)).read() for name in os.listdir(out)}
                if got != reference:
                    fail("generate %d (%s after %.4f s): a set of %d files that is not the whole set"
                         % (trial, how.name, moment, len(got)))
            names = sorted(set(os.listdir(folder)) - {"reference", "set"})
            if any(not name.startswith(".set.transport-") for name in names) or (names and how != signal.SIGKILL):
                fail("generate %d (%s after %.4f s): left %s" % (trial, how.name, moment, names))
            hidden_left += bool(names)
            # The same command again: it writes the set when none is there, or finds it whole.
            rerun = subprocess.run([PROGRAM] + args, cwd=folder, env=ENV, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
            if rerun.returncode not in (0, 2) or (rerun.returncode == 2 and "уже есть" not in rerun.stderr.decode()):
                fail("generate %d: the re-run ended with %d: %s" % (trial, rerun.returncode, rerun.stderr.decode()))
            got = {name: open(os.path.join(out, name)).read() for name in os.listdir(out)}
            if got != reference:
                fail("generate %d: after the re-run the set is not whole" % trial)
            names = sorted(set(os.listdir(folder)) - {"reference", "set"})
            if names:
                fail("generate %d: the re-run left %s" % (trial, names))
            shutil.rmtree(out)
        print("generate: %d kills, %d left a hidden folder that the re-run removed" % (GENERATES, hidden_left))
    finally:
        shutil.rmtree(folder)


def main():
    seed = int(os.environ.get("KILL_LOOP_SEED", str(int(time.time()))))
    print("seed", seed)
    rng = random.Random(seed)
    check_save_trials(rng)
    check_generate_trials(rng)
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        sys.exit(1)
    print("ok: %d kills of --save, %d of --generate" % (SAVES, GENERATES))


main()
