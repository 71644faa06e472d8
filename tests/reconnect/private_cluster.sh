#!/usr/bin/env bash
# A PostgreSQL cluster of one test's own, which the test may restart or stop
# without disturbing the shared test cluster that other tests use:
#   private_cluster.sh start DIR     creates it when new (schema loaded into
#                                    database "quelt") and starts it on the
#                                    port it had; prints the port
#   private_cluster.sh restart DIR   restarts the server (its sessions end)
#   private_cluster.sh stop DIR
#   private_cluster.sh remove DIR    stops it and removes DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/lib/pgcluster.sh
. "$root/scripts/lib/pgcluster.sh"

command=${1:?command}
dir=${2:?folder}

case $command in
start)
    new=0
    [ -f "$dir/data/PG_VERSION" ] || new=1
    port=
    [ -f "$dir/port" ] && port=$(cat "$dir/port")
    pg_cluster_start "$dir" $port >&2  # exports PGHOST, PGPORT and PGUSER of this cluster
    if [ "$new" = 1 ]; then
        "$root/db/load" quelt >&2
    fi
    cat "$dir/port"
    ;;
restart)
    pg_as_owner "$PG_BINDIR/pg_ctl" -D "$dir/data" -l "$dir/server.log" -m fast -w -t 60 \
        -o "-p $(cat "$dir/port")" restart >/dev/null
    ;;
stop)
    pg_cluster_stop "$dir"
    ;;
remove)
    pg_cluster_stop "$dir"
    rm -rf "$dir"
    ;;
*)
    echo "private_cluster.sh: unknown command $command" >&2
    exit 2
    ;;
esac
