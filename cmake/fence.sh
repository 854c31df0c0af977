#!/usr/bin/env bash
# The fence between the layers, run by the build for one target: every quoted include in the
# target's own files names its file from a layer's folder, with no "..", and is found in the
# folders the target sees (its own and those of the layers it links). A compiler looks a
# quoted include up beside the including file first, so without this an include that climbs
# a layer by a relative path would build.
#
# fence.sh TARGET DIRS FILES STAMP: DIRS and FILES name files that list, a line each, the
# folders the target sees and its own files; STAMP is touched when all is well.
set -euo pipefail
target=$1 stamp=$4
mapfile -t dirs <"$2"
mapfile -t files <"$3"

faults=0
for file in "${files[@]}"; do
  while IFS= read -r hit; do
    number=${hit%%:*}
    named=$(sed -E 's/^[^"]*"([^"]*)".*/\1/' <<<"${hit#*:}")
    where="$file:$number: #include \"$named\""
    if [[ $named == /* || /$named/ == */../* || /$named/ == */./* ]]; then
      echo "$where climbs by a relative path: name the file from its layer's folder" >&2
      faults=$((faults + 1))
      continue
    fi
    found=
    for dir in "${dirs[@]}"; do
      [[ -e $dir/$named ]] && { found=1; break; }
    done
    if [[ -z $found ]]; then
      echo "$where is not in the folders $target sees: its own and those of the layers it links" >&2
      faults=$((faults + 1))
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done
[[ $faults -eq 0 ]] || exit 1
touch "$stamp"
