#!/usr/bin/python3
"""End-to-end proof of quorvex's -f modes on the C programs under c/, and for
x86-64 also under c_x86_64/ (a .c file is a program; a folder is a program of
several files, and the files of its lib/ folder, where the target builds
shared libraries, a shared library that the program is linked with). A
folder's .cpp files make it a C++ program, built with the target's C++
compilers where it has them and linked by them; a folder's flags.txt adds
flags by file suffix, a line ".cpp -fno-exceptions".

programs: each program is built natively (compile, link) and through the
tool (-S, quorvex -f TARGET, nasm -f TARGET, link), in every configuration of
the target; both are run and their standard output and exit status compared.
Outputs that differ fail but for a difference listed in expected_differences.txt
(expected_differences_elf64.txt for elf64). A configuration whose programs
need a processor feature this machine lacks (AVX-512) is compiled and its
objects compared, but its programs are not run.

objects: each .s of those builds is assembled by GNU as and, converted, by
NASM; sections, relocations and global symbols of the two objects must agree
but for the classes of differences listed in expected_differences.txt.

The last line is "N passed, N failed"; the status is 0 when nothing failed,
1 otherwise, and 77 (ctest's "skipped") when the target cannot run here yet."""

import argparse
import collections
import concurrent.futures
import dataclasses
import functools
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from objects.differences import differences
from objects.expected import classify, for_target, read_expected, stale
from objects.view import nasm_spelling_to_gas, read_view
from steps import (Refusal, StepError, compile_sources, convert, describe_status, link, run_program,
                   run_step)
from targets import CXX_STANDARD, TARGETS

HERE = os.path.dirname(os.path.abspath(__file__))
# The kinds of line each part of a run writes, the first words of the patterns
# in expected_differences.txt.
OBJECT_KINDS = ("section", "reloc", "symbol", "refused")
PROGRAM_KINDS = ("refused", "output")
NOT_RUN = 77
SHOWN_DIFFERENCES = 5
# clang writes a few lines GNU as does not take; gas reads them in its own
# spelling (the tool reads clang's), line for line so line numbers stay.
GAS_SPELLINGS = (
    # The address-significance table is for LLVM's linker: no bytes in any section.
    (re.compile(rb"^\s*\.addrsig.*$", re.MULTILINE), b""),
    # A COFF COMDAT section: clang names its selection (discard, or one_only
    # for -ffunction-sections) and symbol on the .section line, gas takes the
    # selection from .linkonce.
    (re.compile(rb'^(\s*\.section\s+[^,\n]+,"[^"\n]*"),\s*(discard|one_only),\s*\S+[ \t]*', re.MULTILINE),
     rb"\1; .linkonce \2"),
    # A section kept while its function's is (clang's jump tables with
    # -ffunction-sections): gas has no word for it; the function's one_only
    # section is the only one of its name, always kept, and so is the table.
    (re.compile(rb'^(\s*\.section\s+[^,\n]+,"[^"\n]*"),\s*associative,\s*\S+[ \t]*', re.MULTILINE), rb"\1"),
)


@dataclasses.dataclass(frozen=True)
class Program:
    sources: tuple      # the program's own files
    library: tuple      # the files of its shared library, or none
    include_dir: str
    flags: tuple = ()   # (suffix, flags) from its flags.txt

    @property
    def is_cxx(self):
        return any(source.endswith(".cpp") for source in self.sources)


def c_files(folder, suffixes=(".c",)):
    if not os.path.isdir(folder):
        return ()
    return tuple(sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(suffixes)))


def read_flags(folder):
    path = os.path.join(folder, "flags.txt")
    if not os.path.exists(path):
        return ()
    with open(path) as text:
        return tuple((words[0], tuple(words[1:])) for words in (line.split() for line in text) if words)


def find_programs(target):
    """Program name -> Program: those the target can build."""
    programs = {}
    for corpus in (os.path.join(HERE, folder) for folder in target.program_folders):
        for entry in sorted(os.listdir(corpus)):
            path = os.path.join(corpus, entry)
            if entry.endswith(".c"):
                programs[entry[:-2]] = Program((path,), (), corpus)
            elif os.path.isdir(path):
                library = c_files(os.path.join(path, "lib"))
                if library and target.shared_library is None:
                    continue
                program = Program(c_files(path, (".c", ".cpp")), library, path, read_flags(path))
                if program.is_cxx and target.cxx_compilers is None:
                    continue
                programs[entry] = program
    return programs


