#!/usr/bin/env bash
# exported_symbols_test.sh HEADER SHARED_LIBRARY EXPORTS_ARCHIVE
#
# The shared library exports each function of the header that the top layer defines, and nothing else.
set -euo pipefail

declared=$(sed -nE 's/^KVW1Z_API [A-Za-z]+ (\w+)\(.*/\1/p' "$1" | sort)
exported=$(nm --dynamic --defined-only --just-symbols "$2" | sort)
defined=$(nm --extern-only --defined-only --just-symbols "$3" | sort)

[[ -n $exported ]]
diff <(comm -12 <(echo "$declared") <(echo "$defined")) <(echo "$exported")
