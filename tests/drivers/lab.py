#!/usr/bin/python3
"""The USB adapter lab: the programmer over the kernel's own serial drivers, in a QEMU guest.

The guest boots Debian's kernel with a small busybox initramfs, mounts the host's root read-only over 9p
(a tmpfs overlay on top) and runs this build's programs there. Its FTDI adapter (QEMU's usb-serial on
qemu-xhci) is driven by ftdi_sio, its second UART (isa-serial) by the 8250 driver; each is wired to a
simulated sonde's pseudo-terminal on the host, and a third UART to a simulated loopback plug. QMP pulls
and plugs the adapter at chosen moments; udev is started in the guest for the scenarios that need it.

Usage: lab.py BUILD_DIR [WORD...] (only the scenarios whose names hold one of the words). Prints one line per scenario, "PASS name" or "FAIL name: why"; exits 1 when
one failed, 0 when all passed or when the lab cannot run here (the line says why: "SKIP ...").
QEMU's devices do not pace the line: what is checked is what the drivers do, never timing.
"""

import glob
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

KERNEL_GLOB = "/boot/vmlinuz-*-amd64"
# The modules that reach the host's root, in the order they load (each after what it needs).
INITRAMFS_MODULES = ["virtio_ring", "virtio", "virtio_pci_legacy_dev", "virtio_pci_modern_dev", "virtio_pci",
                     "netfs", "fscache", "9pnet", "9pnet_virtio", "9p", "overlay"]
# Bounds that only keep a broken run from hanging the suite; no scenario's outcome depends on them.
STEP_LIMIT_S = 120
BOOT_LIMIT_S = 180
HERE = os.path.dirname(os.path.abspath(__file__))


def skip(reason):
    print(f"SKIP drivers lab: {reason}")
    sys.exit(0)


class Simulator:
    """A simulated sonde on a pseudo-terminal of the host, its log kept."""

    def __init__(self, sim, *faults):
        args = [sim]
        for fault in faults:
            args += ["--fault", fault]
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=self.log, text=True)
        self.path = self.process.stdout.readline().strip()

    def text(self):
        self.log.seek(0)
        return self.log.read()

    def wait_for(self, needle, times=1, limit=STEP_LIMIT_S):
        end = time.monotonic() + limit
        while self.text().count(needle) < times:
            if time.monotonic() > end:
                raise RuntimeError(f"the simulator never logged {needle!r} {times} times")
            time.sleep(0.02)

    def pause(self):
        """Stops the sonde where it is: what the programmer sends waits in the line, unread."""
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            self.process.wait(30)


class Qmp:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX)
        end = time.monotonic() + BOOT_LIMIT_S
        while True:
            try:
                self.sock.connect(path)
                break
            except OSError:
                if time.monotonic() > end:
                    raise
                time.sleep(0.05)
        self.file = self.sock.makefile("rw")
        self.events = []
        self.file.readline()
        self.command("qmp_capabilities")

    def command(self, name, **arguments):
        self.file.write(json.dumps({"execute": name, "arguments": arguments}) + "\n")
        self.file.flush()
        while True:
            message = json.loads(self.file.readline())
            if "event" in message:
                self.events.append(message["event"])
                continue
            if "error" in message:
                raise RuntimeError(f"{name}: {message['error']}")
            return message.get("return")

    def wait_event(self, event):
        while event not in self.events:
            message = json.loads(self.file.readline())
            if "event" in message:
                self.events.append(message["event"])
        self.events.remove(event)