@functools.cache
def cpu_flags():
    """The processor's feature flags, as /proc/cpuinfo names them."""
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as info:
            line = next((line for line in info if line.startswith("flags")), "")
    except OSError:
        return frozenset()
    return frozenset(line.partition(":")[2].split())


def program_config(target, config, program):
    """The configuration as the program builds: its files' flags, and for C++
    the C++ compiler of its .cpp files, which links the program too."""
    if not program.flags and not program.is_cxx:
        return config

    def with_flags(compiler, suffix):
        return (*compiler, *(flag for ending, flags in program.flags if ending == suffix for flag in flags))

    compile_for = [(".c", with_flags(config.compile, ".c"))]
    link = config.link
    if program.is_cxx:
        cxx = target.cxx_compilers[config.compile[0]]
        compile_for.append((".cpp", with_flags((cxx, *config.compile[1:], *CXX_STANDARD), ".cpp")))
        link = (target.cxx_compilers[config.link[0]], *config.link[1:])
    return dataclasses.replace(config, link=link, compile_for=tuple(compile_for))


def library_config(target, config):
    """The configuration that builds a program's library files."""
    recipe = target.shared_library
    return dataclasses.replace(config, compile=(*config.compile, *recipe.compile),
                               link=(*config.link, *recipe.link),
                               compile_for=tuple((suffix, (*compiler, *recipe.compile))
                                                 for suffix, compiler in config.compile_for))


def build(target, config, program, name, folder, objects_of):
    """Links the program (and first its library) in folder from the objects
    objects_of(config, sources, subfolder) makes; the program's path."""
    after = ()
    if program.library:
        library_folder = os.path.join(folder, "lib")
        os.makedirs(library_folder)
        recipe = target.shared_library
        shared = library_config(target, config)
        library = link(shared, objects_of(shared, program.library, library_folder), folder,
                       recipe.file_name.format(name))
        after = (os.path.basename(library), *recipe.use)
    return link(config, objects_of(config, program.sources, folder), folder, name + ".exe", after)


def work_folder(keep, label):
    if keep is None:
        return tempfile.mkdtemp(prefix="e2e-")
    folder = os.path.join(keep, re.sub(r"[^A-Za-z0-9.-]+", "_", label))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def first_difference(native, converted):
    a, b = native.split(b"\n"), converted.split(b"\n")
    for number, (x, y) in enumerate(zip(a, b), 1):
        if x != y:
            return f"line {number}: native {x.decode('latin-1')!r} | converted {y.decode('latin-1')!r}"
    longer, name = (a, "native") if len(a) > len(b) else (b, "converted")
    line = longer[min(len(a), len(b))].decode("latin-1")
    return f"line {min(len(a), len(b)) + 1}: only {name} has {line!r}"


def refusal_line(program, assembly, refusal):
    """A refused conversion, as a difference line that an entry may list."""
    return f"refused {program}/{os.path.basename(assembly)}: {refusal.fatal}"


def expected_file(target_name):
    return TARGETS[target_name].expected


def expected_entries(target_name):
    path = os.path.join(HERE, expected_file(target_name))
    return for_target(read_expected(path, (*OBJECT_KINDS, "output")), target_name)


def judged(label, difference, entries, unlisted_note=""):
    """The result of a job with a refusal or an output difference: passed when
    an entry lists the difference line."""
    unexplained, used = classify([difference], entries)
    kind = {"refused": "refusal", "output": "output difference"}[difference.split(" ", 1)[0]]
    if unexplained:
        return label, False, f"{difference}\n    (not a listed {kind}){unlisted_note}", unexplained, used
    return label, True, f"listed {kind}: {difference}", [], used


