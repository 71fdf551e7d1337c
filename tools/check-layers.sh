#!/bin/sh
# Checks that includes point down the layers only: each folder may include
# its own headers and those of the folders listed after it here. The build
# enforces the same through per-target include folders; this check also
# catches an include that a future target might make visible by accident.
set -eu
cd "$(dirname "$0")/.."
status=0
check() {
    folder=$1
    shift
    allowed=" $folder $* "
    [ -d "$folder" ] || return 0
    for file in $(git ls-files "$folder/*.cpp" "$folder/*.h"); do
        grep -n '^#include "' "$file" | while IFS= read -r line; do
            target=$(printf '%s\n' "$line" | sed -n 's/^[0-9]*:#include "\([^/"]*\)\/.*/\1/p')
            if [ -z "$target" ]; then
                echo "$file:${line%%:*}: include without its folder: ${line#*:}"
                echo x
            elif ! printf '%s' "$allowed" | grep -q " $target "; then
                echo "$file:${line%%:*}: $folder must not include $target/: ${line#*:}"
                echo x
            fi
        done
    done | grep -v '^x$' && status=1
    return 0
}
check console
check model
check p368
check noise
check numbers
check plot numbers
check files console numbers
check screens console model p368
check help screens console model
check planning model numbers
check path planning model p368 numbers
check report path planning model p368 noise plot numbers
check run help screens console model report path planning p368 noise files numbers
# The engine is the surface other programs call: it hands back what it
# found and writes nothing, not even a warning.
if git grep -nE '#include <(cstdio|stdio\.h|iostream|ostream|fstream)>|\b(std::)?(fprintf|printf|puts|fputs|fwrite|cout|cerr|clog)\b' -- 'path/*.cpp' 'path/*.h'; then
    echo "path/ must not write to a stream"
    status=1
fi
exit $status
