#!/usr/bin/env python3
"""How long a running hxtr720's event loop is blocked while a command sent to it runs (by hand).

Pings the single-instance channel with a plain start's request (answered by the event loop at
once) every 2 ms while another connection's command is carried out; the longest ping is the
longest time the event loop did not answer. Start the program first (for example
`build-release/hxtr720 -platform offscreen --virtual-keyboard --data-dir=/tmp/d`), then:

    scripts/window-stall.py [RUNS] [COMMAND...]     # default: 9 runs of --show
"""
import os, socket, struct, sys, threading, time, statistics

SOCK = os.path.join(os.environ["XDG_RUNTIME_DIR"], "hxtr720-57D1171D-1a34-0804-8A3A-65ABA2150010")

def request(args):
    out = struct.pack(">II", 0x48585231, len(args))
    for a in args:
        b = a.encode("utf-16-be")
        out += struct.pack(">I", len(b)) + b
    return out

def text(buf, at):
    (n,) = struct.unpack_from(">I", buf, at)
    at += 4
    if n == 0xFFFFFFFF:
        return "", at
    if len(buf) < at + n:
        raise IndexError
    return buf[at:at + n].decode("utf-16-be"), at + n

def ask(args):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(SOCK)
    s.sendall(request(args))
    buf = b""
    while True:
        chunk = s.recv(65536)
        if chunk:
            buf += chunk
        try:
            (code,) = struct.unpack_from(">I", buf, 0)
            err, at = text(buf, 4)
            out, at = text(buf, at)
            s.close()
            return code, err, out
        except (struct.error, IndexError):
            if not chunk:
                raise RuntimeError("connection closed: %r" % buf)

def run(command):
    done = threading.Event()
    result = {}
    def talk():
        t0 = time.monotonic()
        result["reply"] = ask(["hxtr720"] + command)
        result["took"] = time.monotonic() - t0
        done.set()
    worst = 0.0
    t = threading.Thread(target=talk)
    t.start()
    while not done.is_set():
        t0 = time.monotonic()
        ask(["hxtr720"])
        worst = max(worst, time.monotonic() - t0)
        time.sleep(0.002)
    t.join()
    return worst, result["took"], result["reply"]

def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 9
    command = sys.argv[2:] or ["--show"]
    idle = []
    for _ in range(50):
        t0 = time.monotonic(); ask(["hxtr720"]); idle.append(time.monotonic() - t0)
    worsts, tooks = [], []
    for _ in range(runs):
        worst, took, reply = run(command)
        assert reply[0] == 0, reply
        worsts.append(worst); tooks.append(took)
        time.sleep(0.1)
    ms = lambda v: "%.1f ms" % (v * 1000)
    print("idle ping: median %s, max %s" % (ms(statistics.median(idle)), ms(max(idle))))
    print("%s: took median %s; longest ping during it: median %s, max %s (%d runs)" % (
        " ".join(command), ms(statistics.median(tooks)), ms(statistics.median(worsts)), ms(max(worsts)), runs))

main()
