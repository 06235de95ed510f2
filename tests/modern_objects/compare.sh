#!/bin/sh
# compare.sh CONVERTER CASES_DIR [CASE.s ...]
# Each case is assembled by GNU as and, converted, by NASM. The objects must
# have the same allocated sections (type, flags, alignment, bytes), the same
# relocations (offset, type, symbol's section or name), and the same global
# symbols (value, size, type, binding, visibility, section). A case may
# list, in lines "# differs: WHAT", the checks it is known to fail and why.
set -u
converter=$1
cases=$2
shift 2
[ $# -gt 0 ] || set -- "$cases"/*.s
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# What NASM's ELF output cannot say, and so is left out of every comparison:
# - the merge and strings flags (M, S): the bytes and addresses are the same,
#   the linker only merges less;
# - COMDAT groups (G, the .group sections): the pass keeps a group's symbols
#   local, so each object has its own copy of __x86.get_pc_thunk.bx and
#   linked objects never clash (a global symbol defined in a group section is
#   left out of the symbol check);
# - the type of a common symbol: NASM writes NOTYPE where gas writes OBJECT.

# Section lines as "name type flags alignment", allocated sections and .note.GNU-stack only.
sections() {
  readelf -SW "$1" | sed -n 's/^ *\[ *[0-9]*\] //p' |
    awk '$1 != "" && $2 != "NULL" && $2 != "SYMTAB" && $2 != "STRTAB" && $2 != "REL" && $2 != "GROUP" {
      flags = (NF == 10) ? $7 : ""; align = $NF
      gsub(/[GMS]/, "", flags)
      if (flags ~ /A/ || $1 == ".note.GNU-stack") print $1, $2, flags, align }'
}

# Global and weak symbols as "name value size type bind visibility section-name".
symbols() {
  names=$(readelf -SW "$1" | sed -n 's/^ *\[ *\([0-9]*\)\] \([^ ]*\).*/\1 \2/p')
  readelf -sW "$1" | awk -v names="$names" '
    BEGIN { n = split(names, a, /[ \n]/); for (i = 1; i < n; i += 2) sec[a[i]] = a[i + 1] }
    $5 == "GLOBAL" || $5 == "WEAK" {
      where = ($7 in sec) ? sec[$7] : $7
      if (where ~ /^\.text\.__x86\.get_pc_thunk\./) next
      type = (where == "COM") ? "COMMON" : $4
      print $8, $2, $3, type, $5, $6, where }' | sort
}

# Bytes of each allocated section with contents.
contents() {
  for section in $(sections "$1" | awk '$2 != "NOBITS" { print $1 }'); do
    echo "== $section"
    objdump -s -j "$section" "$1" 2>/dev/null | sed -n '5,$p' | cut -c1-42
  done
}

# Relocations as "section offset type target", a section symbol named by its section.
relocations() {
  readelf -rW "$1" | awk '
    /^Relocation section/ { sec = $3; gsub(/\047/, "", sec); sub(/^\.rel/, "", sec); next }
    $1 ~ /^[0-9a-f]+$/ && NF >= 3 { target = (NF >= 5) ? $5 : "-"; print sec, $1, $3, target }'
}

for case in "$@"; do
  name=$(basename "$case" .s)
  known=$(sed -n 's/^# differs: \([a-z]*\).*/\1/p' "$case")
  as --32 -o "$work/$name.gas.o" "$case" 2>"$work/$name.as.log" || { echo "$name: GNU as failed"; cat "$work/$name.as.log"; failed=1; continue; }
  "$converter" "$case" "$work/$name.asm" 2>"$work/$name.log" || { echo "$name: conversion failed"; cat "$work/$name.log"; failed=1; continue; }
  nasm -f elf32 -o "$work/$name.nasm.o" "$work/$name.asm" 2>"$work/$name.nasm.log" || { echo "$name: NASM failed"; cat "$work/$name.nasm.log"; failed=1; continue; }
  for check in sections symbols contents relocations; do
    "$check" "$work/$name.gas.o" >"$work/$name.gas.$check"
    "$check" "$work/$name.nasm.o" >"$work/$name.nasm.$check"
    same=yes
    cmp -s "$work/$name.gas.$check" "$work/$name.nasm.$check" || same=no
    listed=no
    for k in $known; do [ "$k" = "$check" ] && listed=yes; done
    if [ $same = no ] && [ $listed = no ]; then
      echo "$name: $check differ (gas <, NASM >)"
      diff "$work/$name.gas.$check" "$work/$name.nasm.$check" | head -20
      failed=1
    elif [ $same = yes ] && [ $listed = yes ]; then
      echo "$name: $check listed as differing but equal: remove the stale entry"
      failed=1
    fi
  done
done
[ $failed = 0 ] && echo "all cases equal"
exit $failed
