#!/usr/bin/env bash
# The package as a user installs it: builds the .deb with CPack, unpacks it into an empty folder,
# checks that every desktop entry and the software-centre description point at files the package
# holds, that the documents Debian expects are there, and starts each unpacked program offscreen
# until its first window shows: Kestrom's board window, each tool's input box. Each tool is also
# started as "Open with" starts it, on two text files, with its boxes answered by a plugin, and
# asked for its version where there is no display.
# Arguments: build folder, source folder, folder with the show probe plugin, project version,
# folder with the box answerer plugin.
set -uo pipefail
build=$1 source=$2 probes=$3 version=$4 answerers=$5

work=$(mktemp -d)
running=()
cleanup() {
    for pid in "${running[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# What each program shows first, as the probe reports it.
declare -A firstWindow=(
    [Kestrom]='name=mainWindow title=Kestrom游戏 '
    [加密]='class=QInputDialog .* label=请输入需要加密的文件名及路径 '
    [解密]='class=QInputDialog .* label=请输入需要解密的文件名及路径 '
)
# How each entry starts its program, and the files it offers to open: the tools take any number
# of text files, Kestrom none.
declare -A startedAs=([Kestrom]='Kestrom' [加密]='加密 %F' [解密]='解密 %F')
declare -A opens=([Kestrom]='' [加密]='text/plain;' [解密]='text/plain;')

# --- Build and unpack -------------------------------------------------------------------------
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one .deb, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
root=$work/root
mkdir "$root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
echo "unpacked $(basename "$deb") ($(stat -c %s "$deb") bytes)"

# --- The control fields -----------------------------------------------------------------------
[ "$(dpkg-deb -f "$deb" Package)" = kestrom ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    fail "package version $(dpkg-deb -f "$deb" Version), project version $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Found by dpkg-shlibdeps (libc6, Qt's widgets) and named by hand (what is loaded at run time).
for needed in libc6 libqt6widgets6 fonts-noto-cjk qt6-qpa-plugins qt6-translations-l10n; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
homepage=$(dpkg-deb -f "$deb" Homepage)

# --- Debian's documents -----------------------------------------------------------------------
doc=$root/usr/share/doc/kestrom
[ -f "$doc/copyright" ] || fail "no $doc/copyright"
if zcat "$doc/changelog.gz" >"$work/changelog" 2>/dev/null; then
    logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1)
    [ "$logged" = "$version" ] || fail "changelog's newest version is $logged, the package's $version"
else
    fail "no readable $doc/changelog.gz"
fi

# --- Each desktop entry, its program, icon and manual page, and the program running ------------
# The value of `key` in the entry's [Desktop Entry] group.
entryValue() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

# Starts the unpacked program offscreen with the probe, waits for its first window, ends it,
# and leaves the probe's line in `shown`.
firstShown() {
    local program=$1 icon=$2 log=$work/$1.log pid
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        QT_PLUGIN_PATH="$probes" QT_QPA_GENERIC_PLUGINS=kestromshowprobe SHOW_PROBE_ICON="$icon" \
        "$root/usr/bin/$program" </dev/null >"$log" 2>&1 &
    pid=$!
    running+=("$pid")
    for _ in $(seq 600); do
        grep -q '^shown ' "$log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    shown=$(grep -m 1 '^shown ' "$log") || shown="no window; the program said: $(cat "$log")"
}

# Starts the unpacked tool as a file manager's "Open with" does, its entry's %F given two text
# files, answers its boxes, and checks what it said and did to both files.
openWith() {
    local program=$1 exec=$2 files=("$work/open with/笔记 1.txt" "$work/open with/second.txt")
    local log=$work/$program.boxes shifted said
    rm -rf "$work/open with" "$log"
    mkdir "$work/open with"
    for file in "${files[@]}"; do printf 'Aa\r\n' >"$file"; done
    # The entry's command with the files, each one argument, where %F stands.
    local word words command=()
    read -ra words <<<"$exec"
    for word in "${words[@]}"; do
        if [ "$word" = %F ]; then command+=("${files[@]}"); else command+=("$word"); fi
    done
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        QT_PLUGIN_PATH="$answerers" QT_QPA_GENERIC_PLUGINS=kestromboxanswerer \
        BOX_ANSWERER_LOG="$log" XDG_RUNTIME_DIR="$work" timeout 60 \
        "$root/usr/bin/${command[0]}" "${command[@]:1}" >/dev/null 2>&1 ||
        fail "$program: Exec=$exec on two text files ended with status $?"
    said=$(tr '\0' '|' <"$log" 2>/dev/null)
    [ "$said" = "message: ${program}已完成！！|message: ${program}已完成！！|" ] ||
        fail "$program: Exec=$exec on two text files showed: $said"
    shifted=$([ "$program" = 加密 ] && echo '*J' || echo 'Xx')
    for file in "${files[@]}"; do
        cmp -s "$file" <(printf '%s\r\n' "$shifted") || fail "$program: $file holds $(od -c "$file")"
    done
}

applications=$root/usr/share/applications
hicolor=$root/usr/share/icons/hicolor
entries=("$applications"/*.desktop)
[ ${#entries[@]} -eq 3 ] && [ -f "${entries[0]}" ] || fail "expected 3 desktop entries: ${entries[*]}"
launched=()
for entry in "${entries[@]}"; do
    [ -f "$entry" ] || continue
    name=$(basename "$entry" .desktop)
    validation=$(desktop-file-validate "$entry" 2>&1) || fail "$name: desktop-file-validate failed"
    grep -Eq 'error:|warning:' <<<"$validation" && fail "$name: $validation"

    exec=$(entryValue "$entry" Exec)
    program=${exec%% *}
    launched+=("$program")
    if [ ! -x "$root/usr/bin/$program" ]; then
        fail "$name: Exec $program is not in /usr/bin"
        continue
    fi
    [ "$exec" = "${startedAs[$program]:-}" ] || fail "$name: Exec=$exec, not ${startedAs[$program]:-}"
    mimeTypes=$(entryValue "$entry" MimeType)
    [ "$mimeTypes" = "${opens[$program]:-}" ] || fail "$name: MimeType=$mimeTypes"
    if [ -n "$mimeTypes" ]; then
        openWith "$program" "$exec"
        # No window system needed to ask for the version.
        said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" --version 2>&1)
        [ "$said" = "$program (Kestrom) $version" ] || fail "$program --version said: $said"
    fi
    [ "$(entryValue "$entry" TryExec)" = "$program" ] || fail "$name: TryExec is not $program"
    ls "$root"/usr/share/man/man[16]/"$program".[16].gz >/dev/null 2>&1 ||
        fail "$name: no manual page for $program"
    file -b "$root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"

    icon=$(entryValue "$entry" Icon)
    [ "$icon" = "$name" ] || fail "$name: Icon $icon differs from the entry's name"
    [ -f "$hicolor/scalable/apps/$icon.svg" ] || fail "$name: no scalable icon $icon.svg"
    pngs=0
    for png in "$hicolor"/*x*/apps/"$icon".png; do
        [ -f "$png" ] || continue
        pngs=$((pngs + 1))
        size=$(basename "$(dirname "$(dirname "$png")")")
        file -b "$png" | grep -q "PNG image data, ${size%x*} x ${size#*x}," ||
            fail "$png is not $size: $(file -b "$png")"
    done
    [ $pngs -gt 0 ] || fail "$name: no PNG icon"

    firstShown "$program" "$hicolor/48x48/apps/$icon.png"
    echo "$program: $shown"
    [ -n "${firstWindow[$program]:-}" ] || fail "$program: no first window expected for it"
    grep -Eq "^shown .*${firstWindow[$program]:-}" <<<"$shown" ||
        fail "$program: first window is not ${firstWindow[$program]:-}"
    grep -q " desktop=$name " <<<"$shown" || fail "$program: desktop file name is not $name"
    grep -q ' icon=same$' <<<"$shown" || fail "$program: window icon is not the installed icon"
done
# Every program in the package has its entry.
for path in "$root"/usr/bin/*; do
    program=$(basename "$path")
    [[ " ${launched[*]} " == *" $program "* ]] || fail "$program has no desktop entry"
done

# --- The software-centre description ----------------------------------------------------------
metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)
metainfo=${metainfos[0]}
if [ ${#metainfos[@]} -ne 1 ] || [ ! -f "$metainfo" ]; then
    fail "expected one metainfo file: ${metainfos[*]}"
else
    validation=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
        fail "appstreamcli validate failed: $validation"
    grep -Eq '^[EW]:' <<<"$validation" && fail "appstreamcli: $validation"
    id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
    [ "$id.metainfo.xml" = "$(basename "$metainfo")" ] || fail "metainfo id $id differs from its file"
    for launchable in $(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
        "$metainfo"); do
        [ -f "$applications/$launchable" ] || fail "launchable $launchable is not installed"
    done
    for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
        [ -x "$root/usr/bin/$binary" ] || fail "provided binary $binary is not installed"
    done
    released=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | cut -d '"' -f 2)
    [ "$released" = "$version" ] || fail "metainfo's newest release is $released, not $version"
    grep -q "<url type=\"homepage\">$homepage</url>" "$metainfo" ||
        fail "metainfo's homepage is not the package's $homepage"
    # The screenshots are the ones `make screenshots` takes into the repository.
    for image in $(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo"); do
        [ -f "$source/docs/screenshots/$(basename "$image")" ] ||
            fail "screenshot $image is not in docs/screenshots"
    done
fi

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
