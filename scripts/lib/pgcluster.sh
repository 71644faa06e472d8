# Helpers for a private PostgreSQL 15 cluster: Unix socket in the cluster's
# folder, a free port, loopback TCP with passwords, trust on the socket only
# for the cluster owner and the test role. Sourced by scripts/test,
# scripts/run and scripts/bench.

PG_BINDIR=${PG_BINDIR:-/usr/lib/postgresql/15/bin}

# Runs a command as the cluster owner: postgres when we are root.
pg_as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

pg_owner_name() {
    if [ "$(id -u)" -eq 0 ]; then echo postgres; else id -un; fi
}

# A TCP port nobody listens on (loopback).
pg_free_port() {
    local port
    for _ in $(seq 1 200); do
        port=$(( 20000 + RANDOM % 30000 ))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    return 1
}

# pg_cluster_start DIR [PORT]: creates the cluster in DIR/data when new and
# starts it. Exports PGHOST (the socket folder), PGPORT and PGUSER.
pg_cluster_start() {
    local dir=$1 port=${2:-}
    local owner
    owner=$(pg_owner_name)
    mkdir -p "$dir/socket"
    if [ "$(id -u)" -eq 0 ]; then
        chown "$owner" "$dir" "$dir/socket"
    fi
    if [ ! -f "$dir/data/PG_VERSION" ]; then
        pg_as_owner "$PG_BINDIR/initdb" -D "$dir/data" -U "$owner" --auth-local=trust --auth-host=scram-sha-256 \
            -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; return 1; }
        cat >"$dir/data/pg_hba.conf" <<HBA
# Trust on the socket only for the cluster owner and the test role;
# every other role proves its password.
local   all   $owner,quelt_test   trust
local   all   all                 scram-sha-256
host    all   all   127.0.0.1/32  scram-sha-256
HBA
        cat >>"$dir/data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$dir/socket'
password_encryption = 'scram-sha-256'
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 200
shared_buffers = 256MB
work_mem = 16MB
timezone = 'UTC'
datestyle = 'ISO, DMY'
CONF
    fi
    if [ -z "$port" ]; then
        port=$(pg_free_port) || { echo "no free port" >&2; return 1; }
    fi
    pg_as_owner "$PG_BINDIR/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-p $port" start >/dev/null || { cat "$dir/server.log" >&2; return 1; }
    echo "$port" >"$dir/port"
    export PGHOST="$dir/socket" PGPORT="$port" PGUSER=quelt_test
    pg_as_owner "$PG_BINDIR/psql" -h "$dir/socket" -p "$port" -U "$owner" -d postgres -qAt -v ON_ERROR_STOP=1 <<'SQL' >/dev/null
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quelt_test') THEN
    CREATE ROLE quelt_test LOGIN SUPERUSER;
  END IF;
END $$;
SQL
}

pg_cluster_running() {
    local dir=$1
    [ -f "$dir/data/postmaster.pid" ] && pg_as_owner "$PG_BINDIR/pg_ctl" -D "$dir/data" status >/dev/null 2>&1
}

pg_cluster_stop() {
    local dir=$1
    if [ -f "$dir/data/postmaster.pid" ]; then
        pg_as_owner "$PG_BINDIR/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
}
