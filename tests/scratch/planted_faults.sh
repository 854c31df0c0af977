#!/usr/bin/env bash
# Faults that must not build, each planted in turn in a scratch copy of the tree: the build
# has to stop on it and say where. planted_faults.sh SOURCE_ROOT
set -euo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$scratch" -xf -
cmake -S "$scratch" -B "$scratch/build" -DZEPPIK_BENCH=OFF >/dev/null

failed=0
# plant WHAT FILE LINE TARGET EXPECTED: appends LINE to FILE, builds TARGET, and wants the
# build to fail saying EXPECTED; then takes the line out again.
plant() {
  local what=$1 file=$2 line=$3 target=$4 expected=$5
  cp "$scratch/$file" "$scratch/$file.kept"
  printf '%s\n' "$line" >>"$scratch/$file"
  local said
  if said=$(cmake --build "$scratch/build" --target "$target" 2>&1); then
    echo "FAILED: $what built" >&2
    failed=1
  elif ! grep -qF -- "$expected" <<<"$said"; then
    echo "FAILED: $what did not build, but the build did not say '$expected':" >&2
    echo "$said" | tail -20 >&2
    failed=1
  else
    echo "ok: $what"
  fi
  mv "$scratch/$file.kept" "$scratch/$file"
}

lines() { wc -l <"$scratch/$1" | tr -d ' '; }

plant "an include that climbs from the base into the match flow" base/title_word.cpp \
  '#include "../flow/level_init.h"' zeppik_base_fence \
  "$scratch/base/title_word.cpp:$(($(lines base/title_word.cpp) + 1)): #include \"../flow/level_init.h\" climbs"
plant "the runtime's core reaching for its SDL platform" runtime/color.cpp \
  '#include "sdl/letterbox.h"' zeppik_runtime_fence \
  "$scratch/runtime/color.cpp:$(($(lines runtime/color.cpp) + 1)): #include \"sdl/letterbox.h\" is not in the folders zeppik_runtime sees"
plant "a test that climbs by a relative path" tests/support/match.h \
  '#include "../../base/game.h"' zeppik_tests_fence \
  "$scratch/tests/support/match.h:$(($(lines tests/support/match.h) + 1)): #include \"../../base/game.h\" climbs"

# With nothing planted, every fence holds.
for target in zeppik_base_fence zeppik_runtime_fence; do
  cmake --build "$scratch/build" --target "$target" >/dev/null 2>&1 || { echo "FAILED: $target fails unplanted" >&2; failed=1; }
done
exit $failed
