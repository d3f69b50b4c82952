# shellcheck shell=bash
# Sourced by the runs across machines: stands up ssh hosts on this machine,
# each its own sshd on its own loopback address (127.0.0.2, 127.0.0.3, ...)
# with its own home folder and the programs of the Debian package unpacked
# into a root of its own, first on its PATH. Keys, known hosts and the ssh
# configuration live in one folder; the machine's own ssh set-up is neither
# read nor changed. The sshd processes are children of the sourcing shell,
# which stops and reaps them with ssh_hosts_stop (call it from a trap).
#
#   ssh_hosts_start DIR COUNT PACKAGE   hosts host1 ... hostCOUNT; sets
#       SSH_HOSTS_CONFIG, the client configuration (ssh -F "$SSH_HOSTS_CONFIG" host1)
#   ssh_hosts_stop [HOST]               stops HOST's sshd, or every host's
#
# The port is SSH_HOSTS_PORT (default 52022), the same on every address.

declare -A ssh_hosts_pids=()

# ssh_hosts_sshd_config DIR NAME ADDRESS PORT: one host's sshd configuration.
# The forced command runs every command in the host's home folder, as a
# login on another machine would; HOME is the host's too, so no shell
# start-up file of this machine is read.
ssh_hosts_sshd_config() {
  local dir=$1 host=$1/$2 address=$3 port=$4
  cat <<EOF
ListenAddress $address:$port
HostKey $host/host_key
PidFile none
AuthorizedKeysFile $dir/authorized_keys
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
LogLevel ERROR
SetEnv HOME=$host/home PATH=$host/root/usr/bin:/usr/local/bin:/usr/bin:/bin
ForceCommand cd && eval "\$SSH_ORIGINAL_COMMAND"
EOF
}

# ssh_hosts_client_config DIR PORT NAME...: the client configuration.
ssh_hosts_client_config() {
  local dir=$1 port=$2 index=1 name
  shift 2
  for name; do
    printf 'Host %s\n  HostName 127.0.0.%d\n' "$name" $((++index))
  done
  cat <<EOF
Host *
  Port $port
  User $(id -un)
  IdentityFile $dir/client_key
  IdentitiesOnly yes
  UserKnownHostsFile $dir/known_hosts
  GlobalKnownHostsFile /dev/null
  StrictHostKeyChecking yes
  BatchMode yes
EOF
}

ssh_hosts_start() {
  local dir=$1 count=$2 package=$3 port=${SSH_HOSTS_PORT:-52022} index name address names=()
  mkdir -p "$dir" /run/sshd
  dir=$(realpath "$dir")
  ssh-keygen -q -t ed25519 -N '' -C client -f "$dir/client_key"
  cp "$dir/client_key.pub" "$dir/authorized_keys"
  : >"$dir/known_hosts"
  for ((index = 1; index <= count; index++)); do
    name=host$index
    address=127.0.0.$((index + 1))
    mkdir -p "$dir/$name/home" "$dir/$name/root"
    dpkg-deb -x "$package" "$dir/$name/root"
    ssh-keygen -q -t ed25519 -N '' -C "$name" -f "$dir/$name/host_key"
    echo "[$address]:$port $(cut -d' ' -f1,2 "$dir/$name/host_key.pub")" >>"$dir/known_hosts"
    ssh_hosts_sshd_config "$dir" "$name" "$address" "$port" >"$dir/$name/sshd_config"
    /usr/sbin/sshd -D -f "$dir/$name/sshd_config" -E "$dir/$name/sshd.log" &
    ssh_hosts_pids[$name]=$!
    names+=("$name")
  done
  ssh_hosts_client_config "$dir" "$port" "${names[@]}" >"$dir/ssh_config"
  # shellcheck disable=SC2034 # read by the sourcing script
  SSH_HOSTS_CONFIG=$dir/ssh_config
  for name in "${names[@]}"; do ssh_hosts_wait "$dir" "$name" || return 1; done
}

# ssh_hosts_wait DIR NAME: waits up to 10 seconds for the host to answer.
ssh_hosts_wait() {
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    ssh -F "$1/ssh_config" "$2" true 2>/dev/null && return 0
    kill -0 "${ssh_hosts_pids[$2]}" 2>/dev/null || break
    sleep 0.1
  done
  echo "ssh host $2 does not answer; its sshd log:" >&2
  cat "$1/$2/sshd.log" >&2
  return 1
}

# Each host's sshd is stopped once the sessions it forked have ended (for up
# to 2 seconds), so that it reaps them itself rather than leave them to init.
ssh_hosts_stop() {
  local name tries
  for name in ${1:-${!ssh_hosts_pids[@]}}; do
    for ((tries = 0; tries < 20; tries++)); do
      pgrep -P "${ssh_hosts_pids[$name]}" >/dev/null || break
      sleep 0.1
    done
    kill "${ssh_hosts_pids[$name]}" 2>/dev/null || true
    wait "${ssh_hosts_pids[$name]}" 2>/dev/null || true
    unset "ssh_hosts_pids[$name]"
  done
}
