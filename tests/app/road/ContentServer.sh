# Sourced by the road's test scripts: the local content server over the road's small catalogue.
# Needs $maker, $server, $work and $scripts; sets $api and $cdn.
catalogue_args="--no-photos --size 1024 --minimum 6 --gallery 6 --groups 0 --themes 1 --theme-size 2 \
  --daily-days 2 --future-days 0 --jobs 3"
support="$scripts/../../support"
. "$support/LocalContentServer.sh"
