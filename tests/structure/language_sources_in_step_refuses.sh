#!/bin/sh
# Shows that language_sources_in_step.py finds what it is there to find: on a
# copy of the wording and the language files, a message changed in the CSV
# alone, a list row changed in the CSV alone and a help block changed in the
# RTF alone each fail the check, naming the entry and both versions of the
# line; the untouched copy passes. The wording files are not touched, so the
# planted runs compare with what the first run generated.
# Usage: language_sources_in_step_refuses.sh <source dir> <scratch dir>
source=$1
scratch=$2
check="${PYTHON:-python3} $source/tests/structure/language_sources_in_step.py --root $scratch/tree --scratch $scratch/out"
rm -rf "$scratch" && mkdir -p "$scratch/tree/tools" "$scratch/tree/data" || exit 1
cp -r "$source/tools/texts" "$scratch/tree/tools/" && cp -r "$source/data/texts" "$source/data/lists" "$source/data/info" "$scratch/tree/data/" || exit 1
rm -rf "$scratch/tree/tools/texts/__pycache__"
fail=0
$check > "$scratch/log" || { echo "the untouched copy fails:"; cat "$scratch/log"; fail=1; }
check="${PYTHON:-python3} $source/tests/structure/language_sources_in_step.py --root $scratch/tree --generated $scratch/out"

mld="$scratch/tree/data/texts/vbx_MLD.CSV"
cp "$mld" "$scratch/mld.keep"
sed -i 's/^;92395;;N;Der Lastfall /;92395;;N;Die Lastfall /' "$mld"
if cmp -s "$mld" "$scratch/mld.keep"; then echo "the planted message change did not apply"; fail=1; fi
if $check > "$scratch/log"; then echo "a message changed in the CSV alone passes"; fail=1; fi
grep -q 'vbx_MLD.CSV .*(entry 92395)' "$scratch/log" || { echo "the changed message is not named:"; cat "$scratch/log"; fail=1; }
grep -q 'committed: ;92395;;N;Die Lastfall' "$scratch/log" || { echo "the committed line is not shown"; fail=1; }
grep -q 'generated: ;92395;;N;Der Lastfall' "$scratch/log" || { echo "the generated line is not shown"; fail=1; }
cp "$scratch/mld.keep" "$mld"

awl="$scratch/tree/data/lists/vbx_AWL.CSV"
cp "$awl" "$scratch/awl.keep"
# Two rows of the first list swap places: lists are read by position.
"${PYTHON:-python3}" - "$awl" <<'PY'
import sys
path = sys.argv[1]
lines = open(path, "rb").read().split(b"\r\n")
first = next(i for i, line in enumerate(lines) if line.startswith(b"#;"))
lines[first + 1], lines[first + 2] = lines[first + 2], lines[first + 1]
open(path, "wb").write(b"\r\n".join(lines))
PY
if $check > "$scratch/log"; then echo "list rows swapped in the CSV alone pass"; fail=1; fi
grep -q 'vbx_AWL.CSV .*(list [0-9]*, value ' "$scratch/log" || { echo "the swapped list row is not named:"; cat "$scratch/log"; fail=1; }
grep -q 'vbx_MLD.CSV' "$scratch/log" && { echo "the restored message file is named"; fail=1; }
cp "$scratch/awl.keep" "$awl"

rtf="$scratch/tree/data/info/vbx_INF_ENG.RTF"
sed -i 's/^{\\b Second side}/{\\b Other side}/' "$rtf"
if $check > "$scratch/log"; then echo "a help block changed in the RTF alone passes"; fail=1; fi
grep -q 'vbx_INF_ENG.RTF .*(help block 8220)' "$scratch/log" || { echo "the changed help block is not named:"; cat "$scratch/log"; fail=1; }
grep -q 'committed: {\\b Other side}' "$scratch/log" || { echo "the committed help line is not shown"; cat "$scratch/log"; fail=1; }
exit $fail
