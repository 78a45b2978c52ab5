#!/bin/sh
# Starts the real program on the offscreen platform with the start-up probe loaded and compares
# what the probe saw, line by line, with what start-up must leave; the program must end by
# itself, normally, when the probe closes its main window. With "ru" it starts under a Russian
# locale, where Qt's own texts are Russian (skipped, 77, where Qt's translations are missing);
# without it, under no locale at all, whatever the caller's.
# Usage: startup_test.sh PROGRAM PLUGIN_DIR [ru]
set -u
program=$1
plugins=$2
language=${3:-}
menu="Undo"
unset LANG LANGUAGE LC_ALL LC_MESSAGES
if [ "$language" = ru ]; then
    export LANG=ru_RU.UTF-8
    translations=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null ||
        echo /usr/share/qt6/translations)
    if [ ! -f "$translations/qtbase_ru.qm" ]; then
        echo "SKIPPED: Qt's translations are not installed (Debian's qt6-translations-l10n)"
        exit 77
    fi
    menu="Отменить действие"
fi
expected='2 windows of the game
window TForm1 [Вирола] shown, ends the game
window TForm2 [Помощь] hidden, does not end the game
application icon 32 x 32
'"the selector's menu begins with $menu"'
box [ВИРОЛА] "'"'x' is not a valid integer value."'", error icon, buttons (OK)
after the box: main window shown, game size text '"'x'"'
help button: help shown, the same window: yes'

report=$(mktemp)
trap 'rm -f "$report"' EXIT
QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=startup_probe \
    timeout 60 "$program" >"$report" 2>/dev/null
status=$?
seen=$(cat "$report")
if [ "$seen" != "$expected" ]; then
    echo "start-up left this:"
    printf '%s\n' "$seen"
    echo "instead of this:"
    printf '%s\n' "$expected"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status"
    exit 1
fi
echo "start-up as expected"
