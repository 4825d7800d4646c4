#!/usr/bin/env python3
"""A soak of the serial line: many uploads and downloads against stb-sim with line faults.

    bench/line_soak.py [--cycles N] [--seed S] [--upload-share P] [--build DIR] [--work DIR]

Each cycle is one transfer, an upload (the receiver's memory to a file) or a download (a file to
the receiver), picked at random with the given share of uploads, against a new stb-sim with
one fault of the line switched on at random, or none: noise before the announcement, garbage in
the middle, bytes the line loses, a hang-up, or a slow answer (a silence of 0.5 to 4.5 s). The
byte a fault comes after is random too.

Every cycle must either end byte-identical (the uploaded file equals the receiver's memory, the
file the receiver saved equals the one sent) or fail with a message on stderr and leave no file:
no upload file, no temporary beside it, nothing saved by the receiver, the sent file unchanged.
Anything else is counted as a fault and printed. The largest resident set of each bv3 and
stb-sim process is kept, to show whether memory grows with the cycles (or with the retries a
fault causes). Not a test: a run of 500 cycles takes about an hour and a half, most of it the
uploads (401,408 bytes, each answered by the PC).
"""
import argparse
import os
import random
import select
import signal
import statistics
import subprocess
import sys
import time

UPLOAD_BYTES = 401408
TRANSFER_TIMEOUT_S = 8  # bv3's --timeout: longer than the slowest answer the soak makes


