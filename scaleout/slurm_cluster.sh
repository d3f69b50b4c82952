# shellcheck shell=bash
# Sourced by the runs across machines: stands up a Slurm cluster on this
# machine: munged with a key made for the run, slurmctld, and one slurmd a
# node (node1, node2, ...), each node with this machine's CPUs and a port of
# its own. Every file lives in one folder: the munge key, socket and seed, the
# slurm.conf the daemons read (-f) and the client commands find through
# SLURM_CONF, the controller's state, each node's spool, the pid and log files.
# The machine's own Slurm and munge set-up is neither read nor changed. The
# daemons are children of the sourcing shell, which stops and reaps them with
# slurm_cluster_stop (call it from a trap).
#
#   slurm_cluster_start DIR NODES   starts the cluster; exports SLURM_CONF
#   slurm_cluster_stop              cancels its jobs, stops every daemon
#
# DIR and every folder above it must be searchable by all: munged refuses a
# socket that other users cannot reach. The controller and the nodes listen
# on ports that are free when the cluster starts, so that the clusters
# of several runs on one machine keep apart.
#
# Tasks get the CPUs they ask for, as their CPU affinity (task/affinity,
# which needs no cgroups). There is no accounting database: the controller
# keeps every job's record, state and exit code of each array task, for the
# life of the cluster (MinJobAge), for scontrol and squeue.

declare -A slurm_cluster_pids=()
slurm_cluster_dir=

# slurm_cluster_ports COUNT: COUNT ports free on this machine.
slurm_cluster_ports() {
  python3 -c '
import socket, sys
sockets = [socket.socket() for _ in range(int(sys.argv[1]))]
for s in sockets:
    s.bind(("", 0))
print(" ".join(str(s.getsockname()[1]) for s in sockets))
' "$1"
}

# slurm_cluster_config DIR NODES PORT...: the cluster's slurm.conf, the
# controller on the first PORT, node N on the one after it.
slurm_cluster_config() {
  local dir=$1 nodes=$2 hardware node
  shift 2
  local ports=("$@")
  # This machine's CPUs as slurmd counts them (CPUs, Boards, sockets, cores,
  # threads), so that every node registers as configured.
  hardware=$(slurmd -C | head -n 1 | tr ' ' '\n' | grep -E '^(CPUs|Boards|SocketsPerBoard|CoresPerSocket|ThreadsPerCore)=' | tr '\n' ' ')
  cat <<EOF
ClusterName=batchsolvers
SlurmctldHost=localhost
SlurmctldPort=${ports[0]}
AuthType=auth/munge
AuthInfo=socket=$dir/munge/munge.socket
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool/%n
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd-%n.pid
SlurmctldLogFile=$dir/slurmctld.log
SlurmdLogFile=$dir/slurmd-%n.log
# Empty, in place of the machine's own plugstack.conf.
PlugStackConfig=$dir/plugstack.conf
# No mail is sent; the default mail program may not be installed.
MailProg=/bin/true
# A task's processes are found through their parents, and bound to the
# task's CPUs, without cgroups.
ProctrackType=proctrack/linuxproc
TaskPlugin=task/affinity
# CPUs are given out, not whole nodes: a node runs as many tasks at once as
# it has CPUs.
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
# No accounting database: the controller keeps each job's record, with the
# state and exit code of every task, for a day.
AccountingStorageType=accounting_storage/none
MinJobAge=86400
# The main scheduler runs every second rather than every minute, so tasks
# start as soon as CPUs are free.
SchedulerParameters=sched_interval=1
EOF
  for ((node = 1; node <= nodes; node++)); do
    echo "NodeName=node$node NodeHostname=localhost NodeAddr=127.0.0.1 Port=${ports[node]} $hardware"
  done
  echo "PartitionName=batch Nodes=ALL Default=YES MaxTime=INFINITE State=UP"
}