def program_job(tool, target_name, program, config_index, keep):
    """(label, passed, message, unlisted difference lines, entries used)."""
    target = TARGETS[target_name]
    chosen = find_programs(target)[program]
    config = program_config(target, target.configs[config_index], chosen)
    entries = expected_entries(target_name)
    label = f"{program} [{config.name}]"
    folder = work_folder(keep, f"programs-{target_name}-{program}-{config.name}")
    native_folder, tool_folder = os.path.join(folder, "native"), os.path.join(folder, "converted")
    os.makedirs(native_folder)
    os.makedirs(tool_folder)
    warnings = []
    program_objects = {}  # "native", "converted": the objects of the program's own files

    def compiled(build_config, sources, where):
        objects = compile_sources(build_config, sources, chosen.include_dir, where, "-c")
        if sources is chosen.sources:
            program_objects["native"] = objects
        return objects

    def converted_objects(build_config, sources, where):
        objects = []
        for assembly in compile_sources(build_config, sources, chosen.include_dir, where, "-S"):
            obj, said = convert(tool, target, assembly, where)
            objects.append(obj)
            warnings.extend(said)
        if sources is chosen.sources:
            program_objects["converted"] = objects
        return objects

    try:
        try:
            native = run_program(target, build(target, config, chosen, program, native_folder, compiled),
                                 native_folder)
        except StepError as error:
            return label, False, f"native build, {error} (the harness or the machine is at fault)", [], set()
        if not native[0]:
            return (label, False, f"the native program printed nothing, status {native[1]}"
                    " (the harness or the machine is at fault)", [], set())
        try:
            converted = run_program(target, build(target, config, chosen, program, tool_folder,
                                                  converted_objects), tool_folder)
        except Refusal as refusal:
            return judged(label, refusal_line(program, refusal.assembly, refusal), entries)
        mixed = None
        if chosen.is_cxx and not chosen.library and native == converted:
            mixed = run_program(target, mixed_build(config, program_objects, folder), folder)
    except StepError as error:
        return label, False, str(error), [], set()
    finally:
        if keep is None:
            shutil.rmtree(folder, ignore_errors=True)
    warned = f"the tool warned {len(warnings)} times, first: {warnings[0]}" if warnings else ""
    if native == converted and mixed in (None, native):
        return label, True, warned, [], set()
    if native != converted:
        difference = f"output {label}: {output_difference(native, converted)}"
    else:
        difference = f"output {label} mixed: {output_difference(native, mixed)}"
    return judged(label, difference, entries, f"\n    {warned}" if warned else "")


def output_difference(native, converted):
    if native[0] != converted[0]:
        return first_difference(native[0], converted[0])
    return f"exit: native {describe_status(native[1])}, converted {describe_status(converted[1])}"


def mixed_build(config, program_objects, folder):
    """Links every other file's converted object with the rest's native ones:
    converted COMDAT copies and the native objects' groups bind to one copy."""
    objects = [converted if index % 2 else native
               for index, (native, converted) in enumerate(zip(program_objects["native"],
                                                               program_objects["converted"]))]
    return link(config, objects, folder, "mixed.exe")


def object_job(tool, target_name, program, config_index, keep):
    """One result (label, ok, message, differences, entries used) per source file."""
    target = TARGETS[target_name]
    chosen = find_programs(target)[program]
    config = program_config(target, target.configs[config_index], chosen)
    entries = expected_entries(target_name)
    folder = work_folder(keep, f"objects-{target_name}-{program}-{config.name}")
    results = []
    try:
        try:
            assemblies = compile_sources(config, chosen.sources, chosen.include_dir, folder, "-S")
            if chosen.library:
                library_folder = os.path.join(folder, "lib")
                os.makedirs(library_folder)
                assemblies += compile_sources(library_config(target, config), chosen.library,
                                              chosen.include_dir, library_folder, "-S")
        except StepError as error:
            return [(f"{program} [{config.name}]", False, f"{error} (the harness or the machine is at fault)", [], set())]
        for assembly in assemblies:
            label = f"{program}/{os.path.relpath(assembly, folder)} [{config.name}]"
            try:
                results.append((label, *compare_file(tool, target, entries, assembly)))
            except Refusal as refusal:
                results.append(judged(label, refusal_line(program, assembly, refusal), entries))
            except StepError as error:
                results.append((label, False, str(error), [], set()))
    finally:
        if keep is None:
            shutil.rmtree(folder, ignore_errors=True)
    return results


