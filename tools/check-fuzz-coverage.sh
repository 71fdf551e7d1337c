#!/bin/sh
# Checks that every object of the fuzz build carries libFuzzer's coverage
# counters: a library built without them is code the fuzzers cannot see,
# and fuzzing it finds next to nothing however long it runs.
set -eu
build=${1:?usage: check-fuzz-coverage.sh BUILD-FOLDER}
objects=$(find "$build" -path '*/CMakeFiles/*.dir/*' -name '*.o' | sort)
if [ -z "$objects" ]; then
    echo "check-fuzz-coverage: no objects in $build"
    exit 1
fi
status=0
for object in $objects; do
    # An object of data alone (a generated table) has no code to cover
    # beyond the sanitizers' own constructors.
    size -A "$object" | awk '$1 ~ /^\.text/ && $1 !~ /^\.text\.(asan|ubsan|sancov)/ && $2 > 0 \
        { code = 1 } END { exit !code }' || continue
    if ! readelf -S -W "$object" | grep -q '__sancov_cntrs'; then
        echo "$object: no coverage counters; build it with -fsanitize=fuzzer-no-link"
        status=1
    fi
done
[ $status -eq 0 ] && echo "check-fuzz-coverage: $(echo "$objects" | wc -l) objects, each with coverage counters"
exit $status
