"""The targets of the end-to-end suite and their build configurations: which
compilers, flags, assembler, linker and runner each one uses."""

import itertools
from dataclasses import dataclass

OPTIMISATIONS = {
    "-O0": ("-O0",),
    "-O2": ("-O2",),
    "-O3 sse": ("-O3", "-msse2", "-mfpmath=sse"),
    "-O2 haswell": ("-O2", "-march=haswell"),
}

CF_PROTECTION = ("-O2", "-fstack-protector-strong", "-fcf-protection=full")


@dataclass(frozen=True)
class Config:
    name: str
    compile: tuple  # the compiler and its flags, for -S and for -c
    link: tuple     # the linker driver and its flags


@dataclass(frozen=True)
class Target:
    name: str           # the word after -f, for quorvex and for NASM
    gas: tuple          # GNU as for this target: the reference object
    objdump: str
    runner: tuple       # what runs a linked program
    # Until the mode lands, a tool that refuses "-f NAME" makes this target
    # "not run" (ctest: skipped) rather than failed.
    optional: bool
    configs: tuple


def _elf_configs():
    compilers = {"gcc": ("gcc", "-m32"), "clang": ("clang", "-m32")}
    code_models = {"pie": ((), ()), "no-pie": (("-fno-pie",), ("-no-pie",))}
    debug = {"": (), "-g": ("-g",)}
    configs = []
    for (cc, cc_argv), (opt, opt_flags), (model, (model_cc, model_link)), (dbg, dbg_flags) in \
            itertools.product(compilers.items(), OPTIMISATIONS.items(), code_models.items(), debug.items()):
        name = " ".join(word for word in (cc, opt, model, dbg) if word)
        configs.append(Config(name, (*cc_argv, *opt_flags, *model_cc, *dbg_flags),
                              ("gcc", "-m32", *model_link, "-pthread")))
    # Control-flow protection: endbr32 at every branch target, notrack on
    # switch jumps, and the .note.gnu.property section that tells the linker.
    for cc, cc_argv in compilers.items():
        configs.append(Config(f"{cc} -O2 cf-protection", (*cc_argv, *CF_PROTECTION), ("gcc", "-m32", "-pthread")))
    return tuple(configs)


def _win32_configs():
    compilers = {"mingw-gcc": ("i686-w64-mingw32-gcc",),
                 "clang": ("clang", "--target=i686-w64-windows-gnu")}
    return tuple(Config(f"{cc} {opt}", (*cc_argv, *opt_flags), ("i686-w64-mingw32-gcc",))
                 for (cc, cc_argv), (opt, opt_flags) in
                 itertools.product(compilers.items(), OPTIMISATIONS.items()))


TARGETS = {
    "elf32": Target("elf32", ("as", "--32"), "objdump", (), False, _elf_configs()),
    "win32": Target("win32", ("i686-w64-mingw32-as",), "i686-w64-mingw32-objdump", ("wine",), True,
                    _win32_configs()),
}