class Lab:
    def __init__(self, build):
        self.build = os.path.abspath(build)
        self.cli = os.path.join(self.build, "cli", "nimbrel-k5")
        self.sim = os.path.join(self.build, "sim", "nimbrel-k5-sim")
        self.folder = os.path.join(self.build, "drivers")
        self.steps = 0
        self.console_at = 0
        self.sims = []
        self.qemu = None
        self.usb_chardev = 0

    # ---- set-up -------------------------------------------------------------------------------

    def make_initramfs(self):
        kernels = sorted(glob.glob(KERNEL_GLOB))
        if not kernels:
            skip("no kernel (linux-image-amd64) in /boot")
        if not shutil.which("qemu-system-x86_64"):
            skip("qemu-system-x86_64 (qemu-system-x86) is not installed")
        if not os.path.exists("/bin/busybox"):
            skip("busybox-static is not installed")
        self.kernel = kernels[-1]
        release = os.path.basename(self.kernel)[len("vmlinuz-"):]
        root = os.path.join(self.folder, "initramfs")
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(os.path.join(root, "bin"))
        os.makedirs(os.path.join(root, "modules"))
        shutil.copy("/bin/busybox", os.path.join(root, "bin", "busybox"))
        shutil.copy(os.path.join(HERE, "init"), os.path.join(root, "init"))
        os.chmod(os.path.join(root, "init"), 0o755)
        for module in INITRAMFS_MODULES:
            found = subprocess.run(["modinfo", "-k", release, "-F", "filename", module], capture_output=True,
                                   text=True).stdout.strip()
            if not found:
                skip(f"the kernel {release} has no module {module}")
            target = os.path.join(root, "modules", module + ".ko")
            if found.endswith(".xz"):
                with open(target, "wb") as out:
                    subprocess.run(["xz", "-dc", found], stdout=out, check=True)
            else:
                shutil.copy(found, target)
        with open(os.path.join(root, "modules.order"), "w") as order:
            order.write("\n".join(INITRAMFS_MODULES) + "\n")
        self.initramfs = os.path.join(self.folder, "initramfs.cpio.gz")
        subprocess.run(f"find . | cpio -o -H newc --quiet | gzip -1 > '{self.initramfs}'", shell=True,
                       cwd=root, check=True)

    def boot(self):
        self.lab = os.path.join(self.folder, "steps")
        shutil.rmtree(self.lab, ignore_errors=True)
        os.makedirs(self.lab)
        self.console = os.path.join(self.folder, "console.log")
        self.qmp_path = os.path.join(self.folder, "qmp.sock")
        for stale in (self.console, self.qmp_path):
            if os.path.exists(stale):
                os.unlink(stale)
        self.usb_sim = self.start_sim()
        self.uart_sim = self.start_sim()
        self.wire_sim = self.start_sim("loopback")
        args = ["qemu-system-x86_64", "-machine", "q35,accel=tcg", "-m", "1024", "-smp", "1", "-nographic",
                "-no-reboot", "-kernel", self.kernel, "-initrd", self.initramfs,
                "-append", f"console=ttyS0 quiet panic=-1 k5script={HERE}/guest.sh k5lab={self.lab} "
                f"k5keep={':'.join(self.kept_folders())}",
                "-serial", f"file:{self.console}",
                "-virtfs", "local,path=/,mount_tag=host,security_model=none,readonly=on,multidevs=remap",
                "-chardev", f"serial,id=uart,path={self.uart_sim.path}",
                "-device", "isa-serial,chardev=uart,index=1",
                # A third UART (/dev/ttyS2) with a loopback plug in place of the sonde.
                "-chardev", f"serial,id=wire,path={self.wire_sim.path}",
                "-device", "isa-serial,chardev=wire,index=2",
                "-device", "qemu-xhci,id=xhci",
                "-chardev", f"serial,id=usb0,path={self.usb_sim.path}",
                "-device", "usb-serial,chardev=usb0,id=adapter",
                "-qmp", f"unix:{self.qmp_path},server=on,wait=off", "-monitor", "none"]
        self.qemu = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=open(os.path.join(self.folder, "qemu.log"), "w"))
        self.qmp = Qmp(self.qmp_path)
        self.console_wait("K5LAB ready", BOOT_LIMIT_S)

    def kept_folders(self):
        """The project and its build where they lie in a folder the guest mounts afresh (/tmp, /run)."""
        kept = []
        for folder in (os.path.dirname(os.path.dirname(HERE)), self.build):
            hidden = any(folder == top or folder.startswith(top + "/") for top in ("/tmp", "/run"))
            if hidden and not any(folder == k or folder.startswith(k + "/") for k in kept):
                kept.append(folder)
        return kept

    def start_sim(self, *faults):
        sim = Simulator(self.sim, *faults)
        self.sims.append(sim)
        return sim

    def shutdown(self):
        if self.qemu and self.qemu.poll() is None:
            try:
                self.qmp.command("quit")
            except Exception:
                pass
            try:
                self.qemu.wait(30)
            except subprocess.TimeoutExpired:
                self.qemu.kill()
                self.qemu.wait()
        for sim in self.sims:
            sim.stop()

    # ---- the guest ----------------------------------------------------------------------------

    def console_text(self):
        with open(self.console, errors="replace") as f:
            return f.read()

    def console_wait(self, needle, limit=STEP_LIMIT_S):
        end = time.monotonic() + limit
        while True:
            text = self.console_text()
            at = text.find(needle, self.console_at)
            if at >= 0:
                return text
            if self.qemu.poll() is not None or time.monotonic() > end:
                raise RuntimeError(f"the guest never said {needle!r}; its console:\n{text[-3000:]}")
            time.sleep(0.05)

    def start_step(self, script):
        """Hands the guest a shell script; returns its number."""
        self.steps += 1
        path = os.path.join(self.lab, f"step-{self.steps}.sh")
        with open(path + ".new", "w") as f:
            f.write(f"CLI={self.cli}\nexport NIMBREL_K5_HISTORY=/tmp/history.sqlite\n{script}\n")
        os.rename(path + ".new", path)
        return self.steps

    def finish_step(self, number):
        """(exit code, output) of step `number`, once the guest has reported it."""
        marker = f"K5LAB done {number} exit="
        text = self.console_wait(marker)
        self.console_at = text.find(marker)
        code = int(re.search(re.escape(marker) + r"(\d+)", text).group(1))
        prefix = f"K5LAB {number}| "
        output = "\n".join(line[len(prefix):] for line in text.splitlines() if line.startswith(prefix))
        return code, output

    def step(self, script):
        return self.finish_step(self.start_step(script))

    # ---- the adapter --------------------------------------------------------------------------

    def pull(self):
        self.qmp.command("device_del", id="adapter")
        self.qmp.wait_event("DEVICE_DELETED")

    def plug(self, sim):
        """Plugs the adapter in again, wired to `sim`."""
        self.qmp.command("chardev-remove", id=self.usb_chardev_id())
        self.usb_chardev += 1
        self.qmp.command("chardev-add", id=self.usb_chardev_id(),
                         backend={"type": "serial", "data": {"device": sim.path}})
        self.qmp.command("device_add", driver="usb-serial", chardev=self.usb_chardev_id(), id="adapter")

    def usb_chardev_id(self):
        return f"usb{self.usb_chardev}"


