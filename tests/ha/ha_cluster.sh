#!/usr/bin/env bash
# A small high-availability cluster on loopback for the failover tests: one
# etcd member and two PostgreSQL 15 nodes run by Patroni (as the postgres
# user when run as root), synchronous replication on.
#   ha_cluster.sh start DIR        creates and starts it; prints one line:
#                                  "<host list> <port list>" (node1, node2)
#   ha_cluster.sh primary DIR      prints the port of the node that is primary
#                                  now (waits for one, up to 60 s)
#   ha_cluster.sh wait-sync DIR    waits until a synchronous standby streams
#   ha_cluster.sh kill-primary DIR kills the primary's postmaster (SIGKILL);
#                                  prints its port
#   ha_cluster.sh switchover DIR   hands the primary role to the other node
#                                  (patronictl); prints the old primary's port
#   ha_cluster.sh stop DIR         stops Patroni, PostgreSQL and etcd
#   ha_cluster.sh remove DIR       stops it and removes DIR
# Exit status 77 when patroni or etcd are not installed (scripts/setup
# installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/lib/pgcluster.sh
. "$root/scripts/lib/pgcluster.sh"

command=${1:?command}
dir=${2:?folder}

as_owner() { pg_as_owner "$@"; }

need() {
    local missing=()
    for p in patroni patronictl etcd; do
        command -v "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ -x "$PG_BINDIR/postgres" ] || missing+=("postgresql-15")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "ha_cluster.sh: not installed: ${missing[*]} (Debian packages patroni, etcd-server; scripts/setup)" >&2
        exit 77
    fi
}

rest_port() { cat "$dir/node$1/rest_port"; }
pg_port() { cat "$dir/node$1/pg_port"; }

# 0 when the node's REST API says it is the primary (and running).
is_primary() {
    python3 - "$(rest_port "$1")" <<'PY'
import sys, urllib.request
try:
    with urllib.request.urlopen("http://127.0.0.1:%s/primary" % sys.argv[1], timeout=2) as r:
        sys.exit(0 if r.status == 200 else 1)
except Exception:
    sys.exit(1)
PY
}

primary_node() {
    for _ in $(seq 1 600); do
        for n in 1 2; do
            if is_primary "$n"; then echo "$n"; return 0; fi
        done
        sleep 0.1
    done
    echo "ha_cluster.sh: no primary after 60 s" >&2
    return 1
}

start_daemon() {  # LOG PIDFILE COMMAND...: as the cluster owner; the pid file names the daemon itself
    local log=$1 pidfile=$2
    shift 2
    as_owner sh -c 'echo $$ >"$0"; exec "$@"' "$pidfile" "$@" >"$log" 2>&1 </dev/null &
    for _ in $(seq 1 50); do [ -s "$pidfile" ] && return 0; sleep 0.1; done
    echo "ha_cluster.sh: $1 did not start" >&2
    return 1
}

write_node_config() {
    local n=$1 pg=$2 rest=$3 etcd_port=$4
    cat >"$dir/node$n/patroni.yml" <<YML
scope: quelt-ha
namespace: /quelt/
name: node$n
log:
  level: WARNING
restapi:
  listen: 127.0.0.1:$rest
  connect_address: 127.0.0.1:$rest
etcd3:
  hosts: 127.0.0.1:$etcd_port
bootstrap:
  dcs:
    ttl: 20
    loop_wait: 1
    retry_timeout: 5
    maximum_lag_on_failover: 1048576
    # A primary whose postmaster dies is not restarted in place: the
    # synchronous standby takes over at once.
    primary_start_timeout: 0
    synchronous_mode: true
    postgresql:
      # The failed primary rejoins as a standby of the new one: what it
      # wrote that no standby confirmed (no client was told it was kept)
      # is rewound away.
      use_pg_rewind: true
      parameters:
        wal_log_hints: 'on'
        synchronous_commit: 'on'
        wal_level: replica
        hot_standby: 'on'
        max_connections: 60
        max_wal_senders: 5
        max_replication_slots: 5
        wal_keep_size: 64MB
        shared_buffers: 16MB
        work_mem: 4MB
        fsync: 'off'
        full_page_writes: 'off'
        timezone: UTC
        datestyle: 'ISO, DMY'
        password_encryption: scram-sha-256
  initdb:
    - encoding: UTF8
    - locale: C.UTF-8
    - auth-local: trust
    - auth-host: scram-sha-256
postgresql:
  # Trust on loopback only for the superusers of the test; every other role
  # proves its password.
  pg_hba:
    - local all all trust
    - host replication replicator 127.0.0.1/32 trust
    - host all postgres,quelt_test 127.0.0.1/32 trust
    - host all all 127.0.0.1/32 scram-sha-256
  listen: 127.0.0.1:$pg
  connect_address: 127.0.0.1:$pg
  data_dir: $dir/node$n/data
  bin_dir: $PG_BINDIR
  pgpass: $dir/node$n/pgpass
  authentication:
    replication:
      username: replicator
      password: replicator
    superuser:
      username: postgres
      password: postgres
  parameters:
    unix_socket_directories: '$dir/node$n/socket'
tags:
  nofailover: false
  noloadbalance: false
  clonefrom: false
  nosync: false
YML
}