slurm_cluster_start() {
  local dir=$1 nodes=$2 node ports
  mkdir -p "$dir"
  dir=$(realpath "$dir")
  slurm_cluster_dir=$dir
  chmod 0711 "$dir"
  mkdir -p "$dir/munge" "$dir/state"
  for ((node = 1; node <= nodes; node++)); do mkdir -p "$dir/spool/node$node"; done
  : >"$dir/plugstack.conf"
  read -r -a ports < <(slurm_cluster_ports $((nodes + 1)))
  slurm_cluster_config "$dir" "$nodes" "${ports[@]}" >"$dir/slurm.conf"
  export SLURM_CONF=$dir/slurm.conf

  mungekey --create --keyfile="$dir/munge/munge.key"
  munged --foreground --socket="$dir/munge/munge.socket" --key-file="$dir/munge/munge.key" \
    --pid-file="$dir/munge/munged.pid" --seed-file="$dir/munge/munged.seed" 2>"$dir/munged.log" &
  slurm_cluster_pids[munged]=$!
  slurm_cluster_wait "munged" munge --socket="$dir/munge/munge.socket" --no-input --output=/dev/null </dev/null || return 1

  # Each daemon's standard error holds what it says before its log file
  # opens: a configuration it cannot read, above all.
  slurmctld -D -f "$SLURM_CONF" 2>"$dir/slurmctld.stderr" &
  slurm_cluster_pids[slurmctld]=$!
  for ((node = 1; node <= nodes; node++)); do
    slurmd -D -N "node$node" -f "$SLURM_CONF" 2>"$dir/slurmd-node$node.stderr" &
    slurm_cluster_pids[node$node]=$!
  done
  slurm_cluster_wait "$nodes idle nodes" slurm_cluster_idle "$nodes" || return 1
}

# slurm_cluster_idle COUNT: whether COUNT nodes are up and idle.
slurm_cluster_idle() {
  [ "$(sinfo --noheader --responding --states=idle --Node --format=%N 2>/dev/null | grep -c .)" -eq "$1" ]
}

# slurm_cluster_wait WHAT COMMAND...: waits up to 30 seconds for COMMAND to
# succeed while every daemon runs; otherwise prints the logs and fails.
slurm_cluster_wait() {
  local what=$1 tries name
  shift
  for ((tries = 0; tries < 300; tries++)); do
    "$@" 2>/dev/null && return 0
    for name in "${!slurm_cluster_pids[@]}"; do
      kill -0 "${slurm_cluster_pids[$name]}" 2>/dev/null || break 2
    done
    sleep 0.1
  done
  echo "the Slurm cluster in $slurm_cluster_dir has not $what; its logs:" >&2
  tail -n 20 "$slurm_cluster_dir"/*.log "$slurm_cluster_dir"/*.stderr >&2
  return 1
}

# Jobs still running are cancelled and waited for (up to 30 seconds), so that
# no step daemon outlives its slurmd; then the nodes, the controller and
# munged are stopped in that order, each waited for.
slurm_cluster_stop() {
  local name tries
  if [ -n "${slurm_cluster_pids[slurmctld]:-}" ]; then
    scancel --quiet --user="$(id -un)" 2>/dev/null || true
    for ((tries = 0; tries < 300; tries++)); do
      [ -z "$(squeue --noheader --format=%i 2>/dev/null)" ] && break
      sleep 0.1
    done
  fi
  for name in "${!slurm_cluster_pids[@]}"; do
    case $name in node*) slurm_cluster_end "$name" ;; esac
  done
  for name in slurmctld munged; do
    [ -z "${slurm_cluster_pids[$name]:-}" ] || slurm_cluster_end "$name"
  done
}

# slurm_cluster_end NAME: stops one daemon and reaps it.
slurm_cluster_end() {
  kill "${slurm_cluster_pids[$1]}" 2>/dev/null || true
  wait "${slurm_cluster_pids[$1]}" 2>/dev/null || true
  unset "slurm_cluster_pids[$1]"
}