# ---- the scenarios ----------------------------------------------------------------------------------
# Each returns None when it held, else what went wrong.

def expect(condition, why):
    if not condition:
        raise AssertionError(why)


def clean_attempt(lab, device):
    code, out = lab.step(f"""
before=$(stty -F {device} -g)
$CLI program --port {device} --callsign TEST --tick-ms 20; echo "program=$?"
after=$(stty -F {device} -g)
[ "$before" = "$after" ] && echo "settings restored"
$CLI history --limit 1
$CLI trace >/tmp/trace; head -n 3 /tmp/trace
""")
    expect("program=0" in out and "K5P:TNNNNNNN" in out, f"the attempt did not succeed:\n{out}")
    expect("settings restored" in out, f"the line settings were not put back:\n{out}")
    expect(re.search(r"\tsuccess\t" + re.escape(device), out), f"no history row of the success:\n{out}")
    expect(f"opened {device} at 1200 baud" in out, f"the trace does not open the real device:\n{out}")


# A step that runs one attempt on the adapter once it is there, and says on the console at once (a step's
# own output shows only when it ends) when the attempt has opened the port, its first line, so that the
# host can pull the adapter while it runs.
ATTEMPT_ON_THE_ADAPTER = """
for i in $(seq 200); do [ -e /dev/ttyUSB0 ] && break; sleep 0.05; done
$CLI program --port /dev/ttyUSB0 --callsign TEST --tick-ms 20 >/tmp/attempt 2>&1 &
attempt=$!
for i in $(seq 400); do grep -q "Sending configuration" /tmp/attempt && break; sleep 0.05; done
echo "K5LAB mark opened" >/dev/console
wait $attempt; echo "program=$?"
cat /tmp/attempt
$CLI history --limit 1
$CLI trace >/tmp/trace; grep "ended:" /tmp/trace
"""


