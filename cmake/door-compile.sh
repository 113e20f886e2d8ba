#!/bin/sh
# Compiles one file of ours, then holds what the compiler read to the engine's door:
#   door-compile.sh <cmake> <source tree> <build tree> <compile command...>
# The compiler's depfile (-MF) lists every file the compile read, reached directly or through
# other headers, by any spelling (a relative path, a macro). cmake/CheckEngineDoorDepfile.cmake
# judges it; a crossing fails the compile and takes its object away, so the build stops there.
cmake=$1
root=$2
bin=$3
shift 3
"$@" || exit $?
depfile=
object=
source=
prev=
for arg in "$@"; do
  case $prev in
    -MF) depfile=$arg ;;
    -o) object=$arg ;;
    -c) source=$arg ;;
  esac
  prev=$arg
done
[ -n "$depfile" ] && [ -n "$source" ] || exit 0 # no depfile asked for: nothing to judge
if ! "$cmake" -DROOT="$root" -DBIN="$bin" -DSOURCE="$source" -DDEPFILE="$depfile" \
    -P "$root/cmake/CheckEngineDoorDepfile.cmake"; then
  rm -f "$object"
  exit 1
fi
