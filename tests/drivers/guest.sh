#!/bin/sh
# The lab guest's scenario runner, on the host's root (read-only, an overlay on top): loads the USB serial
# driver, then runs the steps the host writes into the lab folder one after another, step-1.sh,
# step-2.sh, ..., and reports each one's output and exit code on the console.
lab=$(sed -n 's/.*k5lab=\([^ ]*\).*/\1/p' /proc/cmdline)
export PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp LANG=C.UTF-8 LANGUAGE= LC_ALL=
modprobe xhci_pci
modprobe ftdi_sio
# The adapter's node comes a moment after the driver has loaded.
for i in $(seq 200); do [ -e /dev/ttyUSB0 ] && break; sleep 0.05; done
echo "K5LAB ready"
n=1
while :; do
    while [ ! -e "$lab/step-$n.sh" ]; do sleep 0.1; done
    sh "$lab/step-$n.sh" >"/tmp/out-$n" 2>&1
    code=$?
    sed "s/^/K5LAB $n| /" "/tmp/out-$n"
    echo "K5LAB done $n exit=$code"
    n=$((n + 1))
done
