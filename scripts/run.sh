#!/usr/bin/env bash
# Builds optimised and runs the tool. With no serial device present it starts
# our device emulator on a pseudo-terminal and lists it among the ports.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEDVAR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
shopt -s nullglob
devices=(/dev/ttyUSB* /dev/ttyACM* /dev/rfcomm*)
if [ ${#devices[@]} -eq 0 ] && [ -x "$build/emulator/ledvar-emulator" ]; then
  root=$(mktemp -d)
  fifo="$root/.port"
  "$build/emulator/ledvar-emulator" --link "$root/ttyUSB0" "$@" > "$fifo" &
  emu=$!
  trap 'kill $emu 2>/dev/null; rm -rf "$root"' EXIT
  for _ in $(seq 50); do [ -e "$root/ttyUSB0" ] && break; sleep 0.1; done
  echo "No serial device found: the emulator serves $(cat "$fifo" | head -n1) as ttyUSB0"
  LEDVAR_DEV_ROOT="$root" "$build/app/ledvar"
else
  "$build/app/ledvar"
fi
