"""The targets of the end-to-end suite and their build configurations: which
compilers, flags, assembler, linker and runner each one uses, and how a
target builds a shared library."""

import itertools
from dataclasses import dataclass

OPTIMISATIONS = {
    "-O0": ("-O0",),
    "-O2": ("-O2",),
    "-O3 sse": ("-O3", "-msse2", "-mfpmath=sse"),
    "-O2 haswell": ("-O2", "-march=haswell"),
}

# The flags of release and distribution builds, each once per compiler in the
# compilers' default code model here (PIE on ELF), without -g: the name, the
# compile flags, the link flags. -fcf-protection makes GCC and clang write
# endbr32 and (on ELF) a .note.gnu.property; function and data sections with
# --gc-sections let the linker drop what nothing uses.
BUILD_STYLES = (
    ("-O1", ("-O1",), ()),
    ("-Os", ("-Os",), ()),
    ("-Oz", ("-Oz",), ()),
    ("-O0 -fomit-frame-pointer", ("-O0", "-fomit-frame-pointer"), ()),
    ("-O2 -fstack-protector-strong -fcf-protection=full",
     ("-O2", "-fstack-protector-strong", "-fcf-protection=full"), ()),
    ("-O2 -ffunction-sections -fdata-sections --gc-sections",
     ("-O2", "-ffunction-sections", "-fdata-sections"), ("-Wl,--gc-sections",)),
)

# What a -march asks of the processor that runs the program, in the words
# of /proc/cpuinfo.
MARCH_CPU_FLAGS = {
    "-march=haswell": ("avx2", "bmi2", "fma"),
    "-march=skylake-avx512": ("avx512f", "avx512bw", "avx512dq", "avx512vl"),
}

# mingw links the stack protector's library only when the link is told of it,
# and statically, so that Wine needs no libssp DLL beside the program.
MINGW_LINK_FOR = {"-fstack-protector-strong": ("-fstack-protector-strong", "-static")}


@dataclass(frozen=True)
class Config:
    name: str
    compile: tuple  # the compiler and its flags, for -S and for -c
    link: tuple     # the linker driver and its flags
    libraries: tuple = ()  # at the end of the link, after every object
    # /proc/cpuinfo's flags a program of these flags needs to run; where one
    # is missing the objects are still compared, the programs not run.
    cpu_flags: tuple = ()
    # (suffix, compiler and flags) for the sources another compiler builds
    # (C++ beside C); the rest use compile.
    compile_for: tuple = ()


@dataclass(frozen=True)
class SharedLibrary:
    """How a program's lib/ files become a shared library beside the program,
    in every configuration of the target."""
    compile: tuple  # added to the configuration's compile flags
    link: tuple     # added to the configuration's link flags
    use: tuple      # after the program's objects and the library on its link
    file_name: str  # of the library, {} the program's name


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
    shared_library: SharedLibrary = None  # None: programs with a lib/ do not run
    # The folders of programs under tests/e2e: c/ holds those every target
    # builds, a machine's own folder those only its compilers take.
    program_folders: tuple = ("c",)
    expected: str = "expected_differences.txt"  # its listed differences, beside run_e2e.py
    tool_options: tuple = ()  # before the file on quorvex's command line ("-I", DIR)
    # Each C compiler's C++ twin, which also links C++ programs; None: C++
    # programs do not run.
    cxx_compilers: dict = None


# The language the C++ programs are written in: inline variables are C++17's.
CXX_STANDARD = ("-std=c++17",)
# The C++ compilers of the ELF targets' C compilers.
ELF_CXX_COMPILERS = {"gcc": "g++", "clang": "clang++"}


def _needs(flags):
    """The processor flags a program compiled with these flags needs."""
    return tuple(cpu for flag in flags for cpu in MARCH_CPU_FLAGS.get(flag, ()))


def _elf_configs(machine, optimisations, styles, libraries=()):
    """Each optimisation in both code models, with and without -g, and each
    build style in the default model; machine: the flag that picks the
    compilers' and the linker's machine, if any."""
    compilers = {"gcc": ("gcc", *machine), "clang": ("clang", *machine)}
    code_models = {"pie": ((), ()), "no-pie": (("-fno-pie",), ("-no-pie",))}
    debug = {"": (), "-g": ("-g",)}
    configs = []
    for (cc, cc_argv), (opt, opt_flags), (model, (model_cc, model_link)), (dbg, dbg_flags) in \
            itertools.product(compilers.items(), optimisations.items(), code_models.items(), debug.items()):
        name = " ".join(word for word in (cc, opt, model, dbg) if word)
        configs.append(Config(name, (*cc_argv, *opt_flags, *model_cc, *dbg_flags),
                              ("gcc", *machine, *model_link, "-pthread"), libraries, _needs(opt_flags)))
    for (cc, cc_argv), (style, style_flags, style_link) in itertools.product(compilers.items(), styles):
        configs.append(Config(f"{cc} {style}", (*cc_argv, *style_flags),
                              ("gcc", *machine, *style_link, "-pthread"), libraries, _needs(style_flags)))
    return tuple(configs)


def _win32_configs():
    compilers = {"mingw-gcc": ("i686-w64-mingw32-gcc",),
                 "clang": ("clang", "--target=i686-w64-windows-gnu")}
    flags = [(opt, opt_flags, ()) for opt, opt_flags in OPTIMISATIONS.items()] + list(BUILD_STYLES)
    configs = []
    for (cc, cc_argv), (opt, opt_flags, opt_link) in itertools.product(compilers.items(), flags):
        mingw_link = tuple(word for flag in opt_flags for word in MINGW_LINK_FOR.get(flag, ()))
        configs.append(Config(f"{cc} {opt}", (*cc_argv, *opt_flags),
                              ("i686-w64-mingw32-gcc", *opt_link, *mingw_link), cpu_flags=_needs(opt_flags)))
    return tuple(configs)


# x86-64 ELF: fewer optimisations and styles than i386 (the same programs
# and more), and AVX-512, EVEX-encoded with zmm and mask registers.
ELF64_OPTIMISATIONS = {
    "-O0": ("-O0",),
    "-O2": ("-O2",),
    "-O3 haswell": ("-O3", "-march=haswell"),
}
ELF64_STYLES = (
    *(style for style in BUILD_STYLES if style[0] in ("-Os", "-O2 -fstack-protector-strong -fcf-protection=full")),
    ("-O2 skylake-avx512", ("-O2", "-march=skylake-avx512"), ()),
)


# $ORIGIN: the program finds the library in its own folder.
ELF_SHARED_LIBRARY = SharedLibrary(("-fPIC",), ("-shared",), ("-Wl,-rpath,$ORIGIN",), "lib{}.so")

TARGETS = {
    "elf32": Target("elf32", ("as", "--32"), "objdump", (), False,
                    _elf_configs(("-m32",), OPTIMISATIONS, BUILD_STYLES), ELF_SHARED_LIBRARY,
                    cxx_compilers=ELF_CXX_COMPILERS),
    "win32": Target("win32", ("i686-w64-mingw32-as",), "i686-w64-mingw32-objdump", ("wine",), True,
                    _win32_configs()),
    "elf64": Target("elf64", ("as", "--64"), "objdump", (), True,
                    _elf_configs((), ELF64_OPTIMISATIONS, ELF64_STYLES, ("-lm",)), ELF_SHARED_LIBRARY,
                    ("c", "c_x86_64"), "expected_differences_elf64.txt", cxx_compilers=ELF_CXX_COMPILERS),
}