def compare_file(tool, target, entries, assembly, needs_symbols=True):
    """Whether gas's object of assembly and NASM's of its translation agree but
    for entries. A compiler's file always defines a symbol; a hand-written one
    (needs_symbols False) may hold local labels alone."""
    stem = os.path.splitext(os.path.basename(assembly))[0]
    gas_folder = os.path.join(os.path.dirname(assembly), "gas")
    os.makedirs(gas_folder, exist_ok=True)
    gas_input = os.path.join(gas_folder, stem + ".s")
    with open(assembly, "rb") as text:
        contents = text.read()
    for pattern, spelling in GAS_SPELLINGS:
        contents = pattern.sub(spelling, contents)
    with open(gas_input, "wb") as out:
        out.write(contents)
    gas_object = os.path.join(gas_folder, stem + ".o")
    try:
        run_step("gas", [*target.gas, "-o", stem + ".o", stem + ".s"], gas_folder)
    except StepError as error:
        return False, f"{error} (the compiler's output does not assemble with gas)", [], set()
    gas_view = read_view(gas_object)
    if not gas_view.sections or (needs_symbols and not gas_view.symbols):
        return False, "read no sections or no symbols from gas's object (the harness is at fault)", [], set()
    nasm_object, warnings = convert(tool, target, assembly, os.path.dirname(assembly))
    found = differences(gas_view, read_view(nasm_object, nasm_spelling_to_gas),
                        (gas_object, nasm_object), target.objdump)
    unexplained, used = classify(found, entries)
    if not unexplained:
        return True, f"the tool warned {len(warnings)} times, first: {warnings[0]}" if warnings else "", [], used
    shown = "\n    ".join(unexplained[:SHOWN_DIFFERENCES])
    more = f"\n    ... {len(unexplained) - SHOWN_DIFFERENCES} more" if len(unexplained) > SHOWN_DIFFERENCES else ""
    return False, f"{len(unexplained)} unlisted differences:\n    {shown}{more}", unexplained, used


def tool_accepts(tool, target_name):
    with tempfile.TemporaryDirectory(prefix="e2e-probe-") as folder:
        with open(os.path.join(folder, "probe.s"), "w") as probe:
            probe.write("\t.text\n")
        done = subprocess.run([tool, "-f", target_name, "probe.s"], cwd=folder, capture_output=True)
        return done.returncode != 1


def runner_ready(target):
    """None when the target's programs can run here, else why not."""
    if not target.runner:
        return None
    if shutil.which(target.runner[0]) is None:
        return f"{target.runner[0]} is missing: the {target.name} programs cannot run"
    # A program that only returns 7, run once before the parallel runs: the
    # first start also makes Wine's prefix.
    with tempfile.TemporaryDirectory(prefix="e2e-runner-") as folder:
        with open(os.path.join(folder, "probe.c"), "w") as probe:
            probe.write("int main(void) { return 7; }\n")
        try:
            run_step("probe", [*target.configs[0].link, "-o", "probe.exe", "probe.c"], folder)
            _, status = run_program(target, os.path.join(folder, "probe.exe"), folder)
        except StepError as error:
            return f"no probe program: {error}"
        if status != 7:
            return (f"{' '.join(target.runner)} cannot run a 32-bit program here (status {status},"
                    " not 7): is wine32 installed?")
    return None