case $command in
start)
    need
    mkdir -p "$dir"
    owner=$(pg_owner_name)
    etcd_client=$(pg_free_port); etcd_peer=$(pg_free_port)
    mkdir -p "$dir/etcd"
    for n in 1 2; do
        mkdir -p "$dir/node$n/socket"
        pg_free_port >"$dir/node$n/pg_port"
        pg_free_port >"$dir/node$n/rest_port"
    done
    chmod 700 "$dir/etcd"
    [ "$(id -u)" -eq 0 ] && chown -R "$owner" "$dir"
    echo "$etcd_client" >"$dir/etcd_port"
    start_daemon "$dir/etcd.log" "$dir/etcd.pid" etcd --name e1 --data-dir "$dir/etcd/data" \
        --listen-client-urls "http://127.0.0.1:$etcd_client" --advertise-client-urls "http://127.0.0.1:$etcd_client" \
        --listen-peer-urls "http://127.0.0.1:$etcd_peer" --initial-advertise-peer-urls "http://127.0.0.1:$etcd_peer" \
        --initial-cluster "e1=http://127.0.0.1:$etcd_peer" --initial-cluster-state new
    for _ in $(seq 1 100); do
        ETCDCTL_API=3 etcdctl --endpoints "127.0.0.1:$etcd_client" endpoint health >/dev/null 2>&1 && break
        sleep 0.1
    done
    for n in 1 2; do
        write_node_config "$n" "$(pg_port "$n")" "$(rest_port "$n")" "$etcd_client"
        [ "$(id -u)" -eq 0 ] && chown "$owner" "$dir/node$n/patroni.yml"
    done
    # The first node bootstraps the cluster; the second clones it.
    start_daemon "$dir/node1/patroni.log" "$dir/node1/patroni.pid" patroni "$dir/node1/patroni.yml"
    for _ in $(seq 1 600); do is_primary 1 && break; sleep 0.1; done
    is_primary 1 || { echo "ha_cluster.sh: node1 did not start" >&2; cat "$dir/node1/patroni.log" >&2; exit 1; }
    start_daemon "$dir/node2/patroni.log" "$dir/node2/patroni.pid" patroni "$dir/node2/patroni.yml"
    "$0" wait-sync "$dir" >&2
    # The test role, as the single-server test cluster has it.
    as_owner "$PG_BINDIR/psql" -X -h "$dir/node1/socket" -p "$(pg_port 1)" -U postgres -d postgres -qAt \
        -v ON_ERROR_STOP=1 -c "CREATE ROLE quelt_test LOGIN SUPERUSER" >/dev/null
    echo "127.0.0.1,127.0.0.1 $(pg_port 1),$(pg_port 2)"
    ;;
primary)
    n=$(primary_node)
    pg_port "$n"
    ;;
wait-sync)
    # A standby counts once the primary lists it as synchronous.
    deadline=$((SECONDS + 180))
    while [ "$SECONDS" -lt "$deadline" ]; do
        n=$(primary_node) || exit 1
        state=$(as_owner "$PG_BINDIR/psql" -X -h "$dir/node$n/socket" -p "$(pg_port "$n")" -U postgres -d postgres -qAt \
            -c "SELECT count(*) FROM pg_stat_replication WHERE sync_state = 'sync' AND state = 'streaming'" 2>/dev/null || echo 0)
        [ "$state" = "1" ] && exit 0
        sleep 0.2
    done
    echo "ha_cluster.sh: no synchronous standby after 180 s" >&2
    cat "$dir/node1/patroni.log" "$dir/node2/patroni.log" >&2
    exit 1
    ;;
kill-primary)
    n=$(primary_node)
    pid=$(head -1 "$dir/node$n/data/postmaster.pid")
    kill -KILL "$pid"
    pg_port "$n"
    ;;
switchover)
    n=$(primary_node)
    other=$(( 3 - n ))
    as_owner patronictl -c "$dir/node$n/patroni.yml" switchover --leader "node$n" --candidate "node$other" --force >&2
    pg_port "$n"
    ;;
stop)
    for n in 1 2; do
        if [ -f "$dir/node$n/patroni.pid" ]; then
            pid=$(cat "$dir/node$n/patroni.pid")
            kill -TERM "$pid" 2>/dev/null || true
        fi
    done
    for n in 1 2; do
        if [ -f "$dir/node$n/patroni.pid" ]; then
            pid=$(cat "$dir/node$n/patroni.pid")
            for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
            kill -KILL "$pid" 2>/dev/null || true
            rm -f "$dir/node$n/patroni.pid"
        fi
        # A postmaster Patroni left behind (killed Patroni) is stopped too.
        if [ -f "$dir/node$n/data/postmaster.pid" ]; then
            as_owner "$PG_BINDIR/pg_ctl" -D "$dir/node$n/data" -m immediate -w stop >/dev/null 2>&1 || true
        fi
    done
    if [ -f "$dir/etcd.pid" ]; then
        pid=$(cat "$dir/etcd.pid")
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        rm -f "$dir/etcd.pid"
    fi
    ;;
remove)
    "$0" stop "$dir"
    rm -rf "$dir"
    ;;
*)
    echo "ha_cluster.sh: unknown command $command" >&2
    exit 2
    ;;
esac
