#!/usr/bin/env bash
# Faults that must not build, each planted in turn in a scratch copy of the tree: the build
# has to stop on it and say where. planted_faults.sh SOURCE_ROOT
set -euo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$scratch" -xf -
# Makefiles, whose object files are targets of their own: a plant in a table builds only the
# files that must refuse it.
cmake -S "$scratch" -B "$scratch/build" -G "Unix Makefiles" -DZEPPIK_BENCH=OFF >/dev/null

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

# short WHAT FILE SED OBJECTS TABLE...: edits FILE with the sed script SED so that a table falls
# short of a row (a member added to a count and nothing else), builds the object files OBJECTS
# (such as "flow/levels.o flow/moon.o") and wants the build to stop on each TABLE, given as
# "FILE|MESSAGE": the static_assert in that file saying that message; then puts FILE back.
short() {
  local what=$1 file=$2 script=$3 objects=$4
  shift 4
  cp "$scratch/$file" "$scratch/$file.kept"
  sed -i -e "$script" "$scratch/$file"
  if cmp -s "$scratch/$file" "$scratch/$file.kept"; then
    echo "FAILED: $what: the plant did not change $file" >&2
    failed=1
  else
    local said
    # shellcheck disable=SC2086  # the objects are one word each
    if said=$(make -C "$scratch/build" -k -j 4 $objects 2>&1); then
      echo "FAILED: $what built" >&2
      failed=1
    else
      local table where message missed=0
      for table in "$@"; do
        where=${table%%|*} message=${table#*|}
        if ! grep -F -- "$where:" <<<"$said" | grep -qF -- "error: static assertion failed: $message"; then
          echo "FAILED: $what did not build, but the build did not stop in $where saying '$message':" >&2
          missed=1
        fi
      done
      if [ $missed -eq 1 ]; then
        grep -F "error:" <<<"$said" | head -20 >&2
        failed=1
      else
        echo "ok: $what"
      fi
    fi
  fi
  mv "$scratch/$file.kept" "$scratch/$file"
}

plant "an include that climbs from the base into the match flow" base/title_word.cpp \
  '#include "../flow/level_init.h"' zeppik_base_fence \
  "$scratch/base/title_word.cpp:$(($(lines base/title_word.cpp) + 1)): #include \"../flow/level_init.h\" climbs"
plant "the runtime's core reaching for its SDL platform" runtime/color.cpp \
  '#include "sdl/letterbox.h"' zeppik_runtime_fence \
  "$scratch/runtime/color.cpp:$(($(lines runtime/color.cpp) + 1)): #include \"sdl/letterbox.h\" is not in the folders zeppik_runtime sees"
plant "a test that climbs by a relative path" tests/support/match.h \
  '#include "../../base/game.h"' zeppik_tests_fence \
  "$scratch/tests/support/match.h:$(($(lines tests/support/match.h) + 1)): #include \"../../base/game.h\" climbs"

short "a power-up kind named in the enum alone" base/powerup_kinds.h \
  's/Invincibility, End }/Invincibility, Extra, End }/' base/kind_table.o \
  "base/powerup_kinds.h|kPowerUpStems needs one stem for each PowerUpKind"
short "a power-up kind named with its stem, without its row or places in the orders" base/powerup_kinds.h \
  's/Invincibility, End }/Invincibility, Extra, End }/; s/{PowerUpKind::Invincibility, "Invincibility"},/&{PowerUpKind::Extra, "Extra"},/' \
  "battle/combat/powerup_rows.o base/kind_table.o battle/combat/laser_contacts.o" \
  "battle/combat/powerup_rows.cpp|the power-up table kRows needs one row for each PowerUpKind" \
  "base/kind_table.cpp|the reset's order of captions kCaptionsRemoved needs each PowerUpKind once" \
  "base/kind_table.cpp|the reset's order of pickups kPickupsRemoved needs each PowerUpKind once" \
  "battle/combat/laser_contacts.cpp|the meteor's drop order kMeteorDrops needs each PowerUpKind once"
short "a level more than the levels' tables hold" base/game_state.h 's/kLevels = 21;/kLevels = 22;/' \
  "flow/levels.o flow/background_meteor.o flow/planet.o flow/moon.o battle/combat/meteor_tables.o battle/fleet/computer_rule.o" \
  "flow/levels.cpp|the level table kRows needs one row for each of the kLevels levels" \
  "flow/background_meteor.cpp|the background meteors' table kRows needs one row for each of the kLevels levels" \
  "flow/planet.cpp|the planet's table kScales needs a scale for each of the kLevels levels" \
  "flow/moon.cpp|the moon's table kPlaces needs a place for each of the kLevels levels" \
  "battle/combat/meteor_tables.cpp|the large meteors' table kRows needs one row for each of the kLevels levels" \
  "battle/fleet/computer_rule.cpp|the computer's movement rules kRules need a rule for each of the kLevels levels"
short "a sound named in Snd alone" base/sounds.h 's/Vornic, End/Vornic, Extra, End/' base/assets_named.o \
  "base/sounds.h|the sound table kSounds needs one row for each Snd"
short "a pilot more than the pilots' tables hold" base/pilots.h 's/"spr_Octopus"}/"spr_Octopus", "spr_Extra"}/' \
  "battle/damage/burst_colors.o frontend/pilot_button.o frontend/title_screen.o frontend/pilot_draw.o" \
  "battle/damage/burst_colors.cpp|the burst colours kColors need a row for each of the kPilots pilots" \
  "frontend/pilot_button.cpp|the pilot grid kGrid needs a point for each of the kPilots pilots" \
  "frontend/title_screen.cpp|the pilot grid's order kPilotOrder needs each pilot once" \
  "frontend/pilot_draw.cpp|the pilot draw kByDraw needs every pilot but the first once"
short "a family without its row" base/kinds.h 's/BoostEffect, End/BoostEffect, Extra, End/' base/kind_table.o \
  "base/kind_table.cpp|the kind table needs one row for each Family"

# With nothing planted, every fence holds.
for target in zeppik_base_fence zeppik_runtime_fence; do
  cmake --build "$scratch/build" --target "$target" >/dev/null 2>&1 || { echo "FAILED: $target fails unplanted" >&2; failed=1; }
done
exit $failed