def start_simulator(sim, arguments):
    """Starts stb-sim; returns the process and the pseudo-terminal it printed."""
    process = subprocess.Popen([sim, "--wait", "30"] + arguments, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    ready, _, _ = select.select([process.stdout], [], [], 30)
    if not ready:
        process.kill()
        process.wait()
        sys.exit("stb-sim printed no line within 30 s")
    return process, process.stdout.readline().strip()


def high_water_kib(pid):
    """The largest resident set of the program a process runs now (VmHWM), in KiB, or 0.

    Taken from /proc while it runs: the rusage of a child started from this (larger) Python
    process keeps the high-water mark it had before exec."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def wait_bounded(process, seconds, watched=None):
    """Waits for a process of ours, killing it past the bound; its exit code and max RSS (KiB).

    watched, a dict of pid to high-water mark, gets the marks of other processes meanwhile."""
    deadline = time.monotonic() + seconds
    highest = 0
    while True:
        highest = max(highest, high_water_kib(process.pid))
        for other in watched or {}:
            watched[other] = max(watched[other], high_water_kib(other))
        pid, status, _ = os.wait4(process.pid, os.WNOHANG)
        if pid != 0:
            process.returncode = os.waitstatus_to_exitcode(status)
            return process.returncode, highest
        if time.monotonic() > deadline:
            process.send_signal(signal.SIGKILL)
            _, status, _ = os.wait4(process.pid, 0)
            process.returncode = os.waitstatus_to_exitcode(status)
            return None, highest
        time.sleep(0.01)


def pick_fault(rng, kind, sent_bytes):
    """stb-sim options for one fault of the line (or none), and its name."""
    at = str(rng.randint(1, sent_bytes))
    choice = rng.choice(["none", "noise", "garbage", "drop", "hang-up", "slow"])
    if choice == "none":
        return [], choice
    if choice == "noise":
        return ["--noise", str(rng.randint(1, 200))] + (["--stx-twice"] if rng.random() < 0.5 else []), choice
    if choice == "garbage":
        return ["--garbage-after", at, "--garbage-count", str(rng.randint(1, 64))], choice
    if choice == "drop":
        return ["--drop-after", at, "--drop-count", str(rng.randint(1, 8))], choice
    if choice == "hang-up":
        return ["--hang-up-after", at], choice
    return ["--silence-after", at, "--silence-ms", str(rng.randint(500, 4500))], choice


def leftovers(folder, allowed):
    return sorted(name for name in os.listdir(folder) if name not in allowed)


def run_cycle(options, rng, work, kind, expected_memory, sent_file):
    """One transfer; returns (outcome, fault, seconds, bv3 RSS, stb-sim RSS, detail)."""
    target = os.path.join(work, "upload.raw")
    saved = os.path.join(work, "received.bin")
    for stale in (target, saved):
        if os.path.exists(stale):
            os.remove(stale)
    sent = open(sent_file, "rb").read()
    if kind == "upload":
        fault, name = pick_fault(rng, kind, UPLOAD_BYTES + 100 * 97)
        sim_args = fault
        bv3_args = ["upload", target]
    else:
        request = rng.choice([128, 1000, 4096])
        # The announcement, the answers to the mode frame, a request frame per range, the end.
        fault, name = pick_fault(rng, kind, 7 + 7 + 12 * (-(-len(sent) // request)) + 8)
        sim_args = fault + ["--download-size", str(len(sent)), "--request-size", str(request), "--save", saved]
        bv3_args = ["download", sent_file]
    started = time.monotonic()
    sim, port = start_simulator(options.sim, sim_args)
    pc = subprocess.Popen([options.bv3] + bv3_args + ["--port", port, "--quiet", "--timeout", str(TRANSFER_TIMEOUT_S)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    sim_marks = {sim.pid: 0}
    pc_status, pc_rss = wait_bounded(pc, 600, sim_marks)
    message = pc.stderr.read().strip()
    sim_status, sim_rss = wait_bounded(sim, 30)
    sim_rss = max(sim_rss, sim_marks[sim.pid])
    sim.stdout.close()
    sim.stderr.close()
    pc.stderr.close()
    seconds = time.monotonic() - started

    extra = leftovers(work, {os.path.basename(sent_file), "upload.raw", "received.bin"})
    if pc_status is None:
        return "fault", name, seconds, pc_rss, sim_rss, "bv3 did not end within 600 s"
    if extra:
        return "fault", name, seconds, pc_rss, sim_rss, f"left behind: {extra}"
    if open(sent_file, "rb").read() != sent:
        return "fault", name, seconds, pc_rss, sim_rss, "the sent file changed"
    if pc_status == 0:
        if kind == "upload":
            got = open(target, "rb").read() if os.path.exists(target) else None
            if got is None or (expected_memory is not None and got != expected_memory) or len(got) != UPLOAD_BYTES:
                return "fault", name, seconds, pc_rss, sim_rss, "upload reported success with other bytes"
            return "identical", name, seconds, pc_rss, sim_rss, ""
        got = open(saved, "rb").read() if os.path.exists(saved) else None
        if got != sent:
            return "fault", name, seconds, pc_rss, sim_rss, "download reported success, the receiver has other bytes"
        return "identical", name, seconds, pc_rss, sim_rss, ""
    if not message:
        return "fault", name, seconds, pc_rss, sim_rss, f"exit {pc_status} without a message"
    if kind == "upload" and os.path.exists(target):
        return "fault", name, seconds, pc_rss, sim_rss, "a failed upload left its file"
    if kind == "download" and os.path.exists(saved) and open(saved, "rb").read() != sent:
        return "fault", name, seconds, pc_rss, sim_rss, "the receiver saved a partial file"
    return "failed", name, seconds, pc_rss, sim_rss, message.splitlines()[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cycles", type=int, default=500)
    parser.add_argument("--seed", type=int, default=41)
    parser.add_argument("--upload-share", type=float, default=0.5)
    parser.add_argument("--build", default="build")
    parser.add_argument("--work", default=None, help="an empty folder (default: a new one in /tmp)")
    options = parser.parse_args()
    options.bv3 = os.path.join(options.build, "bin", "bv3")
    options.sim = os.path.join(options.build, "bin", "stb-sim")
    work = options.work or subprocess.run(["mktemp", "-d", "/tmp/line-soak.XXXXXX"], capture_output=True, text=True,
                                          check=True).stdout.strip()
    os.makedirs(work, exist_ok=True)
    rng = random.Random(options.seed)
    sent_file = os.path.join(work, "image.bin")
    with open(sent_file, "wb") as out:
        out.write(bytes(rng.getrandbits(8) for _ in range(65536)))

    expected_memory = None
    results = []
    began = time.monotonic()
    for cycle in range(1, options.cycles + 1):
        kind = "upload" if rng.random() < options.upload_share else "download"
        outcome = run_cycle(options, rng, work, kind, expected_memory, sent_file)
        if kind == "upload" and outcome[0] == "identical" and expected_memory is None:
            # The simulator's memory is the same in every run: the first good upload pins it.
            expected_memory = open(os.path.join(work, "upload.raw"), "rb").read()
        results.append((kind,) + outcome)
        status, fault, seconds, pc_rss, sim_rss, detail = outcome
        print(f"{cycle:4} {kind:8} {fault:8} {status:9} {seconds:6.1f} s  bv3 {pc_rss:6} KiB  stb-sim {sim_rss:6} KiB"
              f"  {detail}", flush=True)

    print()
    print(f"{len(results)} cycles in {time.monotonic() - began:.0f} s (seed {options.seed})")
    for kind in ("upload", "download"):
        of_kind = [r for r in results if r[0] == kind]
        counts = {s: sum(1 for r in of_kind if r[1] == s) for s in ("identical", "failed", "fault")}
        print(f"{kind:8}: {len(of_kind)} cycles, {counts['identical']} byte-identical, "
              f"{counts['failed']} failed with a message, {counts['fault']} faults")
        for fault in ("none", "noise", "garbage", "drop", "hang-up", "slow"):
            rows = [r for r in of_kind if r[2] == fault]
            if rows:
                done = sum(1 for r in rows if r[1] == "identical")
                print(f"    {fault:8} {len(rows):4} cycles, {done:4} identical, median {statistics.median(r[3] for r in rows):5.1f} s")
        if len(of_kind) >= 4:
            quarter = max(1, len(of_kind) // 4)
            for label, index in (("bv3", 4), ("stb-sim", 5)):
                first = statistics.median(r[index] for r in of_kind[:quarter])
                last = statistics.median(r[index] for r in of_kind[-quarter:])
                print(f"    {label} max RSS: median of the first {quarter} {first} KiB, of the last {quarter} {last} KiB,"
                      f" highest {max(r[index] for r in of_kind)} KiB")
    faults = [r for r in results if r[1] == "fault"]
    for r in faults:
        print(f"FAULT {r[0]} {r[2]}: {r[6]}")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
