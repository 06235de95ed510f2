#!/usr/bin/python3
"""The -f modes on real C: zlib and libiberty from Debian's binutils-source
tarball, compiled with -S as a build would, each file's object by NASM
compared with gas's (as run_e2e.py compares them), and zlib's example program
built from the converted files (with -fPIC, against the converted library
built as a shared one) and run against the native build.

    real_code.py TOOL TARGET [COMPILER FLAG...]
    real_code.py build/test/quorvex elf32 gcc -m32 -O2 -fPIC

Not part of the test command: it needs binutils-source, takes minutes, and
its figures are a measure, not a pass or a fail. The last lines say how many
files were equal but for the listed differences, and what zlib's example did;
the unlisted differences come first, a file a line."""

import concurrent.futures
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

import run_e2e
from objects.expected import for_target, read_expected
from steps import StepError, convert, run_step
from targets import TARGETS

TARBALL = "/usr/src/binutils/binutils-2.40.tar.xz"
TOP = "binutils-2.40"
ZLIB_LIBRARY = ("adler32", "compress", "crc32", "deflate", "gzclose", "gzlib", "gzread", "gzwrite", "infback",
                "inffast", "inflate", "inftrees", "trees", "uncompr", "zutil")
ZLIB_DEFINES = ("-DHAVE_UNISTD_H", "-DHAVE_STDARG_H")
# libiberty's configure reads the tree around it; these are the parts it needs.
EXTRACTED = ("zlib/", "libiberty/", "include/", "config/", "install-sh", "config.sub", "config.guess",
             "mkinstalldirs", "move-if-change")


def extract(folder):
    # tar reads the xz stream once; picking members from it in Python
    # decompresses it again from the start for each one.
    names = [f"{TOP}/{part.rstrip('/')}" for part in EXTRACTED]
    subprocess.run(["tar", "-xJf", TARBALL, "-C", folder, *names], check=True)
    return os.path.join(folder, TOP)


def configure_libiberty(tree, compiler):
    """config.h for the compiler; mingw's configure runs as a cross build."""
    folder = os.path.join(tree, "libiberty")
    argv = ["./configure"]
    if "mingw" in compiler[0] or any("windows" in flag for flag in compiler):
        argv.append("--host=i686-w64-mingw32")
    done = subprocess.run(argv, cwd=folder, env=dict(os.environ, CC=" ".join(compiler)), capture_output=True)
    if done.returncode != 0:
        sys.exit(f"libiberty's configure failed:\n{done.stdout.decode()[-2000:]}")
    return folder


def compile_all(compiler, sources, includes, folder):
    """FILE.s in folder for each source that compiles; the paths."""
    made = []
    for source in sources:
        stem = os.path.splitext(os.path.basename(source))[0]
        assembly = os.path.join(folder, stem + ".s")
        done = subprocess.run([*compiler, *includes, "-S", source, "-o", assembly], capture_output=True)
        if done.returncode == 0:
            made.append(assembly)
    return made


# What real code adds to each target's listed differences.
REAL_CODE_EXPECTED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "expected_differences_real_code.txt")


def compare(tool, target, assembly):
    entries = run_e2e.expected_entries(target.name) + for_target(
        read_expected(REAL_CODE_EXPECTED, (*run_e2e.OBJECT_KINDS, "output")), target.name)
    try:
        passed, message, _, _ = run_e2e.compare_file(tool, target, entries, assembly)
    except StepError as error:
        passed, message = False, str(error)
    return assembly, passed, message


def zlib_example(tool, target, compiler, tree, folder):
    """What the converted example did against the native one, in a line."""
    zlib = os.path.join(tree, "zlib")
    sources = [os.path.join(zlib, s + ".c") for s in (*ZLIB_LIBRARY, "test/example")]
    includes = (*ZLIB_DEFINES, f"-I{zlib}")
    native, converted = os.path.join(folder, "native"), os.path.join(folder, "converted")
    os.makedirs(native)
    os.makedirs(converted)
    objects = []
    for source in sources:
        stem = os.path.splitext(os.path.basename(source))[0]
        run_step("cc", [*compiler, *includes, "-c", source, "-o", os.path.join(native, stem + ".o")], native)
        run_step("cc", [*compiler, *includes, "-S", source, "-o", os.path.join(converted, stem + ".s")], converted)
        try:
            objects.append(convert(tool, target, os.path.join(converted, stem + ".s"), converted)[0])
        except StepError as error:
            return f"zlib example: not built, {error}"
    # With -fPIC the library is a shared one, as a distribution builds it,
    # beside the example, which finds it there.
    shared = target.shared_library if "-fPIC" in compiler else None
    outputs = []
    for where, objs in ((native, [os.path.join(native, o) for o in sorted(os.listdir(native))]), (converted, objects)):
        program = os.path.join(where, "example.exe")
        if shared is not None:
            example = [o for o in objs if os.path.basename(o).startswith("example.")]
            library = os.path.join(where, shared.file_name.format("z"))
            run_step("link", [*compiler, *shared.link, *[o for o in objs if o not in example], "-o", library], where)
            objs = [*example, library, *shared.use]
        run_step("link", [*compiler, *objs, "-o", program], where)
        done = subprocess.run([*target.runner, program], cwd=where, capture_output=True, timeout=60,
                              env=dict(os.environ, WINEDEBUG="-all"))
        outputs.append((done.stdout, done.returncode))
    built = f"zlib example, against {shared.file_name.format('z')}" if shared is not None else "zlib example"
    return f"{built}: same output and status" if outputs[0] == outputs[1] else \
        f"{built}: differs, native {outputs[0]!r} | converted {outputs[1]!r}"


def main():
    tool, target_name, *compiler = sys.argv[1:]
    if not compiler:
        sys.exit(__doc__)
    tool = os.path.abspath(tool)
    target = TARGETS[target_name]
    with tempfile.TemporaryDirectory(prefix="real-code-") as folder:
        tree = extract(folder)
        libiberty = configure_libiberty(tree, compiler)
        sources = sorted(os.path.join(libiberty, f) for f in os.listdir(libiberty) if f.endswith(".c"))
        zlib = os.path.join(tree, "zlib")
        sources += [os.path.join(zlib, s + ".c") for s in ZLIB_LIBRARY]
        files = os.path.join(folder, "files")
        os.makedirs(files)
        assemblies = []
        for index, source in enumerate(sources):
            # A folder a file: the comparison writes its objects beside it.
            own = os.path.join(files, f"{index:03d}")
            os.makedirs(own)
            includes = ("-DHAVE_CONFIG_H", f"-I{libiberty}", f"-I{tree}/include", *ZLIB_DEFINES, f"-I{zlib}")
            assemblies += compile_all(compiler, [source], includes, own)
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
            results = list(pool.map(lambda a: compare(tool, target, a), assemblies))
        # A file of nothing but declarations makes an object with no symbols: nothing to compare.
        results = [r for r in results if not r[2].startswith("read no sections or no symbols")]
        for assembly, passed, message in results:
            if not passed:
                print(f"{os.path.basename(assembly)}: {' | '.join(message.splitlines()[:3])}")
        equal = sum(passed for _, passed, _ in results)
        print(f"{equal} of {len(results)} files equal to gas's object but for listed differences")
        print(zlib_example(tool, target, compiler, tree, os.path.join(folder, "example")))


if __name__ == "__main__":
    main()
