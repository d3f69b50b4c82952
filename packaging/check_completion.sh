#!/usr/bin/env bash
# check_completion.sh DIR: with bash-completion loaded, has it find each
# program's completion under DIR/bash-completion/completions by the
# program's name, as it does on the first Tab after the name, then completes
# command lines as readline hands them over and checks the candidates.
set -euo pipefail
dir=$(realpath "$1")
bash_completion=/usr/share/bash-completion/bash_completion
[ -f "$bash_completion" ] || { echo "no $bash_completion: apt-get install bash-completion"; exit 1; }
mapfile -t programs < <(awk '/^[a-z]/ { print $1 }' "$(dirname "$0")/../programs.txt")

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
mkdir -p some/files
touch a.txt ./--odd.txt some/file.txt some/other.txt

# Neither bash-completion nor a completion function is written for -e or -u.
set +eu
export BASH_COMPLETION_USER_DIR=$folder/none XDG_DATA_DIRS=$dir
# shellcheck source=/dev/null
. "$bash_completion"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for program in "${programs[@]}"; do
  (__load_completion "$program" && complete -p "$program" >/dev/null) ||
    fail "bash-completion finds no completion for $program in $dir"
done

# Records the options a completion function sets, which only readline may.
compopt() { options+=" $*"; }

# complete_line LINE: sets candidates to the sorted candidates for LINE with
# the cursor at its end, and options to what the function passed to compopt.
complete_line() {
  local line=$1 function
  # Readline's words: split at blanks, with each = (one of COMP_WORDBREAKS)
  # a word of its own, and an empty word after a trailing blank.
  read -r -a COMP_WORDS <<<"${line//=/ = }"
  [[ $line == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  options=""
  function=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.*-F \([^ ]*\).*/\1/p')
  local word=${COMP_WORDS[COMP_CWORD]}
  [[ $word == = ]] && word=""
  "$function" "${COMP_WORDS[0]}" "$word" "${COMP_WORDS[COMP_CWORD - 1]}"
  candidates=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
}

__load_completion "${programs[0]}" || fail "cannot load the completion of ${programs[0]}"
jobs="0 $(seq -s ' ' 1 "$(nproc)")"
options_list='--help --jobs= --quiet --version -j -q'

# LINE | CANDIDATES | nospace when the word must stay open for its value
cases=(
  "digitmul --|--help --jobs= --quiet --version|"
  "digitmul -|$options_list|"
  "digitmul --j|--jobs=|nospace"
  "hexwalk a.txt --v|--version|"
  "squarepath -j |$jobs|"
  "runmedian --jobs=|$jobs|"
  "gridhint --quiet=|"
  "digitmul -q |--odd.txt a.txt some|"
  "digitmul -j 2 a|a.txt|"
  "commonseq some/fi|some/file.txt some/files|"
  "sumreach -- --|--odd.txt|"
  "sumreach -- a.txt -|--odd.txt|"
  "sumreach -j -- -|$options_list|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r line expected nospace <<<"$row"
  complete_line "$line"
  [[ $candidates == "$expected" ]] || fail "'$line': expected '$expected', got '$candidates'"
  if [[ -n $nospace && $options != *'-o nospace'* ]]; then
    fail "'$line': no nospace, so a blank would follow '$candidates'"
  elif [[ -z $nospace && $options == *'-o nospace'* ]]; then
    fail "'$line': nospace, so no blank would follow '$candidates'"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "the completion of ${programs[*]} offers what each line expects"