def replug(lab, sim):
    """Pulls the adapter, waits until the guest has seen it go, and plugs it in again wired to `sim`."""
    lab.pull()
    lab.step("for i in $(seq 200); do [ -e /dev/ttyUSB0 ] || break; sleep 0.05; done")
    lab.plug(sim)


def pulled_while_sending(lab):
    sim = lab.start_sim("silent")
    replug(lab, sim)
    number = lab.start_step(ATTEMPT_ON_THE_ADAPTER)
    lab.console_wait("K5LAB mark opened")
    time.sleep(1)  # into the 3.5 s the 177 characters take at 20 ms; the outcome does not depend on it
    lab.pull()
    code, out = lab.finish_step(number)
    lab.plug(sim)
    expect("program=4" in out, f"a pull while sending did not end in exit 4:\n{out}")
    expect("its adapter was unplugged (Input/output error)" in out,
           f"the message does not say the adapter went, and why:\n{out}")
    expect("USB adapter" in out, f"no advice about the adapter:\n{out}")
    expect("the adapter was unplugged" in out, f"the trace's end does not say the adapter went:\n{out}")


def pulled_during_the_wait(lab, faults, result, exit_code, says, after):
    sim = lab.start_sim(*faults)
    replug(lab, sim)
    number = lab.start_step(ATTEMPT_ON_THE_ADAPTER)
    sim.wait_for(after)
    # Well inside the 5 s wait, and time for an echo to reach the guest; the outcome does not depend on it.
    time.sleep(1)
    lab.pull()
    code, out = lab.finish_step(number)
    lab.plug(sim)
    expect(f"program={exit_code}" in out, f"expected exit {exit_code}:\n{out}")
    expect(says in out, f"expected {says!r}:\n{out}")
    expect(f"\t{result}\t" in out, f"no history row of {result}:\n{out}")
    expect("the adapter was unplugged" in out, f"the trace's end does not say the adapter went:\n{out}")


def late_echo_over_8250(lab):
    """A sonde that answers only once its attempt has given up: the echo reaches a closed port, and the
    next attempt opens while its rest is still arriving, past the open's flush."""
    sim = lab.uart_sim
    answers = sim.text().count("answered with")
    sim.pause()
    try:
        code, out = lab.step('$CLI program --port /dev/ttyS1 --callsign TEST --tick-ms 5; echo "first=$?"')
    finally:
        sim.resume()
    expect("first=5" in out, f"the attempt behind the stopped sonde did not end in no response:\n{out}")
    sim.wait_for("answered with", answers + 1)
    code, out = lab.step("""
$CLI program --port /dev/ttyS1 --callsign TEST --tick-ms 20; echo "program=$?"
$CLI trace >/tmp/trace; echo "late=$(grep -c 'late, from before the open' /tmp/trace)"
grep "ended:" /tmp/trace
""")
    expect("program=0" in out, f"the late echo ended the next attempt:\n{out}")
    late = int(re.search(r"late=(\d+)", out).group(1))
    expect(late > 0, f"the trace shows no late byte: the late echo never reached the attempt:\n{out}")


def loopback_over_8250(lab):
    # The emulated UART under TCG hands the bytes over one at a time, when the host schedules the guest:
    # on a busy host a gap passes the 20 ms tick with nothing wrong in the driver. The lab judges what the
    # driver carries (every byte, unchanged, in order), not the line's timing, so the gaps are judged
    # against a longer tick; a stalled line still fails.
    code, out = lab.step('$CLI check --port /dev/ttyS2 --loopback --tick-ms 200; echo "check=$?"')
    expect("check=0" in out, f"the loopback over 8250 did not pass:\n{out}")


