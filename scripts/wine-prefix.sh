# Sourced, not run: sets up a Wine prefix for Velmora's Windows programs,
# headless and Chinese, for the scripts that test, check, picture and time
# them. The caller defines stage NAME, which announces a step.
#
#   source scripts/wine-prefix.sh
#   wine_prefix_create LOCALES PREFIX   # the locale, Wine's environment, the prefix
#   wine_prefix_settings LOCALES        # no display; the fonts the windows ask for
# or both, with one wineserver for every process until the script exits:
#   wine_prefix_start LOCALES PREFIX
#
# Each step is done once for a directory and skipped when already done.

# Builds the zh_CN.UTF-8 locale into LOCALES, exports the Wine environment
# for the prefix PREFIX (64-bit, quiet, no display) and creates the prefix.
wine_prefix_create() {
    local locales=$1 prefix=$2
    # Wine takes its ANSI code page from the Unix locale, and file names with
    # Chinese characters need a UTF-8 one; zh_CN.UTF-8 gives both (code page
    # 936, as on a Chinese Windows) without changing the machine's locales.
    if [ ! -d "$locales/zh_CN.UTF-8" ]; then
        stage "Chinese locale for Wine"
        mkdir -p "$locales"
        localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8"
    fi

    export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
    # No Mono or Gecko installers, no desktop menu entries, and no display.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    unset DISPLAY WAYLAND_DISPLAY
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        stage "Wine prefix"
        wineboot --init </dev/null
        wineserver --wait
    fi
}

# Windows with no display, for velmora.exe and its tests: Wine's null
# graphics driver. The faces the windows ask for (SimSun for the lists,
# Microsoft YaHei for the rest) are the Noto CJK fonts under their names.
# Set once for each prefix; the marker names what was set.
wine_prefix_settings() {
    local locales=$1
    local settings=$WINEPREFIX/velmora-settings-1
    if [ ! -f "$settings" ]; then
        stage "Wine settings"
        in_settings() { LOCPATH=$locales LC_ALL=zh_CN.UTF-8 wine reg add "$@" /f </dev/null >/dev/null; }
        in_settings 'HKCU\Software\Wine\Drivers' /v Graphics /d null
        for face in SimSun 宋体 NSimSun 新宋体; do
            in_settings 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Noto Serif CJK SC"
        done
        for face in "Microsoft YaHei" 微软雅黑 "Microsoft YaHei UI"; do
            in_settings 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Noto Sans CJK SC"
        done
        touch "$settings"
    fi
}

# The prefix made and set as above, with one Wine server for every process
# of the script, killed when the script exits: started afresh for each
# process, Wine takes seconds a start instead of a fraction of one.
wine_prefix_start() {
    local locales=$1 prefix=$2
    wine_prefix_create "$locales" "$prefix"
    wineserver --persistent
    trap 'wineserver --kill 2>/dev/null || true' EXIT
    wine_prefix_settings "$locales"
}
