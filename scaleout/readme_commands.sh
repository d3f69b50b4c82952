# shellcheck shell=bash
# Sourced by the runs across machines: the command lines of the page on
# machines, docs/machines.md, so that the test and the benchmark run the
# commands a reader is shown.

# readme_command PATTERN: prints the one indented command line of
# docs/machines.md that matches PATTERN (an extended regular expression);
# fails when none or several match.
readme_command() {
  local lines
  lines=$(sed -n 's/^    //p' docs/machines.md | grep -E -- "$1" || true)
  if [ "$(printf '%s' "$lines" | grep -c '^')" -ne 1 ]; then
    echo "not one command of docs/machines.md matches '$1': $lines" >&2
    return 1
  fi
  printf '%s\n' "$lines"
}

# The commands, their machines in $HOSTS: files answered where they are
# sent, the same with retries, and one file cut into blocks.
# shellcheck disable=SC2016 # the page's text, not an expansion
readme_hosts='"\$HOSTS"'
readme_files_command() { readme_command "$readme_hosts --transferfile"; }
readme_retried_command() { readme_command "$readme_hosts --retries"; }
readme_blocks_command() { readme_command "$readme_hosts --pipepart"; }