# One look for the cable: the finder started once the adapter is there, and a mark on the console when
# it watches and when it has seen the adapter go, so that the host pulls and plugs it at those moments.
FINDER_CYCLE = """
for i in $(seq 200); do [ -e /dev/ttyUSB0 ] && break; sleep 0.05; done
$CLI ports --find --timeout 60 >/tmp/found 2>/tmp/finder &
finder=$!
for i in $(seq 400); do grep -q "Unplug" /tmp/finder && break; sleep 0.05; done
echo "K5LAB mark watching {tag}" >/dev/console
for i in $(seq 400); do grep -q " went;" /tmp/finder && break; sleep 0.05; done
echo "K5LAB mark went {tag}" >/dev/console
wait $finder; echo "finder=$?"
found=$(cat /tmp/found); echo "found=$found"
echo "leads to $(readlink -f "$found")"
cat /tmp/finder
"""


def find_the_cable(lab, tag, sim, before="", after=""):
    """Runs the finder while the host pulls the adapter and plugs it in again wired to `sim`."""
    number = lab.start_step(before + FINDER_CYCLE.format(tag=tag) + after)
    lab.console_wait(f"K5LAB mark watching {tag}")
    lab.pull()
    lab.console_wait(f"K5LAB mark went {tag}")
    lab.plug(sim)
    return lab.finish_step(number)


# Lists the machine's devices over and over while the finder runs, one count of lines per listing, until
# /tmp/listings-stop appears.
LISTING_LOOP = """
rm -f /tmp/listings /tmp/listings-stop /tmp/listings-done
( while [ ! -e /tmp/listings-stop ]; do
      echo "listed $($CLI ports --all | wc -l)" >>/tmp/listings
  done; touch /tmp/listings-done ) >/dev/null 2>&1 &
"""
LISTINGS = """
touch /tmp/listings-stop
for i in $(seq 400); do [ -e /tmp/listings-done ] && break; sleep 0.05; done
cat /tmp/listings
"""


def start_udev(lab):
    """Starts udev in the guest, once; from then on it makes the by-id names."""
    code, out = lab.step("""
# The guest's scenarios run in a chroot, where udevadm would do nothing.
export SYSTEMD_IGNORE_CHROOT=1
[ -e /run/udev/control ] || /lib/systemd/systemd-udevd --daemon
udevadm trigger --action=add
udevadm settle --timeout=60
ls /dev/serial/by-id/
""")
    expect("usb-" in out, f"udev made no by-id name:\n{out}")


def finder_cycles(lab, udev, cycles=10):
    if udev:
        start_udev(lab)
    lab.step(LISTING_LOOP)
    wrong = []
    for cycle in range(cycles):
        code, out = find_the_cable(lab, f"{'udev' if udev else 'plain'}-{cycle}", lab.usb_sim)
        found = re.search(r"^found=(.*)$", out, re.M).group(1)
        right = ("finder=0" in out and "leads to /dev/ttyUSB0" in out
                 and (found.startswith("/dev/serial/by-id/usb-") and "its stable name is" in out if udev
                      else found == "/dev/ttyUSB0" and "no stable name" in out))
        if not right:
            wrong.append(f"cycle {cycle + 1}:\n{out}")
    code, out = lab.step(LISTINGS)
    counts = [int(n) for n in re.findall(r"^listed (\d+)$", out, re.M)]
    expect(not wrong, "the finder named the wrong port:\n" + "\n".join(wrong))
    expect(len(counts) >= cycles, f"the listings did not run beside the finder: {len(counts)}")
    expect(min(counts) > 0, f"ports --all listed nothing {counts.count(0)} of {len(counts)} times")


def replugged_under_a_new_name(lab):
    """The adapter pulled while a process holds its node comes back as /dev/ttyUSB1 (udev running)."""
    start_udev(lab)
    sim = lab.start_sim()
    hold = """
python3 -c 'import os, time; os.open("/dev/ttyUSB0", os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK); time.sleep(600)' &
holder=$!
for i in $(seq 200); do ls -l /proc/$holder/fd 2>/dev/null | grep -q ttyUSB0 && break; sleep 0.05; done
"""
    after = """
for i in $(seq 200); do [ -e /dev/ttyUSB1 ] && break; sleep 0.05; done
$CLI program --port /dev/ttyUSB0 --callsign TEST --tick-ms 20; echo "program=$?"
$CLI check --port /dev/ttyUSB0; echo "check=$?"
$CLI program --port "$found" --callsign TEST --tick-ms 20 >/dev/null; echo "by-id=$?"
kill $holder
"""
    code, out = find_the_cable(lab, "new-name", sim, hold, after)
    expect("finder=0" in out and re.search(r"^found=/dev/serial/by-id/usb-", out, re.M),
           f"the finder did not give the by-id name:\n{out}")
    expect("leads to /dev/ttyUSB1" in out, f"the adapter did not come back under a new name:\n{out}")
    program = out[out.find("leads to"):out.find("program=")]
    check = out[out.find("program="):out.find("check=")]
    expect("program=3" in out and "/dev/ttyUSB1" in program,
           f"program on the old name did not get exit 3 listing the new device:\n{out}")
    expect("check=11" in out and "/dev/ttyUSB1" in check, f"check on the old name did not get exit 11 naming it:\n{out}")
    expect("by-id=0" in out, f"program on the by-id name did not succeed:\n{out}")


