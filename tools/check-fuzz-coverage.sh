#!/bin/sh
# Checks that every object of the fuzz build carries libFuzzer's coverage
# counters: a library built without them is code the fuzzers cannot see,
# and fuzzing it finds next to nothing however long it runs. An object that
# holds only data (a compiled-in table) has no code to count and is passed.
set -eu
build=${1:?usage: check-fuzz-coverage.sh BUILD-FOLDER}
objects=$(find "$build" -path '*/CMakeFiles/*.dir/*' -name '*.o' | sort)
if [ -z "$objects" ]; then
    echo "check-fuzz-coverage: no objects in $build"
    exit 1
fi
status=0
checked=0
for object in $objects; do
    # Code of its own: functions, other than the sanitizers' module constructors.
    nm --defined-only "$object" | grep ' [TtWw] ' | grep -qv '\.module_[cd]tor' || continue
    checked=$((checked + 1))
    if ! readelf -S -W "$object" | grep -q '__sancov_cntrs'; then
        echo "$object: no coverage counters; build it with -fsanitize=fuzzer-no-link"
        status=1
    fi
done
[ $status -eq 0 ] && echo "check-fuzz-coverage: $checked objects with code, each with coverage counters"
exit $status
