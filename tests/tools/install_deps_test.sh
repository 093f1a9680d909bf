#!/usr/bin/env bash
# Runs tools/install-deps against stand-in dpkg-query, apt-get, sudo and id put first on
# PATH, so the paths for a machine without the packages run on every CI run:
#   root            -> apt-get update + install with the missing packages, no sudo
#   not root + sudo -> the same through sudo
#   not root, no sudo -> nothing runs, exit 1, one line naming the packages and how
# Not-root is the stand-in id; when this runs as root and setpriv is there, the two
# not-root cases also run as the real unprivileged user nobody.
set -euo pipefail
script=$(cd "$(dirname "${1:?usage: install_deps_test.sh PATH/TO/install-deps}")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# The packages the script asks for, read from its own list.
all=$(sed -n '/^packages=(/,/)/p' "$script" | bash -c 'eval "$(cat)"; echo "${packages[*]}"')
case " $all " in *" cmake "*) ;; *) echo "cannot read the package list of $script" >&2; exit 1 ;; esac
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Tool folders: "with" has sudo, "without" has none; neither sees the host's real tools
# except the few the script needs (bash for its #!, grep).
for dir in with without; do
  mkdir -p "$work/$dir"
  ln -s "$(command -v bash)" "$work/$dir/bash"
  ln -s "$(command -v grep)" "$work/$dir/grep"
  cat >"$work/$dir/dpkg-query" <<'EOS'
#!/bin/sh
# Installed: only the packages named in STANDIN_INSTALLED.
for p in $STANDIN_INSTALLED; do
  [ "$p" = "$3" ] && { printf 'install ok installed'; exit 0; }
done
echo "dpkg-query: no packages found matching $3" >&2
exit 1
EOS
  cat >"$work/$dir/apt-get" <<'EOS'
#!/bin/sh
echo "apt-get $*" >>"$STANDIN_LOG"
EOS
  cat >"$work/$dir/id" <<'EOS'
#!/bin/sh
if [ "$1" = -u ] && [ -n "${STANDIN_UID:-}" ]; then echo "$STANDIN_UID"; exit 0; fi
exec /usr/bin/id "$@"
EOS
done
cat >"$work/with/sudo" <<'EOS'
#!/bin/sh
echo "sudo $*" >>"$STANDIN_LOG"
while [ $# -gt 0 ]; do
  case "$1" in *=*) export "$1"; shift ;; *) break ;; esac
done
exec "$@"
EOS
chmod 755 "$work"/*/dpkg-query "$work"/*/apt-get "$work"/*/id "$work/with/sudo"  # not the links

# run CASE TOOLS UID [INSTALLED] [AS]: runs the script; leaves status, log and stderr.
run() {
  local name=$1 tools=$2 uid=$3 installed=${4:-} as=${5:-}
  log=$work/$name.log err=$work/$name.err
  : >"$log"
  chmod 666 "$log"
  set +e
  $as env -i PATH="$work/$tools" STANDIN_LOG="$log" STANDIN_UID="$uid" \
    STANDIN_INSTALLED="$installed" "$script" >/dev/null 2>"$err"
  status=$?
  set -e
}

expect_installed_by() {  # CASE PREFIX PACKAGES
  local name=$1 prefix=$2 packages=$3
  [ "$status" -eq 0 ] || fail "$name: exit status $status ($(cat "$err"))"
  grep -qx "${prefix}apt-get update -q" "$log" || fail "$name: no '${prefix}apt-get update -q' in: $(cat "$log")"
  grep -q "apt-get install -y -q $packages\$" "$log" || fail "$name: apt-get install lacks '$packages': $(cat "$log")"
  if [ -z "$prefix" ] && grep -q '^sudo' "$log"; then fail "$name: sudo used as root"; fi
  if [ -n "$prefix" ] && ! grep -q "^sudo .*apt-get install -y -q $packages\$" "$log"; then
    fail "$name: install did not go through sudo: $(cat "$log")"
  fi
}

expect_one_line_hint() {  # CASE
  local name=$1
  [ "$status" -eq 1 ] || fail "$name: exit status $status, want 1"
  [ ! -s "$log" ] || fail "$name: something ran: $(cat "$log")"
  [ "$(wc -l <"$err")" -eq 1 ] || fail "$name: want one line, got: $(cat "$err")"
  grep -q "apt-get install $all\$" "$err" || fail "$name: the line does not say what to install: $(cat "$err")"
}

run root with 0
expect_installed_by root "" "$all"
run root-some with 0 "cmake pkg-config libpng-dev"
expect_installed_by root-some "" "$(echo " $all " | sed 's/ cmake / /; s/ pkg-config / /; s/ libpng-dev / /; s/^ //; s/ $//')"
run root-all with 0 "$all"
[ "$status" -eq 0 ] && [ ! -s "$log" ] || fail "root-all: with everything installed nothing may run"
run user-sudo with 1000
expect_installed_by user-sudo "sudo " "$all"
run user-nosudo without 1000
expect_one_line_hint user-nosudo

if [ "$(/usr/bin/id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
  nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  run real-user-sudo with "" "" "${nobody[*]}"
  expect_installed_by real-user-sudo "sudo " "$all"
  run real-user-nosudo without "" "" "${nobody[*]}"
  expect_one_line_hint real-user-nosudo
fi

if [ "$failures" -ne 0 ]; then
  echo "install-deps: $failures check(s) failed" >&2
  exit 1
fi
echo "install-deps: all cases pass"