def loopback_over_ftdi(lab):
    sim = lab.start_sim("loopback")
    replug(lab, sim)
    code, out = lab.step("""
for i in $(seq 200); do [ -e /dev/ttyUSB0 ] && break; sleep 0.05; done
$CLI check --port /dev/ttyUSB0 --loopback; echo "check=$?"
""")
    expect("check=0" in out, f"the loopback over ftdi_sio did not pass:\n{out}")


def two_programmers(lab):
    code, out = lab.step("""
$CLI program --port /dev/ttyS1 --callsign TEST --tick-ms 20 >/tmp/first 2>&1 &
first=$!
for i in $(seq 100); do grep -q "Sending" /tmp/first && break; sleep 0.05; done
$CLI program --port /dev/ttyS1 --callsign TEST --tick-ms 20; echo "second=$?"
wait $first; echo "first=$?"
""")
    expect("first=0" in out, f"the first programmer did not win:\n{out}")
    expect("second=3" in out, f"the second programmer did not get exit 3:\n{out}")


def main():
    if len(sys.argv) < 2:
        print("usage: lab.py BUILD_DIR [WORD...]", file=sys.stderr)
        sys.exit(64)
    # A stop from outside still ends the guest and the simulators.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    lab = Lab(sys.argv[1])
    lab.make_initramfs()
    started = time.monotonic()
    failed = 0
    scenarios = [
        ("clean attempt over ftdi_sio", lambda: clean_attempt(lab, "/dev/ttyUSB0")),
        ("clean attempt over 8250", lambda: clean_attempt(lab, "/dev/ttyS1")),
        ("pulled while sending", lambda: pulled_while_sending(lab)),
        ("pulled during the wait, silent sonde",
         lambda: pulled_during_the_wait(lab, ["silent"], "no response", 5, "was unplugged while waiting",
                                        "received setup string 1")),
        ("pulled during the wait, answering sonde",
         lambda: pulled_during_the_wait(lab, [], "success", 0, "K5P:TNNNNNNN", "answered with")),
        ("two programmers on one port", lambda: two_programmers(lab)),
        ("check --loopback over ftdi_sio", lambda: loopback_over_ftdi(lab)),
        ("check --loopback over 8250", lambda: loopback_over_8250(lab)),
        ("a late echo arriving at the open over 8250", lambda: late_echo_over_8250(lab)),
        ("ten finder cycles without udev beside ports --all", lambda: finder_cycles(lab, udev=False)),
        # From here on udev runs in the guest.
        ("ten finder cycles with udev beside ports --all", lambda: finder_cycles(lab, udev=True)),
        # Last: the adapter stays /dev/ttyUSB1.
        ("replugged under a new name while the old node is held", lambda: replugged_under_a_new_name(lab)),
    ]
    chosen = sys.argv[2:]
    if chosen:
        scenarios = [(name, run) for name, run in scenarios if any(word in name for word in chosen)]
    try:
        lab.boot()
        for name, scenario in scenarios:
            try:
                scenario()
                print(f"PASS {name}", flush=True)
            except (AssertionError, RuntimeError, OSError) as failure:
                failed += 1
                print(f"FAIL {name}: {failure}", flush=True)
    finally:
        lab.shutdown()
    print(f"drivers lab: {len(scenarios) - failed} of {len(scenarios)} scenarios held "
          f"in {time.monotonic() - started:.0f} s")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