def cause_of(line):
    """A failure's line with its numbers, configuration and names of work files
    taken out, so that failures of one cause count together."""
    first = re.sub(r"(/[\w.-]+)+/| \[[^]]*\]", "", line)
    first = re.sub(r"0x[0-9a-f]+|\b\d+\b", "#", first)
    return re.sub(r"\b[\w.-]+\.(s|asm|o|exe)\b", "FILE", first)[:160]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", required=True, help="the quorvex executable")
    parser.add_argument("--target", choices=sorted(TARGETS), default="elf32")
    parser.add_argument("--part", choices=("programs", "objects"), required=True)
    parser.add_argument("--program", action="append", help="run only this program (again for more)")
    parser.add_argument("--config", help="run only configurations whose name this pattern matches")
    parser.add_argument("--keep", metavar="DIR", help="keep the work folders under DIR")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)
    if not os.access(tool, os.X_OK):
        parser.error(f"{tool}: no such executable")
    target = TARGETS[args.target]
    title = f"{args.part} {args.target}"

    if target.optional and not tool_accepts(tool, args.target):
        print(f"{title}: NOT RUN: {os.path.basename(tool)} does not accept -f {args.target} yet")
        print("0 passed, 0 failed (not run)")
        return NOT_RUN
    if args.part == "programs":
        why_not = runner_ready(target)
        if why_not is not None:
            print(f"{title}: NOT RUN: {why_not.upper()}")
            print("0 passed, 0 failed (not run)")
            return 1 if os.environ.get("CI") == "true" else NOT_RUN

    programs = find_programs(target)
    unknown = [name for name in args.program or [] if name not in programs]
    if unknown:
        parser.error(f"no program {', '.join(unknown)}; there are {', '.join(programs)}")
    chosen = args.program or list(programs)
    configs = [i for i, c in enumerate(target.configs) if not args.config or re.search(args.config, c.name)]
    if not configs:
        parser.error(f"no configuration matches {args.config!r}; there are: "
                     + ", ".join(c.name for c in target.configs))
    not_run = []
    if args.part == "programs":
        not_run = [i for i in configs if not set(target.configs[i].cpu_flags) <= cpu_flags()]
        configs = [i for i in configs if i not in not_run]
    if args.keep:
        args.keep = os.path.abspath(args.keep)
        os.makedirs(args.keep, exist_ok=True)

    job = program_job if args.part == "programs" else object_job
    passed, refusals, outputs, failures, used, causes = 0, 0, 0, [], set(), collections.Counter()
    warned = collections.Counter()  # passes with the tool's warnings, by the first warning
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(job, tool, args.target, program, index, args.keep)
                   for program in chosen for index in configs]
        for future in futures:
            results = future.result()
            for label, ok, message, unlisted, entries_used in results if args.part == "objects" else [results]:
                used |= entries_used
                if ok:
                    passed += 1
                    refusals += message.startswith("listed refusal")
                    outputs += message.startswith("listed output")
                    if message.startswith("the tool warned"):
                        warned[cause_of(message.partition("first: ")[2])] += 1
                    continue
                failures.append(label)
                print(f"FAIL {title} {label}: {message}", flush=True)
                if unlisted:
                    causes.update(cause_of(line) for line in unlisted)
                else:
                    causes[cause_of(message.splitlines()[0])] += 1

    full_run = not args.program and not args.config and not not_run
    kinds_written = PROGRAM_KINDS if args.part == "programs" else OBJECT_KINDS
    if full_run:
        listed = expected_file(args.target)
        for entry in stale(expected_entries(args.target), used, kinds_written):
            failures.append(f"{listed}:{entry.line}")
            print(f"FAIL {title}: stale entry at {listed}:{entry.line} "
                  f"matches no difference: {entry.pattern.pattern}")
    for index in not_run:
        config = target.configs[index]
        lacking = ", ".join(sorted(set(config.cpu_flags) - cpu_flags()))
        print(f"{title}: NOT RUN [{config.name}]: the processor lacks {lacking}; its objects are still compared")
    if causes:
        print(f"\n{title}: the most frequent causes (numbers shown as #):")
        for cause, count in causes.most_common(25):
            print(f"  {count:5d}  {cause}")
    if warned:
        print(f"\n{title}: {sum(warned.values())} passes where the tool warned; first warnings:")
        for warning, count in warned.most_common(10):
            print(f"  {count:5d}  {warning}")
    if refusals:
        print(f"\n{title}: {refusals} of the passes are listed refusals: the tool declined"
              " a line NASM cannot write, so there was nothing to run or compare")
    if outputs:
        print(f"\n{title}: {outputs} of the passes are listed output differences: the converted"
              " program printed what the list says it prints")
    print(f"\n{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
