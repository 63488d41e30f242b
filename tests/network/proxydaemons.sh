#!/usr/bin/env bash
# Starts or stops the real proxy daemons that the proxy tests talk to, each on
# a free loopback port that it writes to WORKDIR/NAME.port:
#   tinyproxy-open   HTTP CONNECT without authentication
#   tinyproxy-auth   HTTP CONNECT with Basic authentication
#   danted           SOCKS4 and SOCKS5, with and without username/password
# Usage: proxydaemons.sh start|stop WORKDIR DATADIR
#
# dante checks SOCKS5 user names against the system's user database. Rather
# than adding a user to this machine, danted runs in a private mount
# namespace in which /etc/passwd and /etc/shadow are small files of its own
# holding only the test user (and the accounts dante itself runs as).
set -euo pipefail
action="${1:?usage: proxydaemons.sh start|stop WORKDIR DATADIR}"
work="${2:?WORKDIR}"
data="${3:?DATADIR}"

# Credentials of these test-only daemons; the tests use the same values.
tinyproxy_user="xvmuser"
tinyproxy_password="xvm-proxy-pw"
socks_user="xvmsocks"
socks_password="xvm-socks-pw"

# A port that nothing listens on right now; a daemon that still fails to
# bind it is started again on another one.
free_port() {
    local port
    while :; do
        port="$(shuf -i 20000-60999 -n 1)"
        ss -Htan "( sport = :$port or dport = :$port )" | grep -q . || break
    done
    echo "$port"
}

wait_listening() {
    local port="$1"
    for _ in $(seq 100); do
        ss -Hltn "sport = :$port" | grep -q . && return 0
        sleep 0.05
    done
    return 1
}

# Stops the named daemons: all are asked to end at once, then each is waited
# for (tinyproxy takes a moment) and killed if it is still there.
stop_daemons() {
    local pids=() name pid
    for name in "$@"; do
        rm -f "$work/$name.port"
        pid="$(cat "$work/$name.pid" 2>/dev/null || true)"
        if [[ -n "$pid" ]] && kill "$pid" 2>/dev/null; then
            pids+=("$pid")
        fi
        rm -f "$work/$name.pid"
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -9 "$pid" 2>/dev/null || true
    done
}

wait_pidfile() {
    for _ in $(seq 100); do
        [[ -s "$1" ]] && return 0
        sleep 0.05
    done
    return 1
}

start_tinyproxy() {
    local name="$1" authline="$2"
    for _ in 1 2 3 4 5; do
        local port
        port="$(free_port)"
        sed -e "s|@PORT@|$port|" -e "s|@WORKDIR@|$work|g" -e "s|@DATADIR@|$data|g" \
            -e "s|@NAME@|$name|g" -e "s|@AUTHLINE@|$authline|" \
            "$data/tinyproxy.conf.in" > "$work/$name.conf"
        tinyproxy -c "$work/$name.conf" </dev/null >>"$work/$name.out" 2>&1 || true
        if wait_listening "$port" && wait_pidfile "$work/$name.pid"; then
            echo "$port" > "$work/$name.port"
            return 0
        fi
        stop_daemons "$name"
    done
    echo "proxydaemons: $name did not start (see $work/$name.out and $work/$name.log)" >&2
    return 1
}

start_danted() {
    local hash
    hash="$(openssl passwd -6 "$socks_password")"
    umask 077
    cat > "$work/passwd" <<PASSWD
root:x:0:0:root:/root:/usr/sbin/nologin
nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin
$socks_user:x:64990:65534:proxy test user:/nonexistent:/usr/sbin/nologin
PASSWD
    echo "$socks_user:$hash:19000:0:99999:7:::" > "$work/shadow"
    chmod 644 "$work/passwd"
    for _ in 1 2 3 4 5; do
        local port
        port="$(free_port)"
        sed -e "s|@PORT@|$port|" -e "s|@WORKDIR@|$work|g" "$data/danted.conf.in" > "$work/danted.conf"
        unshare --mount --propagation private sh -c \
            'mount --bind "$1/passwd" /etc/passwd && mount --bind "$1/shadow" /etc/shadow &&
             exec danted -D -N 1 -f "$1/danted.conf" -p "$1/danted.pid"' sh "$work" \
            </dev/null >>"$work/danted.out" 2>&1 || true
        if wait_listening "$port" && wait_pidfile "$work/danted.pid"; then
            echo "$port" > "$work/danted.port"
            return 0
        fi
        stop_daemons danted
    done
    echo "proxydaemons: danted did not start (see $work/danted.out and $work/danted.log)" >&2
    return 1
}

case "$action" in
    start)
        mkdir -p "$work"
        stop_daemons tinyproxy-open tinyproxy-auth danted
        start_tinyproxy tinyproxy-open ""
        start_tinyproxy tinyproxy-auth "BasicAuth $tinyproxy_user $tinyproxy_password"
        start_danted
        ;;
    stop)
        stop_daemons tinyproxy-open tinyproxy-auth danted
        ;;
    *)
        echo "usage: proxydaemons.sh start|stop WORKDIR DATADIR" >&2
        exit 2
        ;;
esac
